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

const QString Script = QStringLiteral(BV_SOURCE_DIR "/scripts/publish-release");

struct TRun {
    int Exit;
    QString Output;
};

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
    PublishReleaseTest() {
        Write(KeyFile(), Key.PrivatePem());
        QFile::setPermissions(KeyFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        Write(SetupFile(), QByteArray(70'000, 'S') + "setup");
    }
    static void Write(const QString& Path, const QByteArray& Data) {
        QFile F(Path);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Data);
    }
    static QByteArray Read(const QString& Path) {
        QFile F(Path);
        return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
    }
    QString KeyFile() const { return Dir.filePath(QStringLiteral("release-key.pem")); }
    QString SetupFile() const { return Dir.filePath(QStringLiteral("setup.bin")); }
    QString Site() const { return Dir.filePath(QStringLiteral("site")); }

    QTemporaryDir Dir;
    TTestKey Key;
};

TEST_F(PublishReleaseTest, WritesWhatTheCheckerAccepts) {
    const TRun Run = RunScript(
        {"--setup", SetupFile(), "--version", "1.0.0.11", "--key", KeyFile(), "--out", Site()});
    ASSERT_EQ(Run.Exit, 0) << Run.Output.toStdString();
    EXPECT_TRUE(Run.Output.contains(QString::fromLatin1(Key.Public().toHex())));

    const QDir Out(Site());
    EXPECT_EQ(Out.entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{"BrevikonSudokuSetup.exe", "BrevikonSudokuSetup.exe.sig", "versions.xml",
                           "versions.xml.sig"}));
    const QByteArray List = Read(Out.filePath("versions.xml"));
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

    const TRun Print = RunScript({"--print-public-key", KeyFile()});
    EXPECT_EQ(Print.Output.trimmed(), QString::fromLatin1(Key.Public().toHex()));
}

TEST_F(PublishReleaseTest, RefusesBadInputAndWritesNothing) {
    const QString InRepository = QStringLiteral(BV_SOURCE_DIR "/README.md");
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
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        const TRun Run = RunScript(C.Arguments + QStringList{"--out", Site()});
        EXPECT_NE(Run.Exit, 0);
        EXPECT_TRUE(Run.Output.contains(QLatin1String(C.Says))) << Run.Output.toStdString();
        EXPECT_FALSE(QFileInfo::exists(Site()));
    }
}

}  // namespace
