// Start-up and the commands wired to the game's other windows: a puzzle
// named on the command line, the document class, help, the about box, the
// upgrade checker, print preview, printing and the PDF export.
#include <QApplication>
#include <QDir>
#include <QPrintPreviewDialog>
#include <array>

#include "About.h"
#include "BVLayout.h"
#include "DocumentClass.h"
#include "HelpWindow.h"
#include "MainTestFixture.h"
#include "Preview.h"

namespace {

QByteArray ReadAll(const QString& Path) {
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class MainStartupTest : public MainTest {
protected:
    // Starts as the program does, with Prepare run on the window before it
    // is first shown (the command line, the document class).
    void StartWith(const std::function<void(TfmMain&)>& Prepare) {
        if (!std::filesystem::exists(StockFolder())) {
            std::filesystem::create_directories(StockFolder());
        }
        Create(StockFolder());
        Main->SetDocumentClassRegistrar([] {});
        Prepare(*Main);
        Main->show();
    }
    // A puzzle file of SampleSolution with the givens of Mask27, a wrong
    // number of the player's in (1, 2), a mark in (1, 6), and a stored
    // solution of 1s.
    QString WriteStartFile(const QString& Name) {
        const QString path = Temp.filePath(Name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        for (int i = 0; i < 81; ++i) {
            QByteArray line = i == 5 ? "100000000" : "000000000";
            if (Mask27[i] == '#') {
                line += QByteArray(1, SampleSolution[i]) + "100";
            } else if (i == 1) {
                line += "9111";  // (1, 2): the player's wrong 9
            } else {
                line += "0100";
            }
            file.write(line + "\r\n");
        }
        return path;
    }
};

TEST_F(MainStartupTest, ACommandLinePuzzleShowsOnlyItsGivensWithItsSolutionAnew) {
    const QString path = WriteStartFile("start.sud");
    StartWith([&](TfmMain& W) { W.SetStartFile(path); });

    // The givens stay; every other cell is empty and unmarked; the solutions
    // form a complete grid that agrees with the givens (not the stored 1s).
    int givens = 0;
    std::array<int, 27> seen{};  // a bit per number for rows, columns, regions
    for (int row = 1; row <= 9; ++row) {
        for (int col = 1; col <= 9; ++col) {
            SCOPED_TRACE(testing::Message() << row << "," << col);
            const TCvCellData& cell = Model().GetCell(row, col);
            const int i = (row - 1) * 9 + (col - 1);
            const int given = Mask27[i] == '#' ? SampleSolution[i] - '0' : 0;
            EXPECT_EQ(cell.Number, given);
            if (given != 0) {
                EXPECT_EQ(cell.Solution, given);
            }
            EXPECT_TRUE(cell.Marks.Empty());
            ASSERT_TRUE(cell.Solution >= 1 && cell.Solution <= 9);
            const int bit = 1 << cell.Solution;
            for (int unit : {row - 1, 9 + col - 1, 18 + (row - 1) / 3 * 3 + (col - 1) / 3}) {
                EXPECT_EQ(seen[static_cast<std::size_t>(unit)] & bit, 0);
                seen[static_cast<std::size_t>(unit)] |= bit;
            }
            givens += cell.Number != 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(givens, 27);
    EXPECT_EQ(Panel(1), "27/54");
    // The puzzle has no file of its own: file name and list untouched; the
    // caption names the file it came from.
    EXPECT_TRUE(Main->windowTitle().startsWith("Brevikon Sudoku [ "))
        << Main->windowTitle().toStdString();
    EXPECT_EQ(FileName(), QString());
    EXPECT_TRUE(Main->RecentFiles().isEmpty());
    EXPECT_FALSE(Main->Game().Changed());
    EXPECT_TRUE(Prompter.Asked.empty());

    // The solution worked out is the one the game checks against.
    Select(1, 2);
    ChooseFromPopup(Model().GetCell(1, 2).Solution);
    EXPECT_TRUE(Model().CheckSolution());
}

TEST_F(MainStartupTest, ARejectedCommandLinePuzzleLeavesTheWindowSound) {
    const QString good = WritePuzzle("good.sud", Mask27);
    {
        auto store = BVOpenSettingsStore();
        store->setValue("Recent Saved", 1);
        store->setValue("Recent0", good);
        store->sync();
    }
    QFile bad(Temp.filePath("bad.sud"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("this is no puzzle\r\n");
    bad.close();
    // Two 2s in row 1: it loads, but has no solution.
    QString unsolvable = WritePuzzle("unsolvable.sud", Mask27, false);
    {
        QFile file(unsolvable);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray text = file.readAll();
        text[15 * 1 + 9] = '2';  // cell (1, 2)'s number; lines are 13 digits and CR LF
        file.resize(0);
        file.write(text);
    }

    for (const QString& start : {bad.fileName(), unsolvable, Temp.filePath("missing.sud")}) {
        SCOPED_TRACE(start.toStdString());
        Prompter.Asked.clear();
        StartWith([&](TfmMain& W) { W.SetStartFile(start); });
        ASSERT_EQ(Prompter.Messages().size(), 1);
        EXPECT_EQ(Prompter.Asked.front().Title, "Brevikon Sudoku");
        // The puzzle opened at start-up stays in play as it was.
        EXPECT_EQ(Main->windowTitle(), "Brevikon Sudoku [ good.sud ]");
        EXPECT_EQ(Number(1, 1), 2);
        EXPECT_EQ(Number(1, 2), 0);
        Select(1, 2);
        ChooseFromPopup(1);
        EXPECT_EQ(Number(1, 2), 1);
        Main.reset();
    }
}

// A file handed over by a later start of the game opens as a command-line
// one, after the usual question about the changed puzzle in play.
TEST_F(MainStartupTest, AFileHandedOverOpensAfterTheUsualQuestion) {
    const QString good = WritePuzzle("in-play.sud", Mask27);
    StartWith([&](TfmMain& W) { W.SetStartFile(good); });
    Select(1, 2);
    ChooseFromPopup(Model().GetCell(1, 2).Solution);
    ASSERT_TRUE(Main->Game().Changed());
    const QString handed = WriteStartFile("handed.sud");
    Prompter.Asked.clear();

    Prompter.Buttons = {QMessageBox::Cancel};
    Main->OpenHandedOver(handed);
    ASSERT_EQ(Prompter.Messages(),
              QStringList({"Start a new puzzle? The game in play will be lost."}));
    EXPECT_NE(Number(1, 2), 0);

    Prompter.Buttons = {QMessageBox::No};
    Main->OpenHandedOver(handed);
    EXPECT_EQ(Prompter.Messages().size(), 2);
    EXPECT_EQ(Number(1, 2), 0);  // the handed file's givens only
    EXPECT_EQ(Main->windowTitle(), "Brevikon Sudoku [ handed.sud ]");
    EXPECT_FALSE(Main->Game().Changed());
}

TEST_F(MainStartupTest, TheDocumentClassIsWrittenOnlyWhenNeeded) {
    QTemporaryDir home;
    int tools = 0;
    const auto registrar = [&] {
        UpdateDocumentClass(QCoreApplication::applicationFilePath(), false, home.path(),
                            [&](const QString&, const QStringList&) {
                                ++tools;
                                return true;
                            });
    };
    const QString entry = home.filePath(QStringLiteral("applications/bvSudoku.Document.desktop"));
    StartWith([&](TfmMain& W) { W.SetDocumentClassRegistrar(registrar); });
    ASSERT_TRUE(QFile::exists(entry));
    EXPECT_TRUE(
        ReadAll(entry).contains(QFile::encodeName(QCoreApplication::applicationFilePath())));
    EXPECT_EQ(tools, 2);
    const QByteArray first = ReadAll(entry);

    // Showing again does not register again; a second start writes nothing.
    Main->hide();
    Main->show();
    TearDown();
    StartWith([&](TfmMain& W) { W.SetDocumentClassRegistrar(registrar); });
    EXPECT_EQ(tools, 2);
    EXPECT_EQ(ReadAll(entry), first);
    EXPECT_TRUE(Prompter.Asked.empty());
}

TEST_F(MainStartupTest, HelpOpensTheGamesOwnWindowAndClosesWithIt) {
    Start();
    const auto helpWindows = [this] {
        return Main->findChildren<THelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    };
    EXPECT_TRUE(helpWindows().isEmpty());
    Act("aliHelp")->trigger();
    ASSERT_EQ(helpWindows().size(), 1);
    THelpWindow* help = helpWindows().front();
    EXPECT_EQ(help->windowTitle(), "Help");
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->HelpDir().isEmpty());
    // It opens on the screen, beside the game where there is room.
    const QRect area = Main->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(QRect(help->pos(), help->size())));

    help->close();
    Main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Main.get()));
    QTest::keyClick(Main.get(), Qt::Key_F1);
    EXPECT_EQ(helpWindows().size(), 1);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(Act("aliHelp")->shortcuts(),
              QList<QKeySequence>({QKeySequence(Qt::Key_F1), QKeySequence(Qt::Key_Help)}));

    ASSERT_TRUE(Main->close());
    EXPECT_FALSE(help->isVisible());
}

TEST_F(MainStartupTest, AboutIsMadeOnceAndShownThroughThePrompter) {
    Start();
    EXPECT_TRUE(Act("aliAbout")->isEnabled());
    Act("aliAbout")->trigger();
    Act("aliAbout")->trigger();
    ASSERT_EQ(Prompter.Asked.size(), 2);
    EXPECT_EQ(Prompter.Asked[0].Kind, "exec");
    EXPECT_EQ(Prompter.Asked[0].Title, "About");
    EXPECT_EQ(Main->findChildren<TfmAbout*>().size(), 1);
}

// The checker beside the game, else in the installed layout (BVLayout.h).
TEST_F(MainStartupTest, CheckForUpgradeStartsTheChecker) {
    Start();
    QStringList started;
    bool present = true;
    Main->SetUpgradeLauncher([&](const QString& Program) {
        started << Program;
        return present;
    });
    Act("aliCheckVersion")->trigger();
    present = false;
    Act("aliCheckVersion")->trigger();
    const QString expected = BVUpgradeProgramPath(QCoreApplication::applicationDirPath());
    EXPECT_TRUE(expected.endsWith(QStringLiteral("/BrevikonSudokuUpgrade")));
    EXPECT_EQ(started, QStringList({expected, expected}));
    EXPECT_TRUE(Prompter.Asked.empty());

    // The real launcher, with no checker next to the test program: silence.
    Main->SetUpgradeLauncher(nullptr);
    ASSERT_FALSE(QFile::exists(expected));
    Act("aliCheckVersion")->trigger();
    EXPECT_TRUE(Prompter.Asked.empty());
}

TEST_F(MainStartupTest, PreviewAndPrintUseThePageOfThePuzzle) {
    Start();
    Main->Game().Open(WritePuzzle("easy.sud", Mask27));
    EXPECT_TRUE(Act("aliPrintPreview")->isEnabled());
    EXPECT_TRUE(Act("aliPrint")->isEnabled());

    QString panelDuringPreview = "unset";
    bool cursorDuringPreview = true;
    Prompter.OnExec = [&](QDialog& Dialog) {
        EXPECT_NE(qobject_cast<QPrintPreviewDialog*>(&Dialog), nullptr);
        panelDuringPreview = Panel(2);
        cursorDuringPreview = QApplication::overrideCursor() != nullptr;
        return int(QDialog::Accepted);
    };
    Act("aliPrintPreview")->trigger();
    EXPECT_EQ(panelDuringPreview, "");
    EXPECT_FALSE(cursorDuringPreview);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    auto* page = Main->findChild<TfmPreview*>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Title(), "Sudoku Puzzle: easy.sud");

    // Print asks the print dialog; cancelled, nothing more happens. The same
    // page object serves every command.
    Prompter.Buttons.push_back(QMessageBox::Yes);
    Act("aliNew")->trigger();
    Prompter.Asked.clear();
    Act("aliPrint")->trigger();
    EXPECT_EQ(Prompter.Asked.back().Kind, "print");
    EXPECT_EQ(Main->findChildren<TfmPreview*>().size(), 1);
    // A puzzle without file or title is not given an empty one.
    EXPECT_EQ(page->Title(), "Sudoku Puzzle");
    EXPECT_TRUE(Prompter.Messages().isEmpty());
}

TEST_F(MainStartupTest, ExportPdfWritesThePageAndAsksBeforeOverwriting) {
    Start();
    Main->Game().Open(WritePuzzle("easy.sud", Mask27));
    const QStringList file = [this] {
        QStringList out;
        for (const QAction* a : Menu("mmiFile")->actions()) {
            out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        }
        return out;
    }();
    EXPECT_EQ(file.indexOf("&Export PDF..."), file.indexOf("&Print") + 1);

    Prompter.FileNames.push_back(Temp.filePath("page"));
    Act("aliExportPdf")->trigger();
    const QString pdf = Temp.filePath("page.pdf");
    EXPECT_TRUE(ReadAll(pdf).startsWith("%PDF"));
    EXPECT_EQ(Prompter.Asked.back().Kind, "save");
    EXPECT_EQ(Prompter.Asked.back().Text, Temp.filePath("easy.pdf"));

    // Onto an existing file: No writes nothing.
    QFile::remove(pdf);
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    Prompter.FileNames.push_back(pdf);
    Prompter.Buttons.push_back(QMessageBox::No);
    Act("aliExportPdf")->trigger();
    EXPECT_EQ(Prompter.Messages().back(), "File already exists. Do you want override it?");
    EXPECT_EQ(ReadAll(pdf), "old");
}

}  // namespace
