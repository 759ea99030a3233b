// The game kept across runs: the resume file (round trip, damaged files,
// auto save, failed writes), pause, and the records of solved puzzles.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "BVGame.h"
#include "FifoGuard.h"
#include "GameTestFixture.h"
#include "SudokuWarehouse.h"

namespace {

// Everything of a game that the resume file must bring back, compared as one.
struct TGameView {
    std::vector<std::tuple<int, int, int, int, int, int, bool>> Cells;
    std::vector<int> Marks;
    int Step;
    bool CanUndo, CanRedo, Changed, InSetup, HelpUsed, ClockRunning;
    QString FilePath, Title, Caption;
    int Level;
    QStringList Bookmarks;

    explicit TGameView(const TBVGame& Game)
        : Step(Game.Sudoku().Step()),
          CanUndo(Game.CanUndo()),
          CanRedo(Game.CanRedo()),
          Changed(Game.Changed()),
          InSetup(Game.InSetup()),
          HelpUsed(Game.HelpUsed()),
          ClockRunning(Game.ClockRunning()),
          FilePath(Game.FilePath()),
          Title(Game.PuzzleTitle()),
          Caption(Game.Caption()),
          Level(Game.PuzzleLevel()),
          Bookmarks(Game.BookmarkNames()) {
        for (int r = 1; r <= 9; ++r) {
            for (int c = 1; c <= 9; ++c) {
                const TCvCellData& cell = Game.Sudoku().GetCell(r, c);
                Cells.emplace_back(cell.Number, cell.Solution, static_cast<int>(cell.Origin),
                                   cell.MoveNo, cell.UndoNumber, 0, cell.Hinted);
                int marks = 0;
                for (int m : cell.Marks) {
                    marks |= 1 << m;
                }
                Marks.push_back(marks);
            }
        }
    }
    bool operator==(const TGameView&) const = default;
};

void PrintTo(const TGameView& V, std::ostream* Os) {
    *Os << "step " << V.Step << " undo " << V.CanUndo << " redo " << V.CanRedo << " changed "
        << V.Changed << " setup " << V.InSetup << " help " << V.HelpUsed << " clock "
        << V.ClockRunning << " file '" << V.FilePath.toStdString() << "' title '"
        << V.Title.toStdString() << "' caption '" << V.Caption.toStdString() << "' level "
        << V.Level << " bookmarks " << V.Bookmarks.join(',').toStdString();
}

class GameResumeTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        QObject::connect(&Game, &TBVGame::Noticed,
                         [this](const QString& Message) { Notices << Message; });
    }

    QString DataFolder() const { return Temp.filePath(QStringLiteral("data")); }
    QString ResumePath() const { return DataFolder() + QStringLiteral("/resume.json"); }

    // A stock of StockCapacity puzzles per level, so that New Puzzle starts at
    // once at the game's level. Its empty cells are the diagonal, each alone
    // in its row: one solution, the one stored, whichever solver finds it.
    std::filesystem::path FilledStock() {
        const auto folder = std::filesystem::path(Temp.filePath("sukodudata").toStdString());
        std::filesystem::create_directories(folder);
        std::string mask(81, '#');
        for (int i = 0; i < 81; i += 10) {
            mask[static_cast<std::size_t>(i)] = '.';
        }
        const QString puzzle = WritePuzzle("stock.sud", mask);
        std::ofstream(folder / TBVSudokuWarehouse::StockMarkerName)
            << TBVSudokuWarehouse::StockMarkerText;
        for (int level = 1; level <= 5; ++level) {
            for (int slot = 0; slot < TBVGame::StockCapacity; ++slot) {
                const auto file = folder / (std::to_string(level * 100 + slot) + ".sud");
                QFile::copy(puzzle, QString::fromStdString(file.string()));
            }
        }
        return folder;
    }

    QStringList Notices;
};

// Data with every cell changed by Change.
QByteArray WithCells(const QByteArray& Data, const std::function<void(QJsonArray&)>& Change) {
    QJsonObject root = QJsonDocument::fromJson(Data).object();
    QJsonArray cells = root.value("cells").toArray();
    for (qsizetype i = 0; i < cells.size(); ++i) {
        QJsonArray cell = cells.at(i).toArray();
        Change(cell);
        cells[i] = cell;
    }
    root["cells"] = cells;
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Solves the puzzle in play from the solutions its cells store.
void SolveFromCells(TBVGame& Game) {
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            const TCvCellData& cell = Game.Sudoku().GetCell(r, c);
            if (cell.Number == 0) {
                ASSERT_TRUE(Game.EnterNumber(r, c, cell.Solution));
            }
        }
    }
}

}  // namespace

