#include "DocumentClass.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <stdexcept>

namespace {

[[noreturn]] void Fail(const QString& Path, const QString& Reason) {
    throw std::runtime_error(
        QCoreApplication::translate("BVDocumentClass", "Cannot register puzzle files in \"%1\": %2")
            .arg(Path, Reason)
            .toStdString());
}

void WriteAtomically(const QString& Path, const QString& Text) {
    const QString folder = QFileInfo(Path).absolutePath();
    if (!QDir().mkpath(folder)) {
        Fail(folder,
             QCoreApplication::translate("BVDocumentClass", "the folder cannot be created"));
    }
    QSaveFile file(Path);
    if (!file.open(QIODevice::WriteOnly)) {
        Fail(Path, file.errorString());
    }
    const QByteArray bytes = Text.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        Fail(Path, reason);
    }
    if (!file.commit()) {
        Fail(Path, file.errorString());
    }
}

}  // namespace

bool BVStartDesktopTool(const QString& Program, const QStringList& Arguments) {
    const QString tool = QStandardPaths::findExecutable(Program);
    if (tool.isEmpty()) {
        return false;
    }
    return QProcess::startDetached(tool, Arguments);
}

QString BVPuzzleMimeXml() {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
               "  <mime-type type=\"%1\">\n"
               "    <comment>Brevikon Sudoku puzzle</comment>\n"
               "    <sub-class-of type=\"text/plain\"/>\n"
               "    <generic-icon name=\"text-x-generic\"/>\n"
               "    <glob pattern=\"*.sud\"/>\n"
               "  </mime-type>\n"
               "</mime-info>\n")
        .arg(QString::fromLatin1(BVPuzzleMimeType));
}

// Desktop entries quote an argument in double quotes, with a backslash before
// '"', '`', '$' and '\'; '%' is doubled since it starts a field code. The
// value as a whole is then a string, whose own escapes double the
// backslashes again and spell out control characters.
QString BVDesktopExecArgument(const QString& ProgramPath) {
    QString quoted = QStringLiteral("\"");
    for (const QChar ch : ProgramPath) {
        if (ch == QLatin1Char('"') || ch == QLatin1Char('`') || ch == QLatin1Char('$') ||
            ch == QLatin1Char('\\')) {
            quoted += QLatin1Char('\\');
        }
        quoted += ch;
        if (ch == QLatin1Char('%')) {
            quoted += QLatin1Char('%');
        }
    }
    quoted += QLatin1Char('"');

    QString value;
    for (const QChar ch : quoted) {
        if (ch == QLatin1Char('\\')) {
            value += QStringLiteral("\\\\");
        } else if (ch == QLatin1Char('\n')) {
            value += QStringLiteral("\\n");
        } else if (ch == QLatin1Char('\t')) {
            value += QStringLiteral("\\t");
        } else if (ch == QLatin1Char('\r')) {
            value += QStringLiteral("\\r");
        } else {
            value += ch;
        }
    }
    return value;
}

QString BVDocumentClassDesktopEntry(const QString& ProgramPath) {
    return QStringLiteral(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=Brevikon Sudoku\n"
               "Comment=Open Sudoku puzzles with Brevikon Sudoku\n"
               "Exec=%1 %f\n"
               "Icon=%2\n"
               "Terminal=false\n"
               "NoDisplay=true\n"
               "MimeType=%3;\n"
               "Categories=Game;LogicGame;\n")
        .arg(BVDesktopExecArgument(ProgramPath), QString::fromLatin1(BVIconName),
             QString::fromLatin1(BVPuzzleMimeType));
}

bool RegisterDocumentClass(const QString& ProgramPath, const QString& DataHome,
                           const TBVToolRunner& Runner) {
    const QString home = DataHome.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                             : DataHome;
    const QDir root(home);
    const QString applications = root.filePath(QStringLiteral("applications"));
    const QString mime = root.filePath(QStringLiteral("mime"));
    const QString entry = QDir(applications).filePath(QString::fromLatin1(BVDocumentClassEntry));
    if (QFileInfo::exists(entry)) {
        return false;
    }

    // The entry is the marker of a finished registration, so it comes last.
    WriteAtomically(
        QDir(mime).filePath(QStringLiteral("packages/") + QString::fromLatin1(BVMimePackageFile)),
        BVPuzzleMimeXml());
    WriteAtomically(entry, BVDocumentClassDesktopEntry(QFileInfo(ProgramPath).absoluteFilePath()));

    // The desktop picks the changes up from its caches; the tools are
    // optional, and a missing one is no error.
    if (Runner) {
        Runner(QStringLiteral("update-mime-database"), {mime});
        Runner(QStringLiteral("update-desktop-database"), {applications});
    }
    return true;
}
