/*
 * Tests version parsing and comparison, reading the version record out of built programs, the lock
 * marker that tells whether a game is running, and how the game and the upgrade helper find each
 * other's paths. Parse and read failures are checked by their exact exception text, captured
 * through Message. Reading runs on real files: the test program itself, the upgrade helper, a
 * program built without a record, and cut or corrupted copies of the test program. Marker tests
 * work in temporary folders, one with a marker written for a process that has already ended.
 */
#include "BVBuildInfo.h"
#include "BVLayout.h"
#include "BVVersion.h"
#include "InstanceMarker.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <optional>

namespace {

// Returns "(no error)" when nothing throws, so a missing exception shows up as a mismatch against
// the expected message.
std::string Message(const std::function<void()>& Fn) {
    try {
        Fn();
    } catch (const std::exception& E) {
        return E.what();
    }
    return "(no error)";
}

struct TParseCase {
    const char* Text;
    std::optional<TBVVersion> Expected;  // nullopt: Error is raised
    const char* Error;
};

TEST(BVVersion, ParsesAndFormats) {
    // Parts past the fourth are ignored, a leading $ reads hex ($A is 10, $ff is 255), and
    // 2147483647 is the largest accepted part; fewer than four parts give "Wrong version string.",
    // while an empty part is reported as ''.
    const TParseCase Cases[] = {
        {"1.0.0.10", TBVVersion(1, 0, 0, 10), ""},
        {"1.2.3.4.5", TBVVersion(1, 2, 3, 4), ""},
        {"  1.2.3.4 ", TBVVersion(1, 2, 3, 4), ""},
        {"1 2 3 4", TBVVersion(1, 2, 3, 4), ""},  // blanks also end a part
        {"\"1\".2.3.4", TBVVersion(1, 2, 3, 4), ""},
        {"$A.0.0.$ff", TBVVersion(10, 0, 0, 255), ""},
        {"2147483647.0.0.0", TBVVersion(2147483647, 0, 0, 0), ""},
        {"1.2.3", std::nullopt, "Wrong version string."},
        {"", std::nullopt, "Wrong version string."},
        {"1.2.3.", std::nullopt, "'' is not a valid integer value"},
        {"1..2.3", std::nullopt, "'' is not a valid integer value"},
        {"1.2.x.4", std::nullopt, "'x' is not a valid integer value"},
        {"1.2.3.4a", std::nullopt, "'4a' is not a valid integer value"},
        {"2147483648.0.0.0", std::nullopt, "'2147483648' is not a valid integer value"},
        {"$.0.0.0", std::nullopt, "'$' is not a valid integer value"},
    };
    for (const TParseCase& C : Cases) {
        SCOPED_TRACE(C.Text);
        if (C.Expected) {
            const TBVVersion V(QString::fromUtf8(C.Text));
            // Both equality and AsText are compared, so a value that parses right but formats
            // differently still fails.
            EXPECT_EQ(V, *C.Expected);
            EXPECT_EQ(V.AsText(), C.Expected->AsText());
        } else {
            EXPECT_EQ(Message([&] { TBVVersion(QString::fromUtf8(C.Text)); }), C.Error);
        }
    }
    const TBVVersion Release(QStringLiteral("1.0.0.10"));
    EXPECT_EQ(Release.Major(), 1);
    EXPECT_EQ(Release.Minor(), 0);
    EXPECT_EQ(Release.Release(), 0);
    EXPECT_EQ(Release.Build(), 10);
    EXPECT_EQ(Release.AsText(), QStringLiteral("1.0.0.10"));
}

TEST(BVVersion, IsNewerThanComparesFromMajorOn) {
    const struct {
        const char *A, *B;
        bool Newer;
    } Cases[] = {
        {"1.0.9.0", "1.1.0.0", false},  {"1.1.0.0", "1.0.9.0", true},
        {"2.0.0.0", "1.9.9.9", true},   {"1.0.0.10", "1.0.0.10", false},
        {"1.0.0.11", "1.0.0.10", true}, {"1.0.0.9", "1.0.0.10", false},
        {"1.0.1.0", "1.0.0.99", true},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(
            TBVVersion(QString::fromUtf8(C.A)).IsNewerThan(TBVVersion(QString::fromUtf8(C.B))),
            C.Newer)
            << C.A << " vs " << C.B;
    }
}

TEST(BVVersion, ReadsTheRecordOfBuiltPrograms) {
    // Both the test program and the upgrade helper must carry the build's version string in their
    // records.
    EXPECT_EQ(TBVVersion::GetFileVersion(QCoreApplication::applicationFilePath()),
              QStringLiteral(BV_VERSION_STRING));
    EXPECT_EQ(TBVVersion::GetFileVersion(QStringLiteral(BV_UPGRADE_EXE)),
              QStringLiteral(BV_VERSION_STRING));
}

TEST(BVVersion, FileWithoutRecordGivesClearError) {
    QTemporaryDir Dir;
    const QString Text = Dir.filePath(QStringLiteral("notes.txt"));
    QFile F(Text);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write("just some text\n");
    F.close();
    const QString Missing = Dir.filePath(QStringLiteral("bvSudoku"));

    const struct {
        QString File;
        std::string Reason;
    } Cases[] = {
        {QStringLiteral(BV_NORECORD_EXE), "the file carries no version record."},
        {Missing, "the file does not exist."},
        {Text, "it is not a program file."},
        {Dir.path(), "it is a folder."},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(Message([&] { TBVVersion::GetFileVersion(C.File); }),
                  "Cannot read the version of \"" + C.File.toStdString() + "\": " + C.Reason);
    }
}

TEST(BVVersion, DamagedProgramFileIsRefusedNotMisread) {
    // Cut copies and a copy with its section table pointed past the end: the
    // reader must stay inside the file and say it cannot read it.
    QFile Self(QCoreApplication::applicationFilePath());
    ASSERT_TRUE(Self.open(QIODevice::ReadOnly));
    const QByteArray Program = Self.readAll();
    QTemporaryDir Dir;
    const QString Copy = Dir.filePath(QStringLiteral("damaged"));
    QByteArray BadTable = Program;
    // Points both the section and program header tables far past the file's end.
    BadTable.replace(40, 8, QByteArray("\xff\xff\xff\xff\xff\xff\xff\x7f", 8));  // e_shoff
    BadTable.replace(32, 8, QByteArray("\xff\xff\xff\xff\xff\xff\xff\x7f", 8));  // e_phoff
    // Cuts at 3 bytes, inside the header at 40, at 4096 and at half, plus the copy with bad table
    // offsets.
    for (const QByteArray& Content : {Program.left(3), Program.left(40), Program.left(4096),
                                      Program.left(Program.size() / 2), BadTable}) {
        QFile Out(Copy);
        ASSERT_TRUE(Out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Out.write(Content);
        Out.close();
        const std::string Error = Message([&] { TBVVersion::GetFileVersion(Copy); });
        // rfind with position 0 tests only the prefix, since the reason may differ between
        // damages.
        EXPECT_EQ(Error.rfind("Cannot read the version of \"" + Copy.toStdString() + "\": ", 0), 0u)
            << Error;
    }
}

TEST(InstanceMarker, TellsWhetherTheGameHoldsIt) {
    QTemporaryDir Dir;
    const QString Path = Dir.filePath(QStringLiteral("BrevikonSudoku.lock"));
    EXPECT_FALSE(TBVInstanceMarker::IsHeldElsewhere(Path));
    {
        TBVInstanceMarker Game(Path);
        ASSERT_TRUE(Game.Acquire());
        EXPECT_TRUE(Game.IsHeld());
        EXPECT_TRUE(TBVInstanceMarker::IsHeldElsewhere(Path));
        TBVInstanceMarker Second(Path);
        // With Game holding the marker, a second acquire with 0 must fail.
        EXPECT_FALSE(Second.Acquire(0));  // a second game does not take it over
    }
    // Leaving the scope destroys Game, which must release the marker and remove its file.
    EXPECT_FALSE(TBVInstanceMarker::IsHeldElsewhere(Path));
    EXPECT_FALSE(QFile::exists(Path));
}

TEST(InstanceMarker, MarkerOfACrashedGameIsStale) {
    // A marker whose process has ended, as a crash leaves it behind.
    QProcess Finished;
    // The shell prints its own process id; once it has finished, that id names a process that has
    // ended.
    Finished.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo $$")});
    ASSERT_TRUE(Finished.waitForFinished(5000));
    const QByteArray DeadPid = Finished.readAllStandardOutput().trimmed();
    ASSERT_FALSE(DeadPid.isEmpty());
    QTemporaryDir Dir;
    const QString Path = Dir.filePath(QStringLiteral("BrevikonSudoku.lock"));
    QFile Stale(Path);
    ASSERT_TRUE(Stale.open(QIODevice::WriteOnly));
    // The marker is written as three lines: process id, program name and this machine's host name.
    Stale.write(DeadPid + "\nbvSudoku\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    Stale.close();

    EXPECT_FALSE(TBVInstanceMarker::IsHeldElsewhere(Path));
    TBVInstanceMarker Game(Path);
    EXPECT_TRUE(Game.Acquire(0));
}

// Each program finds the other beside itself (a build tree, a portable copy),
// else at its place in the installed layout under the same prefix.
TEST(ProgramLayout, TheProgramsFindEachOther) {
    QTemporaryDir Root;
    const QString Games = Root.filePath(QStringLiteral("usr/games"));
    // cleanPath resolves the relative step from the games folder, landing on usr/libexec/bvsudoku.
    const QString Helper = QDir::cleanPath(Games + QStringLiteral("/" BV_HELPER_FROM_GAME));
    EXPECT_EQ(Helper, Root.filePath(QStringLiteral("usr/libexec/bvsudoku")));
    // Nothing exists beside these paths, so both lookups fall back to the installed layout.
    EXPECT_EQ(BVUpgradeProgramPath(Games), Helper + QStringLiteral("/BrevikonSudokuUpgrade"));
    EXPECT_EQ(BVGameProgramPath(Helper), Games + QStringLiteral("/bvSudoku"));

    const QString Build = Root.filePath(QStringLiteral("build/bin"));
    QDir().mkpath(Build);
    // Creating empty files named like both programs makes each lookup return the folder itself.
    for (const char* Name : {"bvSudoku", "BrevikonSudokuUpgrade"}) {
        QFile File(QDir(Build).filePath(QLatin1String(Name)));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(BVUpgradeProgramPath(Build), Build + QStringLiteral("/BrevikonSudokuUpgrade"));
    EXPECT_EQ(BVGameProgramPath(Build), Build + QStringLiteral("/bvSudoku"));
}

}  // namespace
