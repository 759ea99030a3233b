#include "BVBuildInfo.h"
#include "CheckVersion.h"
#include "InstanceMarker.h"
#include "TestSite.h"
#include "UpgradeFakes.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// The game installed beside the checker is this test program: it carries
// the project's release number, 1.0.0.10.
const QString Installed = QStringLiteral(BV_VERSION_STRING);

QByteArray List(const QByteArray& Entries) {
    return "<?xml version=\"1.0\"?>\n<versions>" + Entries + "</versions>\n";
}
QByteArray Entry(const QByteArray& Product, const QByteArray& Version) {
    return "<product product=\"" + Product + "\" version=\"" + Version + "\"/>";
}

QByteArray ReadFile(const QString& Path) {
    QFile F(Path);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray("(missing)");
}
void WriteFile(const QString& Path, const QByteArray& Data) {
    QFile F(Path);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly | QIODevice::Truncate));
    F.write(Data);
}

class CheckVersionTest : public testing::Test {
protected:
    CheckVersionTest() {
        QDir().mkpath(Docs());
        Config.Site = Site.Url();
        Config.GameFile = QCoreApplication::applicationFilePath();
        Config.InstanceMarkerPath = Dir.filePath(QStringLiteral("BrevikonSudoku.lock"));
        Config.DocumentsFolder = Docs();
        Config.PublicKey = Key.Public();
        Config.CheckTimeoutMs = 10'000;
        Config.TransferTimeoutMs = 5'000;
        // A setup large enough to arrive in several blocks.
        for (int I = 0; I < 300'000; ++I) {
            Setup += char('A' + I % 23);
        }
    }

    QString Docs() const { return Dir.filePath(QStringLiteral("Documents")); }

    void Publish(const QByteArray& Version) {
        Site.Routes[QStringLiteral("versions.xml")] = {200, List(Entry("Sudoku", Version))};
        Site.Routes[QStringLiteral("BrevikonSudokuSetup.exe")] = {200, Setup};
        Site.Routes[QStringLiteral("BrevikonSudokuSetup.exe.sig")] = {200, Key.Sign(Setup)};
    }

    TfrmCheckVersion& Open() {
        Window = std::make_unique<TfrmCheckVersion>(Config, Prompter, Launcher);
        Window->show();
        return *Window;
    }

    // Waits for the list's outcome: a result line or a closed window.
    void WaitForCheck() {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return Window->lblResult->isVisible() || !Window->isVisible(); }, 10'000));
    }
    // Waits for the end of a download: Upgrade offered or Download enabled again.
    void WaitForDownload() {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return Window->butUpgrade->isVisible() || Window->butDownload->isEnabled(); },
            10'000));
    }

    // Opens the window on the published release and downloads its setup to Name.
    void DownloadTo(const QString& Name) {
        Open();
        WaitForCheck();
        ASSERT_TRUE(Window->butDownload->isVisible());
        Prompter.SaveAnswers << Name;
        QTest::mouseClick(Window->butDownload, Qt::LeftButton);
        WaitForDownload();
    }

    QColor TextColor(QLabel* Label) const { return Label->palette().color(QPalette::WindowText); }
    QColor Normal() const { return Window->palette().color(QPalette::WindowText); }

    QTemporaryDir Dir;
    TTestSite Site;
    TTestKey Key;
    QByteArray Setup;
    TBVUpgradeConfig Config;
    TScriptedUpgradePrompter Prompter;
    TRecordingLauncher Launcher;
    std::unique_ptr<TfrmCheckVersion> Window;
};

TEST_F(CheckVersionTest, StartsCheckingAndBlinks) {
    Site.Routes[QStringLiteral("versions.xml")] = {200, {}, TTestRoute::Silent};
    TfrmCheckVersion& W = Open();
    EXPECT_EQ(W.windowTitle(), QStringLiteral("Brevikon Sudoku Upgrade"));
    EXPECT_EQ(W.lblAppVersion->text(), QStringLiteral("Installed version: ") + Installed);
    EXPECT_EQ(W.lblWebVersion->text(), QStringLiteral("Connecting to web site..."));
    EXPECT_FALSE(W.lblResult->isVisible());
    EXPECT_FALSE(W.pbMain->isVisible());
    EXPECT_TRUE(W.butClose->isVisible());
    EXPECT_EQ(W.butClose->text(), QStringLiteral("Close"));
    EXPECT_FALSE(W.butDownload->isVisible());
    EXPECT_FALSE(W.butUpgrade->isVisible());
    EXPECT_TRUE(W.tmrMain->isActive());
    EXPECT_EQ(W.tmrMain->interval(), 500);
    EXPECT_EQ(W.State(), 0);
    EXPECT_GE(W.width(), 380);
    EXPECT_GE(W.height(), 105);

    W.tmrMainTimer();
    EXPECT_EQ(TextColor(W.lblWebVersion), Normal());
    W.tmrMainTimer();
    EXPECT_EQ(TextColor(W.lblWebVersion), W.palette().color(QPalette::Window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Site.Requests.contains("versions.xml"); }, 5000));

    QTest::mouseClick(W.butClose, Qt::LeftButton);
    EXPECT_FALSE(W.isVisible());
    EXPECT_TRUE(Prompter.Messages.empty());
}