// Every field comes back, and the history goes on working after the resume
// exactly as it would have without one.
TEST_F(GameResumeTest, RoundTripKeepsEveryFieldAndTheHistory) {
    struct TCase {
        const char* Name;
        std::function<void(TBVGame&)> Play;
        // Undo and redo steps played on both games afterwards ('u', 'r').
        const char* After;
    };
    const QString file = WritePuzzle("round.sud", Mask(3));
    const std::vector<TCase> cases = {
        {"moves, marks and undone moves waiting for redo",
         [&](TBVGame& G) {
             ASSERT_TRUE(G.Open(file));
             ASSERT_TRUE(G.EnterNumber(1, 2, 1));
             ASSERT_TRUE(G.EnterNumber(1, 3, 9));  // wrong, kept
             ASSERT_TRUE(G.ToggleMark(1, 5, 4));
             ASSERT_TRUE(G.ToggleMark(1, 5, 7));
             ASSERT_TRUE(G.EnterNumber(1, 6, 6));
             ASSERT_TRUE(G.Undo());
             ASSERT_TRUE(G.Undo());
         },
         "ruuurrr"},
        {"bookmarks, a hint and a revealed cell",
         [&](TBVGame& G) {
             ASSERT_TRUE(G.Open(file));
             ASSERT_TRUE(G.EnterNumber(1, 2, 1));
             ASSERT_TRUE(G.AddBookmark("first"));
             ASSERT_TRUE(G.EnterNumber(1, 3, 3));
             ASSERT_TRUE(G.AddBookmark("second"));
             ASSERT_TRUE(G.Hint());
             ASSERT_TRUE(G.Reveal(9, 9));
         },
         "uur"},
        {"saved to its file: not changed",
         [&](TBVGame& G) {
             ASSERT_TRUE(G.Open(file));
             ASSERT_TRUE(G.EnterNumber(1, 2, 1));
             ASSERT_TRUE(G.SaveTo(Temp.filePath("saved.sud")));
         },
         "u"},
        {"a puzzle being typed in",
         [&](TBVGame& G) {
             ASSERT_TRUE(G.ClearGrid());
             ASSERT_TRUE(G.SetSetup(true));
             ASSERT_TRUE(G.EnterNumber(1, 1, 5));
             ASSERT_TRUE(G.EnterNumber(2, 2, 7));
         },
         ""},
        {"a file whose cell carries an origin digit other than 0, 1, 2",
         [&](TBVGame& G) {
             QFile sud(file);
             ASSERT_TRUE(sud.open(QIODevice::ReadOnly));
             QList<QByteArray> lines = sud.readAll().split('\n');
             // Cell 1,2 filled in by the player, stored with origin 7.
             lines[1] = QByteArray("000000000") + Solution[1] + Solution[1] + "7" + "1\r";
             const QString odd = Temp.filePath("odd-origin.sud");
             QFile out(odd);
             ASSERT_TRUE(out.open(QIODevice::WriteOnly));
             out.write(lines.join('\n'));
             out.close();
             ASSERT_TRUE(G.Open(odd));
             ASSERT_EQ(G.Sudoku().GetCell(1, 2).Origin, static_cast<TCvOrigin>(7));
         },
         ""},
        {"paused: the clock comes back running",
         [&](TBVGame& G) {
             ASSERT_TRUE(G.Open(file));
             ASSERT_TRUE(G.EnterNumber(1, 2, 1));
             G.SetElapsedMs(65000);
             G.SetPaused(true);
         },
         "u"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TQuestions answers;
        answers.Answers.assign(10, IBVGameQuestions::aNo);
        TBVGame original;
        original.SetQuestions(&answers);
        c.Play(original);
        const qint64 elapsed = original.ElapsedMs();
        const bool paused = original.Paused();

        TBVGame resumed;
        QString reason;
        ASSERT_TRUE(resumed.RestoreResumeData(original.ResumeData(), reason))
            << reason.toStdString();
        if (paused) {
            original.SetPaused(false);
        }
        EXPECT_EQ(TGameView(resumed), TGameView(original));
        EXPECT_NEAR(static_cast<double>(resumed.ElapsedMs()), static_cast<double>(elapsed), 500);
        EXPECT_FALSE(resumed.Paused());

        for (const char* step = c.After; *step != '\0'; ++step) {
            const bool undo = *step == 'u';
            ASSERT_EQ(undo ? original.Undo() : original.Redo(),
                      undo ? resumed.Undo() : resumed.Redo());
            EXPECT_EQ(TGameView(resumed), TGameView(original)) << "after step " << *step;
        }
        // A bookmark taken before the resume still takes the game back.
        if (!original.BookmarkNames().isEmpty()) {
            ASSERT_TRUE(original.GoToBookmark("first"));
            ASSERT_TRUE(resumed.GoToBookmark("first"));
            EXPECT_EQ(TGameView(resumed), TGameView(original));
        }
    }
}

// The level of a puzzle from the stock is kept, and the game in play is what
// the file brings back when a new run starts.
// The history of marks and numbers comes back with the game: Undo and Redo
// go on in the order made, the player's marks also under automatic marks; a
// file of the first version (no history) still reads.
TEST_F(GameResumeTest, TheMovesHistoryOfMarksAndNumbersComesBack) {
    ASSERT_TRUE(Game.Open(WritePuzzle("h.sud", Mask(3))));
    ASSERT_TRUE(Game.ToggleMark(1, 2, 4));
    ASSERT_TRUE(Game.EnterNumber(1, 3, SolutionAt(1, 3)));
    ASSERT_TRUE(Game.ToggleMark(1, 5, 7));
    ASSERT_TRUE(Game.ToggleMark(1, 5, 8));
    ASSERT_TRUE(Game.Undo());
    Game.SetShowMarks(true);
    const QByteArray data = Game.ResumeData();

    TBVGame resumed;
    QString reason;
    ASSERT_TRUE(resumed.RestoreResumeData(data, reason)) << reason.toStdString();
    EXPECT_FALSE(resumed.ShowMarks());  // the file holds the player's marks
    EXPECT_TRUE(resumed.Sudoku().GetCell(1, 5).Marks.Contains(7));
    EXPECT_FALSE(resumed.Sudoku().GetCell(1, 5).Marks.Contains(8));
    ASSERT_TRUE(resumed.Redo());
    EXPECT_TRUE(resumed.Sudoku().GetCell(1, 5).Marks.Contains(8));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(resumed.Undo());
    }
    EXPECT_EQ(resumed.Sudoku().GetCell(1, 3).Number, 0);
    EXPECT_TRUE(resumed.Sudoku().GetCell(1, 2).Marks.Contains(4));
    ASSERT_TRUE(resumed.Undo());
    EXPECT_TRUE(resumed.Sudoku().GetCell(1, 2).Marks.Empty());
    EXPECT_FALSE(resumed.CanUndo());

    // Version 1: the same game without its history.
    QByteArray old = data;
    old.replace("\"version\":2", "\"version\":1");
    const qsizetype done = old.indexOf("\"done\":");
    const qsizetype end = old.indexOf("],\"elapsedMs\"", done);
    ASSERT_GT(done, 0);
    ASSERT_GT(end, done);
    old.remove(done, end + 2 - done);
    const qsizetype undone = old.indexOf(",\"undone\":");
    ASSERT_GT(undone, 0);
    old.remove(undone, old.indexOf(",\"version\"", undone) - undone);
    TBVGame first;
    ASSERT_TRUE(first.RestoreResumeData(old, reason)) << reason.toStdString() << old.constData();
    EXPECT_TRUE(first.MovesDone().empty());
    EXPECT_TRUE(first.Sudoku().GetCell(1, 5).Marks.Contains(7));
    ASSERT_TRUE(first.Undo());  // the numbers' history by move number
    EXPECT_EQ(first.Sudoku().GetCell(1, 3).Number, 0);
}

