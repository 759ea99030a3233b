// Creation, copying, clearing, statistics, the sample grid and the setters of
// the puzzle model.
#include "CvSudoku.h"

namespace {

int ClueTargetOf(TCvDifficulty Level) {
    switch (Level) {
        case dlVeryEasy:
            return 33;
        case dlEasy:
            return 30;
        case dlMedium:
            return 27;
        case dlHard:
            return 25;
        case dlVeryHard:
            return 23;
    }
    return 27;
}

}  // namespace

TCvSudokuBase::TCvSudokuBase() {
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            TCvCellData& cell = GetCell(r, c);
            cell.Row = r;
            cell.Col = c;
        }
    }
    ClearCells();
    FStep = 0;
    FNextStep = 1;
    FEnableFillLast = true;
    // The fields start at dlVeryEasy, so this stores dlMedium and its target.
    SetDifficultyLevel(dlMedium);
}

TCvSudokuBase::~TCvSudokuBase() = default;

void TCvSudokuBase::Assign(const TCvSudokuBase& Source) {
    if (&Source == this) {
        return;
    }
    for (std::size_t i = 0; i < FCells.size(); ++i) {
        FCells[i].CopyFrom(Source.FCells[i]);
    }
}

void TCvSudokuBase::AssignPuzzle(const TCvSudokuBase& Source) {
    if (&Source == this) {
        return;
    }
    Assign(Source);
    FStep = Source.FStep;
    FNextStep = Source.FNextStep;
    FPuzzleTitle = Source.FPuzzleTitle;
    FState = Source.FState;
    UpdateStatistics();
}

TCvGrid TCvSudokuBase::Numbers() const {
    TCvGrid grid{};
    for (std::size_t i = 0; i < FCells.size(); ++i) {
        const int n = FCells[i].Number;
        grid[i] = static_cast<std::uint8_t>(n >= 0 && n <= 9 ? n : 255);
    }
    return grid;
}

TCvGrid TCvSudokuBase::Givens() const {
    TCvGrid grid{};
    for (std::size_t i = 0; i < FCells.size(); ++i) {
        if (FCells[i].Origin == TCvOrigin::Given) {
            const int n = FCells[i].Number;
            grid[i] = static_cast<std::uint8_t>(n >= 0 && n <= 9 ? n : 255);
        }
    }
    return grid;
}

TCvGrid TCvSudokuBase::Solutions() const {
    TCvGrid grid{};
    for (std::size_t i = 0; i < FCells.size(); ++i) {
        const int n = FCells[i].Solution;
        grid[i] = static_cast<std::uint8_t>(n >= 0 && n <= 9 ? n : 255);
    }
    return grid;
}

void TCvSudokuBase::SetGivens(const TCvGrid& Grid) {
    for (std::size_t i = 0; i < FCells.size(); ++i) {
        if (Grid[i] != 0) {
            FCells[i].Number = Grid[i];
            FCells[i].Origin = TCvOrigin::Given;
        }
    }
}

void TCvSudokuBase::ClearCells() {
    FStep = 0;
    for (TCvCellData& cell : FCells) {
        cell.Number = 0;
        cell.Solution = 0;
        cell.UndoNumber = 0;
        cell.RectCount = 0;
        cell.MoveNo = 0;
        cell.Marks.Clear();
        cell.Possibles.Clear();
        cell.Hinted = false;
    }
}

void TCvSudokuBase::ClearMarks() {
    for (TCvCellData& cell : FCells) {
        cell.Marks.Clear();
    }
}

void TCvSudokuBase::StoreSolution() {
    for (TCvCellData& cell : FCells) {
        if (cell.Number != 0) {
            cell.Solution = cell.Number;
        }
        if (cell.Origin != TCvOrigin::Given) {
            cell.Number = 0;
        }
    }
}

void TCvSudokuBase::UpdateStatistics() {
    FInitNumbers = 0;
    FNumbersLeft = 0;
    std::array<int, 10> counts{};
    int highestMove = 0;
    for (const TCvCellData& cell : FCells) {
        if (cell.Number != 0) {
            if (cell.Number >= 1 && cell.Number <= 9) {
                ++counts[static_cast<std::size_t>(cell.Number)];
            }
            if (cell.Origin == TCvOrigin::Given) {
                ++FInitNumbers;
            }
        } else {
            ++FNumbersLeft;
        }
        if (cell.MoveNo > highestMove) {
            highestMove = cell.MoveNo;
        }
    }
    FFilledNumbers.Clear();
    for (int n = 1; n <= 9; ++n) {
        if (counts[static_cast<std::size_t>(n)] == 9) {
            FFilledNumbers.Add(n);
        }
    }
    FCanUndo = (81 - FNumbersLeft) > FInitNumbers;
    FCanRedo = FStep < highestMove;
}

void TCvSudokuBase::RemoveFilledMarks() {
    for (const int n : FFilledNumbers) {
        for (TCvCellData& cell : FCells) {
            cell.Marks.Remove(n);
        }
    }
}

void TCvSudokuBase::FillSample() {
    static constexpr std::array<int, 9> shift{1, 4, 7, 2, 5, 8, 3, 6, 9};
    ClearCells();
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            TCvCellData& cell = GetCell(r, c);
            cell.Number = ((c + shift[static_cast<std::size_t>(r - 1)] - 2) % 9) + 1;
            cell.Origin = TCvOrigin::Given;
        }
    }
    SwapCols(1, 2);
}

void TCvSudokuBase::LoadSample() {
    FillSample();
    FState = ssUserSolution;
    StoreSolution();
}

void TCvSudokuBase::SwapCols(int ColA, int ColB) {
    for (int r = 1; r <= 9; ++r) {
        std::swap(GetCell(r, ColA).Number, GetCell(r, ColB).Number);
    }
}

void TCvSudokuBase::SetDifficultyLevel(TCvDifficulty Value) {
    if (Value == FDifficultyLevel) {
        return;
    }
    FDifficultyLevel = Value;
    FClueTarget = ClueTargetOf(Value);
}

void TCvSudokuBase::SetAssistanceLevel(TCvDifficulty Value) {
    if (Value == FAssistanceLevel) {
        return;
    }
    FAssistanceLevel = Value;
    if (FShowMarks) {
        UpdateMarks();
    }
}

void TCvSudokuBase::SetEnableAssistance(bool Value) {
    if (Value == FEnableAssistance) {
        return;
    }
    FEnableAssistance = Value;
    if (FShowMarks) {
        UpdateMarks();
    }
}

void TCvSudokuBase::SetShowMarks(bool Value) {
    FShowMarks = Value;
    if (Value) {
        UpdateMarks();
    } else {
        ClearMarks();
    }
}

void TCvSudokuBase::SetState(TCvSudokuState Value) {
    if (Value == FState) {
        return;
    }
    FState = Value;
    if (Value == ssUserSolution) {
        // Leaving set-up mode: solve the typed-in puzzle, keep its solution and
        // take the grid back to the givens. The move counter restarts at 1 even
        // when solving fails.
        try {
            Solve();
            StoreSolution();
            Restart();
        } catch (...) {
            SetStep(1);
            throw;
        }
        SetStep(1);
    }
}
