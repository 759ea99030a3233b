// The game in play, driven through its verbs alone: every way a puzzle starts,
// the clock, redo, the automatic marks, the save question and generation on
// a worker thread.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <deque>
#include <filesystem>

#include "BVGame.h"
#include "GameTestFixture.h"

TEST_F(GameTest, EveryNewPuzzleStartsItsClockAtZeroAndSolvingStopsIt) {
    const QString nearlyDone = WritePuzzle("near.sud", std::string(79, '#') + "..");
    ASSERT_TRUE(Game.Open(nearlyDone));
    EXPECT_TRUE(Game.ClockRunning());
    SolveByHand();
    EXPECT_TRUE(Game.Solved());
    EXPECT_FALSE(Game.ClockRunning());
    const qint64 frozen = Game.ElapsedMs();

    // Each way of starting again runs a fresh clock (or, for an empty grid,
    // holds it at zero until a puzzle is typed in).
    struct TCase {
        const char* Name;
        std::function<bool()> Start;
        bool Runs;
    };
    const QString givens = WritePuzzle("givens.sud", Mask(3));
    const std::vector<TCase> cases = {
        {"open", [&] { return Game.Open(nearlyDone); }, true},
        {"givens only", [&] { return Game.OpenGivens(givens); }, true},
        {"clear grid", [&] { return Game.ClearGrid(); }, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SolveByHand();  // a full grid never asks about saving
        ASSERT_TRUE(c.Start());
        EXPECT_EQ(Game.ClockRunning(), c.Runs);
        EXPECT_LE(Game.ElapsedMs(), frozen + 1000);
        EXPECT_LT(Game.ElapsedMs(), 1000);
    }

    // A typed-in puzzle starts its clock when set-up ends.
    ASSERT_TRUE(Game.SetSetup(true));
    for (int i = 0; i < 81; i += 3) {
        ASSERT_TRUE(Game.EnterNumber(i / 9 + 1, i % 9 + 1, Solution[i] - '0'));
    }
    ASSERT_TRUE(Game.SetSetup(false)) << Failures.join('\n').toStdString();
    EXPECT_TRUE(Game.ClockRunning());
    EXPECT_LT(Game.ElapsedMs(), 1000);

    // Solve Puzzle fills the grid and stops the clock.
    ASSERT_TRUE(Game.Solve());
    EXPECT_EQ(Game.Sudoku().NumbersLeft(), 0);
    EXPECT_FALSE(Game.ClockRunning());
}

TEST_F(GameTest, RedoIsOfferedOnlyWhenItWouldPutANumberBack) {
    ASSERT_TRUE(Game.Open(WritePuzzle("p.sud", Mask(3))));
    EXPECT_FALSE(Game.CanRedo());
    PlayRight();
    PlayRight();
    ASSERT_TRUE(Game.Undo());
    ASSERT_TRUE(Game.Undo());
    EXPECT_TRUE(Game.CanRedo());
    ASSERT_TRUE(Game.Redo());
    EXPECT_TRUE(Game.CanRedo());
    // A new move ends the line that Redo would have followed.
    PlayRight();
    EXPECT_FALSE(Game.CanRedo());

    struct TCase {
        const char* Name;
        std::function<void()> Then;
    };
    const std::vector<TCase> cases = {
        {"restart", [&] { Game.Restart(); }},
        {"set-up and back",
         [&] {
             Game.SetSetup(true);
             Game.SetSetup(false);
         }},
        {"a new puzzle", [&] { Game.Open(WritePuzzle("q.sud", Mask(2))); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        PlayRight();
        ASSERT_TRUE(Game.Undo());
        ASSERT_TRUE(Game.CanRedo());
        Questions.Answers = {IBVGameQuestions::aNo};
        c.Then();
        EXPECT_FALSE(Game.CanRedo());
    }
}

TEST_F(GameTest, CommandsThatChangeTheGridRefreshTheAutomaticMarks) {
    // After each command the marks are exactly the candidates of the grid as
    // it now stands: no number in a peer of a cell is offered there.
    auto marksAgreeWithGrid = [this] {
        for (int r = 1; r <= 9; ++r) {
            for (int c = 1; c <= 9; ++c) {
                if (Number(r, c) != 0) {
                    continue;
                }
                for (int m : Game.Sudoku().GetCell(r, c).Marks) {
                    for (int k = 1; k <= 9; ++k) {
                        if ((k != c && Number(r, k) == m) || (k != r && Number(k, c) == m)) {
                            return false;
                        }
                    }
                    const int r0 = (r - 1) / 3 * 3 + 1;
                    const int c0 = (c - 1) / 3 * 3 + 1;
                    for (int dr = 0; dr < 3; ++dr) {
                        for (int dc = 0; dc < 3; ++dc) {
                            if (Number(r0 + dr, c0 + dc) == m) {
                                return false;
                            }
                        }
                    }
                }
            }
        }
        return true;
    };
    ASSERT_TRUE(Game.Open(WritePuzzle("p.sud", Mask(3))));
    Game.SetShowMarks(true);
    ASSERT_TRUE(Game.AddBookmark("start"));

    struct TCase {
        const char* Name;
        std::function<bool()> Command;
    };
    const std::vector<TCase> cases = {
        {"reveal",
         [&] {
             const auto [r, c] = FirstEmpty();
             return Game.Reveal(r, c);
         }},
        {"undo", [&] { return Game.Undo(); }},
        {"redo", [&] { return Game.Redo(); }},
        {"restart", [&] { return Game.Restart(); }},
        {"go to bookmark", [&] { return Game.GoToBookmark("start"); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        PlayRight();
        PlayRight();
        Game.Undo();
        ASSERT_TRUE(c.Command());
        EXPECT_TRUE(marksAgreeWithGrid());
    }
    ASSERT_TRUE(Game.Solve());
    EXPECT_EQ(Game.Sudoku().NumbersLeft(), 0);
}

TEST_F(GameTest, ReplacingAChangedPuzzleAsksFirstAndCancelKeepsIt) {
    const QString first = WritePuzzle("first.sud", Mask(3));
    const QString other = WritePuzzle("other.sud", Mask(2));
    struct TCase {
        const char* Name;
        std::function<bool()> Replace;
    };
    const std::vector<TCase> cases = {
        {"new puzzle", [&] { return Game.NewPuzzle(); }},
        {"clear grid", [&] { return Game.ClearGrid(); }},
        {"open", [&] { return Game.Open(other); }},
        {"command-line puzzle", [&] { return Game.OpenGivens(other); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(Game.Open(first));
        PlayRight();
        const auto [r, c0] = FirstEmpty();
        Questions.Asked = 0;
        Questions.Answers = {IBVGameQuestions::aCancel};
        EXPECT_FALSE(c.Replace());
        EXPECT_EQ(Questions.Asked, 1);
        EXPECT_EQ(Game.FilePath(), QFileInfo(first).absoluteFilePath());
        EXPECT_TRUE(Game.Changed());
        EXPECT_EQ(FirstEmpty(), std::make_pair(r, c0));

        // Yes saves the puzzle to its file before it is replaced.
        Questions.Answers = {IBVGameQuestions::aYes};
        Game.Abandon();
        c.Replace();
        Game.Abandon();
        TBVGame reread;
        ASSERT_TRUE(reread.Open(first));
        EXPECT_TRUE(reread.Sudoku().CanUndo());
        // Put the file back for the next case.
        WritePuzzle("first.sud", Mask(3));
    }

    // An unchanged puzzle is replaced without a question.
    ASSERT_TRUE(Game.Open(first));
    Questions.Asked = 0;
    EXPECT_TRUE(Game.Open(other));
    EXPECT_EQ(Questions.Asked, 0);

    // Yes without a file asks for one; declining it keeps playing.
    ASSERT_TRUE(Game.OpenGivens(first));
    PlayRight();
    Questions.Answers = {IBVGameQuestions::aYes};
    EXPECT_FALSE(Game.Open(other));
    const QString saved = Temp.filePath("saved.sud");
    Questions.Answers = {IBVGameQuestions::aYes};
    Questions.Files = {saved};
    EXPECT_TRUE(Game.Open(other));
    EXPECT_TRUE(QFile::exists(saved));
}

TEST_F(GameTest, ARejectedFileLeavesThePuzzleInPlayAndSaysWhy) {
    const QString good = WritePuzzle("good.sud", Mask(3));
    ASSERT_TRUE(Game.Open(good));
    PlayRight();
    Game.Save();
    const QString before = Game.Caption();

    QFile bad(Temp.filePath("bad.sud"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a puzzle\n");
    bad.close();
    EXPECT_FALSE(Game.Open(bad.fileName()));
    ASSERT_EQ(Failures.size(), 1);
    EXPECT_TRUE(Failures.front().startsWith(QStringLiteral("Puzzle file \"")));
    EXPECT_EQ(Game.FilePath(), QFileInfo(good).absoluteFilePath());
    EXPECT_EQ(Game.Caption(), before);

    // Givens that clash have no solution: the message names the file.
    const QString path = WritePuzzle("clash.sud", Mask(3));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray all = f.readAll();
        // Cell (1, 1) is a given 2; make cell (1, 2), the second line, a given 2 too.
        const auto second = all.indexOf('\n') + 1;
        all[second + 9] = '2';
        f.seek(0);
        f.write(all);
    }
    Failures.clear();
    EXPECT_FALSE(Game.OpenGivens(path));
    ASSERT_EQ(Failures.size(), 1);
    EXPECT_TRUE(Failures.front().contains(path)) << Failures.front().toStdString();
    EXPECT_EQ(Game.FilePath(), QFileInfo(good).absoluteFilePath());
}

TEST_F(GameTest, WithoutAStockANewPuzzleIsGeneratedOffTheUserInterfaceThread) {
    Game.SetLevel(dlEasy);
    QSignalSpy started(&Game, &TBVGame::Started);
    QSignalSpy busy(&Game, &TBVGame::BusyChanged);
    ASSERT_TRUE(Game.NewPuzzle());
    EXPECT_TRUE(Game.Busy());
    // The commands that change the grid wait for the puzzle.
    EXPECT_FALSE(Game.EnterNumber(1, 1, 1));
    ASSERT_TRUE(started.wait(30000));
    EXPECT_FALSE(Game.Busy());
    ASSERT_EQ(busy.size(), 2);
    // The easy level's clue target, or up to two clues fewer.
    EXPECT_GE(Game.Sudoku().InitNumbers(), 28);
    EXPECT_LE(Game.Sudoku().InitNumbers(), 30);
    EXPECT_TRUE(Game.ClockRunning());
    EXPECT_FALSE(Game.Changed());
    EXPECT_TRUE(Game.Caption().startsWith(QStringLiteral("Brevikon Sudoku Puzzle ")));
    EXPECT_TRUE(Game.FilePath().isEmpty());
}

TEST_F(GameTest, AbandoningAGenerationLeavesThePuzzleInPlay) {
    ASSERT_TRUE(Game.Open(WritePuzzle("p.sud", Mask(3))));
    Game.SetLevel(dlVeryHard);
    ASSERT_TRUE(Game.NewPuzzle());
    Game.Abandon();
    EXPECT_FALSE(Game.Busy());
    QCoreApplication::processEvents();
    EXPECT_EQ(Game.FilePath(), Temp.filePath("p.sud"));
    // A game destroyed mid-generation stops its worker first.
    auto other = std::make_unique<TBVGame>();
    other->SetLevel(dlVeryHard);
    ASSERT_TRUE(other->NewPuzzle());
    other.reset();
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
