// Placing numbers, rule checks, automatic filling and pencil marks.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "CvExceptions.h"
#include "CvSolutionCount.h"
#include "CvSudoku.h"

namespace {

struct ArgumentCase {
    int Row;
    int Col;
    int Number;
    const char* Message;
};

class RulesArguments : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(RulesArguments, AreRejectedBeforeAnythingChanges) {
    const ArgumentCase& a = GetParam();
    using Call = std::function<void(TCvSudoku&)>;
    const Call calls[] = {
        [&](TCvSudoku& s) { s.SetNumber(a.Row, a.Col, a.Number, TCvOrigin::Player); },
        [&](TCvSudoku& s) { s.ToggleMark(a.Row, a.Col, a.Number); },
        [&](TCvSudoku& s) { s.RemoveMark(a.Row, a.Col, a.Number); },
    };
    for (const Call& call : calls) {
        TCvSudoku s;
        try {
            call(s);
            ADD_FAILURE() << "no exception for " << a.Message;
        } catch (const ECvSudokuException&) {
            ADD_FAILURE() << "an argument error must not look like a contradiction";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), a.Message);
        }
        EXPECT_EQ(s.Step(), 0);
        EXPECT_FALSE(s.Edited());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RulesArguments,
                         ::testing::Values(ArgumentCase{0, 1, 1, "Wrong Row"},
                                           ArgumentCase{10, 1, 1, "Wrong Row"},
                                           ArgumentCase{1, 0, 1, "Wrong Column"},
                                           ArgumentCase{1, 10, 1, "Wrong Column"},
                                           ArgumentCase{1, 1, 10, "Wrong Number"},
                                           ArgumentCase{1, 1, -1, "Wrong Number"}));

// Grid for the rule cases: a 5 at (2,4), another at (3,1).
TCvSudoku& RuleGrid(TCvSudoku& s) {
    s.GetCell(2, 4).Number = 5;
    s.GetCell(3, 1).Number = 5;
    s.SetEnableAssistance(true);
    return s;
}

TEST(Rules, ColumnIsCheckedFirstThenRowThenRegion) {
    {
        // Model column 4 (the screen's row 4) and model row 3 (the screen's
        // column 3) both hold a 5: the model column's test comes first. The
        // messages name the lines as seen on screen.
        TCvSudoku s;
        RuleGrid(s);
        try {
            s.SetNumber(3, 4, 5, TCvOrigin::Player);
            FAIL();
        } catch (const ECvNumberInCol& e) {
            EXPECT_EQ(e.Col, 4);
            EXPECT_STREQ(e.what(), "Row 4 already contains this number.");
        }
        EXPECT_EQ(s.GetCell(3, 4).Number, 0);
        EXPECT_EQ(s.Step(), 0);
        EXPECT_FALSE(s.Edited());
    }
    {
        // The row test includes the region's part of the row.
        TCvSudoku s;
        RuleGrid(s);
        try {
            s.SetNumber(3, 3, 5, TCvOrigin::Player);
            FAIL();
        } catch (const ECvNumberInRow& e) {
            EXPECT_EQ(e.Row, 3);
            EXPECT_STREQ(e.what(), "Column 3 already contains this number.");
        }
    }
    {
        // Another row and column of the same region.
        TCvSudoku s;
        RuleGrid(s);
        try {
            s.SetNumber(1, 2, 5, TCvOrigin::Player);
            FAIL();
        } catch (const ECvNumberInRegion& e) {
            EXPECT_EQ(e.Row, 1);
            EXPECT_EQ(e.Col, 2);
            EXPECT_STREQ(e.what(), "Band already contains Number.5.");
        }
    }
    {
        // Entering the number a cell already holds fails on its column.
        TCvSudoku s;
        RuleGrid(s);
        EXPECT_THROW(s.SetNumber(2, 4, 5, TCvOrigin::Player), ECvNumberInCol);
    }
}

TEST(Rules, WithoutAssistanceAnythingGoes) {
    TCvSudoku s;
    RuleGrid(s);
    s.SetEnableAssistance(false);
    s.SetNumber(3, 4, 5, TCvOrigin::Player);
    s.SetNumber(1, 2, 5, TCvOrigin::Player);
    EXPECT_EQ(s.GetCell(3, 4).Number, 5);
    EXPECT_EQ(s.GetCell(1, 2).Number, 5);
    EXPECT_FALSE(s.IsInRow(1, 0));
    EXPECT_FALSE(s.IsInRegion(1, 1, 0));
}

TEST(Rules, IsInRegionLooksOnlyOutsideTheCellsRowAndColumn) {
    TCvSudoku s;
    s.GetCell(5, 5).Number = 7;
    EXPECT_TRUE(s.IsInRegion(4, 4, 7));
    EXPECT_FALSE(s.IsInRegion(5, 4, 7));  // same row
    EXPECT_FALSE(s.IsInRegion(6, 5, 7));  // same column
    EXPECT_FALSE(s.IsInRegion(4, 7, 7));  // another region
    EXPECT_TRUE(s.IsInRow(5, 7));
    EXPECT_TRUE(s.IsInCol(5, 7));
    EXPECT_FALSE(s.IsInCol(4, 7));
}

