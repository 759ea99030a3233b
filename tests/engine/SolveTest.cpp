// The backtracking solver and its snapshot stack.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "CvExceptions.h"
#include "CvSudoku.h"
#include "CvSudokuSolve.h"
#include "PuzzleText.h"

namespace {

using Event = std::tuple<int, int, int>;

void Record(TCvSudokuBase& s, std::vector<Event>& events) {
    s.SetOnNumberDiscovered(
        [&events](int r, int c, int n, bool&) { events.emplace_back(r, c, n); });
}

// A full grid that keeps the rules and holds every given of the puzzle.
void ExpectSolves(const TCvSudokuBase& s, const std::string& puzzle) {
    EXPECT_EQ(s.EmptyCount(), 0);
    EXPECT_FALSE(BreaksRule(s));
    const std::string text = PuzzleText(s);
    for (std::size_t i = 0; i < 81; ++i) {
        if (puzzle[i] != '.') {
            EXPECT_EQ(text[i], puzzle[i]) << i;
        }
    }
}

const std::string Hard =
    "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........";
const std::string HardSolution =
    "468931527751624839392578461134756298289413675675289314846192753513867942927345186";
// Hard with one more given, wrong but not visibly so: the first logical pass
// places one number and gets stuck; every guess fails.
const std::string Unsolvable =
    "4.1.3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........";

// Their numbers keep the rules, but singles fill them up into grids that do
// not (found by search from Latin squares that are no Sudoku grids).
const std::string BrokenByLogic =
    "4629315.77516.4.3939857.46113475629882941367567528931424619.753513.6794.9873451.6";
const std::string BrokenAfterAGuess =
    "5..46.....4..953179.278.6457..3594.22538.419.6.412.538.29..8.5417594.2.3.6853...1";

std::string Without(std::string grid, std::initializer_list<int> cells) {
    for (int i : cells) {
        grid[static_cast<std::size_t>(i)] = '.';
    }
    return grid;
}

void ExpectNoSolution(TCvSudokuBase& s) {
    try {
        s.Solve();
        FAIL() << "solved";
    } catch (const ECvSudokuException& e) {
        FAIL() << "a contradiction escaped: " << e.what();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "No solution");
    }
}

TEST(Solve, SolvesAndEveryNumberIsAProgramMove) {
    TCvSudoku s;
    LoadPuzzle(s, Hard);
    std::vector<Event> events;
    Record(s, events);
    s.Solve();
    EXPECT_EQ(PuzzleText(s), HardSolution);

    // One move per added number, stamped 1..n in some order.
    const int added = static_cast<int>(std::count(Hard.begin(), Hard.end(), '.'));
    EXPECT_EQ(s.Step(), added);
    std::vector<int> moves;
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            const TCvCellData& cell = s.GetCell(r, c);
            if (Hard[static_cast<std::size_t>((r - 1) * 9 + c - 1)] == '.') {
                EXPECT_EQ(cell.Origin, TCvOrigin::Program);
                moves.push_back(cell.MoveNo);
            } else {
                EXPECT_EQ(cell.MoveNo, 0);
            }
        }
    }
    std::sort(moves.begin(), moves.end());
    for (int k = 0; k < added; ++k) {
        EXPECT_EQ(moves[static_cast<std::size_t>(k)], k + 1);
    }
    // Events come from the puzzle itself only, for numbers that stay.
    EXPECT_FALSE(events.empty());
    EXPECT_LT(static_cast<int>(events.size()), added);
    for (const auto& [r, c, n] : events) {
        EXPECT_EQ(s.GetCell(r, c).Number, n);
    }
}

TEST(Solve, EmptyFullAndLogicalGrids) {
    TCvSudoku empty;
    empty.Solve();
    EXPECT_EQ(empty.EmptyCount(), 81);
    EXPECT_EQ(empty.Step(), 0);

    TCvSudoku full;
    LoadPuzzle(full, SampleGrid);
    full.Solve();
    EXPECT_EQ(full.Step(), 0);

    TCvSudoku easy;  // singles are enough
    const std::string grid = Without(std::string(SampleGrid), {0, 13, 40, 67, 80});
    LoadPuzzle(easy, grid);
    std::vector<Event> events;
    Record(easy, events);
    easy.SetShowMarks(true);
    easy.Solve();
    EXPECT_EQ(PuzzleText(easy), SampleGrid);
    EXPECT_EQ(events.size(), 5u);
    EXPECT_EQ(easy.Step(), 5);
}

