// The backtracking solver.
//
// Solve first lets the logical solver do what it can on the puzzle itself.
// Then it searches on snapshots: at each level the empty cell with the fewest
// possibles is guessed, largest possible first, and the logical solver runs
// after every guess. A contradiction sends the search to the next possible of
// the level, or back up a level when none is left. When a snapshot is full,
// the guesses that led there are replayed on the puzzle itself, and the
// logical solver completes it there, so that every number is an ordinary move
// with its events.
//
// Only a grid that breaks no rule counts as solved: a puzzle whose numbers
// already repeat in a row, column or region has no solution, and a snapshot
// that fills up with a repeated number is a contradiction like any other.
#include "CvSudokuSolve.h"

#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>

#include "CvExceptions.h"
#include "CvGridSearch.h"

namespace {

using cvsearch::TState;

[[noreturn]] void NoSolution() {
    throw std::runtime_error("No solution");
}

// One level of the search: the cell guessed (0..80) and the number it took.
struct TGuess {
    int Cell;
    int Number;
};

// Depth first from the propagated state S, in the order of the snapshot
// stack: the first open cell (row by row) with the fewest candidates, its
// numbers from the largest down. True at the first complete grid; Path then
// holds the guess of every level, Length of them. Each level is a copy of
// its parent's state, a few hundred bytes, so going back a level is just
// dropping the copy.
bool Search(const TState& S, std::array<TGuess, 81>& Path, int Depth, int& Length) {
    const int cell = S.GuessCell();
    auto cand = S.Cand[static_cast<std::size_t>(cell)];
    while (cand != 0) {
        const int number = std::bit_width(cand);
        cand = static_cast<cvsearch::Mask>(cand & ~cvsearch::Bit(number));
        TState next = S;
        if (!next.Assign(cell, number) || !next.Propagate()) {
            continue;
        }
        Path[static_cast<std::size_t>(Depth)] = {cell, number};
        if (next.Open == 0) {
            Length = Depth + 1;
            return true;
        }
        if (Search(next, Path, Depth + 1, Length)) {
            return true;
        }
    }
    return false;
}

// The search of the snapshot stack on compact states (TCvSnapshotLogic::Fast)
// that places the guesses of the first solution on Sudoku.
//
// The first level is the puzzle's cells in a fresh model, as a snapshot is:
// its logical solver runs at the lowest assistance level, without rule
// checks or events, and its exceptions pass to the caller. From there on
// only numbers count. A snapshot's logic ends either in a contradiction or,
// whatever the order of its placements, at the same numbers (see
// CvGridSearch.h); the propagation of the compact state notices every
// contradiction that the snapshot's logic notices and more, but only in
// grids that have no completion, where every guess of the snapshot stack
// fails as well. So the search visits the same guesses in the same order and
// ends at the same first solution.
void SearchCompact(TCvSudokuBase& Sudoku) {
    TCvGrid grid;
    const TCvDifficulty level = Sudoku.AssistanceLevel();
    if (!Sudoku.OnNumberDiscovered() && (level == dlVeryEasy || level >= dlVeryHard)) {
        // The puzzle's own logic has just run at a plain level to a pass that
        // found nothing, with nothing watching it; on the same grid the
        // snapshot's logic would compute the same possibles, place nothing
        // and raise nothing.
        grid = Sudoku.Numbers();
    } else {
        TCvSudokuBase first;
        first.Assign(Sudoku);
        first.SolveLogic();
        if (first.EmptyCount() == 0) {
            // Only a contradictory puzzle gets here: the lower assistance
            // level found what the puzzle's own level did not.
            if (BreaksRule(first)) {
                NoSolution();
            }
            return;
        }
        grid = first.Numbers();
    }
    // The first level's logic has placed every single, so loading places
    // nothing more unless the grid is contradictory.
    TState start;
    std::array<TGuess, 81> path{};
    int length = 0;
    if (!start.Load(grid) || !Search(start, path, 0, length)) {
        NoSolution();
    }
    for (int k = 0; k < length; ++k) {
        const TGuess& guess = path[static_cast<std::size_t>(k)];
        Sudoku.SetNumber(guess.Cell / 9 + 1, guess.Cell % 9 + 1, guess.Number, TCvOrigin::Program);
    }
}

}  // namespace

bool BreaksRule(const TCvSudokuBase& Sudoku) {
    return static_cast<bool>(CvFindBrokenRule(Sudoku.Numbers()));
}

// --- TCvSolveItem -----------------------------------------------------------

TCvSolveItem::TCvSolveItem() : GuessCell(std::make_unique<TCvCellData>()) {}

TCvSolveItem::~TCvSolveItem() = default;

void TCvSolveItem::ResetGuess() {
    *GuessCell = TCvCellData();
    GuessCol = 0;
    GuessRow = 0;
    GuessIndex = 0;
}

void TCvSolveItem::ChooseGuessCell() {
    CalcPossibles();
    int best = 9;
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            const TCvCellData& cell = GetCell(r, c);
            if (cell.Number == 0 && cell.Possibles.Count() < best) {
                best = cell.Possibles.Count();
                GuessCell->CopyFrom(cell);
                GuessRow = r;
                GuessCol = c;
                GuessIndex = best - 1;
            }
        }
    }
}

int TCvSolveItem::NextGuess() {
    const int number = GuessCell->Possibles[GuessIndex];
    --GuessIndex;
    return number;
}

