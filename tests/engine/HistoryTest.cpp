// Undo, redo, restart and the solution check. The history lives in the cells'
// move numbers and the model's move counter, so these tests look at both.
#include <gtest/gtest.h>

#include "CvSudoku.h"

namespace {

void PlayerMove(TCvSudokuBase& S, int Row, int Col, int Number) {
    S.SetNumber(Row, Col, Number, TCvOrigin::Player);
}

TEST(History, UndoAndRedoWalkTheMoveNumbers) {
    TCvSudoku s;
    PlayerMove(s, 1, 1, 5);  // move 1: X := 5
    PlayerMove(s, 4, 7, 3);  // move 2: Y := 3
    PlayerMove(s, 1, 1, 7);  // move 3: X := 7, X now carries 3

    s.Undo();
    EXPECT_EQ(s.GetCell(1, 1).Number, 0);  // emptied, not back to 5
    EXPECT_EQ(s.GetCell(1, 1).UndoNumber, 7);
    EXPECT_EQ(s.Step(), 2);
    s.Undo();
    EXPECT_EQ(s.GetCell(4, 7).Number, 0);
    EXPECT_EQ(s.Step(), 1);
    s.Undo();  // no cell carries move 1 any more
    EXPECT_EQ(s.Step(), 1);

    s.Redo();
    EXPECT_EQ(s.GetCell(4, 7).Number, 3);
    EXPECT_EQ(s.Step(), 2);
    s.Redo();
    EXPECT_EQ(s.GetCell(1, 1).Number, 7);
    EXPECT_EQ(s.Step(), 3);
    EXPECT_EQ(s.NextStep(), 3);
    s.Redo();  // nothing above move 3: only NextStep moves
    EXPECT_EQ(s.Step(), 3);
    EXPECT_EQ(s.NextStep(), 4);
    EXPECT_EQ(s.GetCell(1, 1).MoveNo, 3);
    EXPECT_EQ(s.GetCell(1, 1).Origin, TCvOrigin::Player);
}

TEST(History, UndoAtMoveZeroLeavesGivenNumbers) {
    TCvSudoku s;
    s.GetCell(2, 2).Number = 4;  // a given number, stamped 0
    s.Undo();
    EXPECT_EQ(s.GetCell(2, 2).Number, 4);
    EXPECT_EQ(s.Step(), 0);

    s.SetStep(-1);
    s.GetCell(3, 3).MoveNo = -1;
    s.GetCell(3, 3).Number = 6;
    s.Undo();
    EXPECT_EQ(s.GetCell(3, 3).Number, 6);
    EXPECT_EQ(s.Step(), -1);
}

// After an undo the next move reuses the undone number; Undo takes the first
// cell in row order that carries it, even one that is already empty.
TEST(History, SharedMoveNumberUndoesFirstCellInRowOrder) {
    TCvSudoku s;
    PlayerMove(s, 2, 2, 8);
    s.Undo();
    PlayerMove(s, 5, 5, 1);
    ASSERT_EQ(s.GetCell(2, 2).MoveNo, s.GetCell(5, 5).MoveNo);

    s.Undo();
    EXPECT_EQ(s.Step(), 0);
    EXPECT_EQ(s.GetCell(5, 5).Number, 1);  // untouched: (2,2) came first
    EXPECT_EQ(s.GetCell(2, 2).UndoNumber, 0);
}

// Clearing a cell is not a move: it takes the current move number, which the
// last move also carries, and Undo takes the first of the two in row order.
TEST(History, ClearedCellSharesTheLastMoveNumber) {
    TCvSudoku s;
    PlayerMove(s, 6, 6, 2);
    PlayerMove(s, 3, 3, 4);
    s.SetNumber(6, 6, 0, TCvOrigin::Given);  // the clear command
    EXPECT_EQ(s.GetCell(6, 6).MoveNo, 2);
    EXPECT_EQ(s.Step(), 2);

    s.Undo();  // (3,3) comes first in row order
    EXPECT_EQ(s.GetCell(3, 3).Number, 0);
    EXPECT_EQ(s.Step(), 1);
    s.Undo();  // move 1 was (6,6), since cleared and restamped: nothing carries 1
    EXPECT_EQ(s.Step(), 1);
}

// With automatic marks on, every step of the history brings the marks along.
TEST(History, UndoRedoAndRestartRefreshAutomaticMarks) {
    TCvSudoku s;
    s.SetShowMarks(true);
    ASSERT_TRUE(s.GetCell(1, 2).Marks.Contains(5));
    PlayerMove(s, 1, 1, 5);
    EXPECT_FALSE(s.GetCell(1, 2).Marks.Contains(5));
    s.Undo();
    EXPECT_TRUE(s.GetCell(1, 2).Marks.Contains(5));
    s.Redo();
    EXPECT_FALSE(s.GetCell(1, 2).Marks.Contains(5));
    s.Restart();
    EXPECT_TRUE(s.GetCell(1, 2).Marks.Contains(5));
}

TEST(History, UndoCountsInStatistics) {
    TCvSudoku s;
    s.GetCell(1, 1).Number = 9;  // given
    s.UpdateStatistics();
    EXPECT_FALSE(s.CanUndo());
    PlayerMove(s, 1, 2, 3);
    s.UpdateStatistics();
    EXPECT_TRUE(s.CanUndo());
    EXPECT_FALSE(s.CanRedo());
    s.Undo();
    s.UpdateStatistics();
    EXPECT_FALSE(s.CanUndo());
    EXPECT_TRUE(s.CanRedo());
}

TEST(History, RestartEmptiesWhatIsNotGiven) {
    TCvSudoku s;
    s.GetCell(1, 1).Number = 9;  // given
    PlayerMove(s, 1, 2, 3);
    PlayerMove(s, 1, 3, 4);
    s.GetCell(1, 3).Origin = TCvOrigin::Program;  // revealed by the program
    s.GetCell(1, 3).UndoNumber = 6;
    s.GetCell(1, 3).Marks.Add(2);

    s.Restart();
    EXPECT_EQ(s.GetCell(1, 1).Number, 9);
    EXPECT_EQ(s.GetCell(1, 2).Number, 0);
    EXPECT_EQ(s.GetCell(1, 3).Number, 0);
    EXPECT_EQ(s.GetCell(1, 3).MoveNo, 2);
    EXPECT_EQ(s.GetCell(1, 3).Origin, TCvOrigin::Program);
    EXPECT_EQ(s.GetCell(1, 3).UndoNumber, 6);
    EXPECT_EQ(s.GetCell(1, 3).Marks.Count(), 1);
    EXPECT_EQ(s.Step(), 2);
}

TEST(History, CheckSolutionComparesPlacedNumbersOnly) {
    const struct {
        const char* name;
        int number;
        int solution;
        bool correct;
    } cases[] = {
        {"empty cell", 0, 7, true},
        {"right number", 7, 7, true},
        {"wrong number", 3, 7, false},
        {"number without solution", 3, 0, false},
    };
    for (const auto& c : cases) {
        TCvSudoku s;
        s.LoadSample();  // only given numbers, each its own solution
        EXPECT_TRUE(s.CheckSolution());
        TCvCellData& cell = s.GetCell(9, 9);
        cell.Number = c.number;
        cell.Solution = c.solution;
        cell.Origin = TCvOrigin::Player;
        EXPECT_EQ(s.CheckSolution(), c.correct) << c.name;
    }
}

}  // namespace
