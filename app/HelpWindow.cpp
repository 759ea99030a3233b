#include "HelpWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QKeySequence>
#include <QPixmap>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

#include "About.h"
#include "BVBuildInfo.h"

QStringList BVHelpSearchPath(const QString& ProgramDir) {
    const QDir program(ProgramDir);
    return {
        QDir::cleanPath(program.filePath(QStringLiteral("../share/bvsudoku/help"))),
        QDir::cleanPath(program.filePath(QStringLiteral("help"))),
        QDir::cleanPath(QStringLiteral(BV_SOURCE_DIR "/docs/help")),
    };
}

QString BVHelpDirectory(const QString& ProgramDir) {
    const QString dir = ProgramDir.isEmpty() ? QCoreApplication::applicationDirPath() : ProgramDir;
    for (const QString& candidate : BVHelpSearchPath(dir)) {
        if (QFileInfo(QDir(candidate).filePath(QString::fromLatin1(THelpWindow::IndexPage)))
                .isFile()) {
            return candidate;
        }
    }
    return QString();
}

THelpWindow::THelpWindow(QWidget* MainWindow, const QString& HelpDir)
    : QMainWindow(MainWindow), FHelpDir(HelpDir) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Help"));
    setWindowIcon(QIcon(QPixmap::fromImage(BVProgramIcon(64))));
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(760, 620);

    Browser = new QTextBrowser(this);
    Browser->setObjectName(QStringLiteral("Browser"));
    Browser->setOpenExternalLinks(true);
    Browser->setOpenLinks(true);
    if (!FHelpDir.isEmpty()) {
        Browser->setSearchPaths({FHelpDir});
    }
    setCentralWidget(Browser);

    auto* bar = addToolBar(QStringLiteral("Navigation"));
    bar->setObjectName(QStringLiteral("tbHelp"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    actBack = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Back"));
    actBack->setObjectName(QStringLiteral("actBack"));
    actBack->setShortcut(QKeySequence::Back);
    actBack->setEnabled(false);
    actForward =
        bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Forward"));
    actForward->setObjectName(QStringLiteral("actForward"));
    actForward->setShortcut(QKeySequence::Forward);
    actForward->setEnabled(false);
    actHome = bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("Home"));
    actHome->setObjectName(QStringLiteral("actHome"));
    actHome->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
    connect(actBack, &QAction::triggered, Browser, &QTextBrowser::backward);
    connect(actForward, &QAction::triggered, Browser, &QTextBrowser::forward);
    connect(actHome, &QAction::triggered, this,
            [this] { ShowPage(QString::fromLatin1(IndexPage)); });
    connect(Browser, &QTextBrowser::backwardAvailable, actBack, &QAction::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, actForward, &QAction::setEnabled);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    FSearched = BVHelpSearchPath(QCoreApplication::applicationDirPath());
    ShowPage(QString::fromLatin1(IndexPage));
}

THelpWindow::~THelpWindow() = default;

void THelpWindow::ShowPage(const QString& Page) {
    if (FHelpDir.isEmpty()) {
        ShowMissing();
        return;
    }
    const QString fileName = Page.section(QLatin1Char('#'), 0, 0);
    const QString anchor = Page.section(QLatin1Char('#'), 1);
    QUrl url = QUrl::fromLocalFile(QDir(FHelpDir).filePath(fileName));
    if (!anchor.isEmpty()) {
        url.setFragment(anchor);
    }
    Browser->setSource(url);
}

void THelpWindow::ShowMissing() {
    QString list;
    for (const QString& dir : FSearched) {
        list += QStringLiteral("<li>%1</li>").arg(dir.toHtmlEscaped());
    }
    Browser->setHtml(
        QStringLiteral("<h2>The help pages were not found</h2>"
                       "<p>Brevikon Sudoku looked for its help pages in:</p><ul>%1</ul>"
                       "<p>Reinstalling the game puts them back.</p>")
            .arg(list));
}

THelpWindow* THelpWindow::ShowHelp(QWidget* MainWindow, const QString& Page) {
    THelpWindow* window =
        MainWindow ? MainWindow->findChild<THelpWindow*>(QString(), Qt::FindDirectChildrenOnly)
                   : nullptr;
    const bool created = window == nullptr;
    if (created) {
        window = new THelpWindow(MainWindow, BVHelpDirectory());
    }
    if (!created || Page != QLatin1String(IndexPage)) {
        window->ShowPage(Page);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void THelpWindow::CloseHelp(QWidget* MainWindow) {
    if (!MainWindow) {
        return;
    }
    if (auto* window = MainWindow->findChild<THelpWindow*>(QString(), Qt::FindDirectChildrenOnly)) {
        window->close();
    }
}
