// BrevikonSudokuUpgrade's one window: it reads the installed game's release
// number, fetches the list of current versions from the maker's web site,
// tells whether a newer release exists, downloads its setup program to a
// file of the player's choice and starts it once its signature checks out.
//
// What is offered is signed: the list (versions.xml) is trusted only with a
// valid publisher's signature (versions.xml.sig), and gives the size and
// SHA-256 of the release's setup program. The setup streams into a temporary
// file beside the chosen one, under a size cap, a no-progress limit and a
// deadline; only once its size, hash and own signature check out does it
// take the chosen name. Anything less leaves that name as it was.
//
// A game installed from its Debian package is upgraded by the package
// manager, not by a setup program: then the list's Debian package is what
// is downloaded and checked, and "Upgrade" hands it to the desktop's package
// installer (xdg-open), which asks for the player's consent and does the
// rest; it is never run. Any other copy (a build tree, a portable copy)
// downloads and starts the setup program.
//
// States: checking (0) -> result shown -> downloading (1) -> downloaded.
// A failed download goes back to the result with Download enabled again.
#pragma once

#include "BVVersion.h"
#include "VersionsList.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QPushButton;
class QTemporaryFile;
class QTimer;
class TBVLauncher;
class TBVUpgradePrompter;

// Where the checker looks and how long it waits. The program fills it from
// the settings (FromSettings); tests set a local site and short limits.
struct TBVUpgradeConfig {
    QUrl Site;                        // folder holding versions.xml and the setup
    QString GameFile;                 // the installed game program
    QString InstanceMarkerPath;       // the marker the running game holds
    QString DocumentsFolder;          // where the save dialog starts
    QByteArray PublicKey;             // publisher's raw Ed25519 key
    bool InstalledAsPackage = false;  // the Debian package is the setup
    int CheckTimeoutMs = 60'000;      // no list by then: give up
    int TransferTimeoutMs = 30'000;   // a request that stalls this long fails
    qint64 ListLimit = 1 << 20;       // bytes
    qint64 SetupLimit = qint64(512) << 20;
    qint64 SignatureLimit = 4096;
    // The setup download fails when fewer than StallMinBytes arrive in any
    // StallWindowMs (a trickle is no progress), and when it takes longer
    // than DeadlineBaseMs plus one second per DeadlineMinRate bytes of the
    // setup's signed size.
    int StallWindowMs = 30'000;
    qint64 StallMinBytes = 1024;
    int DeadlineBaseMs = 60'000;
    qint64 DeadlineMinRate = 16 * 1024;  // bytes per second

    // The settings key under "Software\Brevikon\Sudoku" and its default.
    static constexpr const char* SiteSetting = "Update Site";
    static constexpr const char* DefaultSite = "https://updates.brevikon.example/sudoku/";

    // The program's configuration: the site from the settings, the game beside
    // this program or in the installed layout, the user's documents folder,
    // the compiled-in key, whether the package manager installed it.
    static TBVUpgradeConfig FromSettings();
    // True when the package bvsudoku's file list in DpkgInfoDir (dpkg's
    // database) names the program at ProgramPath.
    static bool IsInstalledAsPackage(
        const QString& ProgramPath,
        const QString& DpkgInfoDir = QStringLiteral("/var/lib/dpkg/info"));
};

class TfrmCheckVersion : public QWidget {
    Q_OBJECT

public:
    TfrmCheckVersion(TBVUpgradeConfig Config, TBVUpgradePrompter& Prompter, TBVLauncher& Launcher,
                     QWidget* Parent = nullptr);
    ~TfrmCheckVersion() override;

    const std::optional<TBVVersion>& WebVersion() const { return FWebVersion; }
    // The release the signed list offers; empty until a list checked out.
    const std::optional<TBVRelease>& Release() const { return FRelease; }
    void SetWebVersion(const TBVVersion& Value);

    std::uint8_t State() const { return FState; }
    const QString& SetupFileName() const { return FSetupFileName; }

    // True while the game runs (it holds its instance marker).
    bool IsGameRunning() const;
    QString GetMyDocumentsFolder() const;

    // Handlers; public so that tests can drive the window step by step.
    void FormCreate();
    void tmrMainTimer();
    // The list and its signature have arrived: checked, then read.
    void grbrMainDoneStream(const QByteArray& Data);
    void butDownloadClick();
    void grbrMainProgress(qint64 Received, qint64 Total);
    void grbrMainDoneFile();
    void butUpgradeClick();
    void butCloseClick();

    QLabel* lblAppVersion;
    QLabel* lblWebVersion;
    QLabel* lblResult;
    QProgressBar* pbMain;
    QPushButton* butClose;
    QPushButton* butDownload;
    QPushButton* butUpgrade;
    QTimer* tmrMain;

    // Texts the window shows.
    static const char* const Caption;
    static const char* const TextConnecting;
    static const char* const TextUpToDate;
    static const char* const TextNewVersion;
    static const char* const TextDownloading;
    static const char* const TextDownloaded;
    static const char* const TextCannotConnect;
    static const char* const TextCannotReadList;
    static const char* const TextCloseGame;
    static const char* const TextVerifyFailed;
    static const char* const TextStartFailed;
    static const char* const TextInstallFailed;

protected:
    void closeEvent(QCloseEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    void BuildControls();
    void StartCheck();
    QNetworkReply* Get(const QString& Resource);
    void ListFinished();
    void ListSignatureFinished();
    void SetupFinished();
    void SignatureFinished();
    void PlaceVerifiedSetup();
    void StartProgressWindow();
    void ProgressWindowEnded();
    void CheckFailed(const QString& Text, const QString& Details);
    void DownloadFailed(const QString& Reason);
    void Abandon(QPointer<QNetworkReply>& Reply);
    void SetLabelColor(QLabel* Label, bool Visible);
    QUrl ResourceUrl(const QString& Resource) const;
    bool RedirectAllowed(const QUrl& From, const QUrl& To) const;
    static std::optional<QString> ReplyProblem(QNetworkReply* Reply);
    // The file a setup saved as FileName ends up in: FileName, or the
    // regular file a link there points to; empty with Problem set when
    // FileName is a folder, a pipe, a device or a link to none of these.
    static QString SetupTarget(const QString& FileName, QString& Problem);

    TBVUpgradeConfig FConfig;
    TBVUpgradePrompter& FPrompter;
    TBVLauncher& FLauncher;

    QString FSetupFileName;
    std::uint8_t FState = 0;
    QElapsedTimer FStartTime;
    bool FBlink = false;
    std::optional<TBVVersion> FInstalledVersion;
    std::optional<TBVVersion> FWebVersion;

    QNetworkAccessManager* FNetwork;
    QPointer<QNetworkReply> FListReply;
    QPointer<QNetworkReply> FListSignatureReply;
    QPointer<QNetworkReply> FSetupReply;
    QPointer<QNetworkReply> FSignatureReply;
    QByteArray FListData;
    QByteArray FListSignatureData;
    std::optional<QByteArray> FListSignature;
    std::optional<TBVRelease> FRelease;
    QString FTransferProblem;  // set when we cut a transfer short
    std::unique_ptr<QTemporaryFile> FSetupFile;
    QString FSetupTarget;  // where the verified setup goes
    qint64 FSetupBytes = 0;
    qint64 FWindowBytes = 0;  // arrived since the progress window began
    QTimer* FProgressWindow;
    QTimer* FDeadline;
    QByteArray FSignatureData;
    std::optional<QByteArray> FSignature;
    QString FSignatureProblem;  // why there is no signature
    bool FCentred = false;
};
