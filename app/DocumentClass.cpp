/*
 * Keeps a per-user desktop registration for puzzle files, made of a desktop entry under
 * applications and a MIME package under mime/packages, in step with where the program runs.
 * UpdateDocumentClass reads the existing entry and parses its Exec back to a program path with
 * BVDesktopExecProgram. It then removes the user's files when the system's own files register the
 * program (BVInstalledWithSystemFiles), or rewrites them when their text differs from what
 * BVDocumentClassDesktopEntry and BVPuzzleMimeXml produce. An entry naming another existing
 * program is left alone either way. Failures are reported as std::runtime_error through Fail.
 */
#include "DocumentClass.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <stdexcept>

namespace {

// Every write or remove failure ends here, so callers of UpdateDocumentClass see errors only as
// exceptions, never as a return value.
[[noreturn]] void Fail(const QString& Path, const QString& Reason) {
    throw std::runtime_error(
        QCoreApplication::translate("BVDocumentClass", "Cannot register puzzle files in \"%1\": %2")
            .arg(Path, Reason)
            .toStdString());
}

// QSaveFile writes to a temporary file and replaces Path only on commit, so a failure at any step
// leaves the previous file as it was.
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
    // A short write is treated like an error: the reason is read before cancelWriting, which
    // discards the temporary file so the commit below is never reached.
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

// Returns false when Program is not found on the search path; otherwise it reports only whether
// the process started, without waiting for it.
bool BVStartDesktopTool(const QString& Program, const QStringList& Arguments) {
    const QString tool = QStandardPaths::findExecutable(Program);
    if (tool.isEmpty()) {
        return false;
    }
    return QProcess::startDetached(tool, Arguments);
}

// The %1 placeholder takes BVPuzzleMimeType, so the package and the desktop entry's MimeType line
// always name the same type.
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

namespace {

// The characters for which the desktop-entry rules require an argument of
// Exec to be quoted.
bool ReservedInExec(QChar Ch) {
    return Ch.isSpace() || QStringLiteral("\"'\\><~|&;$*?#()`").contains(Ch);
}

// A value of type string: backslashes doubled, control characters spelt out.
QString EscapedString(const QString& Text) {
    QString value;
    for (const QChar ch : Text) {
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

// Reverses EscapedString and also turns \s into a space. An unknown escape keeps the character
// after the backslash, and a lone backslash at the end is kept as it is. Example: the value
// a\sb\\c becomes "a b\c".
QString UnescapedString(const QString& Value) {
    QString text;
    for (qsizetype i = 0; i < Value.size(); ++i) {
        const QChar ch = Value.at(i);
        if (ch != QLatin1Char('\\') || i + 1 == Value.size()) {
            text += ch;
            continue;
        }
        const QChar next = Value.at(++i);
        if (next == QLatin1Char('s')) {
            text += QLatin1Char(' ');
        } else if (next == QLatin1Char('n')) {
            text += QLatin1Char('\n');
        } else if (next == QLatin1Char('t')) {
            text += QLatin1Char('\t');
        } else if (next == QLatin1Char('r')) {
            text += QLatin1Char('\r');
        } else {
            text += next;
        }
    }
    return text;
}

// A missing or unreadable file gives an empty array, so an absent entry reads as empty text and
// its Exec as empty.
QByteArray ReadFile(const QString& Path) {
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The value of Key in the [Desktop Entry] group of Entry.
QString EntryValue(const QString& Entry, const QString& Key) {
    // Only lines starting with '[' switch groups, and a key matches only at the start of a line
    // with '=' right after it. The first match wins, and the result is empty when the key is
    // absent.
    bool inGroup = false;
    for (const QString& line : Entry.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line.trimmed() == QLatin1String("[Desktop Entry]");
        } else if (inGroup && line.startsWith(Key + QLatin1Char('='))) {
            return line.mid(Key.size() + 1);
        }
    }
    return QString();
}

bool IsProgram(const QString& Path) {
    const QFileInfo info(Path);
    return info.isAbsolute() && info.isFile() && info.isExecutable();
}

// canonicalFilePath is empty for a path that does not exist, so a missing A never counts as the
// same file.
bool SameFile(const QString& A, const QString& B) {
    const QString a = QFileInfo(A).canonicalFilePath();
    return !a.isEmpty() && a == QFileInfo(B).canonicalFilePath();
}

}  // namespace

// Desktop entries quote an argument in double quotes, with a backslash before
// '"', '`', '$' and '\'; '%' is doubled since it starts a field code. The
// value as a whole is then a string, whose own escapes double the
// backslashes again and spell out control characters.
QString BVDesktopExecArgument(const QString& ProgramPath) {
    // Quotes only when a reserved character occurs. Example: /x y/$z gives "/x y/\$z" at the Exec
    // level, and EscapedString then doubles that backslash. /a%b stays unquoted as /a%%b.
    const bool quote = std::any_of(ProgramPath.begin(), ProgramPath.end(), ReservedInExec);
    QString argument = quote ? QStringLiteral("\"") : QString();
    for (const QChar ch : ProgramPath) {
        if (quote && (ch == QLatin1Char('"') || ch == QLatin1Char('`') || ch == QLatin1Char('$') ||
                      ch == QLatin1Char('\\'))) {
            argument += QLatin1Char('\\');
        }
        argument += ch;
        if (ch == QLatin1Char('%')) {
            argument += QLatin1Char('%');
        }
    }
    if (quote) {
        argument += QLatin1Char('"');
    }
    return EscapedString(argument);
}

// Undoes BVDesktopExecArgument: first the string escapes, then the quoting, where a backslash
// keeps the next character literally, then the doubled '%'. An unquoted value yields its first
// space-separated word. Example: "/x y/\\$z" %f gives /x y/$z.
QString BVDesktopExecProgram(const QString& ExecValue) {
    const QString exec = UnescapedString(ExecValue).trimmed();
    QString program;
    if (exec.startsWith(QLatin1Char('"'))) {
        for (qsizetype i = 1; i < exec.size(); ++i) {
            QChar ch = exec.at(i);
            if (ch == QLatin1Char('"')) {
                break;
            }
            if (ch == QLatin1Char('\\') && i + 1 < exec.size()) {
                ch = exec.at(++i);
            }
            program += ch;
        }
    } else {
        program = exec.section(QLatin1Char(' '), 0, 0);
    }
    return program.replace(QStringLiteral("%%"), QStringLiteral("%"));
}

// TryExec takes the path with string escapes only, since it is not an Exec command line. Exec
// appends %f so that one file is passed per start, and NoDisplay keeps the entry out of menus.
QString BVDocumentClassDesktopEntry(const QString& ProgramPath) {
    return QStringLiteral(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=Brevikon Sudoku\n"
               "Comment=Open Sudoku puzzles with Brevikon Sudoku\n"
               "TryExec=%1\n"
               "Exec=%2 %f\n"
               "Icon=%3\n"
               "Terminal=false\n"
               "NoDisplay=true\n"
               "MimeType=%4;\n"
               "Categories=Game;LogicGame;\n")
        .arg(EscapedString(ProgramPath), BVDesktopExecArgument(ProgramPath),
             QString::fromLatin1(BVIconName), QString::fromLatin1(BVPuzzleMimeType));
}

// Treats the program as installed when the share folder next to its bin folder, resolved to its
// canonical path, holds both the launcher entry and the MIME package and is itself one of
// DataDirs. An empty DataDirs means the standard data locations. Example: /usr/bin/prog checks
// /usr/share.
bool BVInstalledWithSystemFiles(const QString& ProgramPath, const QStringList& DataDirs) {
    const QString share =
        QFileInfo(QFileInfo(ProgramPath).absolutePath() + QStringLiteral("/../share"))
            .canonicalFilePath();
    if (share.isEmpty() ||
        !QFileInfo::exists(share + QStringLiteral("/applications/") +
                           QString::fromLatin1(BVLauncherEntry)) ||
        !QFileInfo::exists(share + QStringLiteral("/mime/packages/") +
                           QString::fromLatin1(BVMimePackageFile))) {
        return false;
    }
    const QStringList dirs =
        DataDirs.isEmpty() ? QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)
                           : DataDirs;
    return std::any_of(dirs.begin(), dirs.end(), [&share](const QString& Dir) {
        return QFileInfo(Dir).canonicalFilePath() == share;
    });
}

// An empty DataHome means the writable generic data location. The result tells whether files were
// removed, written or left as they were.
TBVDocumentClassChange UpdateDocumentClass(const QString& ProgramPath, bool Installed,
                                           const QString& DataHome, const TBVToolRunner& Runner) {
    const QString home = DataHome.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                             : DataHome;
    const QDir root(home);
    const QString applications = root.filePath(QStringLiteral("applications"));
    const QString mime = root.filePath(QStringLiteral("mime"));
    const QString entry = QDir(applications).filePath(QString::fromLatin1(BVDocumentClassEntry));
    const QString mimeFile =
        QDir(mime).filePath(QStringLiteral("packages/") + QString::fromLatin1(BVMimePackageFile));
    const QString program = QFileInfo(ProgramPath).absoluteFilePath();

    const bool hasEntry = QFileInfo::exists(entry);
    const QString current = QString::fromUtf8(ReadFile(entry));
    const QString named = BVDesktopExecProgram(EntryValue(current, QStringLiteral("Exec")));
    // True only for an entry whose Exec names an existing executable other than this program, for
    // example another copy elsewhere; both branches then leave the user's files untouched.
    const bool namesAnother = hasEntry && IsProgram(named) && !SameFile(named, program);

    TBVDocumentClassChange change = TBVDocumentClassChange::None;
    if (Installed) {
        // The system's files register the game; a per-user class would list
        // it twice, or point at a program that is gone.
        if (namesAnother) {
            return change;
        }
        if (hasEntry || QFileInfo::exists(mimeFile)) {
            // The entry goes first: without it nothing claims the files.
            for (const QString& file : {entry, mimeFile}) {
                if (QFileInfo::exists(file) && !QFile::remove(file)) {
                    Fail(file, QCoreApplication::translate("BVDocumentClass",
                                                           "the file cannot be removed"));
                }
            }
            change = TBVDocumentClassChange::Removed;
        }
    } else {
        if (namesAnother) {
            return change;  // another copy's, still there
        }
        const QString wanted = BVDocumentClassDesktopEntry(program);
        // The whole entry text and the MIME file bytes are compared, so a second call with the
        // same program changes nothing, returns None and runs no tools.
        if (current != wanted || ReadFile(mimeFile) != BVPuzzleMimeXml().toUtf8()) {
            // The entry is the marker of a finished registration, so it comes last.
            WriteAtomically(mimeFile, BVPuzzleMimeXml());
            WriteAtomically(entry, wanted);
            change = TBVDocumentClassChange::Written;
        }
    }

    // The desktop picks the changes up from its caches; the tools are
    // optional, and a missing one is no error.
    if (change != TBVDocumentClassChange::None && Runner) {
        Runner(QStringLiteral("update-mime-database"), {mime});
        Runner(QStringLiteral("update-desktop-database"), {applications});
    }
    return change;
}
