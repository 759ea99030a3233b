// The game's help: HTML pages shown in a window of the game titled "Help".
//
// The pages live in a folder "help" that is found from the program's own
// location, never from the current directory: installed beside the program
// under ../share/bvsudoku/help, or in a "help" folder next to it, or, for a
// program run from its build tree, in the source tree's docs/help. Pages in
// the player's language live in a subfolder named after it ("de/rules.html");
// a page that has no copy there shows in English.
#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>

class QAction;
class QTextBrowser;

// The folders searched for the help pages, most preferred first.
QStringList BVHelpSearchPath(const QString& ProgramDir);
// The first folder of the search path that holds index.html; empty when none
// does. ProgramDir defaults to the running program's folder.
QString BVHelpDirectory(const QString& ProgramDir = QString());
// The file that shows Page (a file name inside the help folder) in Language:
// HelpDir/Language/Page when that file exists, else the English HelpDir/Page.
QString BVHelpFile(const QString& HelpDir, const QString& Page, const QString& Language);

class THelpWindow : public QMainWindow {
    Q_OBJECT

public:
    static constexpr const char* IndexPage = "index.html";

    // A window of its own that belongs to MainWindow: it is closed and freed
    // with it. HelpDir empty: the pages were not found, and the window says
    // where it looked. Language: the pages' language (by default the one the
    // game's texts are shown in).
    THelpWindow(QWidget* MainWindow, const QString& HelpDir);
    THelpWindow(QWidget* MainWindow, const QString& HelpDir, const QString& Language);
    ~THelpWindow() override;

    // Shows Page (a file name inside the help folder, optionally with an
    // anchor) in MainWindow's help window, creating the window on first use,
    // and brings it to the front.
    static THelpWindow* ShowHelp(QWidget* MainWindow, const QString& Page = IndexPage);
    // Closes MainWindow's help window when there is one.
    static void CloseHelp(QWidget* MainWindow);

    void ShowPage(const QString& Page);
    const QString& HelpDir() const { return FHelpDir; }

    QTextBrowser* Browser = nullptr;
    QAction* actBack = nullptr;
    QAction* actForward = nullptr;
    QAction* actHome = nullptr;

private:
    void ShowMissing();
    void LinkActivated(const QUrl& Link);

    QString FHelpDir;
    QString FLanguage;
    QStringList FSearched;
};
