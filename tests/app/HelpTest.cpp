// The help window: where the pages are found, what it shows, how it moves
// between pages, and that it belongs to the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMainWindow>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "BVBuildInfo.h"
#include "HelpWindow.h"

namespace {

const QString SourceHelp = QStringLiteral(BV_SOURCE_DIR "/docs/help");

void WriteFile(const QString& Path, const QByteArray& Text) {
    QDir().mkpath(QFileInfo(Path).absolutePath());
    QFile file(Path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Text);
}

// Installed pages beside the program win over a "help" folder next to it,
// which wins over the source tree; the current directory plays no part.
TEST(HelpTest, PagesAreFoundFromTheProgramsOwnLocation) {
    QTemporaryDir root;
    const QString bin = root.filePath(QStringLiteral("bin"));
    QDir().mkpath(bin);
    EXPECT_EQ(BVHelpDirectory(bin), QDir::cleanPath(SourceHelp));

    WriteFile(bin + QStringLiteral("/help/index.html"), "<p>next to it</p>");
    EXPECT_EQ(BVHelpDirectory(bin), bin + QStringLiteral("/help"));

    WriteFile(root.filePath(QStringLiteral("share/bvsudoku/help/index.html")), "<p>installed</p>");
    EXPECT_EQ(BVHelpDirectory(bin), root.filePath(QStringLiteral("share/bvsudoku/help")));

    const QString saved = QDir::currentPath();
    QDir::setCurrent(root.path());
    EXPECT_EQ(BVHelpDirectory(), QDir::cleanPath(SourceHelp));
    QDir::setCurrent(saved);
}

// A page shows in the player's language where the help folder has a copy of
// it in the language's subfolder, and in English where not, also when a
// translated page links to a page that is not translated.
TEST(HelpTest, PagesInThePlayersLanguageFallBackToEnglish) {
    QTemporaryDir root;
    const QString dir = root.path();
    WriteFile(dir + QStringLiteral("/index.html"), "<p>English index</p>");
    WriteFile(dir + QStringLiteral("/rules.html"), "<p>English rules</p>");
    WriteFile(dir + QStringLiteral("/de/index.html"),
              "<p>Deutsche Startseite <a href=\"rules.html#grid\">Regeln</a></p>");

    EXPECT_EQ(BVHelpFile(dir, QStringLiteral("index.html"), QStringLiteral("de")),
              dir + QStringLiteral("/de/index.html"));
    EXPECT_EQ(BVHelpFile(dir, QStringLiteral("rules.html"), QStringLiteral("de")),
              dir + QStringLiteral("/rules.html"));
    EXPECT_EQ(BVHelpFile(dir, QStringLiteral("index.html"), QStringLiteral("fr")),
              dir + QStringLiteral("/index.html"));
    EXPECT_EQ(BVHelpFile(dir, QStringLiteral("index.html"), QString()),
              dir + QStringLiteral("/index.html"));

    QMainWindow main;
    THelpWindow help(&main, dir, QStringLiteral("de"));
    EXPECT_TRUE(help.Browser->toPlainText().contains(QStringLiteral("Deutsche Startseite")));
    emit help.Browser->anchorClicked(QUrl(QStringLiteral("rules.html#grid")));
    EXPECT_EQ(help.Browser->source().toLocalFile(), dir + QStringLiteral("/rules.html"));
    EXPECT_EQ(help.Browser->source().fragment(), QStringLiteral("grid"));
    EXPECT_TRUE(help.Browser->toPlainText().contains(QStringLiteral("English rules")));
    help.actHome->trigger();
    EXPECT_EQ(help.Browser->source().toLocalFile(), dir + QStringLiteral("/de/index.html"));
}

TEST(HelpTest, WindowTitledHelpShowsTheIndexAndNavigates) {
    QMainWindow main;
    THelpWindow* help = THelpWindow::ShowHelp(&main);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Help"));
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->isWindow());
    EXPECT_EQ(help->Browser->source().fileName(), QStringLiteral("index.html"));
    EXPECT_TRUE(help->Browser->toPlainText().contains(QStringLiteral("Brevikon Sudoku")));
    EXPECT_FALSE(help->actBack->isEnabled());