TEST_F(GameResumeTest, ANewRunTakesUpTheSavedGameAtItsLevel) {
    {
        TBVGame first(FilledStock());
        first.SetDataFolder(DataFolder());
        first.SetLevel(dlHard);
        ASSERT_TRUE(first.NewPuzzle());
        ASSERT_TRUE(first.EnterNumber(1, 1, 2));
        first.SaveResume();
    }
    TBVGame second;
    second.SetDataFolder(DataFolder());
    ASSERT_TRUE(second.Resume());
    EXPECT_EQ(second.PuzzleLevel(), dlHard);
    EXPECT_EQ(second.Sudoku().GetCell(1, 1).Number, 2);
    EXPECT_TRUE(second.CanUndo());
}

// A file that cannot be taken up again is set aside as it was, the player is
// told once, and the game in play stays as it is.
TEST_F(GameResumeTest, ADamagedResumeFileIsSetAsideAndChangesNothing) {
    TBVGame source;
    ASSERT_TRUE(source.Open(WritePuzzle("src.sud", Mask(3))));
    ASSERT_TRUE(source.EnterNumber(1, 2, 1));
    const QByteArray valid = source.ResumeData();
    auto replaced = [&](const char* From, const char* To) {
        QByteArray data = valid;
        EXPECT_TRUE(data.contains(From)) << From;
        return data.replace(From, To);
    };
    const qsizetype cellsAt = valid.indexOf("\"cells\":[[") + 9;
    const QByteArray withoutFirstCell =
        valid.left(cellsAt) + valid.mid(valid.indexOf("],[", cellsAt) + 2);
    struct TCase {
        const char* Name;
        QByteArray Data;
    };
    const std::vector<TCase> cases = {
        {"empty", QByteArray()},
        {"truncated", valid.left(valid.size() / 2)},
        {"not JSON", QByteArray("\x00\x01garbage", 9)},
        {"another format", replaced("bvSudoku resume", "something else")},
        {"another version", replaced("\"version\":2", "\"version\":3")},
        {"a damaged step of the history", replaced("\"from\":0", "\"from\":-1")},
        {"a number out of range", replaced("\"cells\":[[2,", "\"cells\":[[12,")},
        {"80 cells", withoutFirstCell},
        {"a negative move counter", replaced("\"step\":", "\"step\":-")},
        {"a fraction for the level", replaced("\"level\":-1", "\"level\":0.5")},
        {"a bookmark without cells",
         replaced("\"bookmarks\":[]", "\"bookmarks\":[{\"name\":\"x\",\"cells\":[]}]")},
        {"too large", QByteArray(8 * 1024 * 1024 + 1, ' ')},
        {"givens that break the rules",
         WithCells(valid, [](QJsonArray& Cell) { Cell = QJsonArray{9, 0, 0, 0, 0, 0, 0}; })},
    };
    ASSERT_TRUE(Game.Open(WritePuzzle("inplay.sud", Mask(2))));
    ASSERT_TRUE(Game.EnterNumber(1, 2, 1));
    Game.SetDataFolder(DataFolder());
    const TGameView inPlay(Game);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Notices.clear();
        QFile::remove(ResumePath() + ".bad");
        {
            QFile f(ResumePath());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.Data);
        }
        QString reason;
        EXPECT_FALSE(TBVGame().RestoreResumeData(c.Data, reason));
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_FALSE(Game.Resume());
        EXPECT_EQ(TGameView(Game), inPlay);
        EXPECT_FALSE(QFile::exists(ResumePath()));
        QFile bad(ResumePath() + ".bad");
        ASSERT_TRUE(bad.open(QIODevice::ReadOnly));
        EXPECT_EQ(bad.readAll(), c.Data);
        ASSERT_EQ(Notices.size(), 1);
        EXPECT_TRUE(Notices.front().contains("resume.json.bad")) << Notices.front().toStdString();
    }
}

