// Every modal interaction of the game goes through a prompter: message boxes,
// file dialogs, the print dialog, text input, colour choice and our own modal
// dialogs. The game uses TBVQtPrompter; tests install a scripted one that
// answers and records the questions, so windows can be driven without a
// person at the keyboard.
#pragma once

#include <QColor>
#include <QMessageBox>
#include <QString>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

class TBVPrompter {
public:
    virtual ~TBVPrompter() = default;

    // A message box; returns the button pressed.
    virtual QMessageBox::StandardButton Message(QWidget* Parent, QMessageBox::Icon Icon,
                                                const QString& Title, const QString& Text,
                                                QMessageBox::StandardButtons Buttons,
                                                QMessageBox::StandardButton DefaultButton) = 0;
    // File dialogs; an empty result means the player cancelled.
    virtual QString OpenFileName(QWidget* Parent, const QString& Caption, const QString& Dir,
                                 const QString& Filter) = 0;
    virtual QString SaveFileName(QWidget* Parent, const QString& Caption, const QString& Dir,
                                 const QString& Filter) = 0;
    // A one-line text input; nullopt when cancelled.
    virtual std::optional<QString> InputText(QWidget* Parent, const QString& Title,
                                             const QString& Label, const QString& Text) = 0;
    // A colour choice; an invalid colour when cancelled.
    virtual QColor PickColor(QWidget* Parent, const QColor& Initial, const QString& Title) = 0;
    // The print dialog for Printer; true when the player chose to print.
    virtual bool PrintDialog(QWidget* Parent, QPrinter& Printer) = 0;
    // Runs one of our own dialogs modally and returns its result code.
    virtual int Exec(QDialog& Dialog) = 0;

    // Convenience: an information box with an OK button.
    void Inform(QWidget* Parent, const QString& Title, const QString& Text) {
        Message(Parent, QMessageBox::Information, Title, Text, QMessageBox::Ok, QMessageBox::Ok);
    }
};

// The real thing: Qt's standard dialogs.
class TBVQtPrompter : public TBVPrompter {
public:
    QMessageBox::StandardButton Message(QWidget* Parent, QMessageBox::Icon Icon,
                                        const QString& Title, const QString& Text,
                                        QMessageBox::StandardButtons Buttons,
                                        QMessageBox::StandardButton DefaultButton) override;
    QString OpenFileName(QWidget* Parent, const QString& Caption, const QString& Dir,
                         const QString& Filter) override;
    QString SaveFileName(QWidget* Parent, const QString& Caption, const QString& Dir,
                         const QString& Filter) override;
    std::optional<QString> InputText(QWidget* Parent, const QString& Title, const QString& Label,
                                     const QString& Text) override;
    QColor PickColor(QWidget* Parent, const QColor& Initial, const QString& Title) override;
    bool PrintDialog(QWidget* Parent, QPrinter& Printer) override;
    int Exec(QDialog& Dialog) override;
};

// The save dialog for one kind of file: Suffix (".sud", ".pdf") is added to a
// name without extension, and writing over an existing file is confirmed
// ("File already exists. Do you want override it?"). Empty when the player
// cancelled either question.
QString BVChooseSaveFile(TBVPrompter& Prompter, QWidget* Parent, const QString& Caption,
                         const QString& Proposal, const QString& Filter, const QString& Suffix);