struct TListCase {
    const char* Name;
    int Status;
    QByteArray Body;
    const char* Web;      // the version shown, or nullptr when the check fails
    bool Download;        // Download offered
    const char* Details;  // when the check fails: what the message says failed
};

TEST_F(CheckVersionTest, ReadsTheListOfVersions) {
    const QByteArray Huge = List(QByteArray(1 << 20, ' ') + Entry("Sudoku", "1.0.0.11"));
    const TListCase Cases[] = {
        {"newer", 200, List(Entry("Sudoku", "1.0.0.11")), "1.0.0.11", true, nullptr},
        {"equal", 200, List(Entry("Sudoku", "1.0.0.10")), "1.0.0.10", false, nullptr},
        {"older", 200, List(Entry("Sudoku", "1.0.0.9")), "1.0.0.9", false, nullptr},
        {"other product first", 200, List(Entry("Chess", "9.0.0.0") + Entry("Sudoku", "1.0.0.11")),
         "1.0.0.11", true, nullptr},
        {"two Sudoku entries", 200, List(Entry("Sudoku", "1.0.0.10") + Entry("Sudoku", "2.0.0.0")),
         "1.0.0.10", false, nullptr},
        {"case-different product", 200,
         List(Entry("sudoku", "2.0.0.0") + Entry("SUDOKU", "2.0.0.0") +
              Entry("Sudoku", "1.0.0.10")),
         "1.0.0.10", false, nullptr},
        {"entry without product", 200,
         List("<product version=\"3.0.0.0\"/>" + Entry("Sudoku", "1.0.0.11")), "1.0.0.11", true,
         nullptr},
        {"only case-different", 200, List(Entry("sudoku", "2.0.0.0")), nullptr, false,
         "The list of versions has no entry for \"Sudoku\"."},
        {"nested entry", 200, List("<group>" + Entry("Sudoku", "2.0.0.0") + "</group>"), nullptr,
         false, "The list of versions has no entry for \"Sudoku\"."},
        {"malformed XML", 200, "<versions><product product=\"Sudoku\" version=\"1.0.0.11\">",
         nullptr, false, "The list of versions is not well-formed XML"},
        {"malformed after the entry", 200, List(Entry("Sudoku", "1.0.0.11") + "<oops>"), nullptr,
         false, "The list of versions is not well-formed XML"},
        {"no root", 200, "<list>" + Entry("Sudoku", "1.0.0.11") + "</list>", nullptr, false,
         "The list of versions has no root element \"versions\"."},
        {"bad version", 200, List(Entry("Sudoku", "1.0.0")), nullptr, false,
         "The version \"1.0.0\" listed for \"Sudoku\" is not valid: Wrong version string."},
        {"error status", 500, List(Entry("Sudoku", "1.0.0.11")), nullptr, false,
         "The web site answered with status 500"},
        {"not found", 404, "<html>gone</html>", nullptr, false,
         "The web site answered with status 404 (Not Found)."},
        {"larger than 1 MiB", 200, Huge, nullptr, false, "The list of versions is larger than 1"},
    };
    for (const TListCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        Prompter.Messages.clear();
        Site.Routes[QStringLiteral("versions.xml")] = {C.Status, C.Body};
        TfrmCheckVersion& W = Open();
        WaitForCheck();
        if (C.Web != nullptr) {
            EXPECT_TRUE(Prompter.Messages.empty());
            EXPECT_TRUE(W.isVisible());
            EXPECT_EQ(W.lblWebVersion->text(),
                      QStringLiteral("Latest version on web site: ") + QLatin1String(C.Web));
            EXPECT_EQ(TextColor(W.lblWebVersion), Normal());
            EXPECT_EQ(W.butDownload->isVisible(), C.Download);
            EXPECT_EQ(W.lblResult->text(),
                      C.Download
                          ? QStringLiteral("New version is available for download.")
                          : QStringLiteral("Latest version already installed on your computer."));
            EXPECT_FALSE(W.tmrMain->isActive());
            EXPECT_FALSE(W.butUpgrade->isVisible());
            ASSERT_TRUE(W.WebVersion());
            EXPECT_EQ(W.WebVersion()->AsText(), QLatin1String(C.Web));
        } else {
            EXPECT_FALSE(W.isVisible());
            ASSERT_EQ(Prompter.Messages.size(), 1u);
            EXPECT_EQ(Prompter.Messages[0].Icon, QMessageBox::Warning);
            EXPECT_EQ(Prompter.Messages[0].Title, QStringLiteral("Brevikon Sudoku Upgrade"));
            EXPECT_EQ(Prompter.Messages[0].Text,
                      QStringLiteral("Cannot read the latest version from the web site."));
            EXPECT_TRUE(Prompter.Messages[0].Details.startsWith(QLatin1String(C.Details)))
                << Prompter.Messages[0].Details.toStdString();
        }
    }
}

