// The logical solver, the hint and the reveal.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "CvExceptions.h"
#include "CvSudoku.h"
#include "CvSudokuSolve.h"
#include "PuzzleText.h"

namespace {

using Event = std::tuple<int, int, int>;

// Records the events of a model; Stop asks to stop at that event (1-based).
struct Recorder {
    explicit Recorder(TCvSudokuBase& s, int Stop = 0) {
        s.SetOnNumberDiscovered([this, Stop](int r, int c, int n, bool& bContinue) {
            Events.emplace_back(r, c, n);
            if (static_cast<int>(Events.size()) == Stop) {
                bContinue = false;
            }
        });
    }
    std::vector<Event> Events;
};

// Singles are not enough at the lowest level; the highest technique level
// solves it.
constexpr const char* NeedsTechniques =
    "1...48....5....9....6...3.....57.2..8.3.........9............4167..........2.....";

TEST(Logic, FullGridPlacesNothingButRefreshesMarks) {
    TCvSudoku s;
    LoadPuzzle(s, SampleGrid);
    s.SetShowMarks(true);
    s.GetCell(3, 3).Marks.Add(4);
    Recorder rec(s);
    s.SolveLogic();
    EXPECT_TRUE(rec.Events.empty());
    EXPECT_EQ(s.Step(), 0);
    EXPECT_TRUE(s.GetCell(3, 3).Marks.Empty());
}

TEST(Logic, NakedSinglesAreMovesWithEvents) {
    std::string grid(SampleGrid);
    grid[0] = grid[40] = grid[80] = '.';
    TCvSudoku s;
    LoadPuzzle(s, grid);
    s.SetStep(5);
    Recorder rec(s);
    s.SolveLogic();
    EXPECT_EQ(PuzzleText(s), SampleGrid);
    EXPECT_EQ(rec.Events, (std::vector<Event>{{1, 1, 2}, {5, 5, 9}, {9, 9, 8}}));
    EXPECT_EQ(s.Step(), 8);
    EXPECT_EQ(s.GetCell(5, 5).MoveNo, 7);
    EXPECT_EQ(s.GetCell(5, 5).Origin, TCvOrigin::Program);
}

TEST(Logic, StopsWhenTheHandlerSaysSo) {
    std::string grid(SampleGrid);
    grid[0] = grid[40] = grid[80] = '.';
    TCvSudoku s;
    LoadPuzzle(s, grid);
    s.SetShowMarks(true);  // marks of the three empty cells
    Recorder rec(s, 1);
    s.SolveLogic();
    EXPECT_EQ(rec.Events.size(), 1u);
    EXPECT_EQ(s.EmptyCount(), 2);
    EXPECT_EQ(s.Step(), 1);
    EXPECT_FALSE(s.GetCell(1, 1).Marks.Empty());  // no final refresh
}

// A handler may change the model while the solver runs; the next
// computation of possibles sees the change.
TEST(Logic, WhatAHandlerChangesIsSeenByTheNextStep) {
    std::string grid(SampleGrid);
    grid[0] = grid[40] = grid[80] = '.';
    TCvSudoku s;
    LoadPuzzle(s, grid);
    std::vector<Event> events;
    s.SetOnNumberDiscovered([&](int r, int c, int n, bool&) {
        events.emplace_back(r, c, n);
        if (events.size() == 1) {
            s.GetCell(r, c).Number = 0;  // taken out again
        }
    });
    s.SolveLogic();
    EXPECT_EQ(PuzzleText(s), SampleGrid);
    // The naked singles of the first computation go in; row 1 then finds
    // its 2 a place again.
    EXPECT_EQ(events, (std::vector<Event>{{1, 1, 2}, {5, 5, 9}, {9, 9, 8}, {1, 1, 2}}));
    EXPECT_EQ(s.Step(), 4);

    // A higher level set from the handler takes effect at once: singles
    // alone leave 56 cells of this puzzle open.
    TCvSudoku raised;
    LoadPuzzle(raised,
               ".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...");
    raised.SetOnNumberDiscovered(
        [&raised](int, int, int, bool&) { raised.SetAssistanceLevel(dlHard); });
    raised.SolveLogic();
    EXPECT_EQ(raised.EmptyCount(), 0);
    EXPECT_FALSE(BreaksRule(raised));
}

TEST(Logic, LevelDecidesHowFarItGets) {
    TCvSudoku low;
    LoadPuzzle(low, NeedsTechniques);
    low.SolveLogic();  // stuck: no exception, cells left
    EXPECT_EQ(low.EmptyCount(), 62);

    TCvSudoku high;
    LoadPuzzle(high, NeedsTechniques);
    high.SetAssistanceLevel(dlHard);
    high.SolveLogic();
    EXPECT_EQ(high.EmptyCount(), 0);
    EXPECT_FALSE(BreaksRule(high));
}

TEST(Logic, RegionSinglesRaiseNoEvent) {
    // 1 can only go to (1,1) inside the top-left region, but it has other
    // places in row 1 and in column 1.
    TCvSudoku s;
    LoadPuzzle(s,
               ".2......."
               ".34.1...."
               "567......"
               "........."
               "........."
               "........."
               "..1......"
               "........."
               ".........");
    Recorder rec(s);
    s.SolveLogic();
    EXPECT_EQ(s.GetCell(1, 1).Number, 1);
    for (const Event& e : rec.Events) {
        EXPECT_FALSE(std::get<0>(e) == 1 && std::get<1>(e) == 1);
    }
}

TEST(Logic, SinglesOfOnePassCanClashInARegion) {
    TCvSudoku s;
    LoadPuzzle(s, TwoFivesInARegion);
    s.SetEnableAssistance(true);
    try {
        s.SolveLogic();
        FAIL();
    } catch (const ECvNumberInRegion& e) {
        EXPECT_STREQ(e.what(), "Band already contains Number.5.");
        EXPECT_EQ(e.Row, 2);
        EXPECT_EQ(e.Col, 2);
    }
    EXPECT_EQ(s.GetCell(1, 1).Number, 5);  // placed before the clash, kept

    TCvSudoku t;  // without assistance both go in
    LoadPuzzle(t, TwoFivesInARegion);
    t.SolveLogic();
    EXPECT_EQ(t.GetCell(1, 1).Number, 5);
    EXPECT_EQ(t.GetCell(2, 2).Number, 5);
}

TEST(Logic, HintPointsAtTheFirstSingleAndRestoresTheLevel) {
    std::string grid(SampleGrid);
    grid[10] = grid[11] = grid[40] = '.';  // (2,2), (2,3), (5,5)
    grid[12] = '.';                        // (2,4): row 2 now has three gaps
    TCvSudoku s;
    LoadPuzzle(s, grid);
    s.GetCell(9, 9).Hinted = true;
    s.SetAssistanceLevel(dlVeryHard);
    s.Hint();
    EXPECT_EQ(s.AssistanceLevel(), dlVeryHard);
    EXPECT_TRUE(s.GetCell(2, 2).Hinted);  // first cell with a single possible
    EXPECT_FALSE(s.GetCell(9, 9).Hinted);
    EXPECT_FALSE(s.GetCell(5, 5).Hinted);
    EXPECT_EQ(s.Step(), 0);

    TCvSudoku empty;
    empty.GetCell(4, 4).Hinted = true;
    empty.Hint();
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            EXPECT_FALSE(empty.GetCell(r, c).Hinted);
        }
    }
}

TEST(Logic, RevealWritesTheSolutionWithoutAMove) {
    TCvSudoku s;
    s.Reveal(1, 1);  // no solution stored
    EXPECT_EQ(s.GetCell(1, 1).Number, 0);
    EXPECT_EQ(s.GetCell(1, 1).Origin, TCvOrigin::Given);

    TCvCellData& given = s.GetCell(2, 2);
    given.Number = 6;
    given.Solution = 6;
    s.Reveal(2, 2);
    EXPECT_EQ(given.Origin, TCvOrigin::Program);
    s.GetCell(3, 3).Solution = 4;
    s.Reveal(3, 3);
    EXPECT_EQ(s.GetCell(3, 3).Number, 4);
    EXPECT_EQ(s.Step(), 0);
    EXPECT_FALSE(s.Edited());
    EXPECT_EQ(s.EmptyCount(), 79);
}

}  // namespace