TEST(Rules, GivensOfAPuzzleInPlayAreProtected) {
    TCvSudoku s;
    s.GetCell(1, 1).Number = 4;  // a given
    s.SetState(ssSetup);
    s.SetNumber(1, 1, 6, TCvOrigin::Given);  // set-up mode may overwrite
    EXPECT_EQ(s.GetCell(1, 1).Number, 6);

    TCvSudoku p;
    p.LoadSample();  // 81 givens, in play
    const int step = p.Step();
    const bool edited = p.Edited();
    p.SetNumber(1, 1, 0, TCvOrigin::Given);
    p.SetNumber(1, 1, 9, TCvOrigin::Player);
    EXPECT_EQ(p.GetCell(1, 1).Number, 2);
    EXPECT_EQ(p.Step(), step);
    EXPECT_EQ(p.Edited(), edited);
}

TEST(Rules, MovesAndStamps) {
    TCvSudoku s;
    s.SetEnableFillLast(true);
    s.SetShowMarks(true);
    s.SetStep(7);

    // A player's move raises the step and refreshes the marks.
    s.SetNumber(1, 1, 3, TCvOrigin::Player);
    EXPECT_EQ(s.Step(), 8);
    EXPECT_EQ(s.GetCell(1, 1).MoveNo, 8);
    EXPECT_EQ(s.GetCell(1, 1).Origin, TCvOrigin::Player);
    EXPECT_TRUE(s.Edited());
    EXPECT_FALSE(s.GetCell(1, 2).Marks.Contains(3));

    // A clear as a given stamps the current step without raising it and
    // refreshes nothing.
    s.SetNumber(1, 1, 0, TCvOrigin::Given);
    EXPECT_EQ(s.Step(), 8);
    EXPECT_EQ(s.GetCell(1, 1).MoveNo, 8);
    EXPECT_EQ(s.GetCell(1, 1).Origin, TCvOrigin::Given);
    EXPECT_FALSE(s.GetCell(1, 2).Marks.Contains(3));

    // A program's number is a move, but fills nothing and refreshes nothing.
    for (int c = 1; c <= 7; ++c) {
        s.GetCell(9, c).Number = c;
    }
    s.SetNumber(9, 8, 8, TCvOrigin::Program);
    EXPECT_EQ(s.Step(), 9);
    EXPECT_EQ(s.GetCell(9, 9).Number, 0);
    EXPECT_FALSE(s.GetCell(9, 1).Marks.Empty());  // a refresh would empty a filled cell's marks
}

// A move counter at its limit (a file can carry such a move number) refuses
// the next move instead of wrapping around; givens are still accepted.
TEST(Rules, MoveCounterAtItsLimitRefusesAMove) {
    TCvSudoku s;
    s.SetStep(std::numeric_limits<int>::max());
    try {
        s.SetNumber(1, 1, 5, TCvOrigin::Player);
        FAIL() << "no exception";
    } catch (const ECvSudokuException&) {
        FAIL() << "must not look like a rule conflict";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Too many moves.");
    }
    EXPECT_EQ(s.GetCell(1, 1).Number, 0);
    EXPECT_FALSE(s.Edited());
    s.SetNumber(1, 1, 5, TCvOrigin::Given);
    EXPECT_EQ(s.GetCell(1, 1).Number, 5);
}

TEST(Rules, FillLastCascadesAsPlayersMoves) {
    // Row 1 holds 1..7; column 9 holds 1..7 in rows 2..8.
    TCvSudoku s;
    for (int c = 1; c <= 7; ++c) {
        s.GetCell(1, c).Number = c;
    }
    for (int r = 2; r <= 8; ++r) {
        s.GetCell(r, 9).Number = r - 1;  // 1..7
    }
    s.GetCell(9, 9).Number = 0;
    s.SetNumber(1, 8, 8, TCvOrigin::Player);
    // Row pass: (1,9) gets 9. Then column 9 holds eight numbers (1..7 and 9)
    // and its last empty cell (9,9) gets 8.
    EXPECT_EQ(s.GetCell(1, 9).Number, 9);
    EXPECT_EQ(s.GetCell(9, 9).Number, 8);
    EXPECT_EQ(s.Step(), 3);
    EXPECT_EQ(s.GetCell(1, 8).MoveNo, 1);
    EXPECT_EQ(s.GetCell(1, 9).MoveNo, 2);
    EXPECT_EQ(s.GetCell(9, 9).MoveNo, 3);
    EXPECT_EQ(s.GetCell(9, 9).Origin, TCvOrigin::Player);

    // Off: nothing is filled.
    TCvSudoku t;
    t.SetEnableFillLast(false);
    for (int c = 1; c <= 7; ++c) {
        t.GetCell(1, c).Number = c;
    }
    t.SetNumber(1, 8, 8, TCvOrigin::Player);
    EXPECT_EQ(t.GetCell(1, 9).Number, 0);
}

