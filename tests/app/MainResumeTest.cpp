// The window's side of a game kept across runs: the first game of a run, the
// saved game taken up again, pause, New Puzzle at Level, statistics and the
// greeting's time.
#include <QLabel>
#include <QPushButton>
#include <QWindowStateChangeEvent>

#include "MainTestFixture.h"
#include "OptionsControls.h"
#include "Preview.h"
#include "Statistics.h"

namespace {

class MainResumeTest : public MainTest {
protected:
    QString ResumePath() { return Temp.filePath(QStringLiteral("resume.json")); }

    // Pixels of the grid's area, as the window shows it, that are pure black:
    // grid lines and numbers are drawn in black, the paused panel has none.
    int BlackPixelsOverTheGrid() {
        const QImage shot = Main->grab().toImage();
        const QRect area(Grid().mapTo(Main.get(), QPoint(0, 0)), Grid().size());
        int black = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                black += shot.pixelColor(x, y) == Qt::black ? 1 : 0;
            }
        }
        return black;
    }

    // Fills every empty cell with its solution through the game.
    void SolveAll() {
        for (int r = 1; r <= 9; ++r) {
            for (int c = 1; c <= 9; ++c) {
                if (Number(r, c) == 0) {
                    Main->Game().EnterNumber(r, c, Model().GetCell(r, c).Solution);
                }
            }
        }
    }
};

}  // namespace

// Closed in the middle of a puzzle (with auto save on nothing is asked) and
// started again: the same puzzle with its moves, marks, history and level.
TEST_F(MainResumeTest, ClosingAndStartingAgainBringsTheGameBack) {
    Start();
    ASSERT_EQ(Model().InitNumbers(), 27);  // the first start shows a puzzle
    const QString title = Main->windowTitle();
    Select(1, 2);
    ChooseFromPopup(1);
    ChooseFromPopup(5, Qt::ControlModifier);
    Select(1, 3);
    ChooseFromPopup(9);
    Main->Game().SetElapsedMs(125000);
    Main->close();
    ASSERT_TRUE(Prompter.Messages().isEmpty());
    Main.reset();
    Prompter.Asked.clear();

    Start();
    EXPECT_TRUE(Prompter.Asked.empty());
    EXPECT_EQ(Number(1, 2), 1);
    EXPECT_EQ(Number(1, 3), 9);
    EXPECT_EQ(Main->windowTitle(), title);
    EXPECT_EQ(Main->Game().PuzzleLevel(), dlMedium);
    EXPECT_EQ(Panel(2), "Level: Medium");
    EXPECT_GE(Main->Game().ElapsedMs(), 125000);
    EXPECT_LT(Main->Game().ElapsedMs(), 135000);
    // The history goes on: the last move undone, then put back.
    Act("aliUndo")->trigger();
    EXPECT_EQ(Number(1, 3), 0);
    ASSERT_TRUE(Act("aliRedo")->isEnabled());
    Act("aliRedo")->trigger();
    EXPECT_EQ(Number(1, 3), 9);
    // The stock gave only the first start's puzzle.
    EXPECT_TRUE(std::filesystem::exists(StockFolder() / "301.sud"));

    // Auto save off: the saved game goes, and the next start is a new puzzle.
    TBVSettings off = Main->Settings();
    off.AutoSave = false;
    Main->ApplySettings(off);
    EXPECT_FALSE(QFile::exists(ResumePath()));
}

TEST_F(MainResumeTest, AnUnreadableSavedGameIsSetAsideWithANotice) {
    {
        QFile f(ResumePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\"format\":\"bvSudoku resume\",\"version\":1,\"cells\":[");
    }
    Start();
    ASSERT_EQ(Prompter.Messages().size(), 1);
    EXPECT_TRUE(Prompter.Messages().front().startsWith("The saved game could not be taken up"))
        << Prompter.Messages().front().toStdString();
    EXPECT_TRUE(QFile::exists(ResumePath() + ".bad"));
    EXPECT_EQ(Model().InitNumbers(), 27);  // a new puzzle instead
}