TCvSnapshotState TCvSolveItem::SolveLogicFast(TCvGuessChoice& Choice) {
    TState grid;
    if (!grid.Load(Numbers())) {
        return TCvSnapshotState::Contradiction;
    }
    // The placed numbers go into the snapshot as program moves, as
    // SetNumber would have made them.
    for (std::size_t i = 0; i < 81; ++i) {
        TCvCellData& cell = FCells[i];
        if (cell.Number == 0 && grid.Value[i] != 0) {
            cell.Number = grid.Value[i];
            cell.MoveNo = ++FStep;
            cell.Origin = TCvOrigin::Program;
            FEdited = true;
        }
    }
    if (grid.Open == 0) {
        return TCvSnapshotState::Solved;
    }
    Choice.Index = grid.GuessCell();
    Choice.Possibles = grid.Cand[static_cast<std::size_t>(Choice.Index)];
    return TCvSnapshotState::Open;
}

void TCvSolveItem::SetGuessCell(const TCvGuessChoice& Choice) {
    TCvCellData& cell = FCells[static_cast<std::size_t>(Choice.Index)];
    cell.Possibles = TCvPossibleSet(Choice.Possibles);
    GuessCell->CopyFrom(cell);
    GuessRow = Choice.Index / 9 + 1;
    GuessCol = Choice.Index % 9 + 1;
    GuessIndex = cvgrid::BitCount(Choice.Possibles) - 1;
}

// --- TCvSolveItems ----------------------------------------------------------

TCvSolveItems::TCvSolveItems(const TCvSudokuBase& Sudoku) {
    AddItem().Assign(Sudoku);
    AddItem().Assign(Sudoku);
}

TCvSolveItems::~TCvSolveItems() = default;

TCvSolveItem& TCvSolveItems::AddItem() {
    TCvSolveItem& item = TakeItem();
    item.ClearCells();
    return item;
}

TCvSolveItem& TCvSolveItems::TakeItem() {
    if (FSpare.empty()) {
        FItems.push_back(std::make_unique<TCvSolveItem>());
    } else {
        FItems.push_back(std::move(FSpare.back()));
        FSpare.pop_back();
        FItems.back()->ResetGuess();
    }
    return *FItems.back();
}

void TCvSolveItems::DeleteItem(int Index) {
    if (Index < 0 || Index >= Count()) {
        throw std::runtime_error("Solve Items: Index is out of range.");
    }
    FSpare.push_back(std::move(FItems[static_cast<std::size_t>(Index)]));
    FItems.erase(FItems.begin() + Index);
}

TCvSolveItem& TCvSolveItems::Push() {
    const TCvSolveItem& previous = Last();
    TCvSolveItem& item = TakeItem();  // every cell is copied over at once
    item.Assign(previous);
    return item;
}

TCvSolveItem& TCvSolveItems::ResetLast() {
    TCvSolveItem& last = Last();
    last.Assign(Items(Count() - 2));
    return last;
}

TCvSolveItem& TCvSolveItems::Pop() {
    if (Count() <= 2) {
        NoSolution();
    }
    Items(Count() - 2).Assign(Items(Count() - 3));
    DeleteItem(Count() - 1);
    return Last();
}

// --- Solve ------------------------------------------------------------------

void TCvSudokuBase::Solve() {
    SolveBacktracking(*this, TCvSnapshotLogic::Fast);
}

void SolveBacktracking(TCvSudokuBase& Sudoku, TCvSnapshotLogic Logic) {
    if (BreaksRule(Sudoku)) {
        NoSolution();
    }
    Sudoku.SolveLogic();
    const int empty = Sudoku.EmptyCount();
    if (empty == 0) {
        // The logic can fill a contradictory puzzle with a number twice in a
        // region (its duplicate check looks at rows and columns only).
        if (BreaksRule(Sudoku)) {
            NoSolution();
        }
        return;
    }
    if (empty == 81) {
        return;
    }

    if (Logic == TCvSnapshotLogic::Fast) {
        SearchCompact(Sudoku);
    } else {
        TCvSolveItems items(Sudoku);
        TCvSolveItem* current = &items.Last();
        current->SolveLogic();
        if (current->EmptyCount() == 0) {
            // Only a contradictory puzzle gets here (see SearchCompact).
            if (BreaksRule(*current)) {
                NoSolution();
            }
        } else {
            current->ChooseGuessCell();
            for (;;) {
                bool contradiction = false;
                const int guess = current->NextGuess();
                try {
                    current->SetNumber(current->GuessRow, current->GuessCol, guess,
                                       TCvOrigin::Program);
                    current->SolveLogic();
                    if (current->EmptyCount() == 0) {
                        if (!BreaksRule(*current)) {
                            break;
                        }
                        contradiction = true;
                    } else {
                        current = &items.Push();
                        current->ChooseGuessCell();
                    }
                } catch (const ECvSudokuException&) {
                    contradiction = true;
                }
                if (contradiction) {
                    if (current->GuessIndex == -1) {
                        do {
                            current = &items.Pop();
                        } while (current->GuessIndex == -1);
                    } else {
                        current = &items.ResetLast();
                    }
                }
            }
        }
        // Replay each level's current guess (the number NextGuess handed out
        // last) on the puzzle itself.
        for (int k = 1; k < items.Count(); ++k) {
            const TCvSolveItem& item = items.Items(k);
            if (item.GuessRow == 0) {
                continue;  // a level that never guessed
            }
            Sudoku.SetNumber(item.GuessRow, item.GuessCol,
                             item.GuessCell->Possibles[item.GuessIndex + 1], TCvOrigin::Program);
        }
    }

    // The logic places the rest on the puzzle itself.
    Sudoku.SolveLogic();
    if (Sudoku.ShowMarks()) {
        Sudoku.UpdateMarks();
    }
}
