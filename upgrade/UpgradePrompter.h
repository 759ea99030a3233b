// The upgrade checker's modal interactions and the starting of programs go
// through these two interfaces. The program uses the Qt and QProcess ones;
// tests install scripted ones that answer, record and never start anything.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

class TBVUpgradePrompter {
public:
    virtual ~TBVUpgradePrompter() = default;

    // A message box with an OK button. Details, when not empty, is shown
    // below Text (it says what exactly went wrong).
    virtual void Message(QWidget* Parent, QMessageBox::Icon Icon, const QString& Title,
                         const QString& Text, const QString& Details) = 0;

    // A save dialog that opens in Folder proposing ProposedName; a name typed
    // without extension receives DefaultSuffix. Empty when cancelled.
    virtual QString SaveFileName(QWidget* Parent, const QString& Title, const QString& Folder,
                                 const QString& ProposedName, const QString& Filter,
                                 const QString& DefaultSuffix) = 0;
};

class TBVQtUpgradePrompter : public TBVUpgradePrompter {
public:
    void Message(QWidget* Parent, QMessageBox::Icon Icon, const QString& Title, const QString& Text,
                 const QString& Details) override;
    QString SaveFileName(QWidget* Parent, const QString& Title, const QString& Folder,
                         const QString& ProposedName, const QString& Filter,
                         const QString& DefaultSuffix) override;
};

class TBVLauncher {
public:
    virtual ~TBVLauncher() = default;
    // Starts Program without arguments and without a shell, detached from the
    // checker. Returns false (with a reason in Error) when it could not start.
    virtual bool Start(const QString& Program, QString& Error) = 0;
    // Hands File to the desktop's program for its type (xdg-open), detached;
    // for a Debian package, the desktop's package installer.
    virtual bool Open(const QString& File, QString& Error) = 0;
};

class TBVProcessLauncher : public TBVLauncher {
public:
    bool Start(const QString& Program, QString& Error) override;
    bool Open(const QString& File, QString& Error) override;
};