TEST_F(CheckVersionTest, SilentSiteEndsWithCannotConnect) {
    // Either limit ends the wait: the stalled request or the whole check.
    const struct {
        const char* Name;
        int Transfer, Check;
    } Cases[] = {{"request stalls", 300, 10'000}, {"check takes too long", 10'000, 700}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        Prompter.Messages.clear();
        Site.Routes[QStringLiteral("versions.xml")] = {200, {}, TTestRoute::Silent};
        Config.TransferTimeoutMs = C.Transfer;
        Config.CheckTimeoutMs = C.Check;
        TfrmCheckVersion& W = Open();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !W.isVisible(); }, 5000));
        QTest::qWait(600);  // no second message from a later tick
        ASSERT_EQ(Prompter.Messages.size(), 1u);
        EXPECT_EQ(Prompter.Messages[0].Text,
                  QStringLiteral("Cannot connect to Internet. Please check you Internet connection "
                                 "and try again."));
        EXPECT_FALSE(Prompter.Messages[0].Details.isEmpty());
        EXPECT_FALSE(W.tmrMain->isActive());
    }
}

TEST_F(CheckVersionTest, UnreadableInstalledVersionIsReported) {
    Publish("1.0.0.11");
    Config.GameFile = QStringLiteral(BV_NORECORD_EXE);
    TfrmCheckVersion& W = Open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !W.isVisible(); }, 5000));
    ASSERT_EQ(Prompter.Messages.size(), 1u);
    EXPECT_EQ(Prompter.Messages[0].Text,
              QStringLiteral("Cannot read the installed version of Brevikon Sudoku."));
    EXPECT_TRUE(Prompter.Messages[0].Details.contains(QStringLiteral("no version record")));
    EXPECT_TRUE(Site.Requests.isEmpty());
}