TEST_F(GameResumeTest, AutoSaveWritesWithinASecondAndOffDeletesTheFile) {
    // A game just made, whose settings change before it looked at the saved
    // game (a start-up message box runs the event loop), leaves the file be.
    QDir().mkpath(DataFolder());
    {
        QFile saved(ResumePath());
        ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
        saved.write("kept");
    }
    Game.SetDataFolder(DataFolder());
    Game.SetAssistance(false, dlHard, false);
    QTest::qWait(1300);
    Game.SaveResume();
    ASSERT_TRUE(QFile::exists(ResumePath()));
    QFile::remove(ResumePath());

    ASSERT_TRUE(Game.Open(WritePuzzle("auto.sud", Mask(3))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(ResumePath()); }, 2000));
    ASSERT_TRUE(Game.EnterNumber(1, 2, 1));
    const auto onDisk = [&] {
        TBVGame check;
        check.SetDataFolder(DataFolder());
        return check.Resume() && check.Sudoku().GetCell(1, 2).Number == 1;
    };
    // The write comes a second after the change; the rest is slack for a
    // loaded machine (and ThreadSanitizer).
    EXPECT_TRUE(QTest::qWaitFor(onDisk, 3000));

    // A solved puzzle is nothing to take up again: the file goes.
    SolveByHand();
    Game.SaveResume();
    EXPECT_FALSE(QFile::exists(ResumePath()));

    ASSERT_TRUE(Game.Open(WritePuzzle("auto2.sud", Mask(3))));
    Game.SaveResume();
    ASSERT_TRUE(QFile::exists(ResumePath()));
    Game.SetAutoSave(false);
    EXPECT_FALSE(QFile::exists(ResumePath()));
    ASSERT_TRUE(Game.EnterNumber(1, 2, 1));
    Game.SaveResume();
    EXPECT_FALSE(QFile::exists(ResumePath()));
}

