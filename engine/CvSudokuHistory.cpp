// Undo, redo, restart and the solution check.
//
// The model keeps no list of moves. Every write through SetNumber stamps the
// cell with the move counter (Step), and Undo takes out the number of the
// first cell, in row order, that carries the move number Step; Redo looks for
// Step + 1 and puts back what Undo took out. After an undo a new move reuses
// the undone move's number, so two cells may carry it; Undo then takes the
// first of them, even when that one is already empty.
#include <climits>

#include "CvSudoku.h"

void TCvSudokuBase::Undo() {
    if (FStep <= 0) {
        return;
    }
    for (TCvCellData& cell : FCells) {
        if (cell.MoveNo == FStep) {
            cell.UndoNumber = cell.Number;
            cell.Number = 0;
            --FStep;
            if (FShowMarks) {
                UpdateMarks();
            }
            return;
        }
    }
}

void TCvSudokuBase::Redo() {
    if (FStep == INT_MAX) {
        return;  // no move can carry a higher number
    }
    FNextStep = FStep + 1;
    for (TCvCellData& cell : FCells) {
        if (cell.MoveNo == FNextStep) {
            FStep = FNextStep;
            cell.Number = cell.UndoNumber;
            if (FShowMarks) {
                UpdateMarks();
            }
            return;
        }
    }
}

void TCvSudokuBase::Restart() {
    for (TCvCellData& cell : FCells) {
        if (cell.Origin != TCvOrigin::Given) {
            cell.Number = 0;
        }
    }
    if (FShowMarks) {
        UpdateMarks();
    }
}

bool TCvSudokuBase::CheckSolution() const {
    for (const TCvCellData& cell : FCells) {
        if (cell.Number != 0 && cell.Number != cell.Solution) {
            return false;
        }
    }
    return true;
}
