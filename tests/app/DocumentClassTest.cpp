// The document class of puzzle files: written per user only by a copy that
// is not installed, atomically, kept current, cleared by an installed game;
// the program's path quoted as the desktop needs it; the database tools run
// only when present.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <stdexcept>

#include "BVBuildInfo.h"
#include "DocumentClass.h"

namespace {

QByteArray Read(const QString& Path) {
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Recorder {
    QStringList Calls;
    TBVToolRunner Runner() {
        return [this](const QString& Program, const QStringList& Arguments) {
            Calls << Program + QLatin1Char(' ') + Arguments.join(QLatin1Char(' '));
            return true;
        };
    }
};

// A stand-in program: an executable file in Dir.
QString MakeProgram(const QString& Dir, const QString& Name = QStringLiteral("bvSudoku")) {
    QDir().mkpath(Dir);
    const QString path = QDir(Dir).filePath(Name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\n");
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return path;
}

struct TClass {
    explicit TClass(const QString& Home)
        : Entry(QDir(Home).filePath(QStringLiteral("applications/bvSudoku.Document.desktop"))),
          Mime(QDir(Home).filePath(QStringLiteral("mime/packages/bvsudoku.xml"))) {}
    QString Entry, Mime;
    QByteArray Desktop() const { return Read(Entry); }
    bool Exists() const { return QFile::exists(Entry) || QFile::exists(Mime); }
};

TEST(DocumentClassTest, ACopyRegistersPerUserAndKeepsItCurrent) {
    QTemporaryDir home, programs;
    Recorder tools;
    const QString program = MakeProgram(programs.filePath(QStringLiteral("build/bin")));
    const TClass written(home.path());
    EXPECT_EQ(UpdateDocumentClass(program, false, home.path(), tools.Runner()),
              TBVDocumentClassChange::Written);
    const QByteArray desktop = written.Desktop();
    EXPECT_TRUE(desktop.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(desktop.contains("\nExec=" + program.toUtf8() + " %f\n")) << desktop.toStdString();
    EXPECT_TRUE(desktop.contains("\nTryExec=" + program.toUtf8() + "\n")) << desktop.toStdString();
    EXPECT_TRUE(desktop.contains("\nMimeType=application/x-bvsudoku;\n"));
    EXPECT_TRUE(desktop.contains("\nNoDisplay=true\n"));
    EXPECT_TRUE(Read(written.Mime).contains("<glob pattern=\"*.sud\"/>"));
    EXPECT_EQ(tools.Calls, QStringList({QStringLiteral("update-mime-database ") +
                                            home.filePath(QStringLiteral("mime")),
                                        QStringLiteral("update-desktop-database ") +
                                            home.filePath(QStringLiteral("applications"))}));

    // A second start finds it current: nothing written, nothing run.
    EXPECT_EQ(UpdateDocumentClass(program, false, home.path(), tools.Runner()),
              TBVDocumentClassChange::None);
    EXPECT_EQ(tools.Calls.size(), 2);

    // Another copy that is still there keeps its entry.
    const QString other = MakeProgram(programs.filePath(QStringLiteral("portable")));
    EXPECT_EQ(UpdateDocumentClass(other, false, home.path(), tools.Runner()),
              TBVDocumentClassChange::None);
    EXPECT_TRUE(written.Desktop().contains("Exec=" + program.toUtf8()));

    // Once the first copy is gone, the other takes the entry over.
    QFile::remove(program);
    EXPECT_EQ(UpdateDocumentClass(other, false, home.path(), tools.Runner()),
              TBVDocumentClassChange::Written);
    EXPECT_TRUE(written.Desktop().contains("Exec=" + other.toUtf8() + " %f"));

    // An entry in an older form (the path quoted, no TryExec) is rewritten,
    // and so is a missing MIME type.
    QFile old(written.Entry);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("[Desktop Entry]\nType=Application\nExec=\"" + other.toUtf8() + "\" %f\n");
    old.close();
    EXPECT_EQ(UpdateDocumentClass(other, false, home.path(), tools.Runner()),
              TBVDocumentClassChange::Written);
    EXPECT_EQ(written.Desktop(), BVDocumentClassDesktopEntry(other).toUtf8());
    QFile::remove(written.Mime);
    EXPECT_EQ(UpdateDocumentClass(other, false, home.path(), tools.Runner()),
              TBVDocumentClassChange::Written);
    EXPECT_TRUE(QFile::exists(written.Mime));
}

// An installed game writes nothing per user, and clears what an earlier
// start left that names it or a program that is gone; another copy's
// entry stays.
TEST(DocumentClassTest, AnInstalledGameLeavesNothingPerUser) {
    QTemporaryDir home, programs;
    Recorder tools;
    const QString installed = MakeProgram(programs.filePath(QStringLiteral("usr/games")));
    const TClass cls(home.path());
    EXPECT_EQ(UpdateDocumentClass(installed, true, home.path(), tools.Runner()),
              TBVDocumentClassChange::None);
    EXPECT_FALSE(cls.Exists());
    EXPECT_TRUE(tools.Calls.isEmpty());

    // Written by an earlier start of the same program, or of one since gone.
    for (const QString& named :
         {installed, programs.filePath(QStringLiteral("usr/bin/bvSudoku"))}) {
        ASSERT_EQ(UpdateDocumentClass(
                      named == installed ? installed : MakeProgram(QFileInfo(named).path()), false,
                      home.path(), tools.Runner()),
                  TBVDocumentClassChange::Written);
        if (named != installed) {
            QFile::remove(named);
        }
        EXPECT_EQ(UpdateDocumentClass(installed, true, home.path(), tools.Runner()),
                  TBVDocumentClassChange::Removed);
        EXPECT_FALSE(cls.Exists()) << named.toStdString();
    }

    const QString copy = MakeProgram(programs.filePath(QStringLiteral("build/bin")));
    UpdateDocumentClass(copy, false, home.path(), tools.Runner());
    EXPECT_EQ(UpdateDocumentClass(installed, true, home.path(), tools.Runner()),
              TBVDocumentClassChange::None);
    EXPECT_TRUE(cls.Desktop().contains(copy.toUtf8()));
}

// Installed means: the share folder beside the program's folder is one the
// desktop reads and holds the game's launcher entry and MIME type.
TEST(DocumentClassTest, InstalledWithTheSystemsFiles) {
    QTemporaryDir root;
    const QString program = MakeProgram(root.filePath(QStringLiteral("usr/games")));
    const QString share = root.filePath(QStringLiteral("usr/share"));
    const QStringList dataDirs = {root.filePath(QStringLiteral("home/.local/share")), share};
    EXPECT_FALSE(BVInstalledWithSystemFiles(program, dataDirs));
    MakeProgram(share + QStringLiteral("/applications"),
                QStringLiteral("example.brevikon.Sudoku.desktop"));
    EXPECT_FALSE(BVInstalledWithSystemFiles(program, dataDirs));  // no MIME type
    MakeProgram(share + QStringLiteral("/mime/packages"), QStringLiteral("bvsudoku.xml"));
    EXPECT_TRUE(BVInstalledWithSystemFiles(program, dataDirs));
    // The same layout in a folder the desktop does not read is a portable copy.
    EXPECT_FALSE(BVInstalledWithSystemFiles(program, {dataDirs.front()}));
}

TEST(DocumentClassTest, ProgramPathIsQuotedOnlyWhereTheDesktopNeedsIt) {
    const struct {
        const char* Path;
        const char* Exec;
    } cases[] = {
        {"/usr/games/bvSudoku", "/usr/games/bvSudoku"},
        {"/home/a b/bvSudoku", R"("/home/a b/bvSudoku")"},
        {"/x/100%/bvSudoku", "/x/100%%/bvSudoku"},
        {"/x/100% b/bvSudoku", R"("/x/100%% b/bvSudoku")"},
        {"/x/$HOME/a\"b", R"("/x/\\$HOME/a\\"b")"},
        {"/x/back\\slash", R"("/x/back\\\\slash")"},
        {"/x/it's", R"("/x/it's")"},
    };
    for (const auto& c : cases) {
        const QString path = QString::fromUtf8(c.Path);
        const QString exec = BVDesktopExecArgument(path);
        EXPECT_EQ(exec, QString::fromUtf8(c.Exec)) << c.Path;
        EXPECT_EQ(BVDesktopExecProgram(exec + QStringLiteral(" %f")), path) << c.Path;
    }
}

TEST(DocumentClassTest, AFailedWriteIsReportedAndLeavesNoMarker) {
    QTemporaryDir home;
    // "applications" is a file, so the entry cannot be written.
    QFile blocker(home.filePath(QStringLiteral("applications")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Recorder tools;
    try {
        UpdateDocumentClass(QStringLiteral("/usr/bin/bvSudoku"), false, home.path(),
                            tools.Runner());
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& Error) {
        EXPECT_TRUE(
            QString::fromUtf8(Error.what()).contains(home.filePath(QStringLiteral("applications"))))
            << Error.what();
    }
    EXPECT_TRUE(tools.Calls.isEmpty());
    // Once the obstacle is gone, the next start registers.
    blocker.remove();
    EXPECT_EQ(UpdateDocumentClass(QStringLiteral("/usr/bin/bvSudoku"), false, home.path(),
                                  tools.Runner()),
              TBVDocumentClassChange::Written);
}

TEST(DocumentClassTest, MissingToolsAreIgnored) {
    EXPECT_FALSE(BVStartDesktopTool(QStringLiteral("bv-no-such-desktop-tool"), {}));
}

// The package installs the same MIME type the game registers per user.
TEST(DocumentClassTest, PackagedMimeTypeMatchesTheRegisteredOne) {
    EXPECT_EQ(Read(QStringLiteral(BV_SOURCE_DIR "/packaging/bvsudoku.xml")),
              BVPuzzleMimeXml().toUtf8());
}

}  // namespace