TEST(Solve, TwoSolutionsTheFirstGuessTakesTheLargerNumber) {
    // Emptying the rectangle 4 8 / 8 4 at rows 2-3, columns 6-7 leaves two
    // solutions; (2,6) is guessed first and gets 8.
    TCvSudoku s;
    LoadPuzzle(s, Without(HardSolution, {14, 15, 23, 24}));
    s.Solve();
    std::string expected = HardSolution;
    expected[14] = '8';
    expected[15] = '4';
    expected[23] = '4';
    expected[24] = '8';
    EXPECT_EQ(PuzzleText(s), expected);
    EXPECT_EQ(s.Step(), 4);
}

TEST(Solve, PuzzleWithoutSolution) {
    TCvSudoku s;
    LoadPuzzle(s, Unsolvable);
    ExpectNoSolution(s);
    // What the first logical pass placed on the puzzle stays.
    EXPECT_EQ(s.Step(), 1);
    EXPECT_EQ(s.EmptyCount(),
              static_cast<int>(std::count(Unsolvable.begin(), Unsolvable.end(), '.')) - 1);
}

TEST(Solve, ContradictionSeenByTheFirstPassPassesAsItIs) {
    // Row 1 ends up with two cells that can only take 5.
    const char* rows[9] = {".........", ".1...2...", ".2...3...", ".3...4...", ".4...6...",
                           ".6...7...", ".7...8...", ".8...9...", ".9...1..."};
    std::string grid;
    for (const char* row : rows) {
        grid += row;
    }
    TCvSudoku s;
    LoadPuzzle(s, grid);
    try {
        s.Solve();
        FAIL();
    } catch (const ECvDuplicatedPossibles& e) {
        EXPECT_STREQ(e.what(), "Duplicated possibles. Row = 6 Col = 1");
    }
}

TEST(Solve, GivensThatBreakARuleHaveNoSolution) {
    struct Case {
        const char* What;
        std::string Grid;
    };
    std::string region = Hard;
    region[10] = '4';  // (2,2) repeats the 4 of (1,1) in their region
    std::string row = Hard;
    row[8] = '4';  // (1,9)
    std::string col = Hard;
    col[72] = '4';  // (9,1)
    std::string full(SampleGrid);
    std::swap(full[0], full[1]);  // rows still fine, columns 1 and 2 not
    for (const Case& k :
         {Case{"region", region}, Case{"row", row}, Case{"column", col}, Case{"full grid", full}}) {
        SCOPED_TRACE(k.What);
        TCvSudoku s;
        LoadPuzzle(s, k.Grid);
        std::vector<Event> events;
        Record(s, events);
        ExpectNoSolution(s);
        EXPECT_EQ(PuzzleText(s), k.Grid);
        EXPECT_EQ(s.Step(), 0);
        EXPECT_TRUE(events.empty());
    }

    // A number outside 1..9 (only a caller writing cells directly can leave
    // one) keeps no rule either.
    TCvSudoku s;
    LoadPuzzle(s, Hard);
    s.GetCell(1, 2).Number = 12;
    ExpectNoSolution(s);
    EXPECT_EQ(s.Step(), 0);
}

// Grids whose singles fill them up with a number twice in a region: the
// naked-single step places singles of one computation together, and the
// duplicate check sees rows and columns only.
TEST(Solve, AGridThatBreaksARuleIsNeverASolution) {
    // On the puzzle itself: its first logical pass fills every cell.
    TCvSudoku logic;
    LoadPuzzle(logic, BrokenByLogic);
    logic.SolveLogic();
    ASSERT_EQ(logic.EmptyCount(), 0);
    ASSERT_TRUE(BreaksRule(logic));
    TCvSudoku s;
    LoadPuzzle(s, BrokenByLogic);
    ExpectNoSolution(s);

    // In a snapshot: the logic alone stops short, and the first guess fills a
    // snapshot that breaks a rule; it counts as a wrong guess, and so do all
    // the others.
    TCvSudoku stuck;
    LoadPuzzle(stuck, BrokenAfterAGuess);
    stuck.SolveLogic();
    ASSERT_GT(stuck.EmptyCount(), 0);
    TCvSudoku t;
    LoadPuzzle(t, BrokenAfterAGuess);
    ExpectNoSolution(t);

    // Two singles of 5 in one region, placed by the first pass.
    TCvSudoku u;
    LoadPuzzle(u, TwoFivesInARegion);
    ExpectNoSolution(u);
}

