/*
 * Tests the upgrade checker window end to end against a local HTTP site whose routes, statuses and
 * transfer styles each test sets, and a test key that signs what the site serves. The fixture
 * builds a config, publishes a signed list of versions and a setup, opens the window, and then
 * drives it by clicks, timer ticks and waits on its visible state. The prompter is handed save
 * answers in advance and records every dialog and message; the launcher records what would be
 * started or opened and can be told to fail. A few free tests cover the package check, the process
 * launcher and the upgrade program's signal mask on its own.
 */
#include "BVBuildInfo.h"
#include "CheckVersion.h"
#include "InstanceMarker.h"
#include "TestSite.h"
#include "UpgradeFakes.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>

#include <sys/stat.h>
#include <csignal>

namespace {

// The game installed beside the checker is this test program: it carries
// the project's release number, 1.0.0.10.
const QString Installed = QStringLiteral(BV_VERSION_STRING);

// Wraps the entries in the root element "versions" that the checker looks for; tests that need a
// different root or broken XML build the body by hand instead.
QByteArray List(const QByteArray& Entries) {
    return "<?xml version=\"1.0\"?>\n<versions>" + Entries + "</versions>\n";
}
// An entry of the list; unless a setup is given, for a setup of one byte.
QByteArray Entry(const QByteArray& Product, const QByteArray& Version,
                 const QByteArray& Setup = "x") {
    // The size and SHA-256 are taken from Setup itself, so the default "x" gives size 1 and that
    // byte's hash; toHex yields the 64 lowercase hex digits the checker expects.
    return "<product product=\"" + Product + "\" version=\"" + Version + "\" size=\"" +
           QByteArray::number(Setup.size()) + "\" sha256=\"" +
           QCryptographicHash::hash(Setup, QCryptographicHash::Sha256).toHex() + "\"/>";
}

// A file that cannot be opened reads as "(missing)" rather than empty, so a test that expects
// empty or specific content cannot pass by accident when the file is absent.
QByteArray ReadFile(const QString& Path) {
    QFile F(Path);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray("(missing)");
}
// The ASSERT inside this void helper returns only from the helper, not from the calling test, so a
// failed open is reported while the test goes on.
void WriteFile(const QString& Path, const QByteArray& Data) {
    QFile F(Path);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly | QIODevice::Truncate));
    F.write(Data);
}

// Each test gets a fresh temporary folder, site, key and config; the window is built only when
// Open is called, so a test may change Config first and the window sees the change.
class CheckVersionTest : public testing::Test {
protected:
    // The game file is this test program, so the installed version read from it is the release
    // number in Installed; the marker and documents folder live in the temporary folder so nothing
    // outside it is touched.
    CheckVersionTest() {
        QDir().mkpath(Docs());
        Config.Site = Site.Url();
        Config.GameFile = QCoreApplication::applicationFilePath();
        Config.InstanceMarkerPath = Dir.filePath(QStringLiteral("BrevikonSudoku.lock"));
        Config.DocumentsFolder = Docs();
        Config.PublicKey = Key.Public();
        // The check and transfer limits are generous so only tests that lower them see timeouts;
        // the stall window and deadline base are set here and lowered per case in the trickle
        // test.
        Config.CheckTimeoutMs = 10'000;
        Config.TransferTimeoutMs = 5'000;
        Config.StallWindowMs = 2'000;
        Config.DeadlineBaseMs = 8'000;
        // A setup large enough to arrive in several blocks.
        for (int I = 0; I < 300'000; ++I) {
            // 300000 bytes cycling through 23 letters: large enough to arrive in several reads and
            // to drive the progress bar through intermediate values, and the size quoted in the
            // "300000 bytes" and "299990 of 300000" failure texts.
            Setup += char('A' + I % 23);
        }
    }

    QString Docs() const { return Dir.filePath(QStringLiteral("Documents")); }