TEST_F(GameResumeTest, AFailedWriteIsReportedOnceAndPlayGoesOn) {
    // A file where the data folder should be: nothing can be written there.
    QFile blocker(DataFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Game.SetDataFolder(DataFolder());
    ASSERT_TRUE(Game.Open(WritePuzzle("w.sud", Mask(3))));
    for (int col : {2, 3, 5, 6}) {
        Game.SaveResume();
        ASSERT_TRUE(Game.EnterNumber(1, col, SolutionAt(1, col)));
    }
    Game.SaveResume();
    ASSERT_EQ(Notices.size(), 1);
    EXPECT_TRUE(Notices.front().contains("resume.json")) << Notices.front().toStdString();
}

TEST_F(GameResumeTest, PauseStopsTheClockAndTheGrid) {
    ASSERT_TRUE(Game.Open(WritePuzzle("p.sud", Mask(3))));
    Game.SetElapsedMs(10000);
    ASSERT_TRUE(Game.EnterNumber(1, 2, 1));
    QSignalSpy paused(&Game, &TBVGame::PausedChanged);
    Game.SetPaused(true);
    EXPECT_TRUE(Game.Paused());
    EXPECT_FALSE(Game.ClockRunning());
    const qint64 stood = Game.ElapsedMs();
    QThread::msleep(60);
    EXPECT_EQ(Game.ElapsedMs(), stood);

    const TGameView before(Game);
    EXPECT_FALSE(Game.EnterNumber(1, 3, 3));
    EXPECT_FALSE(Game.ToggleMark(1, 3, 3));
    EXPECT_FALSE(Game.Undo());
    EXPECT_FALSE(Game.Hint());
    EXPECT_FALSE(Game.Reveal(1, 3));
    EXPECT_FALSE(Game.Solve());
    EXPECT_FALSE(Game.Restart());
    EXPECT_FALSE(Game.ClearGrid());
    EXPECT_EQ(TGameView(Game), before);
    EXPECT_FALSE(Game.HelpUsed());

    Game.SetPaused(false);
    EXPECT_TRUE(Game.ClockRunning());
    EXPECT_EQ(paused.size(), 2);
    EXPECT_TRUE(Game.EnterNumber(1, 3, 3));

    // A puzzle that was not running (an empty grid) stays stopped after a pause.
    Questions.Answers.push_back(IBVGameQuestions::aNo);
    ASSERT_TRUE(Game.ClearGrid());
    Game.SetPaused(true);
    Game.SetPaused(false);
    EXPECT_FALSE(Game.ClockRunning());
}

// Only a solve without Reveal, Solve, Hint or Check counts as unaided and
// takes part in the times; every puzzle counts once, at its level.
// A records file of the first version was written while the levels differed
// only in their givens: its medium to very hard records become earlier ones,
// kept apart and written back; the singles levels go on as they were.
TEST(Records, EarlierLevelsAreKeptApart) {
    const QByteArray first = R"({"format": "bvSudoku records", "version": 1, "levels": [
        {"started": 3, "solved": 2, "unaided": 1, "bestMs": 60000, "totalMs": 60000},
        {"started": 0, "solved": 0, "unaided": 0, "bestMs": 0, "totalMs": 0},
        {"started": 5, "solved": 4, "unaided": 4, "bestMs": 90000, "totalMs": 400000},
        {"started": 0, "solved": 0, "unaided": 0, "bestMs": 0, "totalMs": 0},
        {"started": 2, "solved": 1, "unaided": 0, "bestMs": 0, "totalMs": 0}]})";
    TBVRecords records;
    QString reason;
    ASSERT_TRUE(records.Parse(first, reason)) << reason.toStdString();
    EXPECT_EQ(records.Level(dlVeryEasy).Started, 3);
    EXPECT_EQ(records.Level(dlMedium), TBVLevelRecord{});
    EXPECT_EQ(records.EarlierLevel(dlMedium).BestMs, 90000);
    EXPECT_EQ(records.EarlierLevel(dlVeryHard).Started, 2);
    EXPECT_EQ(records.EarlierLevel(dlVeryEasy), TBVLevelRecord{});
    EXPECT_TRUE(records.HasEarlier());

    records.CountStart(dlMedium);
    TBVRecords again;
    ASSERT_TRUE(again.Parse(records.ToJson(), reason)) << reason.toStdString();
    EXPECT_EQ(again, records);
    EXPECT_EQ(again.Level(dlMedium).Started, 1);
    EXPECT_EQ(again.EarlierLevel(dlMedium).Started, 5);

    // Damaged earlier records are refused like any others.
    QByteArray damaged = records.ToJson();
    damaged.replace("\"earlierLevels\": [", "\"earlierLevels\": [1, ");
    EXPECT_FALSE(TBVRecords().Parse(damaged, reason));

    again.Reset();
    EXPECT_FALSE(again.HasEarlier());
    EXPECT_EQ(again, TBVRecords{});
}

