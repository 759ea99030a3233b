#include "UpgradePrompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

void TBVQtUpgradePrompter::Message(QWidget* Parent, QMessageBox::Icon Icon, const QString& Title,
                                   const QString& Text, const QString& Details) {
    QMessageBox Box(Icon, Title, Text, QMessageBox::Ok, Parent);
    if (!Details.isEmpty()) {
        Box.setInformativeText(Details);
    }
    Box.exec();
}

QString TBVQtUpgradePrompter::SaveFileName(QWidget* Parent, const QString& Title,
                                           const QString& Folder, const QString& ProposedName,
                                           const QString& Filter, const QString& DefaultSuffix) {
    QFileDialog Dialog(Parent, Title, Folder, Filter);
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setFileMode(QFileDialog::AnyFile);
    Dialog.setDefaultSuffix(DefaultSuffix);
    // The download replaces the file only once it arrived complete, so an
    // existing file is never lost to a failed transfer; no need to ask.
    Dialog.setOption(QFileDialog::DontConfirmOverwrite);
    Dialog.selectFile(ProposedName);
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return Dialog.selectedFiles().constFirst();
}

bool TBVProcessLauncher::Start(const QString& Program, QString& Error) {
    QProcess Process;
    Process.setProgram(Program);
    Process.setWorkingDirectory(QFileInfo(Program).absolutePath());
    if (!Process.startDetached()) {
        Error = Process.errorString();
        return false;
    }
    return true;
}

bool TBVProcessLauncher::Open(const QString& File, QString& Error) {
    const QString Opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (Opener.isEmpty()) {
        Error = QCoreApplication::translate("TBVProcessLauncher",
                                            "xdg-open (package xdg-utils) is not installed.");
        return false;
    }
    QProcess Process;
    Process.setProgram(Opener);
    Process.setArguments({File});
    if (!Process.startDetached()) {
        Error = Process.errorString();
        return false;
    }
    return true;
}
