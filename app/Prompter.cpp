#include "Prompter.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrinter>

QMessageBox::StandardButton TBVQtPrompter::Message(QWidget* Parent, QMessageBox::Icon Icon,
                                                   const QString& Title, const QString& Text,
                                                   QMessageBox::StandardButtons Buttons,
                                                   QMessageBox::StandardButton DefaultButton) {
    QMessageBox box(Icon, Title, Text, Buttons, Parent);
    box.setDefaultButton(DefaultButton);
    // Save asks for a file name first; Discard says what becomes of the game.
    if (QAbstractButton* save = box.button(QMessageBox::Save)) {
        save->setText(QCoreApplication::translate("TBVQtPrompter", "&Save…"));
    }
    if (QAbstractButton* discard = box.button(QMessageBox::Discard)) {
        discard->setText(QCoreApplication::translate("TBVQtPrompter", "&Discard"));
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString TBVQtPrompter::OpenFileName(QWidget* Parent, const QString& Caption, const QString& Dir,
                                    const QString& Filter) {
    return QFileDialog::getOpenFileName(Parent, Caption, Dir, Filter);
}

QString TBVQtPrompter::SaveFileName(QWidget* Parent, const QString& Caption, const QString& Dir,
                                    const QString& Filter) {
    // The game asks its own question before it writes over a file.
    return QFileDialog::getSaveFileName(Parent, Caption, Dir, Filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

std::optional<QString> TBVQtPrompter::InputText(QWidget* Parent, const QString& Title,
                                                const QString& Label, const QString& Text) {
    bool ok = false;
    QString value = QInputDialog::getText(Parent, Title, Label, QLineEdit::Normal, Text, &ok);
    if (!ok) {
        return std::nullopt;
    }
    return value;
}

QColor TBVQtPrompter::PickColor(QWidget* Parent, const QColor& Initial, const QString& Title) {
    return QColorDialog::getColor(Initial, Parent, Title);
}

bool TBVQtPrompter::PrintDialog(QWidget* Parent, QPrinter& Printer) {
    QPrintDialog dialog(&Printer, Parent);
    return dialog.exec() == QDialog::Accepted;
}

int TBVQtPrompter::Exec(QDialog& Dialog) {
    return Dialog.exec();
}

QString BVChooseSaveFile(TBVPrompter& Prompter, QWidget* Parent, const QString& Caption,
                         const QString& Proposal, const QString& Filter, const QString& Suffix) {
    QString file = Prompter.SaveFileName(Parent, Caption, Proposal, Filter);
    if (file.isEmpty()) {
        return {};
    }
    if (QFileInfo(file).suffix().isEmpty()) {
        file += Suffix;
    }
    if (QFileInfo::exists(file)) {
        const auto answer =
            Prompter.Message(Parent, QMessageBox::Warning, QStringLiteral("Brevikon Sudoku"),
                             QCoreApplication::translate(
                                 "TBVPrompter", "File already exists. Do you want override it?"),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            return {};
        }
    }
    return file;
}