TEST_F(MainResumeTest, PauseHidesTheGridStopsTheClockAndAnyKeyGoesOn) {
    Start();
    Main->resize(500, 620);
    QCoreApplication::processEvents();
    ASSERT_GT(BlackPixelsOverTheGrid(), 0);
    const qint64 before = Main->Game().ElapsedMs();

    QTest::keyClick(&Grid(), Qt::Key_P);
    ASSERT_TRUE(Main->Game().Paused());
    EXPECT_TRUE(Act("aliPause")->isChecked());
    EXPECT_TRUE(Find<QWidget>("pnlPaused")->isVisible());
    EXPECT_EQ(Find<QWidget>("pnlPaused")->geometry(), Grid().geometry());
    EXPECT_EQ(BlackPixelsOverTheGrid(), 0);
    EXPECT_FALSE(Main->Game().ClockRunning());
    const qint64 stood = Main->Game().ElapsedMs();
    EXPECT_LT(stood - before, 1000);
    QTest::qWait(30);
    EXPECT_EQ(Main->Game().ElapsedMs(), stood);
    for (const char* name : {"aliUndo", "aliHint", "aliRestart", "aliNew", "aliPrint",
                             "aliPrintPreview", "aliSettingUp", "aliClearMarks"}) {
        EXPECT_FALSE(Act(name)->isEnabled()) << name;
    }
    EXPECT_TRUE(Act("aliGenerate")->isEnabled());

    // A digit goes on with the game and enters nothing.
    QTest::keyClick(Find<QWidget>("pnlPaused"), Qt::Key_1);
    EXPECT_FALSE(Main->Game().Paused());
    EXPECT_TRUE(Grid().isVisible());
    EXPECT_TRUE(Main->Game().ClockRunning());
    EXPECT_EQ(Number(1, 2), 0);
    EXPECT_GT(BlackPixelsOverTheGrid(), 0);

    // The Pause key and a click on the panel.
    QTest::keyClick(&Grid(), Qt::Key_Pause);
    ASSERT_TRUE(Main->Game().Paused());
    QTest::mouseClick(Find<QWidget>("pnlPaused"), Qt::LeftButton);
    EXPECT_FALSE(Main->Game().Paused());

    // Minimising pauses, coming back goes on; a pause of the player's own
    // outlasts the window coming back.
    QWindowStateChangeEvent minimised(Qt::WindowNoState);
    Main->setWindowState(Qt::WindowMinimized);
    QCoreApplication::sendEvent(Main.get(), &minimised);
    EXPECT_TRUE(Main->Game().Paused());
    Main->setWindowState(Qt::WindowNoState);
    QCoreApplication::sendEvent(Main.get(), &minimised);
    EXPECT_FALSE(Main->Game().Paused());
    Act("aliPause")->trigger();
    Main->setWindowState(Qt::WindowMinimized);
    QCoreApplication::sendEvent(Main.get(), &minimised);
    Main->setWindowState(Qt::WindowNoState);
    QCoreApplication::sendEvent(Main.get(), &minimised);
    EXPECT_TRUE(Main->Game().Paused());
}