    help->ShowPage(QStringLiteral("rules.html"));
    EXPECT_EQ(help->Browser->source().fileName(), QStringLiteral("rules.html"));
    EXPECT_TRUE(help->actBack->isEnabled());
    help->actBack->trigger();
    EXPECT_EQ(help->Browser->source().fileName(), QStringLiteral("index.html"));
    EXPECT_TRUE(help->actForward->isEnabled());
    help->ShowPage(QStringLiteral("options.html"));
    help->actHome->trigger();
    EXPECT_EQ(help->Browser->source().fileName(), QStringLiteral("index.html"));

    // A second request reuses the window and goes back to the page asked for.
    help->ShowPage(QStringLiteral("marks.html"));
    EXPECT_EQ(THelpWindow::ShowHelp(&main), help);
    EXPECT_EQ(help->Browser->source().fileName(), QStringLiteral("index.html"));
    EXPECT_EQ(main.findChildren<THelpWindow*>().size(), 1);
}

TEST(HelpTest, HelpClosesAndGoesWithTheMainWindow) {
    auto* main = new QMainWindow;
    QPointer<THelpWindow> help = THelpWindow::ShowHelp(main);
    THelpWindow::CloseHelp(main);
    EXPECT_FALSE(help->isVisible());
    delete main;
    EXPECT_TRUE(help.isNull());
}

TEST(HelpTest, MissingPagesAreReportedInTheWindow) {
    THelpWindow help(nullptr, QString());
    EXPECT_TRUE(help.Browser->toPlainText().contains(QStringLiteral("help pages were not found")));
}

// Every page is reachable from the index, every local link points at a
// page that exists, and the pages name the things the player meets.
TEST(HelpTest, PagesLinkToEachOtherAndCoverTheGame) {
    QDir dir(SourceHelp);
    const QStringList pages = dir.entryList({QStringLiteral("*.html")}, QDir::Files);
    ASSERT_GE(pages.size(), 8);
    QString all;
    QSet<QString> linked;
    const QRegularExpression href(QStringLiteral("href=\"([^\"#:]+)(#[^\"]*)?\""));
    for (const QString& page : pages) {
        QFile file(dir.filePath(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        all += text;
        for (auto it = href.globalMatch(text); it.hasNext();) {
            const QString target = it.next().captured(1);
            EXPECT_TRUE(dir.exists(target)) << page.toStdString() << " -> " << target.toStdString();
            linked.insert(target);
        }
    }
    for (const QString& page : pages) {
        if (page != QLatin1String("index.html")) {
            EXPECT_TRUE(linked.contains(page)) << page.toStdString();
        }
    }
    for (const char* term : {"New Puzzle",
                             "Save As",
                             "Reopen",
                             "Print Preview",
                             "Export PDF",
                             "Print Booklet",
                             "Undo",
                             "Redo",
                             "Add Bookmark",
                             "Go To Bookmark",
                             "Clear Marks",
                             "Auto Marks",
                             "Show Timer",
                             "Setup",
                             "Restart Puzzle",
                             "Hint",
                             "Explain",
                             "Reveal",
                             "Solve Puzzle",
                             "Check Solution",
                             "Clear Grid",
                             "New Empty Grid",
                             "Show Impossible Marks",
                             "Show Mistakes",
                             "Number pad",
                             "Options",
                             "Check for Upgrade",
                             "Popup",
                             "Toolbar",
                             "Beginner",
                             "Student",
                             "Master",
                             "Expert",
                             "Genius",
                             "Fill Last Number",
                             "Show Only Enabled",
                             "Load Last Puzzle On Start",
                             "Recent Files",
                             ".sud",
                             "Ctrl+N",
                             "F1"}) {
        EXPECT_TRUE(all.contains(QString::fromLatin1(term))) << term;
    }
}

}  // namespace