TEST_F(GameResumeTest, RecordsCountOnlyUnaidedSolvesForTimes) {
    struct TCase {
        const char* Name;
        TCvDifficulty Level;
        qint64 Ms;
        std::function<void(TBVGame&)> Help;
        bool Unaided;
    };
    const std::vector<TCase> cases = {
        {"unaided", dlMedium, 90000, [](TBVGame&) {}, true},
        {"hint", dlEasy, 1000, [](TBVGame& G) { ASSERT_TRUE(G.Hint()); }, false},
        {"reveal", dlEasy, 1000, [](TBVGame& G) { ASSERT_TRUE(G.Reveal(1, 1)); }, false},
        {"check", dlEasy, 1000, [](TBVGame& G) { G.CheckSolution(); }, false},
        {"solve", dlEasy, 1000, [](TBVGame& G) { ASSERT_TRUE(G.Solve()); }, false},
        {"explain", dlVeryEasy, 1000, [](TBVGame& G) { ASSERT_TRUE(G.Explain()); }, false},
        {"unaided and faster", dlMedium, 30000, [](TBVGame&) {}, true},
    };
    TBVGame game(FilledStock());
    game.SetDataFolder(DataFolder());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        game.SetLevel(c.Level);
        ASSERT_TRUE(game.NewPuzzle());
        ASSERT_EQ(game.PuzzleLevel(), c.Level);
        game.SetElapsedMs(c.Ms);
        c.Help(game);
        SolveFromCells(game);
        ASSERT_TRUE(game.Solved());
        EXPECT_EQ(game.LastSolve().Unaided, c.Unaided);
        EXPECT_EQ(game.LastSolve().NewBest, c.Unaided);
    }
    const TBVLevelRecord& easy = game.Records().Level(dlEasy);
    // Solve Puzzle's solve is the program's and is not counted.
    EXPECT_EQ(easy.Started, 4);
    EXPECT_EQ(easy.Solved, 3);
    EXPECT_EQ(game.Records().Level(dlVeryEasy).Unaided, 0);
    EXPECT_EQ(easy.Unaided, 0);
    EXPECT_EQ(easy.BestMs, 0);
    const TBVLevelRecord& medium = game.Records().Level(dlMedium);
    EXPECT_EQ(medium.Started, 2);
    EXPECT_EQ(medium.Solved, 2);
    EXPECT_EQ(medium.Unaided, 2);
    EXPECT_NEAR(static_cast<double>(medium.BestMs), 30000, 2000);
    EXPECT_NEAR(static_cast<double>(medium.AverageMs()), 60000, 2000);
    EXPECT_EQ(game.Records().Level(dlHard), TBVLevelRecord{});

    // Filled again after an undo: still one solve.
    ASSERT_TRUE(game.Undo());
    ASSERT_TRUE(game.Redo());
    EXPECT_EQ(game.Records().Level(dlMedium).Solved, 2);
    // A puzzle from a file has no level and leaves the records alone.
    const TBVRecords before = game.Records();
    ASSERT_TRUE(game.Open(WritePuzzle("nolevel.sud", Mask(3))));
    SolveFromCells(game);
    EXPECT_EQ(game.Records(), before);

    // The records are on disk; a damaged file is set aside and they start anew.
    TBVGame later;
    later.SetDataFolder(DataFolder());
    later.LoadRecords();
    EXPECT_EQ(later.Records(), game.Records());

    QFile file(DataFolder() + "/records.json");
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray good = file.readAll();
    file.resize(good.size() / 2);
    file.close();
    TBVGame damaged;
    QStringList notices;
    QObject::connect(&damaged, &TBVGame::Noticed, [&](const QString& M) { notices << M; });
    damaged.SetDataFolder(DataFolder());
    damaged.LoadRecords();
    EXPECT_EQ(damaged.Records(), TBVRecords{});
    EXPECT_EQ(notices.size(), 1);
    EXPECT_TRUE(QFile::exists(DataFolder() + "/records.json.bad"));
    EXPECT_FALSE(QFile::exists(DataFolder() + "/records.json"));
}