TEST_F(MainResumeTest, NewPuzzleAtLevelStartsThereAndStoresTheLevel) {
    Start();
    EXPECT_TRUE(Act("aliLevel2")->isChecked());
    Act("aliLevel4")->trigger();
    EXPECT_EQ(Main->Game().PuzzleLevel(), dlVeryHard);
    EXPECT_FALSE(std::filesystem::exists(StockFolder() / "500.sud"));
    EXPECT_TRUE(Act("aliLevel4")->isChecked());
    EXPECT_EQ(Panel(2), "Level: Very Hard");
    EXPECT_EQ(BVLoadSettings().Difficulty, 4);
    EXPECT_EQ(Main->Settings().Difficulty, 4);
    // The options show the same level.
    int shown = -1;
    Prompter.OnExec = [&](QDialog& D) {
        shown = static_cast<TfmOptions&>(D).rgDifficulty->ItemIndex();
        return QDialog::Rejected;
    };
    Act("aliOptions")->trigger();
    EXPECT_EQ(shown, 4);

    // Cancelled at the save question: neither the puzzle nor the level changes.
    Select(1, 2);
    ChooseFromPopup(Model().GetCell(1, 2).Solution);
    Prompter.Buttons.push_back(QMessageBox::Cancel);
    Act("aliLevel0")->trigger();
    EXPECT_EQ(Main->Game().PuzzleLevel(), dlVeryHard);
    EXPECT_TRUE(Act("aliLevel4")->isChecked());
    EXPECT_EQ(BVLoadSettings().Difficulty, 4);
    EXPECT_TRUE(std::filesystem::exists(StockFolder() / "100.sud"));

    EXPECT_EQ(TfmPreview::PuzzleTitleFor(QString(), "12345678", "Very Hard"),
              "Sudoku Puzzle: 12345678 (Very Hard)");
}

// Records of the levels by givens alone, from an earlier version's file, show
// apart from the current ones.
TEST_F(MainResumeTest, StatisticsShowEarlierRecordsApart) {
    QFile file(Temp.filePath(QStringLiteral("records.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray levels;
    for (int level = 0; level < 5; ++level) {
        levels += QByteArray(level == 0 ? "" : ",") + R"({"started": )" +
                  QByteArray::number(level + 4) +
                  R"(, "solved": 0, "unaided": 0, "bestMs": 0, "totalMs": 0})";
    }
    file.write(R"({"format": "bvSudoku records", "version": 1, "levels": [)" + levels + "]}");
    file.close();
    Start();
    QStringList texts;
    Prompter.OnExec = [&](QDialog& D) {
        auto& statistics = static_cast<TfmStatistics&>(D);
        texts << (statistics.EarlierShown() ? "shown" : "hidden")
              << statistics.EarlierCellText(dlHard, 0) << statistics.EarlierCellText(dlHard, 1)
              << statistics.CellText(dlHard, 1) << statistics.CellText(dlEasy, 1);
        return QDialog::Accepted;
    };
    Act("aliStatistics")->trigger();
    EXPECT_EQ(texts, QStringList({"shown", "Hard", "7", "0", "5"}));
}

TEST_F(MainResumeTest, TheGreetingNamesTheTimeAndStatisticsCanBeReset) {
    Start();
    Main->Game().SetElapsedMs(83000);
    QString greeting;
    Prompter.OnExec = [&](QDialog& D) {
        greeting = D.findChild<QLabel*>("lblTime")->text();
        return QDialog::Rejected;
    };
    SolveAll();
    EXPECT_TRUE(greeting.startsWith("Time: 00:01:23 - a new best for Medium!"))
        << greeting.toStdString();

    // Statistics: Reset asks first; No keeps the records, Yes clears them.
    QStringList medium;
    bool earlierShown = true;
    Prompter.OnExec = [&](QDialog& D) {
        earlierShown = static_cast<TfmStatistics&>(D).EarlierShown();
        auto& statistics = static_cast<TfmStatistics&>(D);
        for (int column = 0; column < 6; ++column) {
            medium << statistics.CellText(dlMedium, column);
        }
        Prompter.Buttons = {QMessageBox::No, QMessageBox::Yes};
        statistics.btnReset->click();
        medium << statistics.CellText(dlMedium, 3);
        statistics.btnReset->click();
        medium << statistics.CellText(dlMedium, 3);
        return QDialog::Accepted;
    };
    Act("aliStatistics")->trigger();
    EXPECT_FALSE(earlierShown);
    EXPECT_EQ(medium, QStringList({"Medium", "1", "1", "1", "00:01:23", "00:01:23", "1", "0"}));
    EXPECT_EQ(Prompter.Messages(), QStringList({"Reset all records? This cannot be undone.",
                                                "Reset all records? This cannot be undone."}));
    EXPECT_EQ(Main->Game().Records(), TBVRecords{});
}