    // Serves List as the publisher's signed list of versions.
    void PublishList(const QByteArray& Body) {
        // The signature route is always rewritten with the body, so a list published here is
        // validly signed; tests that want a bad or missing signature overwrite or remove that
        // route afterwards.
        Site.Routes[QStringLiteral("versions.xml")] = {200, Body};
        Site.Routes[QStringLiteral("versions.xml.sig")] = {200, Key.Sign(Body)};
    }
    // A release as the publisher puts it on the site: the signed list naming
    // Version with the setup's size and hash, the setup and its signature.
    void Publish(const QByteArray& Version) {
        // The list entry names Setup's real size and hash, so this release passes every check
        // unless a test then changes what the setup route serves.
        PublishList(List(Entry("Sudoku", Version, Setup)));
        Site.Routes[QStringLiteral("BrevikonSudokuSetup.exe")] = {200, Setup};
        Site.Routes[QStringLiteral("BrevikonSudokuSetup.exe.sig")] = {200, Key.Sign(Setup)};
    }
    // The default save name for tests that only care that an earlier file survives a failed
    // download.
    QString Target() const { return Dir.filePath(QStringLiteral("Documents/Setup.exe")); }
    // Everything in the documents folder, hidden files included.
    QStringList DocumentsFiles() const {
        // Hidden and system files are listed so that a temporary file left by a failed download,
        // which may be hidden, still shows up as an extra entry.
        return QDir(Docs()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
    // Expects the download to have failed with a text starting with Reason,
    // leaving the file at Target() as it was.
    void ExpectFailedDownload(const QString& Reason, const QByteArray& OldTarget) {
        // A failed download must re-enable Download, keep Upgrade hidden, stop the blink timer,
        // leave the old content at Target, leave no other file, and start nothing.
        TfrmCheckVersion& W = *Window;
        EXPECT_TRUE(W.lblResult->text().startsWith(QStringLiteral("Download failed: ") + Reason))
            << W.lblResult->text().toStdString();
        EXPECT_TRUE(W.butDownload->isEnabled());
        EXPECT_FALSE(W.butUpgrade->isVisible());
        EXPECT_FALSE(W.tmrMain->isActive());
        EXPECT_EQ(ReadFile(Target()), OldTarget);
        EXPECT_EQ(DocumentsFiles(), QStringList{QStringLiteral("Setup.exe")});
        EXPECT_TRUE(Launcher.Started.isEmpty());
    }

    TfrmCheckVersion& Open() {
        // Replacing Window destroys any window from an earlier case of a loop, so each case starts
        // from a new check with the current Config.
        Window = std::make_unique<TfrmCheckVersion>(Config, Prompter, Launcher);
        Window->show();
        return *Window;
    }

    // Waits for the list's outcome: a result line or a closed window.
    void WaitForCheck() {
        // A successful check shows the result line, while every failed check shown here closes the
        // window after its message, so either condition ends the wait.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return Window->lblResult->isVisible() || !Window->isVisible(); }, 10'000));
    }
    // Waits for the end of a download: Upgrade offered or Download enabled again.
    void WaitForDownload() {
        // Success shows Upgrade; every failure path shown here re-enables Download, so the wait
        // ends either way and the test then checks which.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return Window->butUpgrade->isVisible() || Window->butDownload->isEnabled(); },
            10'000));
    }

    // Opens the window on the published release and downloads its setup to Name.
    void DownloadTo(const QString& Name) {
        Open();
        WaitForCheck();
        ASSERT_TRUE(Window->butDownload->isVisible());
        // The answer is queued before the click because the save dialog is asked synchronously by
        // the click; with no queued answer the dialog counts as cancelled.
        Prompter.SaveAnswers << Name;
        QTest::mouseClick(Window->butDownload, Qt::LeftButton);
        WaitForDownload();
    }

    // The blink is checked by comparing a label's text colour with the window's normal text colour
    // and with its background colour.
    QColor TextColor(QLabel* Label) const { return Label->palette().color(QPalette::WindowText); }
    QColor Normal() const { return Window->palette().color(QPalette::WindowText); }

    // Members are destroyed in reverse order, so Window, declared last, goes before the launcher,
    // prompter, site and folder it refers to.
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
    // A silent route takes the request but never answers, holding the window in its connecting
    // state for the whole test.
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

    // Calling the tick slot by hand makes the blink deterministic: the first tick shows the line
    // in the normal colour and the second paints it in the background colour.
    W.tmrMainTimer();
    EXPECT_EQ(TextColor(W.lblWebVersion), Normal());
    W.tmrMainTimer();
    EXPECT_EQ(TextColor(W.lblWebVersion), W.palette().color(QPalette::Window));
    // The request reaches the site even though it never answers, showing the check is already
    // under way.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Site.Requests.contains("versions.xml"); }, 5000));

    // Closing during the check raises no message.
    QTest::mouseClick(W.butClose, Qt::LeftButton);
    EXPECT_FALSE(W.isVisible());
    EXPECT_TRUE(Prompter.Messages.empty());
}

TEST_F(CheckVersionTest, EscapeClosesAsCloseDoes) {
    Site.Routes[QStringLiteral("versions.xml")] = {200, {}, TTestRoute::Silent};
    TfrmCheckVersion& W = Open();
    W.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&W));
    // Escape must close the window without any button being clicked.
    QTest::keyClick(&W, Qt::Key_Escape);
    EXPECT_FALSE(W.isVisible());
}

// One row of the list table: the body and status served, and either the version and offer expected
// or the start of the failure details.
struct TListCase {
    const char* Name;
    int Status;
    QByteArray Body;
    const char* Web;      // the version shown, or nullptr when the check fails
    bool Download;        // Download offered
    const char* Details;  // when the check fails: what the message says failed
};