TEST(Rules, FillLastTakesTheSmallestMissingNumberAndCanFail) {
    // Row 2 holds 1,1,3,4,5,6,7 and gets 8: 2 and 9 are missing, 2 goes in.
    TCvSudoku s;
    const int row[] = {1, 1, 3, 4, 5, 6, 7};
    for (int c = 1; c <= 7; ++c) {
        s.GetCell(2, c).Number = row[c - 1];
    }
    s.SetNumber(2, 8, 8, TCvOrigin::Player);
    EXPECT_EQ(s.GetCell(2, 9).Number, 2);

    // With assistance on, a filled number that conflicts leaves the move in
    // place and the conflict reaches the caller.
    TCvSudoku t;
    for (int c = 1; c <= 7; ++c) {
        t.GetCell(2, c).Number = c;  // missing 8 and 9
    }
    t.GetCell(5, 9).Number = 9;  // so 9 cannot go into (2,9)
    t.SetEnableAssistance(true);
    EXPECT_THROW(t.SetNumber(2, 8, 8, TCvOrigin::Player), ECvNumberInCol);
    EXPECT_EQ(t.GetCell(2, 8).Number, 8);
    EXPECT_EQ(t.GetCell(2, 9).Number, 0);
    EXPECT_EQ(t.Step(), 1);
}

TEST(Rules, MarksToggleInOrder) {
    TCvSudoku s;
    s.ToggleMark(4, 4, 7);
    s.ToggleMark(4, 4, 2);
    s.ToggleMark(4, 4, 5);
    const TCvNumberList& marks = s.GetCell(4, 4).Marks;
    ASSERT_EQ(marks.Count(), 3);
    EXPECT_EQ(marks[0], 2);
    EXPECT_EQ(marks[1], 5);
    EXPECT_EQ(marks[2], 7);
    s.ToggleMark(4, 4, 5);
    s.ToggleMark(4, 4, 9);
    ASSERT_EQ(marks.Count(), 3);
    EXPECT_EQ(marks[1], 7);
    EXPECT_EQ(marks[2], 9);

    s.RemoveMark(4, 4, 3);  // not there: nothing happens
    s.RemoveMark(4, 4, 7);
    ASSERT_EQ(marks.Count(), 2);
    EXPECT_EQ(marks[1], 9);
    s.RemoveMark(4, 4, 0);
    EXPECT_EQ(s.Step(), 0);
    EXPECT_FALSE(s.Edited());
}

// The rule check names the first break: rows before columns before regions,
// and in a unit the first repeat in the unit's cell order.
TEST(Rules, BrokenRuleSaysWhatBrokeAndWhere) {
    struct Case {
        std::vector<std::pair<int, int>> Cells;  // cell 0..80, number
        TCvRuleUnit Unit;
        int Index;
        int Number;
        int First;
        int Second;
        const char* Text;
    };
    // The texts name lines as seen on screen: the model's Row is the screen's column.
    const Case cases[] = {
        {{{0, 5}, {40, 5}}, ruNone, 0, 0, -1, -1, ""},
        {{{3, 7}, {8, 7}, {1, 7}}, ruRow, 1, 7, 1, 3, "Column 1 holds 7 twice (row 2 and row 4)"},
        // The second row's repeat is found before the first column's.
        {{{0, 2}, {72, 2}, {10, 4}, {13, 4}},
         ruRow,
         2,
         4,
         10,
         13,
         "Column 2 holds 4 twice (row 2 and row 5)"},
        {{{4, 9}, {76, 9}}, ruColumn, 5, 9, 4, 76, "Row 5 holds 9 twice (column 1 and column 9)"},
        {{{30, 3}, {50, 3}},
         ruRegion,
         5,
         3,
         30,
         50,
         "Region 5 holds 3 twice (row 4 column 4 and row 6 column 6)"},
        {{{20, 1}, {40, 12}}, ruCell, 0, 12, 40, -1, "The cell in row 5 column 5 holds 12"},
    };
    for (const Case& c : cases) {
        TCvGrid grid{};
        for (const auto& [cell, number] : c.Cells) {
            grid[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(number);
        }
        const TCvBrokenRule broken = CvFindBrokenRule(grid);
        EXPECT_EQ(broken.Unit, c.Unit) << c.Text;
        EXPECT_EQ(broken.Index, c.Index) << c.Text;
        EXPECT_EQ(broken.Number, c.Number) << c.Text;
        EXPECT_EQ(broken.First, c.First) << c.Text;
        EXPECT_EQ(broken.Second, c.Second) << c.Text;
        EXPECT_EQ(broken.Text(), c.Text);
        EXPECT_EQ(CvGridBreaksRule(grid), c.Unit != ruNone) << c.Text;
    }
}

}  // namespace
