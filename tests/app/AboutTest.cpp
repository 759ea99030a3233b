// The About box: its version line, the link and its layout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

#include "About.h"

namespace {

QString Release() {
    return QStringLiteral("1.0.0.10");
}

class AboutTest : public ::testing::Test {
protected:
    // Each test starts without a "Web Site" entry in the Brevikon/Sudoku settings.
    // LinkOpensTheWebSiteSetting writes one, and if it stayed, later tests that expect the default
    // link would open the wrong URL.
    void SetUp() override {
        QSettings(QStringLiteral("Brevikon"), QStringLiteral("Sudoku"))
            .remove(QStringLiteral("Web Site"));
    }
};

TEST_F(AboutTest, ShowsProductAndVersionReadOnce) {
    int reads = 0;
    // The counting reader shows how often the dialog asks for its version. The show, hide, show
    // sequence below must still leave one read, so the text is fetched once and not again on each
    // show.
    TfmAbout about(nullptr, [&reads] {
        ++reads;
        return Release();
    });
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About"));
    // Each child is looked up by object name; streaming the name makes a failure report which
    // widget is missing.
    for (const char* name : {"ProgramIcon", "ProductName", "Version", "Comments", "lblWebsite",
                             "lblWeb", "OKButton"}) {
        EXPECT_NE(about.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    }
    EXPECT_EQ(about.ProductName->text(), QStringLiteral("Brevikon Sudoku"));
    EXPECT_EQ(about.Version->text(), QStringLiteral("Version 1.0.0.10"));
    EXPECT_FALSE(about.ProgramIcon->pixmap().isNull());
    about.show();
    about.hide();
    about.show();
    EXPECT_EQ(reads, 1);
}

TEST_F(AboutTest, AnUnreadableVersionGivesAClearTextInstead) {
    // The reader throws instead of returning. The dialog must catch it, show "Version unknown",
    // and put the exception's message in the tooltip.
    TfmAbout about(nullptr, []() -> QString {
        throw std::runtime_error("\"/x/bvSudoku\" carries no version record.");
    });
    EXPECT_EQ(about.Version->text(), QStringLiteral("Version unknown"));
    EXPECT_TRUE(about.Version->toolTip().contains(QStringLiteral("carries no version record")));

    // The test program itself carries no version record: the real reader
    // fails the same way.
    TfmAbout plain;
    // The default constructor uses the real reader, which throws here as well, so the same
    // fallback text and a non-empty tooltip are expected.
    EXPECT_EQ(plain.Version->text(), QStringLiteral("Version unknown"));
    EXPECT_FALSE(plain.Version->toolTip().isEmpty());
}

TEST_F(AboutTest, LinkOpensTheWebSiteSetting) {
    QList<QUrl> opened;
    {
        // Each dialog lives in its own block, so the second one is built only after the setting
        // below is written and reads the new value at construction.
        TfmAbout about(nullptr, Release);
        about.SetUrlOpener([&opened](const QUrl& Url) {
            opened << Url;
            return true;
        });
        EXPECT_EQ(about.lblWeb->text(), QStringLiteral("www.brevikon.example"));
        QTest::mouseClick(about.lblWeb, Qt::LeftButton);
    }
    QSettings(QStringLiteral("Brevikon"), QStringLiteral("Sudoku"))
        .setValue(QStringLiteral("Web Site"), QStringLiteral("https://games.example.org/sudoku/"));
    {
        TfmAbout about(nullptr, Release);
        about.SetUrlOpener([&opened](const QUrl& Url) {
            opened << Url;
            return true;
        });
        EXPECT_EQ(about.lblWeb->text(), QStringLiteral("games.example.org/sudoku/"));
        QTest::mouseClick(about.lblWeb, Qt::LeftButton);
    }
    EXPECT_EQ(opened, QList<QUrl>({QUrl(QStringLiteral("https://www.brevikon.example/")),
                                   QUrl(QStringLiteral("https://games.example.org/sudoku/"))}));
}

TEST_F(AboutTest, OpensOnOkAndTabReachesTheLinkWhichEnterFollows) {
    TfmAbout about(nullptr, Release);
    QList<QUrl> opened;
    about.SetUrlOpener([&opened](const QUrl& Url) {
        opened << Url;
        return true;
    });
    about.show();
    about.activateWindow();
    // The focus checks mean nothing unless the window really became active, so the test stops here
    // if it did not.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
    EXPECT_EQ(QApplication::focusWidget(), about.OKButton);
    QTest::keyClick(about.OKButton, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), about.lblWeb);
    // Return on the focused link opens it and must not trigger the default OK button: the dialog
    // stays visible.
    QTest::keyClick(about.lblWeb, Qt::Key_Return);
    EXPECT_EQ(opened, QList<QUrl>({QUrl(QStringLiteral("https://www.brevikon.example/"))}));
    EXPECT_TRUE(about.isVisible());
}

TEST_F(AboutTest, LinkTurnsBlueWhileHovered) {
    TfmAbout about(nullptr, Release);
    const auto color = [&] { return about.lblWeb->palette().color(QPalette::WindowText); };
    // At rest the link uses the dialog's LinkColor. Enter turns it pure blue (0, 0, 255), Leave
    // restores it, and the underline stays in both states.
    EXPECT_EQ(color(), about.LinkColor());
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(about.lblWeb, &enter);
    EXPECT_EQ(color(), QColor(0, 0, 255));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(about.lblWeb, &leave);
    EXPECT_EQ(color(), about.LinkColor());
    EXPECT_TRUE(about.lblWeb->font().underline());
}

// The link lies over the blanks of "Visit ... for information about", and
// every label stays inside the panel whatever the desktop's font.
TEST_F(AboutTest, LinkFitsItsGapAndNothingIsClipped) {
    TfmAbout about(nullptr, Release);
    about.show();
    const QFontMetrics metrics(about.lblWebsite->font());
    // Only the text before the first CRLF holds the gap. If "Visit" measures 30 px and the text up
    // to "for" measures 180 px, the link must start after x = 30 and end at or before x = 180.
    const QString firstLine = about.lblWebsite->text().section(QStringLiteral("\r\n"), 0, 0);
    const int visit = metrics.horizontalAdvance(QStringLiteral("Visit"));
    const int gapEnd =
        metrics.horizontalAdvance(firstLine.left(firstLine.indexOf(QStringLiteral("for"))));
    EXPECT_GT(about.lblWeb->x(), visit);
    EXPECT_LE(about.lblWeb->geometry().right(), gapEnd);
    EXPECT_TRUE(about.lblWebsite->text().endsWith(QStringLiteral("\r\nupdates and new versions.")));

    for (QLabel* label :
         {about.ProductName, about.Version, about.Copyright, about.Comments, about.lblWebsite}) {
        const QRect inParent = label->geometry();
        EXPECT_TRUE(label->parentWidget()->rect().contains(inParent))
            << label->objectName().toStdString();
        // A label may be one pixel narrower than its size hint, which allows for rounding;
        // anything narrower would clip text.
        EXPECT_GE(inParent.width(), label->sizeHint().width() - 1)
            << label->objectName().toStdString();
    }
    EXPECT_TRUE(about.rect().contains(about.OKButton->geometry()));
}

TEST_F(AboutTest, OkAcceptsAndEscapeCloses) {
    TfmAbout about(nullptr, Release);
    about.show();
    EXPECT_TRUE(about.OKButton->isDefault());
    QTest::mouseClick(about.OKButton, Qt::LeftButton);
    EXPECT_EQ(about.result(), QDialog::Accepted);
    about.show();
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Rejected);
}

TEST_F(AboutTest, ProgramIconIsDrawnAtEverySize) {
    // The icon is drawn at each size: the pixel at (0, 0) lies in a rounded corner and must be
    // fully transparent, and the centre must be opaque.
    for (int size : {16, 32, 48, 256}) {
        const QImage icon = BVProgramIcon(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);  // rounded corner
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    }
}

}  // namespace
