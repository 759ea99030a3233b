// The document class of puzzle files: written once, atomically, with the
// program's path quoted for the desktop, and the database tools run only
// when present.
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

TEST(DocumentClassTest, WrittenOnceUnderTheDataHome) {
    QTemporaryDir home;
    Recorder tools;
    const QString program = QStringLiteral("/opt/brevikon/bin/bvSudoku");
    EXPECT_TRUE(RegisterDocumentClass(program, home.path(), tools.Runner()));

    const QString entry = home.filePath(QStringLiteral("applications/bvSudoku.Document.desktop"));
    const QString mime = home.filePath(QStringLiteral("mime/packages/bvsudoku.xml"));
    const QByteArray desktop = Read(entry);
    EXPECT_TRUE(desktop.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(desktop.contains("\nExec=\"/opt/brevikon/bin/bvSudoku\" %f\n"));
    EXPECT_TRUE(desktop.contains("\nMimeType=application/x-bvsudoku;\n"));
    EXPECT_TRUE(desktop.contains("\nType=Application\n"));
    EXPECT_TRUE(Read(mime).contains("<glob pattern=\"*.sud\"/>"));
    EXPECT_EQ(tools.Calls, QStringList({QStringLiteral("update-mime-database ") +
                                            home.filePath(QStringLiteral("mime")),
                                        QStringLiteral("update-desktop-database ") +
                                            home.filePath(QStringLiteral("applications"))}));
    EXPECT_EQ(QDir(home.filePath(QStringLiteral("applications"))).entryList(QDir::Files).size(), 1);

    // A second start, even from elsewhere, writes nothing and runs nothing.
    const QDateTime written = QFileInfo(entry).lastModified();
    QFile(mime).remove();
    EXPECT_FALSE(
        RegisterDocumentClass(QStringLiteral("/elsewhere/bvSudoku"), home.path(), tools.Runner()));
    EXPECT_EQ(tools.Calls.size(), 2);
    EXPECT_FALSE(QFile::exists(mime));
    EXPECT_EQ(QFileInfo(entry).lastModified(), written);
    EXPECT_TRUE(Read(entry).contains("/opt/brevikon/bin/bvSudoku"));
}

TEST(DocumentClassTest, ProgramPathIsQuotedForTheDesktop) {
    const struct {
        const char* Path;
        const char* Exec;
    } cases[] = {
        {"/usr/bin/bvSudoku", R"("/usr/bin/bvSudoku")"},
        {"/home/a b/bvSudoku", R"("/home/a b/bvSudoku")"},
        {"/x/100%/bvSudoku", R"("/x/100%%/bvSudoku")"},
        {"/x/$HOME/a\"b", R"("/x/\\$HOME/a\\"b")"},
        {"/x/back\\slash", R"("/x/back\\\\slash")"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BVDesktopExecArgument(QString::fromUtf8(c.Path)), QString::fromUtf8(c.Exec))
            << c.Path;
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
        RegisterDocumentClass(QStringLiteral("/usr/bin/bvSudoku"), home.path(), tools.Runner());
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& Error) {
        EXPECT_TRUE(
            QString::fromUtf8(Error.what()).contains(home.filePath(QStringLiteral("applications"))))
            << Error.what();
    }
    EXPECT_TRUE(tools.Calls.isEmpty());
    // Once the obstacle is gone, the next start registers.
    blocker.remove();
    EXPECT_TRUE(
        RegisterDocumentClass(QStringLiteral("/usr/bin/bvSudoku"), home.path(), tools.Runner()));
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