// The literal, exception-driven logic in the snapshots and the fast path
// must take the same course: same numbers, same moves, same events.
TEST(Solve, FastSnapshotsMatchTheLiteralAlgorithm) {
    const std::vector<std::string> puzzles = {
        Hard,
        Unsolvable,
        BrokenByLogic,
        BrokenAfterAGuess,
        Without(HardSolution, {14, 15, 23, 24}),
        // Hard with givens taken away: many solutions.
        Without(Hard, {0, 4}),
        Without(Hard, {12, 26, 31}),
        "7.8...3.....2.1...5.........4.....263...8.......1...9..9.6....4....7.5...........",
        "3.7.4...........918........4.....7.....16.......25..........38..9....5...2.6.....",
        "5..7..6....38...........2..62.4............917............35.8.4.....1......9....",
        "........8..3...4...9..2..6.....79.......612...6.5.2.7...8...5...1.....2.4.5.....3",
        "..2...7...1.....6.5......18....37.......49.....41.23....3.2.9...8.....5.6.......2",
    };
    for (const std::string& p : puzzles) {
        SCOPED_TRACE(p);
        std::string outcome[2];
        std::vector<Event> events[2];
        std::vector<int> moves[2];
        int step[2] = {};
        for (int k = 0; k < 2; ++k) {
            TCvSudoku s;
            LoadPuzzle(s, p);
            Record(s, events[k]);
            try {
                SolveBacktracking(s, k == 0 ? TCvSnapshotLogic::Fast : TCvSnapshotLogic::Literal);
                outcome[k] = PuzzleText(s);
            } catch (const std::exception& e) {
                outcome[k] = e.what();
            }
            step[k] = s.Step();
            for (int r = 1; r <= 9; ++r) {
                for (int c = 1; c <= 9; ++c) {
                    moves[k].push_back(s.GetCell(r, c).MoveNo);
                }
            }
        }
        EXPECT_EQ(outcome[0], outcome[1]);
        EXPECT_EQ(events[0], events[1]);
        EXPECT_EQ(moves[0], moves[1]);
        EXPECT_EQ(step[0], step[1]);
        if (outcome[0].size() == 81) {
            TCvSudoku solved;
            LoadPuzzle(solved, outcome[0]);
            ExpectSolves(solved, p);
        }
    }
}

TEST(Solve, SnapshotStack) {
    TCvSudoku s;
    LoadPuzzle(s, Without(HardSolution, {14, 15, 23, 24}));
    TCvSolveItems items(s);
    ASSERT_EQ(items.Count(), 2);
    EXPECT_EQ(PuzzleText(items.Items(0)), PuzzleText(s));
    EXPECT_EQ(PuzzleText(items.Items(1)), PuzzleText(s));
    try {
        items.Pop();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "No solution");
    }
    for (int index : {-1, 2}) {
        try {
            items.DeleteItem(index);
            FAIL();
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Solve Items: Index is out of range.");
        }
    }

    // Level 1 guesses (2,6) from its two possibles, largest first.
    TCvSolveItem& level1 = items.Last();
    level1.ChooseGuessCell();
    EXPECT_EQ(level1.GuessRow, 2);
    EXPECT_EQ(level1.GuessCol, 6);
    EXPECT_EQ(level1.GuessIndex, 1);
    EXPECT_EQ(level1.NextGuess(), 8);
    level1.SetNumber(2, 6, 8, TCvOrigin::Program);

    TCvSolveItem& level2 = items.Push();
    EXPECT_EQ(level2.GetCell(2, 6).Number, 8);
    level2.ChooseGuessCell();
    EXPECT_EQ(level2.GuessRow, 2);
    EXPECT_EQ(level2.GuessCol, 7);
    level2.SetNumber(2, 7, level2.NextGuess(), TCvOrigin::Program);

    // ResetLast: back to the parent's grid, the guess position kept.
    TCvSolveItem& again = items.ResetLast();
    EXPECT_EQ(&again, &level2);
    EXPECT_EQ(again.GetCell(2, 7).Number, 0);
    EXPECT_EQ(again.GetCell(2, 6).Number, 8);
    EXPECT_EQ(again.GuessIndex, -1);

    // Pop: level 1 gets the base grid back and keeps its position.
    TCvSolveItem& back = items.Pop();
    EXPECT_EQ(&back, &level1);
    EXPECT_EQ(items.Count(), 2);
    EXPECT_EQ(back.GetCell(2, 6).Number, 0);
    EXPECT_EQ(back.GuessIndex, 0);
    EXPECT_EQ(back.NextGuess(), 4);
    EXPECT_EQ(back.GuessIndex, -1);
}

}  // namespace