TEST_F(CheckVersionTest, ReadsTheListOfVersions) {
    // 1 MiB of spaces before a valid entry pushes the body past the 1 MiB cap while staying
    // well-formed, so only the size limit can reject it.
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
        {"three-part version", 200, List(Entry("Sudoku", "1.0.0")), nullptr, false,
         "The version \"1.0.0\" listed for \"Sudoku\" is not valid: it is not four numbers from "
         "0 to 65535 joined by \".\" (such as 1.0.0.11)."},
        // Only four plain decimal numbers of the version record's range.
        {"hexadecimal part", 200, List(Entry("Sudoku", "1.0.0.0x10")), nullptr, false,
         "The version \"1.0.0.0x10\" listed"},
        {"Pascal hexadecimal", 200, List(Entry("Sudoku", "$2.0.0.0")), nullptr, false,
         "The version \"$2.0.0.0\" listed"},
        {"plus sign", 200, List(Entry("Sudoku", "1.0.0.+11")), nullptr, false,
         "The version \"1.0.0.+11\" listed"},
        {"negative part", 200, List(Entry("Sudoku", "2.0.0.-1")), nullptr, false,
         "The version \"2.0.0.-1\" listed"},
        {"five parts", 200, List(Entry("Sudoku", "1.0.0.11.1")), nullptr, false,
         "The version \"1.0.0.11.1\" listed"},
        {"part over 65535", 200, List(Entry("Sudoku", "1.0.0.65536")), nullptr, false,
         "The version \"1.0.0.65536\" listed"},
        {"blanks", 200, List(Entry("Sudoku", "1 0 0 11")), nullptr, false,
         "The version \"1 0 0 11\" listed"},
        {"largest parts", 200, List(Entry("Sudoku", "65535.65535.65535.65535")),
         "65535.65535.65535.65535", true, nullptr},
        {"no setup size", 200, List("<product product=\"Sudoku\" version=\"1.0.0.11\"/>"), nullptr,
         false, "The size \"\" listed for the setup of \"Sudoku\" is not valid."},
        {"bad setup hash", 200,
         List("<product product=\"Sudoku\" version=\"1.0.0.11\" size=\"1\" sha256=\"abc\"/>"),
         nullptr, false, "The SHA-256 \"abc\" listed for the setup of \"Sudoku\" is not 64"},
        {"error status", 500, List(Entry("Sudoku", "1.0.0.11")), nullptr, false,
         "The web site answered with status 500"},
        {"not found", 404, "<html>gone</html>", nullptr, false,
         "The web site answered with status 404 (Not Found)."},
        {"larger than 1 MiB", 200, Huge, nullptr, false, "The list of versions is larger than 1"},
    };
    // Each case republishes the list and opens a new window; Messages is cleared so the count of
    // one refers to this case only.
    for (const TListCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        Prompter.Messages.clear();
        PublishList(C.Body);
        // The status is set after PublishList so the body stays validly signed and only the status
        // makes the check fail.
        Site.Routes[QStringLiteral("versions.xml")].Status = C.Status;
        TfrmCheckVersion& W = Open();
        WaitForCheck();
        // A readable list keeps the window open, stops the blink, and offers Download only when
        // the listed version is newer than the installed one.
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
        // Waiting longer than one 500 ms tick shows that a later tick after the failure adds no
        // second message.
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
    // The game file is swapped for a program without a version record before the window opens.
    Config.GameFile = QStringLiteral(BV_NORECORD_EXE);
    TfrmCheckVersion& W = Open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !W.isVisible(); }, 5000));
    ASSERT_EQ(Prompter.Messages.size(), 1u);
    EXPECT_EQ(Prompter.Messages[0].Text,
              QStringLiteral("Cannot read the installed version of Brevikon Sudoku."));
    EXPECT_TRUE(Prompter.Messages[0].Details.contains(QStringLiteral("no version record")));
    // No request reaches the site, so the installed version is read, and its failure reported,
    // before the site is contacted.
    EXPECT_TRUE(Site.Requests.isEmpty());
}

