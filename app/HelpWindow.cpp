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
#include "BVTranslations.h"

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

QString BVHelpFile(const QString& HelpDir, const QString& Page, const QString& Language) {
    const QDir dir(HelpDir);
    if (!Language.isEmpty()) {
        const QString translated = dir.filePath(Language + QLatin1Char('/') + Page);
        if (QFileInfo(translated).isFile()) {
            return translated;
        }
    }
    return dir.filePath(Page);
}

THelpWindow::THelpWindow(QWidget* MainWindow, const QString& HelpDir)
    : THelpWindow(MainWindow, HelpDir, BVUiLanguage()) {}

THelpWindow::THelpWindow(QWidget* MainWindow, const QString& HelpDir, const QString& Language)
    : QMainWindow(MainWindow), FHelpDir(HelpDir), FLanguage(Language) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr("Help"));
    setWindowIcon(QIcon(QPixmap::fromImage(BVProgramIcon(64))));
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(760, 620);

    Browser = new QTextBrowser(this);
    Browser->setObjectName(QStringLiteral("Browser"));
    Browser->setOpenExternalLinks(true);
    // Links between pages go through ShowPage, so that each page is taken in
    // the player's language where there is one and in English where not
    // (a translated page may link to one that is not translated yet).
    Browser->setOpenLinks(false);
    connect(Browser, &QTextBrowser::anchorClicked, this, &THelpWindow::LinkActivated);
    if (!FHelpDir.isEmpty()) {
        Browser->setSearchPaths({FHelpDir});
    }
    setCentralWidget(Browser);

    auto* bar = addToolBar(tr("Navigation"));
    bar->setObjectName(QStringLiteral("tbHelp"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    actBack = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("Back"));
    actBack->setObjectName(QStringLiteral("actBack"));
    actBack->setShortcut(QKeySequence::Back);
    actBack->setEnabled(false);
    actForward = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("Forward"));
    actForward->setObjectName(QStringLiteral("actForward"));
    actForward->setShortcut(QKeySequence::Forward);
    actForward->setEnabled(false);
    actHome = bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), tr("Home"));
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
    QUrl url = QUrl::fromLocalFile(BVHelpFile(FHelpDir, fileName, FLanguage));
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
    Browser->setHtml(tr("<h2>The help pages were not found</h2>"
                        "<p>Brevikon Sudoku looked for its help pages in:</p><ul>%1</ul>"
                        "<p>Reinstalling the game puts them back.</p>")
                         .arg(list));
}

void THelpWindow::LinkActivated(const QUrl& Link) {
    const QUrl target = Browser->source().resolved(Link);
    if (!target.isLocalFile()) {
        // Web links open in the desktop's browser (openExternalLinks); any
        // other scheme is not followed.
        return;
    }
    // The help folder is flat: a page is its file name, whichever language
    // folder the link came from.
    QString page = target.fileName();
    if (target.hasFragment()) {
        page += QLatin1Char('#') + target.fragment();
    }
    ShowPage(page);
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