TEST_F(CheckVersionTest, DownloadsVerifiesAndStartsTheSetup) {
    Publish("1.0.0.11");
    TfrmCheckVersion& W = Open();
    WaitForCheck();

    // Cancelling the save dialog changes nothing.
    QTest::mouseClick(W.butDownload, Qt::LeftButton);
    ASSERT_EQ(Prompter.SaveDialogs.size(), 1u);
    const TRecordedSaveDialog& D = Prompter.SaveDialogs[0];
    EXPECT_EQ(D.Title, QStringLiteral("Save Brevikon Sudoku Setup"));
    EXPECT_EQ(D.Folder, Docs());
    EXPECT_EQ(D.ProposedName, QStringLiteral("BrevikonSudokuSetup.exe"));
    EXPECT_EQ(D.Filter, QStringLiteral("Setup file (*.exe)"));
    EXPECT_TRUE(W.butDownload->isEnabled());
    EXPECT_EQ(W.State(), 0);
    EXPECT_FALSE(W.pbMain->isVisible());

    // A bare name receives ".exe".
    Prompter.SaveAnswers << Dir.filePath(QStringLiteral("Documents/MySetup"));
    const QString Target = Dir.filePath(QStringLiteral("Documents/MySetup.exe"));
    int MaxSeen = 0;
    QObject::connect(W.pbMain, &QProgressBar::valueChanged,
                     [&](int V) { MaxSeen = std::max(MaxSeen, V); });
    QTest::mouseClick(W.butDownload, Qt::LeftButton);
    EXPECT_EQ(W.State(), 1);
    EXPECT_EQ(W.SetupFileName(), Target);
    EXPECT_FALSE(W.butDownload->isEnabled());
    EXPECT_EQ(W.lblResult->text(), QStringLiteral("Downloading setup file..."));
    EXPECT_TRUE(W.pbMain->isVisible());
    EXPECT_TRUE(W.tmrMain->isActive());
    W.tmrMainTimer();
    W.tmrMainTimer();
    EXPECT_EQ(TextColor(W.lblResult), W.palette().color(QPalette::Window));

    WaitForDownload();
    EXPECT_EQ(W.lblResult->text(), QStringLiteral("Setup file downloaded and ready for upgrade."));
    EXPECT_EQ(TextColor(W.lblResult), Normal());
    EXPECT_TRUE(W.butUpgrade->isVisible());
    EXPECT_FALSE(W.butDownload->isEnabled());
    EXPECT_FALSE(W.tmrMain->isActive());
    EXPECT_EQ(W.pbMain->maximum(), Setup.size());
    EXPECT_EQ(W.pbMain->value(), Setup.size());
    EXPECT_EQ(MaxSeen, Setup.size());
    EXPECT_EQ(ReadFile(Target), Setup);
    EXPECT_EQ(QDir(Docs()).entryList(QDir::Files), QStringList{QStringLiteral("MySetup.exe")});

    // While the game runs it must be closed first.
    {
        TBVInstanceMarker Game(Config.InstanceMarkerPath);
        ASSERT_TRUE(Game.Acquire());
        QTest::mouseClick(W.butUpgrade, Qt::LeftButton);
        ASSERT_EQ(Prompter.Messages.size(), 1u);
        EXPECT_EQ(Prompter.Messages[0].Icon, QMessageBox::Information);
        EXPECT_EQ(Prompter.Messages[0].Text,
                  QStringLiteral("Please close all running Brevikon Sudoku application."));
        EXPECT_TRUE(Launcher.Started.isEmpty());
    }
    QTest::mouseClick(W.butUpgrade, Qt::LeftButton);
    EXPECT_EQ(Launcher.Started, QStringList{Target});
    EXPECT_TRUE(QFile(Target).permissions() & QFileDevice::ExeOwner);
    EXPECT_EQ(Prompter.Messages.size(), 1u);
    EXPECT_TRUE(W.isVisible());  // the checker stays open

    // A setup that would not start is reported.
    Launcher.Succeeds = false;
    QTest::mouseClick(W.butUpgrade, Qt::LeftButton);
    ASSERT_EQ(Prompter.Messages.size(), 2u);
    EXPECT_EQ(Prompter.Messages[1].Text, QStringLiteral("The setup program could not be started."));
}

TEST_F(CheckVersionTest, UnverifiedSetupIsNeverStarted) {
    const struct {
        const char* Name;
        std::optional<QByteArray> Signature;  // nullopt: not published
        bool KeyBuiltIn;
        const char* Details;
    } Cases[] = {
        {"wrong signature", TTestKey().Sign(Setup), true,
         "Its signature does not match; the file may have been altered."},
        {"signature of other content", Key.Sign(Setup + "x"), true,
         "Its signature does not match; the file may have been altered."},
        {"missing signature", std::nullopt, true, "The web site publishes no signature for it."},
        {"malformed signature", QByteArray("not a signature"), true, "Its signature is malformed."},
        {"no publisher key", Key.Sign(Setup), false,
         "This upgrade program was built without the publisher's key."},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        Prompter.Messages.clear();
        Config.PublicKey = C.KeyBuiltIn ? Key.Public() : QByteArray();
        const QString Target = Dir.filePath(QStringLiteral("Documents/%1.exe").arg(C.Name));
        Publish("1.0.0.11");
        if (C.Signature) {
            Site.Routes[QStringLiteral("BrevikonSudokuSetup.exe.sig")] = {200, *C.Signature};
        } else {
            Site.Routes.remove(QStringLiteral("BrevikonSudokuSetup.exe.sig"));
        }
        DownloadTo(Target);
        ASSERT_TRUE(Window->butUpgrade->isVisible());
        QTest::mouseClick(Window->butUpgrade, Qt::LeftButton);
        EXPECT_TRUE(Launcher.Started.isEmpty());
        ASSERT_EQ(Prompter.Messages.size(), 1u);
        EXPECT_EQ(Prompter.Messages[0].Icon, QMessageBox::Warning);
        EXPECT_EQ(Prompter.Messages[0].Text,
                  QStringLiteral("The setup file failed verification and was not started."));
        EXPECT_EQ(Prompter.Messages[0].Details, QLatin1String(C.Details));
        EXPECT_FALSE(QFile(Target).permissions() & QFileDevice::ExeOwner);
    }
}