TEST_F(CheckVersionTest, DownloadsVerifiesAndStartsTheSetup) {
    Publish("1.0.0.11");
    TfrmCheckVersion& W = Open();
    WaitForCheck();

    // Cancelling the save dialog changes nothing.
    QTest::mouseClick(W.butDownload, Qt::LeftButton);
    // No answer was queued, so the dialog returns nothing and counts as cancelled; the recorded
    // dialog shows what the checker proposes.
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
    // The name answered has no suffix, and the checker adds ".exe" before saving.
    const QString Target = Dir.filePath(QStringLiteral("Documents/MySetup.exe"));
    // Tracks the highest progress value seen, to show the bar reached the full size while the
    // download ran and not only at the end.
    int MaxSeen = 0;
    QObject::connect(W.pbMain, &QProgressBar::valueChanged,
                     [&](int V) { MaxSeen = std::max(MaxSeen, V); });
    QTest::mouseClick(W.butDownload, Qt::LeftButton);
    // State is 1 while a download runs and 0 while idle.
    EXPECT_EQ(W.State(), 1);
    EXPECT_EQ(W.SetupFileName(), Target);
    EXPECT_FALSE(W.butDownload->isEnabled());
    EXPECT_EQ(W.lblResult->text(), QStringLiteral("Downloading setup file..."));
    EXPECT_TRUE(W.pbMain->isVisible());
    EXPECT_TRUE(W.tmrMain->isActive());
    // Two ticks during the download blink the result line, ending on the background colour; the
    // finished download must restore the normal colour.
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
    // Only the chosen file is in the folder afterwards, so no temporary name is left beside it.
    EXPECT_EQ(QDir(Docs()).entryList(QDir::Files), QStringList{QStringLiteral("MySetup.exe")});

    // While the game runs it must be closed first.
    {
        // Holding the instance marker makes the game count as running; leaving the block releases
        // it before the next click.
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
    // The setup is made executable by its owner before it is started.
    EXPECT_TRUE(QFile(Target).permissions() & QFileDevice::ExeOwner);
    EXPECT_EQ(Prompter.Messages.size(), 1u);
    EXPECT_TRUE(W.isVisible());  // the checker stays open

    // A setup that would not start is reported.
    Launcher.Succeeds = false;
    QTest::mouseClick(W.butUpgrade, Qt::LeftButton);
    ASSERT_EQ(Prompter.Messages.size(), 2u);
    EXPECT_EQ(Prompter.Messages[1].Text, QStringLiteral("The setup program could not be started."));

    // It is checked again when the player asks: changed since, it is not started.
    Launcher.Succeeds = true;
    Launcher.Started.clear();
    // Changing one byte after the download makes the file fail the hash check that runs again on
    // each Upgrade click.
    QByteArray Changed = Setup;
    Changed[0] = 'Z';
    WriteFile(Target, Changed);
    QTest::mouseClick(W.butUpgrade, Qt::LeftButton);
    EXPECT_TRUE(Launcher.Started.isEmpty());
    ASSERT_EQ(Prompter.Messages.size(), 3u);
    EXPECT_EQ(Prompter.Messages[2].Text,
              QStringLiteral("The setup file failed verification and was not started."));
}

// An entry whose setup program is Setup and whose Debian package, named
// File, is Package.
QByteArray EntryWithPackage(const QByteArray& Version, const QByteArray& Setup,
                            const QByteArray& File, const QByteArray& Package) {
    // Chopping "/>" reopens the product element so a setup child can go inside it, and the result
    // is closed with "</product>".
    QByteArray E = Entry("Sudoku", Version, Setup);
    E.chop(2);  // "/>"
    return E + "><setup kind=\"deb\" file=\"" + File + "\" size=\"" +
           QByteArray::number(Package.size()) + "\" sha256=\"" +
           QCryptographicHash::hash(Package, QCryptographicHash::Sha256).toHex() + "\"/></product>";
}

// A game the package manager installed is upgraded with the list's Debian
// package: downloaded and checked as the setup program is, then handed to
// the desktop's package installer, never made executable or started.
TEST_F(CheckVersionTest, PackagedGameGetsTheDebianPackage) {
    Config.InstalledAsPackage = true;
    // The package starts with the ar archive signature that Debian packages use, followed by
    // filler, so the checker handles it as a package file.
    const QByteArray Package = "!<arch>\n" + QByteArray(50'000, 'd');
    const QString File = QStringLiteral("bvsudoku_1.0.0.11_amd64.deb");
    PublishList(List(EntryWithPackage("1.0.0.11", Setup, File.toUtf8(), Package)));
    // The package and its signature are served under the file name the list gives.
    Site.Routes[File] = {200, Package};
    Site.Routes[File + QStringLiteral(".sig")] = {200, Key.Sign(Package)};
    TfrmCheckVersion& W = Open();
    WaitForCheck();
    ASSERT_TRUE(W.butDownload->isVisible());

    // A bare name receives ".deb".
    Prompter.SaveAnswers << Dir.filePath(QStringLiteral("Documents/upgrade"));
    QTest::mouseClick(W.butDownload, Qt::LeftButton);
    ASSERT_EQ(Prompter.SaveDialogs.size(), 1u);
    EXPECT_EQ(Prompter.SaveDialogs[0].ProposedName, File);
    EXPECT_EQ(Prompter.SaveDialogs[0].Filter, QStringLiteral("Debian package (*.deb)"));
    EXPECT_EQ(Prompter.SaveDialogs[0].DefaultSuffix, QStringLiteral("deb"));
    WaitForDownload();
    const QString Target = Dir.filePath(QStringLiteral("Documents/upgrade.deb"));
    ASSERT_TRUE(W.butUpgrade->isVisible()) << W.lblResult->text().toStdString();
    EXPECT_EQ(ReadFile(Target), Package);

    QTest::mouseClick(W.butUpgrade, Qt::LeftButton);
    // A package is opened with the desktop's installer rather than started, and is not made
    // executable.
    EXPECT_EQ(Launcher.Opened, QStringList{Target});
    EXPECT_TRUE(Launcher.Started.isEmpty());
    EXPECT_FALSE(QFile(Target).permissions() & QFileDevice::ExeOwner);
    EXPECT_TRUE(Prompter.Messages.empty());

    Launcher.Succeeds = false;
    QTest::mouseClick(W.butUpgrade, Qt::LeftButton);
    ASSERT_EQ(Prompter.Messages.size(), 1u);
    EXPECT_EQ(Prompter.Messages[0].Text,
              QStringLiteral("The package could not be handed to the package installer."));
    // The launcher's error text reaches the message's details.
    EXPECT_EQ(Prompter.Messages[0].Details, QStringLiteral("No installer"));

    // Changed since it was checked, it is not handed over.
    Launcher.Succeeds = true;
    Launcher.Opened.clear();
    // New content of the same size fails the check repeated before the package is handed over.
    WriteFile(Target, "!<arch>\n" + QByteArray(50'000, 'e'));
    QTest::mouseClick(W.butUpgrade, Qt::LeftButton);
    EXPECT_TRUE(Launcher.Opened.isEmpty());
    ASSERT_EQ(Prompter.Messages.size(), 2u);
    EXPECT_EQ(Prompter.Messages[1].Text,
              QStringLiteral("The setup file failed verification and was not started."));
}

// The signed list must name exactly one package, by a plain .deb name in the
// site's folder; a list without one offers nothing to a packaged game (and
// still everything to the other copies).
TEST_F(CheckVersionTest, PackagedGameNeedsOnePlainPackageName) {
    // Every case lists a release that a non-packaged copy would accept; only the package rules
    // make it fail here.
    Config.InstalledAsPackage = true;
    const struct {
        const char* Name;
        QByteArray Entry;
        const char* Details;
    } Cases[] = {
        {"no package", Entry("Sudoku", "1.0.0.11"),
         "The list of versions names 0 Debian packages for \"Sudoku\"; it must name one."},
        {"two packages",
         EntryWithPackage("1.0.0.11", "x", "a.deb", "y")
             .replace("</product>", "<setup kind=\"deb\" file=\"b.deb\" size=\"1\" sha256=\"" +
                                        QByteArray(64, '0') + "\"/></product>"),
         "The list of versions names 2 Debian packages"},
        {"a path", EntryWithPackage("1.0.0.11", "x", "../bvsudoku.deb", "y"),
         "The file \"../bvsudoku.deb\" listed for the Debian package"},
        {"not a .deb", EntryWithPackage("1.0.0.11", "x", "BrevikonSudokuSetup.exe", "y"),
         "The file \"BrevikonSudokuSetup.exe\" listed"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        Prompter.Messages.clear();
        PublishList(List(C.Entry));
        Open();
        WaitForCheck();
        ASSERT_EQ(Prompter.Messages.size(), 1u);
        EXPECT_TRUE(Prompter.Messages[0].Details.startsWith(QLatin1String(C.Details)))
            << Prompter.Messages[0].Details.toStdString();
    }
    // The same list without a package is accepted by a copy not installed as a package.
    Config.InstalledAsPackage = false;
    Prompter.Messages.clear();
    PublishList(List(Entry("Sudoku", "1.0.0.11")));
    Open();
    WaitForCheck();
    EXPECT_TRUE(Prompter.Messages.empty());
    EXPECT_TRUE(Window->butDownload->isVisible());
}

// Installed as a package means: dpkg's file list of bvsudoku names the program.
TEST(UpgradeConfig, InstalledAsPackageWhenDpkgListsTheProgram) {
    QTemporaryDir Info;
    const QString Program = QStringLiteral("/usr/libexec/bvsudoku/BrevikonSudokuUpgrade");
    // With no file list present the program does not count as packaged.
    EXPECT_FALSE(TBVUpgradeConfig::IsInstalledAsPackage(Program, Info.path()));
    for (const QString& Name :
         {QStringLiteral("bvsudoku.list"), QStringLiteral("bvsudoku:amd64.list")}) {
        SCOPED_TRACE(Name.toStdString());
        QFile List(Info.filePath(Name));
        ASSERT_TRUE(List.open(QIODevice::WriteOnly));
        // The list holds the folders above the program as well, as such lists do; only the
        // program's own line may count.
        List.write("/.\n/usr\n/usr/libexec/bvsudoku\n" + Program.toUtf8() + "\n");
        List.close();
        EXPECT_TRUE(TBVUpgradeConfig::IsInstalledAsPackage(Program, Info.path()));
        // A program at a path the list does not name is not packaged, even with the list present.
        EXPECT_FALSE(TBVUpgradeConfig::IsInstalledAsPackage(
            QStringLiteral("/home/me/build/bin/BrevikonSudokuUpgrade"), Info.path()));
        QFile::remove(List.fileName());
    }
}

// The list decides what is offered, so only the publisher's signed list is
// read at all; an old list, replayed, offers nothing older than installed.
TEST_F(CheckVersionTest, OffersOnlyWhatThePublisherSigned) {
    // Signed list naming a newer version; most cases serve this body with different signatures.
    const QByteArray Newer = List(Entry("Sudoku", "1.0.0.11", Setup));
    const struct {
        const char* Name;
        std::optional<QByteArray> Signature;  // nullopt: not published
        bool KeyBuiltIn;
        QByteArray Body;
        const char* Details;  // nullptr: the list is read
        bool Download;
    } Cases[] = {
        {"valid", Key.Sign(Newer), true, Newer, nullptr, true},
        {"version not newer", Key.Sign(List(Entry("Sudoku", "1.0.0.9", Setup))), true,
         List(Entry("Sudoku", "1.0.0.9", Setup)), nullptr, false},
        {"wrong key", TTestKey().Sign(Newer), true, Newer,
         "The signature of the list of versions does not match; it may have been altered.", false},
        {"list altered after signing", Key.Sign(List(Entry("Sudoku", "1.0.0.9", Setup))), true,
         Newer, "The signature of the list of versions does not match; it may have been altered.",
         false},
        {"unsigned", std::nullopt, true, Newer,
         "The web site publishes no signature for the list of versions.", false},
        {"malformed signature", QByteArray("not a signature"), true, Newer,
         "The signature of the list of versions is malformed.", false},
        {"no publisher key", Key.Sign(Newer), false, Newer,
         "This upgrade program was built without the publisher's key.", false},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        Prompter.Messages.clear();
        // An empty public key makes the checker behave as built without the publisher's key.
        Config.PublicKey = C.KeyBuiltIn ? Key.Public() : QByteArray();
        Site.Routes[QStringLiteral("versions.xml")] = {200, C.Body};
        if (C.Signature) {
            Site.Routes[QStringLiteral("versions.xml.sig")] = {200, *C.Signature};
        } else {
            // Removing the route makes the site answer without a signature for the list.
            Site.Routes.remove(QStringLiteral("versions.xml.sig"));
        }
        TfrmCheckVersion& W = Open();
        WaitForCheck();
        if (C.Details == nullptr) {
            EXPECT_TRUE(Prompter.Messages.empty());
            EXPECT_EQ(W.butDownload->isVisible(), C.Download);
            // A read list keeps the release's size and hash from the signed entry, ready to check
            // the download against.
            ASSERT_TRUE(W.Release());
            EXPECT_EQ(W.Release()->Size, Setup.size());
            EXPECT_EQ(W.Release()->Sha256,
                      QCryptographicHash::hash(Setup, QCryptographicHash::Sha256));
            continue;
        }
        EXPECT_FALSE(W.isVisible());
        ASSERT_EQ(Prompter.Messages.size(), 1u);
        EXPECT_EQ(Prompter.Messages[0].Text,
                  QStringLiteral("Cannot read the latest version from the web site."));
        // Details are matched whole, since each signature failure has one fixed text.
        EXPECT_EQ(Prompter.Messages[0].Details, QLatin1String(C.Details));
        // After a failed check no web version is kept.
        EXPECT_FALSE(W.WebVersion());
    }
}

// The setup must be the one the signed list names, byte for byte, and carry
// its own valid signature; otherwise the download fails, the player is told,
// and whatever was at the chosen name stays as it was.
TEST_F(CheckVersionTest, UnverifiedSetupNeverTakesTheChosenName) {
    // Changing one byte inside Setup keeps the size, so only the hash can reveal it even though
    // the file carries a valid signature.
    QByteArray Older = Setup;  // same size, other content: an older, signed setup
    Older[1000] = 'z';
    const struct {
        const char* Name;
        QByteArray Served;
        std::optional<QByteArray> Signature;  // nullopt: not published
        const char* Reason;                   // after "Download failed: "
        const char* Details;                  // of the warning; nullptr: none
    } Cases[] = {
        {"other content, validly signed", Older, Key.Sign(Older),
         "The setup file failed verification: its SHA-256 is not the one the list of versions "
         "gives",
         "Its SHA-256 is not the one the list of versions gives; the file may have been altered."},
        {"shorter than signed", Setup.left(Setup.size() - 10),
         Key.Sign(Setup.left(Setup.size() - 10)),
         "The transfer ended early (299990 of 300000 bytes).", nullptr},
        {"longer than signed", Setup + "tail", Key.Sign(Setup + "tail"),
         "The web site sent more than the 300000 bytes the list of versions gives", nullptr},
        {"wrong signature", Setup, TTestKey().Sign(Setup),
         "The setup file failed verification: its signature does not match",
         "Its signature does not match; the file may have been altered."},
        {"signature of other content", Setup, Key.Sign(Setup + "x"),
         "The setup file failed verification: its signature does not match",
         "Its signature does not match; the file may have been altered."},
        {"missing signature", Setup, std::nullopt,
         "The setup file failed verification: the web site publishes no signature for it.",
         "The web site publishes no signature for it."},
        {"malformed signature", Setup, QByteArray("not a signature"),
         "The setup file failed verification: its signature is malformed.",
         "Its signature is malformed."},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        Prompter.Messages.clear();
        // The old file is rewritten each case so each failure is checked against the same earlier
        // content.
        WriteFile(Target(), "the setup of last year");
        Publish("1.0.0.11");
        // Publish served the right setup; only this route and its signature are changed per case.
        Site.Routes[QStringLiteral("BrevikonSudokuSetup.exe")] = {200, C.Served};
        if (C.Signature) {
            Site.Routes[QStringLiteral("BrevikonSudokuSetup.exe.sig")] = {200, *C.Signature};
        } else {
            Site.Routes.remove(QStringLiteral("BrevikonSudokuSetup.exe.sig"));
        }
        DownloadTo(Target());
        ExpectFailedDownload(QLatin1String(C.Reason), "the setup of last year");
        // Size failures report only in the result line, while verification failures also raise a
        // warning.
        if (C.Details == nullptr) {
            EXPECT_TRUE(Prompter.Messages.empty());
            continue;
        }
        ASSERT_EQ(Prompter.Messages.size(), 1u);
        EXPECT_EQ(Prompter.Messages[0].Icon, QMessageBox::Warning);
        EXPECT_EQ(Prompter.Messages[0].Text,
                  QStringLiteral("The setup file failed verification and was not started."));
        EXPECT_EQ(Prompter.Messages[0].Details, QLatin1String(C.Details));
    }
}

// Bytes are counted as they arrive: without a Content-Length, a stream that
// never ends is cut off at the signed size (and never held in memory).
TEST_F(CheckVersionTest, EndlessStreamIsCutOffAtTheSignedSize) {
    WriteFile(Target(), "old");
    Publish("1.0.0.11");
    // An endless route sends data with no Content-Length and never stops, so only counting bytes
    // against the listed size can end it.
    Site.Routes[QStringLiteral("BrevikonSudokuSetup.exe")] = {200, {}, TTestRoute::Endless};
    DownloadTo(Target());
    ExpectFailedDownload(
        QStringLiteral("The web site sent more than the 300000 bytes the list of versions gives "
                       "for the setup file."),
        "old");

    // A chunked transfer of the right file is fine.
    Site.Routes[QStringLiteral("BrevikonSudokuSetup.exe")] = {200, Setup, TTestRoute::Chunked};
    // The window from the failed attempt is reused for the retry; Download was re-enabled by the
    // failure.
    Prompter.SaveAnswers << Target();
    QTest::mouseClick(Window->butDownload, Qt::LeftButton);
    WaitForDownload();
    EXPECT_TRUE(Window->butUpgrade->isVisible()) << Window->lblResult->text().toStdString();
    EXPECT_EQ(ReadFile(Target()), Setup);
}

// A transfer that trickles in makes no progress; one that drags on past the
// deadline its signed size allows fails as well.
TEST_F(CheckVersionTest, TricklingOrDraggingDownloadFails) {
    const struct {
        const char* Name;
        // Each trickle sends Bytes every EveryMs milliseconds.
        int Bytes, EveryMs;
        int DeadlineBaseMs;
        const char* Reason;
    } Cases[] = {
        {"trickle", 10, 20, 10'000,
         "The download made no progress: less than 1.00 KiB arrived in 0.3 seconds."},
        // 300000 bytes at 4 MiB/s: 71 ms, and 100 ms to start with.
        {"too slow overall", 4096, 20, 100, "The download took longer than 0.171 seconds."},
    };
    Config.StallWindowMs = 300;
    // 4 << 20 is 4194304 bytes per second; 300000 divided by that is about 71 ms, added to the
    // base to give the deadline.
    Config.DeadlineMinRate = 4 << 20;
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        Config.DeadlineBaseMs = C.DeadlineBaseMs;
        WriteFile(Target(), "old");
        Publish("1.0.0.11");
        TTestRoute Route{200, Setup, TTestRoute::Trickle};
        Route.TrickleBytes = C.Bytes;
        Route.TrickleMs = C.EveryMs;
        Site.Routes[QStringLiteral("BrevikonSudokuSetup.exe")] = Route;
        DownloadTo(Target());
        ExpectFailedDownload(QLatin1String(C.Reason), "old");
    }
}

// Redirects go to https or stay on the configured site; one to a server that
// cannot be reached reports that, not the redirect's status.
TEST_F(CheckVersionTest, RedirectsStayOnHttpsOrTheSite) {
    TTestSite Other;
    const QByteArray Listed = List(Entry("Sudoku", "1.0.0.11", Setup));
    Other.Routes[QStringLiteral("versions.xml")] = {200, Listed};
    quint16 ClosedPort = 0;
    {
        QTcpServer Probe;
        ASSERT_TRUE(Probe.listen(QHostAddress::LocalHost));
        ClosedPort = Probe.serverPort();
    }
    const struct {
        const char* Name;
        QByteArray Location;
        const char* Details;  // nullptr: the list is read
    } Cases[] = {
        {"same site", "/sudoku/current/list.xml", nullptr},
        {"other site over http",
         "http://127.0.0.1:" + QByteArray::number(Other.Port()) + "/sudoku/versions.xml",
         "The web site redirected to \"http://127.0.0.1:"},
        {"other site over http that cannot be reached",
         "http://127.0.0.1:" + QByteArray::number(ClosedPort) + "/sudoku/versions.xml",
         "The web site redirected to \"http://127.0.0.1:"},
        {"server that drops the connection", "/sudoku/dropped.xml", "Connection closed"},
        {"a loop", "/sudoku/versions.xml", "The web site redirected too many times."},
        {"https server that cannot be reached",
         "https://127.0.0.1:" + QByteArray::number(ClosedPort) + "/sudoku/versions.xml",
         "Connection refused"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        Prompter.Messages.clear();
        PublishList(Listed);
        Site.Routes[QStringLiteral("list.xml")] = {200, Listed};
        Site.Routes[QStringLiteral("dropped.xml")] = {200, {}, TTestRoute::Drop};
        // The list route answers 302 with the case's Location, while the real list is served under
        // list.xml on the same site.
        Site.Routes[QStringLiteral("versions.xml")] = {302, "moved", TTestRoute::Answer,
                                                       C.Location};
        TfrmCheckVersion& W = Open();
        WaitForCheck();
        if (C.Details == nullptr) {
            EXPECT_TRUE(Prompter.Messages.empty());
            EXPECT_TRUE(W.butDownload->isVisible());
            EXPECT_TRUE(Site.Requests.contains(QStringLiteral("list.xml")));
            continue;
        }
        EXPECT_EQ(Prompter.Messages.size(), 1u);
        // Skipping on a wrong count avoids reading a message that is not there.
        if (Prompter.Messages.size() != 1) {
            continue;
        }
        EXPECT_TRUE(Prompter.Messages[0].Details.startsWith(QLatin1String(C.Details)))
            << Prompter.Messages[0].Details.toStdString();
        // A redirect failure reports what went wrong after it, never the bare 302 status.
        EXPECT_FALSE(Prompter.Messages[0].Details.contains(QStringLiteral("302")));
    }
    // The other site is never asked, so a plain-http redirect to it is refused before any request.
    EXPECT_TRUE(Other.Requests.isEmpty());
}

// A chosen name that is a link to a regular file updates that file; any other
// non-regular name is refused by name before anything is downloaded.
TEST_F(CheckVersionTest, SetupIsSavedThroughLinksButNeverOverSpecialFiles) {
    Publish("1.0.0.11");
    const QString Real = Dir.filePath(QStringLiteral("real.exe"));
    WriteFile(Real, "old");
    const QString Link = Dir.filePath(QStringLiteral("Documents/link.exe"));
    // A link in the documents folder points to a regular file outside it.
    ASSERT_TRUE(QFile::link(Real, Link));
    DownloadTo(Link);
    EXPECT_TRUE(Window->butUpgrade->isVisible()) << Window->lblResult->text().toStdString();
    // The setup goes into the link's target while the link stays a link.
    EXPECT_EQ(ReadFile(Real), Setup);
    EXPECT_TRUE(QFileInfo(Link).isSymLink());

    const QString Pipe = Dir.filePath(QStringLiteral("Documents/pipe.exe"));
    // A named pipe at the chosen name must be refused without opening it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Pipe).constData(), 0600), 0);
    const QString Folder = Dir.filePath(QStringLiteral("Documents/folder.exe"));
    QDir().mkpath(Folder);
    const struct {
        QString Name;
        QString Reason;
    } Cases[] = {
        {Pipe, QStringLiteral("it is a named pipe.")},
        {Folder, QStringLiteral("it is a folder.")},
    };
    for (const auto& C : Cases) {
        Open();
        WaitForCheck();
        Prompter.SaveAnswers << C.Name;
        QTest::mouseClick(Window->butDownload, Qt::LeftButton);
        // The refusal comes at once from the click, naming the file and why, before any request
        // for the setup.
        EXPECT_EQ(Window->lblResult->text(),
                  QStringLiteral("Download failed: The setup file cannot be saved as \"%1\": %2")
                      .arg(C.Name, C.Reason));
        EXPECT_TRUE(Window->butDownload->isEnabled());
    }
    // The pipe is still a pipe and the folder still a folder afterwards.
    EXPECT_EQ(QFileInfo(Pipe).isFile(), false);
    EXPECT_TRUE(QFileInfo(Folder).isDir());
}

TEST_F(CheckVersionTest, FailedDownloadLosesNothingAndCanBeRetried) {
    const struct {
        const char* Name;
        TTestRoute Route;
        qint64 Limit;
        const char* Reason;
    } Cases[] = {
        {"interrupted", {200, Setup, TTestRoute::CutShort}, qint64(1) << 30, ""},
        {"interrupted without Content-Length",
         {200, Setup, TTestRoute::CutShortNoLength},
         qint64(1) << 30,
         ""},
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
        // A limit below the setup's 300000 bytes makes the size check refuse it.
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
        // The window read the limit when it opened, so restoring Config does not lift it and the
        // retry fails again.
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
    // The setup request is taken but never answered, holding the download open until the window
    // closes.
    Site.Routes[QStringLiteral("BrevikonSudokuSetup.exe")] = {200, {}, TTestRoute::Silent};
    TfrmCheckVersion& W = Open();
    WaitForCheck();
    Prompter.SaveAnswers << Dir.filePath(QStringLiteral("Documents/BrevikonSudokuSetup.exe"));
    QTest::mouseClick(W.butDownload, Qt::LeftButton);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Site.Requests.contains("BrevikonSudokuSetup.exe"); }, 5000));
    // Closing mid-download stops the timer and raises no message.
    QTest::mouseClick(W.butClose, Qt::LeftButton);
    EXPECT_FALSE(W.isVisible());
    EXPECT_FALSE(W.tmrMain->isActive());
    // Giving the event loop a moment lets any pending clean-up run before the folder is checked
    // for leftovers.
    QTest::qWait(50);
    EXPECT_TRUE(QDir(Docs()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(Prompter.Messages.empty());
}

}  // namespace

namespace {

TEST(ProcessLauncher, StartsAProgramWithoutShellAndReportsFailure) {
    QTemporaryDir Dir;
    // The space in the name shows the program is run by path with no shell splitting its name.
    const QString Program = Dir.filePath(QStringLiteral("setup with space.sh"));
    // The script writes started.txt beside itself, so the test can see it ran without waiting on
    // the launcher.
    WriteFile(Program, "#!/bin/sh\necho started > \"$(dirname \"$0\")/started.txt\"\n");
    QFile::setPermissions(Program, QFile::permissions(Program) | QFileDevice::ExeOwner);

    TBVProcessLauncher Launcher;
    QString Error;
    EXPECT_TRUE(Launcher.Start(Program, Error)) << Error.toStdString();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QFile::exists(Dir.filePath(QStringLiteral("started.txt"))); }, 5000));

    // A missing program fails with an error text filled in.
    EXPECT_FALSE(Launcher.Start(Dir.filePath(QStringLiteral("missing")), Error));
    EXPECT_FALSE(Error.isEmpty());
}

}  // namespace

namespace {

// A write cut off by the file-size limit must fail with an error the checker
// reports, not end it by SIGXFSZ with a temporary file left behind: the
// program ignores that signal from the start.
TEST(UpgradeProgram, IgnoresTheFileSizeSignal) {
    QTemporaryDir Home;
    // The probe accepts connections but never answers, so the checker stays alive while its status
    // is read.
    QTcpServer Probe;  // a site on this machine that answers nothing
    ASSERT_TRUE(Probe.listen(QHostAddress::LocalHost));
    QDir(Home.path()).mkpath(QStringLiteral(".config/Brevikon"));
    // "%20" is how the settings file writes a space in a key name; the update site points at the
    // probe.
    WriteFile(Home.filePath(QStringLiteral(".config/Brevikon/Sudoku.conf")),
              "[General]\nUpdate%20Site=http://127.0.0.1:" +
                  QByteArray::number(Probe.serverPort()) + "/sudoku/\n");
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    // HOME and XDG_CONFIG_HOME point into the temporary folder so the checker reads only this
    // config.
    Environment.insert(QStringLiteral("HOME"), Home.path());
    Environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Home.filePath(QStringLiteral(".config")));
    Environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess Checker;
    Checker.setProcessEnvironment(Environment);
    Checker.start(QStringLiteral(BV_UPGRADE_EXE), {});
    ASSERT_TRUE(Checker.waitForStarted(5000));

    // The signals a process ignores are a hexadecimal mask in its status.
    const QString Status = QStringLiteral("/proc/%1/status").arg(Checker.processId());
    quint64 Ignored = 0;
    // The status is polled because the checker sets its signal handling after it starts, not at
    // once.
    const bool Seen = QTest::qWaitFor(
        [&] {
            QFile File(Status);
            if (!File.open(QIODevice::ReadOnly)) {
                return false;
            }
            for (const QByteArray& Line : File.readAll().split('\n')) {
                if (Line.startsWith("SigIgn:")) {
                    // Seven characters skip "SigIgn:"; the rest is read as hexadecimal.
                    Ignored = Line.mid(7).trimmed().toULongLong(nullptr, 16);
                }
            }
            return (Ignored & (quint64(1) << (SIGXFSZ - 1))) != 0;
        },
        5000);
    // The checker is killed once the mask is read; its check would only wait on the silent probe.
    Checker.kill();
    Checker.waitForFinished(5000);
    EXPECT_TRUE(Seen) << "SigIgn: " << std::hex << Ignored;
}

}  // namespace
