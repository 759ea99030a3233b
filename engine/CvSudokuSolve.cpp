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
#include "CvGridUnits.h"

namespace {

constexpr std::uint16_t AllNumbers = TCvPossibleSet::AllNumbers;

using cvgrid::Tables;
using cvgrid::Units;

// A grid as numbers plus, per unit, the set of numbers it holds: the
// candidates of a cell are what none of its three units holds. Units 0..8 are
// the rows, 9..17 the columns, 18..26 the regions.
class TFastGrid {
public:
    // False when the grid breaks a rule.
    bool Load(const TCvSudokuBase& Sudoku) {
        FEmpty = 0;
        FHeld.fill(0);
        for (int i = 0; i < 81; ++i) {
            const auto& u = Tables.UnitsOf[static_cast<std::size_t>(i)];
            int n = Sudoku.GetCell(i / 9 + 1, i % 9 + 1).Number;
            if (n < 1 || n > 9) {
                n = 0;
            }
            FNumbers[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(n);
            if (n == 0) {
                ++FEmpty;
                continue;
            }
            const auto bit = TCvPossibleSet::Bit(n);
            if (((FHeld[u[0]] | FHeld[u[1]] | FHeld[u[2]]) & bit) != 0) {
                return false;
            }
            Hold(u, bit);
        }
        return true;
    }

    int Empty() const { return FEmpty; }
    int Number(int Index) const { return FNumbers[static_cast<std::size_t>(Index)]; }

    std::uint16_t Candidates(int Index) const {
        const auto& u = Tables.UnitsOf[static_cast<std::size_t>(Index)];
        return static_cast<std::uint16_t>(~(FHeld[u[0]] | FHeld[u[1]] | FHeld[u[2]]) & AllNumbers);
    }

    // Places the one number in Bit, which must be a candidate of the cell.
    void Place(int Index, std::uint16_t Bit) {
        const auto& u = Tables.UnitsOf[static_cast<std::size_t>(Index)];
        FNumbers[static_cast<std::size_t>(Index)] =
            static_cast<std::uint8_t>(std::countr_zero(Bit) + 1);
        Hold(u, Bit);
        --FEmpty;
    }

    // Naked and hidden singles until nothing follows; false on a
    // contradiction (an empty cell without candidates, a unit without a place
    // for a number it lacks, a cell that two numbers need). Naked singles are
    // cheap to find, so they are exhausted before each search for hidden ones.
    bool Propagate() {
        while (FEmpty > 0) {
            bool placed = true;
            while (placed && FEmpty > 0) {
                placed = false;
                for (int i = 0; i < 81; ++i) {
                    if (FNumbers[static_cast<std::size_t>(i)] != 0) {
                        continue;
                    }
                    const std::uint16_t cand = Candidates(i);
                    if (cand == 0) {
                        return false;
                    }
                    if ((cand & (cand - 1)) == 0) {
                        Place(i, cand);
                        placed = true;
                    }
                }
            }
            if (FEmpty == 0) {
                break;
            }
            bool hiddenPlaced = false;
            for (int unit = 0; unit < 27; ++unit) {
                const auto& cells = Units[static_cast<std::size_t>(unit)];
                std::array<std::uint16_t, 9> cands{};
                std::uint16_t once = 0;
                std::uint16_t twice = 0;
                for (std::size_t k = 0; k < 9; ++k) {
                    if (FNumbers[cells[k]] == 0) {
                        cands[k] = Candidates(cells[k]);
                        twice = static_cast<std::uint16_t>(twice | (once & cands[k]));
                        once = static_cast<std::uint16_t>(once | cands[k]);
                    }
                }
                if ((once | FHeld[static_cast<std::size_t>(unit)]) != AllNumbers) {
                    return false;
                }
                std::uint16_t hidden = static_cast<std::uint16_t>(once & ~twice);
                while (hidden != 0) {
                    const auto bit = static_cast<std::uint16_t>(hidden & (~hidden + 1));
                    hidden = static_cast<std::uint16_t>(hidden & ~bit);
                    for (std::size_t k = 0; k < 9; ++k) {
                        if ((cands[k] & bit) != 0) {
                            if (FNumbers[cells[k]] != 0) {
                                return false;  // the cell already took another number
                            }
                            Place(cells[k], bit);
                            hiddenPlaced = true;
                            break;
                        }
                    }
                }
            }
            if (!hiddenPlaced) {
                break;
            }
        }
        return true;
    }

    // The first empty cell, in row order, with the fewest candidates: what
    // ChooseGuessCell picks on a grid that Propagate left unfinished.
    TCvGuessChoice Choose() const {
        TCvGuessChoice choice;
        int best = 9;
        for (int i = 0; i < 81; ++i) {
            if (FNumbers[static_cast<std::size_t>(i)] != 0) {
                continue;
            }
            const std::uint16_t cand = Candidates(i);
            const int count = cvgrid::BitCount(cand);
            if (count < best) {
                best = count;
                choice.Index = i;
                choice.Possibles = cand;
                if (best <= 2) {
                    break;  // after Propagate no cell has fewer than two
                }
            }
        }
        return choice;
    }

private:
    void Hold(const std::array<std::uint8_t, 3>& u, std::uint16_t Bit) {
        for (const std::uint8_t unit : u) {
            FHeld[unit] = static_cast<std::uint16_t>(FHeld[unit] | Bit);
        }
    }

    std::array<std::uint8_t, 81> FNumbers{};
    std::array<std::uint16_t, 27> FHeld{};
    int FEmpty = 0;
};

[[noreturn]] void NoSolution() {
    throw std::runtime_error("No solution");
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
    TFastGrid grid;
    if (!grid.Load(*this) || !grid.Propagate()) {
        return TCvSnapshotState::Contradiction;
    }
    // The placed numbers go into the snapshot as program moves, as
    // SetNumber would have made them.
    for (int i = 0; i < 81; ++i) {
        TCvCellData& cell = FCells[static_cast<std::size_t>(i)];
        if (cell.Number == 0 && grid.Number(i) != 0) {
            cell.Number = grid.Number(i);
            cell.MoveNo = ++FStep;
            cell.Origin = 2;
            FEdited = true;
        }
    }
    if (grid.Empty() == 0) {
        return TCvSnapshotState::Solved;
    }
    Choice = grid.Choose();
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

    TCvSolveItems items(Sudoku);
    TCvSolveItem* current = &items.Last();
    current->SolveLogic();
    if (current->EmptyCount() == 0) {
        // Only a contradictory puzzle gets here: the snapshot's lower
        // assistance level found what the puzzle's own level did not.
        if (BreaksRule(*current)) {
            NoSolution();
        }
    } else {
        current->ChooseGuessCell();
        for (;;) {
            bool contradiction = false;
            const int guess = current->NextGuess();
            if (Logic == TCvSnapshotLogic::Fast) {
                current->SetNumber(current->GuessRow, current->GuessCol, guess, 2);
                TCvGuessChoice choice;
                const TCvSnapshotState state = current->SolveLogicFast(choice);
                if (state == TCvSnapshotState::Solved) {
                    break;
                }
                if (state == TCvSnapshotState::Contradiction) {
                    contradiction = true;
                } else {
                    current = &items.Push();
                    current->SetGuessCell(choice);
                }
            } else {
                try {
                    current->SetNumber(current->GuessRow, current->GuessCol, guess, 2);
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
    // last) on the puzzle itself, then let the logic place the rest.
    for (int k = 1; k < items.Count(); ++k) {
        const TCvSolveItem& item = items.Items(k);
        if (item.GuessRow == 0) {
            continue;  // a level that never guessed
        }
        Sudoku.SetNumber(item.GuessRow, item.GuessCol,
                         item.GuessCell->Possibles[item.GuessIndex + 1], 2);
    }
    Sudoku.SolveLogic();
    if (Sudoku.ShowMarks()) {
        Sudoku.UpdateMarks();
    }
}
