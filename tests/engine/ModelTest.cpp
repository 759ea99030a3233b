// The model's construction, copying, clearing, statistics and sample grid.
#include <gtest/gtest.h>

#include <vector>

#include "CvSudoku.h"

namespace {

TEST(Model, NewModelHasDefaults) {
    TCvSudoku s;
    EXPECT_EQ(s.State(), ssNone);
    EXPECT_EQ(s.DifficultyLevel(), dlMedium);
    EXPECT_EQ(s.ClueTarget(), 27);
    EXPECT_TRUE(s.EnableFillLast());
    EXPECT_EQ(s.Step(), 0);
    EXPECT_EQ(s.NextStep(), 1);
    EXPECT_EQ(s.AssistanceLevel(), dlVeryEasy);
    EXPECT_FALSE(s.EnableAssistance());
    EXPECT_FALSE(s.ShowMarks());
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            const TCvCellData& cell = s.GetCell(r, c);
            EXPECT_EQ(cell.Row, r);
            EXPECT_EQ(cell.Col, c);
            EXPECT_EQ(cell.Number, 0);
            EXPECT_TRUE(cell.Marks.Empty());
        }
    }
}

TEST(Model, AssignCopiesCellsOnly) {
    TCvSudoku source;
    TCvSudoku target;
    source.SetStep(40);
    target.SetStep(3);
    TCvCellData& cell = source.GetCell(2, 5);
    cell.Number = 7;
    cell.MoveNo = 39;
    cell.Marks.Add(1);
    cell.Marks.Add(4);
    cell.Possibles.Add(3);
    cell.Hinted = true;
    target.GetCell(2, 5).Hinted = false;

    target.Assign(source);
    cell.Marks.Add(8);  // later changes to the source do not reach the copy

    const TCvCellData& copy = target.GetCell(2, 5);
    EXPECT_EQ(target.Step(), 3);
    EXPECT_EQ(copy.Number, 7);
    EXPECT_EQ(copy.MoveNo, 39);
    ASSERT_EQ(copy.Marks.Count(), 2);
    EXPECT_EQ(copy.Marks[1], 4);
    EXPECT_TRUE(copy.Possibles.Contains(3));
    EXPECT_FALSE(copy.Hinted);
}

TEST(Model, ClearCellsKeepsOriginAndStoreSolutionEmptiesPlayersCells) {
    TCvSudoku s;
    s.GetCell(1, 1).Number = 5;
    s.GetCell(1, 1).Origin = TCvOrigin::Player;
    s.GetCell(1, 2).Number = 6;
    s.GetCell(1, 2).Origin = TCvOrigin::Given;
    s.StoreSolution();
    EXPECT_EQ(s.GetCell(1, 1).Number, 0);
    EXPECT_EQ(s.GetCell(1, 1).Solution, 5);
    EXPECT_EQ(s.GetCell(1, 2).Number, 6);
    EXPECT_EQ(s.GetCell(1, 2).Solution, 6);

    s.ClearCells();
    EXPECT_EQ(s.GetCell(1, 2).Number, 0);
    EXPECT_EQ(s.GetCell(1, 1).Origin, TCvOrigin::Player);
    EXPECT_EQ(s.GetCell(1, 2).Solution, 0);
}

TEST(Model, StatisticsOfEmptyAndSampleGrids) {
    TCvSudoku s;
    s.UpdateStatistics();
    EXPECT_EQ(s.InitNumbers(), 0);
    EXPECT_EQ(s.NumbersLeft(), 81);
    EXPECT_TRUE(s.FilledNumbers().Empty());
    EXPECT_FALSE(s.CanUndo());
    EXPECT_FALSE(s.CanRedo());

    s.LoadSample();
    s.UpdateStatistics();
    EXPECT_EQ(s.State(), ssUserSolution);
    EXPECT_EQ(s.InitNumbers(), 81);
    EXPECT_EQ(s.NumbersLeft(), 0);
    EXPECT_EQ(s.FilledNumbers(), TCvNumberSet(TCvNumberSet::AllNumbers));
    EXPECT_FALSE(s.CanUndo());
    EXPECT_FALSE(s.CanRedo());
}

TEST(Model, SampleGridReadsAsDocumented) {
    const char* rows[9] = {"213456789", "546789123", "879123456", "324567891", "657891234",
                           "981234567", "435678912", "768912345", "192345678"};
    TCvSudoku s;
    s.FillSample();
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            EXPECT_EQ(s.GetCell(r, c).Number, rows[r - 1][c - 1] - '0') << r << "," << c;
        }
    }
}

TEST(Model, FilledNumbersAndRemoveFilledMarks) {
    TCvSudoku s;
    for (int r = 1; r <= 9; ++r) {
        s.GetCell(r, 1).Number = 3;
        s.GetCell(r, 2).Number = 7;
    }
    s.GetCell(1, 3).Marks.Add(3);
    s.GetCell(1, 3).Marks.Add(5);
    s.GetCell(1, 3).Marks.Add(7);
    s.UpdateStatistics();
    const TCvNumberSet filled = s.FilledNumbers();
    EXPECT_EQ(std::vector<int>(filled.begin(), filled.end()), (std::vector<int>{3, 7}));
    s.RemoveFilledMarks();
    ASSERT_EQ(s.GetCell(1, 3).Marks.Count(), 1);
    EXPECT_EQ(s.GetCell(1, 3).Marks[0], 5);
}

TEST(Model, SettersOnlyActOnChange) {
    TCvSudoku s;
    s.SetDifficultyLevel(dlHard);
    EXPECT_EQ(s.ClueTarget(), 25);
    s.SetDifficultyLevel(dlVeryEasy);
    EXPECT_EQ(s.ClueTarget(), 33);

    s.GetCell(4, 4).Marks.Add(2);
    s.SetShowMarks(false);  // clears marks even when it was already false
    EXPECT_TRUE(s.GetCell(4, 4).Marks.Empty());
}

TEST(Model, NumbersGivensAndSetGivens) {
    TCvSudoku s;
    TCvGrid givens{};
    givens[0] = 4;
    givens[80] = 9;
    s.GetCell(5, 5).Number = 7;  // a player's number, kept by SetGivens
    s.GetCell(5, 5).Origin = TCvOrigin::Player;
    s.GetCell(9, 9).Origin = TCvOrigin::Program;
    s.SetGivens(givens);
    EXPECT_EQ(s.GetCell(1, 1).Number, 4);
    EXPECT_EQ(s.GetCell(1, 1).Origin, TCvOrigin::Given);
    EXPECT_EQ(s.GetCell(9, 9).Origin, TCvOrigin::Given);
    EXPECT_EQ(s.GetCell(5, 5).Number, 7);
    EXPECT_EQ(s.GetCell(5, 5).Origin, TCvOrigin::Player);

    TCvGrid numbers = givens;
    numbers[40] = 7;
    EXPECT_EQ(s.Numbers(), numbers);
    EXPECT_EQ(s.Givens(), givens);
    s.GetCell(1, 2).Solution = 3;
    EXPECT_EQ(s.Solutions()[1], 3);

    // A number outside 0..9 written straight into a cell is not lost in the
    // grid: the rule check reports it.
    s.GetCell(2, 1).Number = 12;
    EXPECT_EQ(s.Numbers()[9], 255);
    EXPECT_EQ(CvFindBrokenRule(s.Numbers()).Unit, ruCell);
}

}  // namespace
