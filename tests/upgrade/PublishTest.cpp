/*
 * Runs the publish-release script as a child process on a fresh Ed25519 key, a setup file and
 * packages built with dpkg-deb, all in a temporary folder, then reads what it wrote with the same
 * list reader and signature checks the game uses. The fixture constructor writes the key and setup
 * file, so each test starts with both present and with no site folder. One test publishes a good
 * release and checks that the setup and the Debian package entries, with their sizes, hashes and
 * signatures, all match the inputs. The other feeds bad arguments and requires a failure, a
 * specific message and no site folder.
 */
#include "BVBuildInfo.h"
#include "SetupSignature.h"
#include "UpgradeFakes.h"
#include "VersionsList.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The path is fixed when the tests are built, so they run the script from the source tree.
const QString Script = QStringLiteral(BV_SOURCE_DIR "/scripts/publish-release");

struct TRun {
    int Exit;
    QString Output;
};

// Merged channels put standard error into Output, so refusals can be matched in one string; a
// crashed script reports -1 and can never pass as exit 0.
TRun RunScript(const QStringList& Arguments) {
    QProcess P;
    P.setProcessChannelMode(QProcess::MergedChannels);
    P.start(QStringLiteral("bash"), QStringList{Script} + Arguments);
    P.waitForFinished(30'000);
    return {P.exitStatus() == QProcess::NormalExit ? P.exitCode() : -1,
            QString::fromUtf8(P.readAll())};
}

class PublishReleaseTest : public testing::Test {
protected:
    // The key file is limited to owner read and write before any script run; the setup body is
    // 70,000 'S' bytes plus "setup", 70,005 bytes in all.
    PublishReleaseTest() {
        Write(KeyFile(), Key.PrivatePem());
        QFile::setPermissions(KeyFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        Write(SetupFile(), QByteArray(70'000, 'S') + "setup");
    }
    // A Debian package of the game's name at Version, built with dpkg-deb.
    QString MakePackage(const QString& Version, const QString& Name = QStringLiteral("bvsudoku")) {
        // Each version gets its own pkg-<Version> folder and .deb, so several packages can coexist
        // in one fixture, as the refusal test needs three.
        const QString Root = Dir.filePath(QStringLiteral("pkg-") + Version);
        QDir().mkpath(Root + QStringLiteral("/DEBIAN"));
        Write(Root + QStringLiteral("/DEBIAN/control"),
              "Package: " + Name.toUtf8() + "\nVersion: " + Version.toUtf8() +
                  "\nArchitecture: amd64\nMaintainer: Test <test@example.com>\n"
                  "Description: test package\n");
        const QString Deb = Root + QStringLiteral(".deb");
        QProcess P;
        // --root-owner-group records files as owned by root, so the package does not depend on the
        // user running the tests.
        P.start(QStringLiteral("dpkg-deb"),
                {QStringLiteral("--root-owner-group"), QStringLiteral("--build"), Root, Deb});
        P.waitForFinished(30'000);
        // EXPECT rather than ASSERT because ASSERT needs a void function; the path is still
        // returned, and a failed build shows up later as a refusal or mismatch.
        EXPECT_EQ(P.exitCode(), 0) << P.readAllStandardError().toStdString();
        return Deb;
    }
    // ASSERT here returns only from Write, not from the test that called it.
    static void Write(const QString& Path, const QByteArray& Data) {
        QFile F(Path);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Data);
    }
    static QByteArray Read(const QString& Path) {
        QFile F(Path);
        // A missing file reads as empty, so it surfaces as a mismatch in the comparisons rather
        // than as an error.
        return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
    }
    QString KeyFile() const { return Dir.filePath(QStringLiteral("release-key.pem")); }
    QString SetupFile() const { return Dir.filePath(QStringLiteral("setup.bin")); }
    // The fixture never creates this folder; the script does, and the refusal test relies on it
    // staying absent.
    QString Site() const { return Dir.filePath(QStringLiteral("site")); }

    QTemporaryDir Dir;
    TTestKey Key;
};

TEST_F(PublishReleaseTest, WritesWhatTheCheckerAccepts) {
    const QString Package = MakePackage(QStringLiteral("1.0.0.11"));
    const TRun Run = RunScript({"--setup", SetupFile(), "--deb", Package, "--version", "1.0.0.11",
                                "--key", KeyFile(), "--out", Site()});
    ASSERT_EQ(Run.Exit, 0) << Run.Output.toStdString();
    // The public key must appear in the output as lowercase hex, the same form --print-public-key
    // gives at the end.
    EXPECT_TRUE(Run.Output.contains(QString::fromLatin1(Key.Public().toHex())));

    const QDir Out(Site());
    // Hidden files are listed too, so any stray file the script leaves in the site folder makes
    // this exact list differ.
    EXPECT_EQ(Out.entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{"BrevikonSudokuSetup.exe", "BrevikonSudokuSetup.exe.sig",
                           "bvsudoku_1.0.0.11_amd64.deb", "bvsudoku_1.0.0.11_amd64.deb.sig",
                           "versions.xml", "versions.xml.sig"}));
    const QByteArray List = Read(Out.filePath("versions.xml"));
    // With only the list given, the reader returns the setup program's entry; the package entry is
    // asked for below.
    const TBVRelease Release = BVReadVersionsList(List);
    EXPECT_EQ(Release.Version.AsText(), "1.0.0.11");
    EXPECT_EQ(Release.Size, Read(SetupFile()).size());
    EXPECT_EQ(Release.Sha256,
              QCryptographicHash::hash(Read(SetupFile()), QCryptographicHash::Sha256));
    const TBVSignatureCheck ListCheck = BVCheckSignature(
        List, Read(Out.filePath("versions.xml.sig")), Key.Public(), "the list of versions");
    EXPECT_TRUE(ListCheck.Valid) << ListCheck.Problem.toStdString();
    EXPECT_EQ(Read(Out.filePath("BrevikonSudokuSetup.exe")), Read(SetupFile()));
    const TBVSignatureCheck Check = BVCheckSetupSignature(
        Out.filePath("BrevikonSudokuSetup.exe"), Read(Out.filePath("BrevikonSudokuSetup.exe.sig")),
        Key.Public(), 1 << 20);
    EXPECT_TRUE(Check.Valid) << Check.Problem.toStdString();

    // The same list names the package for games the package manager installed.
    const TBVRelease Deb =
        BVReadVersionsList(List, QStringLiteral("Sudoku"), TBVSetupKind::DebianPackage);
    EXPECT_EQ(Deb.Version.AsText(), "1.0.0.11");
    EXPECT_EQ(Deb.File, "bvsudoku_1.0.0.11_amd64.deb");
    EXPECT_EQ(Deb.Size, Read(Package).size());
    EXPECT_EQ(Deb.Sha256, QCryptographicHash::hash(Read(Package), QCryptographicHash::Sha256));
    EXPECT_EQ(Read(Out.filePath(Deb.File)), Read(Package));
    const TBVSignatureCheck DebCheck = BVCheckSetupSignature(
        Out.filePath(Deb.File), Read(Out.filePath(Deb.File + ".sig")), Key.Public(), 1 << 20);
    EXPECT_TRUE(DebCheck.Valid) << DebCheck.Problem.toStdString();

    // Only the key file is given here; trimmed() drops the line end the script prints.
    const TRun Print = RunScript({"--print-public-key", KeyFile()});
    EXPECT_EQ(Print.Output.trimmed(), QString::fromLatin1(Key.Public().toHex()));
}

TEST_F(PublishReleaseTest, RefusesBadInputAndWritesNothing) {
    // A file inside the source tree stands in as the key path to trigger the repository refusal.
    const QString InRepository = QStringLiteral(BV_SOURCE_DIR "/README.md");
    const QString Package = MakePackage(QStringLiteral("1.0.0.11"));
    const QString OldPackage = MakePackage(QStringLiteral("1.0.0.10"));
    const QString OtherPackage = MakePackage(QStringLiteral("1.0.0.12"), QStringLiteral("other"));
    const struct {
        const char* Name;
        QStringList Arguments;
        const char* Says;
    } Cases[] = {
        {"three-part version",
         {"--setup", SetupFile(), "--version", "1.0.11", "--key", KeyFile()},
         "is not four numbers"},
        {"part too large",
         {"--setup", SetupFile(), "--version", "1.0.0.70000", "--key", KeyFile()},
         "larger than 65535"},
        {"key in the repository",
         {"--setup", SetupFile(), "--version", "1.0.0.11", "--key", InRepository},
         "inside the repository"},
        {"not a key",
         {"--setup", SetupFile(), "--version", "1.0.0.11", "--key", SetupFile()},
         "is not a private key"},
        {"missing setup",
         {"--setup", Dir.filePath("none"), "--version", "1.0.0.11", "--key", KeyFile()},
         "cannot read the setup program"},
        {"package of another version",
         {"--setup", SetupFile(), "--version", "1.0.0.11", "--key", KeyFile(), "--deb", OldPackage},
         "is version 1.0.0.10 of bvsudoku, not 1.0.0.11"},
        {"another package",
         {"--setup", SetupFile(), "--version", "1.0.0.12", "--key", KeyFile(), "--deb",
          OtherPackage},
         "is the package \"other\", not bvsudoku"},
        {"not a package",
         {"--setup", SetupFile(), "--version", "1.0.0.11", "--key", KeyFile(), "--deb",
          SetupFile()},
         "is not a Debian package"},
        {"no package",
         {"--setup", SetupFile(), "--version", "1.0.0.11", "--key", KeyFile()},
         "--deb PACKAGE.deb"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        QStringList Arguments = C.Arguments;
        // Cases without their own --deb get the good package, so each fails for its own reason
        // only; "no package" is left without it because the missing option is what it checks.
        if (!Arguments.contains(QStringLiteral("--deb")) && QString(C.Name) != "no package") {
            Arguments << QStringLiteral("--deb") << Package;
        }
        const TRun Run = RunScript(Arguments + QStringList{"--out", Site()});
        EXPECT_NE(Run.Exit, 0);
        EXPECT_TRUE(Run.Output.contains(QLatin1String(C.Says))) << Run.Output.toStdString();
        // Checked after every case: since nothing removes the folder between cases, one that
        // writes before refusing also fails all later cases.
        EXPECT_FALSE(QFileInfo::exists(Site()));
    }
}

}  // namespace
