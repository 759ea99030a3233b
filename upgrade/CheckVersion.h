// BrevikonSudokuUpgrade's one window: it reads the installed game's release
// number, fetches the list of current versions from the maker's web site,
// tells whether a newer release exists, downloads its setup program to a
// file of the player's choice and starts it once its signature checks out.
//
// States: checking (0) -> result shown -> downloading (1) -> downloaded.
// A failed download goes back to the result with Download enabled again.
#pragma once

#include "BVVersion.h"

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
class QSaveFile;
class QTimer;
class TBVLauncher;
class TBVUpgradePrompter;

// Where the checker looks and how long it waits. The program fills it from
// the settings (FromSettings); tests set a local site and short limits.
struct TBVUpgradeConfig {
    QUrl Site;                       // folder holding versions.xml and the setup
    QString GameFile;                // the installed game program
    QString InstanceMarkerPath;      // the marker the running game holds
    QString DocumentsFolder;         // where the save dialog starts
    QByteArray PublicKey;            // publisher's raw Ed25519 key
    int CheckTimeoutMs = 60'000;     // no list by then: give up
    int TransferTimeoutMs = 30'000;  // a request that stalls this long fails
    qint64 ListLimit = 1 << 20;      // bytes
    qint64 SetupLimit = qint64(512) << 20;
    qint64 SignatureLimit = 4096;

    // The settings key under "Software\Brevikon\Sudoku" and its default.
    static constexpr const char* SiteSetting = "Update Site";
    static constexpr const char* DefaultSite = "https://updates.brevikon.example/sudoku/";

    // The program's configuration: the site from the settings, the game beside
    // this program, the user's documents folder, the compiled-in key.
    static TBVUpgradeConfig FromSettings();
};

class TfrmCheckVersion : public QWidget {
    Q_OBJECT

public:
    TfrmCheckVersion(TBVUpgradeConfig Config, TBVUpgradePrompter& Prompter, TBVLauncher& Launcher,
                     QWidget* Parent = nullptr);
    ~TfrmCheckVersion() override;

    const std::optional<TBVVersion>& WebVersion() const { return FWebVersion; }
    void SetWebVersion(const TBVVersion& Value);

    std::uint8_t State() const { return FState; }
    const QString& SetupFileName() const { return FSetupFileName; }

    // True while the game runs (it holds its instance marker).
    bool IsGameRunning() const;
    QString GetMyDocumentsFolder() const;

    // Handlers; public so that tests can drive the window step by step.
    void FormCreate();
    void tmrMainTimer();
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

protected:
    void closeEvent(QCloseEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    void BuildControls();
    void StartCheck();
    QNetworkReply* Get(const QString& Resource);
    void ListFinished();
    void SetupFinished();
    void SignatureFinished();
    void CheckFailed(const QString& Text, const QString& Details);
    void DownloadFailed(const QString& Reason);
    void Abandon(QPointer<QNetworkReply>& Reply);
    void SetLabelColor(QLabel* Label, bool Visible);
    QUrl ResourceUrl(const QString& Resource) const;
    static std::optional<QString> ReplyProblem(QNetworkReply* Reply);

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
    QPointer<QNetworkReply> FSetupReply;
    QPointer<QNetworkReply> FSignatureReply;
    QByteArray FListData;
    QString FTransferProblem;  // set when we cut a transfer short
    std::unique_ptr<QSaveFile> FSetupFile;
    qint64 FSetupBytes = 0;
    QByteArray FSignatureData;
    std::optional<QByteArray> FSignature;
    QString FSignatureProblem;  // why there is no signature
    bool FCentred = false;
};