namespace {

// The bytes of the file at Path; empty when it cannot be read.
QByteArray Contents(const QString& Path) {
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteBytes(const QString& Path, const QByteArray& Bytes) {
    QFile file(Path);
    return file.open(QIODevice::WriteOnly) && file.write(Bytes) == Bytes.size();
}

// The names in Folder, hidden ones too (a temporary file left behind).
QStringList Entries(const QString& Folder) {
    return QDir(Folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Runs Action with writes capped at Bytes per file (as on a nearly full
// disk): past the cap a write fails with EFBIG instead of raising SIGXFSZ.
void WithFileSizeLimit(rlim_t Bytes, const std::function<void()>& Action) {
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = Bytes;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    Action();
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
}

}  // namespace

// A write that fails half-way (a full disk, the file-size limit) keeps the
// old resume file and the old records byte for byte, leaves no temporary file
// behind, and is reported once.
TEST_F(GameResumeTest, AFailedWriteKeepsTheOldFilesWhole) {
    Game.SetDataFolder(DataFolder());
    ASSERT_TRUE(Game.Open(WritePuzzle("full.sud", Mask(3))));
    Game.SaveResume();
    Game.ResetRecords();
    const QString records = DataFolder() + "/records.json";
    const QByteArray oldResume = Contents(ResumePath());
    const QByteArray oldRecords = Contents(records);
    ASSERT_GT(oldResume.size(), 512);
    ASSERT_GT(oldRecords.size(), 64);
    WithFileSizeLimit(64, [&] {
        for (int col : {2, 3}) {
            ASSERT_TRUE(Game.EnterNumber(1, col, SolutionAt(1, col)));
            Game.SaveResume();
            Game.ResetRecords();
        }
    });
    EXPECT_EQ(Contents(ResumePath()), oldResume);
    EXPECT_EQ(Contents(records), oldRecords);
    EXPECT_EQ(Entries(DataFolder()),
              QStringList({"records.json", "resume.json", "resume.json.lock"}));
    ASSERT_EQ(Notices.size(), 2) << Notices.join('\n').toStdString();
    EXPECT_TRUE(Notices.at(0).contains("File too large")) << Notices.at(0).toStdString();
    // Room again: the next write goes through.
    Game.SaveResume();
    TBVGame later;
    later.SetDataFolder(DataFolder());
    ASSERT_TRUE(later.Resume());
    EXPECT_EQ(later.Sudoku().GetCell(1, 3).Number, SolutionAt(1, 3));
}

// Whatever stands at the data files' names is taken for what it is: a link
// is neither read nor written through, and a named pipe neither blocks the
// start nor becomes a file.
TEST_F(GameResumeTest, LinksAndPipesAtTheDataFilesAreNotFollowed) {
    QDir().mkpath(DataFolder());
    const QString notes = Temp.filePath("notes.txt");
    ASSERT_TRUE(WriteBytes(notes, "the player's notes"));
    ASSERT_TRUE(Game.Open(WritePuzzle("links.sud", Mask(3))));
    for (const char* name : {"resume.json", "records.json"}) {
        SCOPED_TRACE(name);
        const QString path = DataFolder() + "/" + name;
        const auto load = [&](TBVGame& Into) {
            return std::string(name) == "resume.json" ? Into.Resume() : (Into.LoadRecords(), false);
        };

        // A link to another file: written over as a file of its own.
        QFile::remove(path);
        ASSERT_TRUE(QFile::link(notes, path));
        Game.SetDataFolder(DataFolder());
        Game.SaveResume();
        Game.ResetRecords();
        EXPECT_EQ(Contents(notes), "the player's notes");
        EXPECT_FALSE(QFileInfo(path).isSymLink());
        QFile::remove(path);

        // ... and not read through either: set aside as the link it is.
        ASSERT_TRUE(QFile::link(notes, path));
        {
            TBVGame reader;
            QStringList told;
            QObject::connect(&reader, &TBVGame::Noticed, [&](const QString& M) { told << M; });
            reader.SetDataFolder(DataFolder());
            EXPECT_FALSE(load(reader));
            ASSERT_EQ(told.size(), 1);
            EXPECT_TRUE(told.front().contains("symbolic link")) << told.front().toStdString();
        }
        EXPECT_TRUE(QFileInfo(path + ".bad").isSymLink());
        EXPECT_EQ(Contents(notes), "the player's notes");
        QFile::remove(path + ".bad");

        // A named pipe: refused at once when read, left alone when written.
        const std::filesystem::path fifo = path.toStdString();
        ASSERT_TRUE(BVMakeFifo(fifo));
        Notices.clear();
        Game.SaveResume();
        Game.ResetRecords();
        EXPECT_TRUE(std::filesystem::is_fifo(fifo));
        EXPECT_EQ(Notices.size(), 1) << Notices.join('\n').toStdString();
        TBVGame reader;
        reader.SetDataFolder(DataFolder());
        EXPECT_TRUE(BVFinishesWithoutWaitingOn(fifo, [&] { EXPECT_FALSE(load(reader)); }));
        QFile::remove(path);
        QFile::remove(path + ".bad");
        Game.SetDataFolder(QString());
    }
}

// A file that can be neither read nor moved out of the way (a read-only
// folder; here a folder in its place, which even root cannot rename over a
// full one) stays, and the player hears of it once, not at every start.
TEST_F(GameResumeTest, AnUnreadableFileThatStaysIsReportedOnce) {
    for (const char* name : {"resume.json", "records.json"}) {
        SCOPED_TRACE(name);
        const QString path = DataFolder() + "/" + name;
        ASSERT_TRUE(QDir().mkpath(path));
        ASSERT_TRUE(QDir().mkpath(path + ".bad/full"));
        for (int start = 0; start < 2; ++start) {
            TBVGame game;
            QStringList told;
            QObject::connect(&game, &TBVGame::Noticed, [&](const QString& M) { told << M; });
            game.SetDataFolder(DataFolder());
            if (std::string(name) == "resume.json") {
                EXPECT_FALSE(game.Resume());
            } else {
                game.LoadRecords();
            }
            if (start == 0) {
                ASSERT_EQ(told.size(), 1);
                EXPECT_TRUE(told.front().contains("stay")) << told.front().toStdString();
                EXPECT_FALSE(told.front().contains("removed")) << told.front().toStdString();
            } else {
                EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
            }
        }
        EXPECT_TRUE(QFileInfo(path).isDir());
    }
}

// Counts are checked against the grid: a redo count far beyond the moves the
// cells hold is cut to them, and undoing and redoing after it stays in range.
TEST_F(GameResumeTest, ARedoCountIsCheckedAgainstTheCells) {
    TBVGame source;
    ASSERT_TRUE(source.Open(WritePuzzle("redo.sud", Mask(3))));
    ASSERT_TRUE(source.EnterNumber(1, 2, SolutionAt(1, 2)));
    ASSERT_TRUE(source.EnterNumber(1, 3, SolutionAt(1, 3)));
    ASSERT_TRUE(source.Undo());
    // The moves made in play are kept in the game's own history; the redo
    // count is for a puzzle file's moves undone before it, none here.
    const QByteArray data = source.ResumeData();
    ASSERT_TRUE(data.contains("\"redo\":0"));
    QByteArray hostile = data;
    hostile.replace("\"redo\":0", "\"redo\":2147483647");
    QString reason;
    ASSERT_TRUE(Game.RestoreResumeData(hostile, reason)) << reason.toStdString();
    EXPECT_TRUE(Game.CanRedo());
    EXPECT_TRUE(Game.Redo());
    EXPECT_EQ(Game.Sudoku().GetCell(1, 3).Number, SolutionAt(1, 3));
    EXPECT_TRUE(Game.Undo());
    EXPECT_TRUE(Game.Undo());
    EXPECT_EQ(Game.Sudoku().GetCell(1, 2).Number, 0);
    EXPECT_TRUE(Game.Redo());
    EXPECT_TRUE(Game.Redo());
    EXPECT_FALSE(Game.CanRedo());
    EXPECT_EQ(Game.Sudoku().GetCell(1, 3).Number, SolutionAt(1, 3));
}