TEST_F(CheckVersionTest, FailedDownloadLosesNothingAndCanBeRetried) {
    const struct {
        const char* Name;
        TTestRoute Route;
        qint64 Limit;
        const char* Reason;
    } Cases[] = {
        {"interrupted", {200, Setup, TTestRoute::CutShort}, qint64(1) << 30, ""},
        {"error status",
         {404, "<html>missing</html>"},
         qint64(1) << 30,
         "The web site answered with status 404 (Not Found)."},
        {"too large", {200, Setup}, 100'000, "The setup file is larger than"},
    };
    const QString Target = Dir.filePath(QStringLiteral("Documents/BrevikonSudokuSetup.exe"));
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        WriteFile(Target, "the setup of last year");
        Config.SetupLimit = C.Limit;
        Publish("1.0.0.11");
        Site.Routes[QStringLiteral("BrevikonSudokuSetup.exe")] = C.Route;
        DownloadTo(Target);
        TfrmCheckVersion& W = *Window;
        EXPECT_TRUE(W.lblResult->text().startsWith(QStringLiteral("Download failed: ") +
                                                   QLatin1String(C.Reason)))
            << W.lblResult->text().toStdString();
        EXPECT_TRUE(W.butDownload->isEnabled());
        EXPECT_FALSE(W.butUpgrade->isVisible());
        EXPECT_FALSE(W.pbMain->isVisible());
        EXPECT_FALSE(W.tmrMain->isActive());
        EXPECT_EQ(ReadFile(Target), QByteArray("the setup of last year"));
        EXPECT_EQ(QDir(Docs()).entryList(QDir::Files),
                  QStringList{QStringLiteral("BrevikonSudokuSetup.exe")});

        // Once the site is mended, Download works again.
        Config.SetupLimit = qint64(1) << 30;
        Site.Routes[QStringLiteral("BrevikonSudokuSetup.exe")] = {200, Setup};
        Prompter.SaveAnswers << Target;
        QTest::mouseClick(W.butDownload, Qt::LeftButton);
        WaitForDownload();
        if (std::string(C.Name) == "too large") {
            // The limit was read when the window opened; it still applies.
            EXPECT_TRUE(W.butDownload->isEnabled());
            continue;
        }
        EXPECT_TRUE(W.butUpgrade->isVisible());
        EXPECT_EQ(ReadFile(Target), Setup);
    }
}

TEST_F(CheckVersionTest, ClosingDuringDownloadLeavesNoFile) {
    Publish("1.0.0.11");
    Site.Routes[QStringLiteral("BrevikonSudokuSetup.exe")] = {200, {}, TTestRoute::Silent};
    TfrmCheckVersion& W = Open();
    WaitForCheck();
    Prompter.SaveAnswers << Dir.filePath(QStringLiteral("Documents/BrevikonSudokuSetup.exe"));
    QTest::mouseClick(W.butDownload, Qt::LeftButton);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Site.Requests.contains("BrevikonSudokuSetup.exe"); }, 5000));
    QTest::mouseClick(W.butClose, Qt::LeftButton);
    EXPECT_FALSE(W.isVisible());
    EXPECT_FALSE(W.tmrMain->isActive());
    QTest::qWait(50);
    EXPECT_TRUE(QDir(Docs()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(Prompter.Messages.empty());
}

}  // namespace

namespace {

TEST(ProcessLauncher, StartsAProgramWithoutShellAndReportsFailure) {
    QTemporaryDir Dir;
    const QString Program = Dir.filePath(QStringLiteral("setup with space.sh"));
    WriteFile(Program, "#!/bin/sh\necho started > \"$(dirname \"$0\")/started.txt\"\n");
    QFile::setPermissions(Program, QFile::permissions(Program) | QFileDevice::ExeOwner);

    TBVProcessLauncher Launcher;
    QString Error;
    EXPECT_TRUE(Launcher.Start(Program, Error)) << Error.toStdString();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QFile::exists(Dir.filePath(QStringLiteral("started.txt"))); }, 5000));

    EXPECT_FALSE(Launcher.Start(Dir.filePath(QStringLiteral("missing")), Error));
    EXPECT_FALSE(Error.isEmpty());
}

}  // namespace
