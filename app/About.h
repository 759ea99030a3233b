// The About box, the maker's web address and the program's picture.
#pragma once

#include <QImage>
#include <QString>
#include <QUrl>
#include <functional>

#include "CvForm.h"

class QLabel;
class QPushButton;

// The maker's web address: the setting "Web Site" of the game's store, or our
// placeholder address when it is not set.
inline const char* const BVDefaultWebSite = "https://www.brevikon.example/";
QString BVWebSite();
// The address as shown to the player: host and path, without the scheme.
QString BVWebSiteDisplay(const QString& Address);

// The game's picture (a light-blue 3x3 grid with two digits) at Size pixels
// square. The installed icons are rendered from the same drawing.
QImage BVProgramIcon(int Size);

// "1.0.0.10": the release number in the version record of the running
// program's file. Throws with a plain message when the file has none.
QString BVRunningProgramVersion();

class TfmAbout : public TCvForm {
    Q_OBJECT

public:
    using TVersionReader = std::function<QString()>;
    using TUrlOpener = std::function<bool(const QUrl&)>;

    // The version is read once, here; a failure shows "Version unknown" with
    // the reason as tool-tip. Tests pass their own reader.
    explicit TfmAbout(QWidget* AOwner = nullptr,
                      const TVersionReader& VersionReader = BVRunningProgramVersion);
    ~TfmAbout() override;

    // Opens the web address; QDesktopServices::openUrl unless replaced.
    void SetUrlOpener(TUrlOpener Opener) { FUrlOpener = std::move(Opener); }

    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Copyright = nullptr;
    QLabel* Comments = nullptr;
    QLabel* lblWebsite = nullptr;
    QLabel* lblWeb = nullptr;
    QPushButton* OKButton = nullptr;

    // The link's two colours: normal (the desktop's link colour) and hovered.
    QColor LinkColor() const;
    static QColor HoverColor() { return QColor(0, 0, 255); }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void lblWebClick();
    void lblWebMouseEnter();
    void lblWebMouseLeave();
    void SetLinkColor(const QColor& Color);

    QString FWebSite;
    TUrlOpener FUrlOpener;
};
