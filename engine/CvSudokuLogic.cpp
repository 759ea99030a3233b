// The logical solver (naked and hidden singles), the hint, the reveal of one
// cell and the count of empty cells.
#include <array>
#include <cstdint>
#include <stdexcept>

#include "CvSudoku.h"

namespace {

// Regions in the order the hidden-single step visits them: down the left
// column band first, then the middle one, then the right one.
constexpr std::array<std::array<int, 2>, 9> RegionsByColumnBand{
    {{1, 1}, {4, 1}, {7, 1}, {1, 4}, {4, 4}, {7, 4}, {1, 7}, {4, 7}, {7, 7}}};

bool IsSingle(TCvPossibleSet Set) {
    const std::uint16_t m = Set.Mask();
    return m != 0 && (m & (m - 1)) == 0;
}

// Counts, over the empty cells of a unit, in how many cells each number is
// possible, as far as "none", "one" or "more" (two bit sets).
class TUnitCount {
public:
    void Add(const TCvCellData& Cell) {
        if (Cell.Number == 0) {
            const std::uint16_t m = Cell.Possibles.Mask();
            FTwice = static_cast<std::uint16_t>(FTwice | (FOnce & m));
            FOnce = static_cast<std::uint16_t>(FOnce | m);
        }
    }
    // Number is possible in exactly one cell.
    bool Once(int Number) const { return ((FOnce & ~FTwice) & TCvPossibleSet::Bit(Number)) != 0; }

private:
    std::uint16_t FOnce = 0;
    std::uint16_t FTwice = 0;
};

}  // namespace

// Runs passes of naked singles, hidden singles by row, by column and by region
// until the grid is full or a pass finds nothing. Every number goes in through
// SetNumber with Origin 2, so it is a move and is checked like any other.
//
// Each step starts from freshly computed possibles. The computation depends
// only on the numbers in the grid and the assistance level, so while nothing
// has been placed since the last computation its result (possibles and
// exceptions alike) would be the same, and it is not repeated.
void TCvSudokuBase::SolveLogic() {
    bool possiblesCurrent = false;
    auto calc = [&] {
        if (!possiblesCurrent) {
            CalcPossibles();
            possiblesCurrent = true;
        }
    };
    // Places a number; false when an event handler asked to stop.
    auto place = [&](int Row, int Col, int Number, bool Notify) {
        SetNumber(Row, Col, Number, 2);
        possiblesCurrent = false;
        if (Notify && FOnNumberDiscovered) {
            bool bContinue = true;
            FOnNumberDiscovered(Row, Col, GetCell(Row, Col).Number, bContinue);
            return bContinue;
        }
        return true;
    };

    while (EmptyCount() > 0) {
        int found = 0;

        // Naked singles of one computation; singles that arise from these
        // placements wait for the next step.
        calc();
        for (int r = 1; r <= 9; ++r) {
            for (int c = 1; c <= 9; ++c) {
                const TCvCellData& cell = GetCell(r, c);
                if (cell.Number == 0 && IsSingle(cell.Possibles)) {
                    ++found;
                    if (!place(r, c, cell.Possibles[0], true)) {
                        return;
                    }
                }
            }
        }

        // Hidden singles by row, then by column. The counts of a line are
        // not recomputed after a placement in it; a cell filled for a smaller
        // number is no longer empty and is passed over.
        for (int byCol = 0; byCol < 2; ++byCol) {
            for (int line = 1; line <= 9; ++line) {
                auto cellAt = [&](int k) -> TCvCellData& {
                    return byCol != 0 ? GetCell(k, line) : GetCell(line, k);
                };
                calc();
                TUnitCount count;
                for (int k = 1; k <= 9; ++k) {
                    count.Add(cellAt(k));
                }
                for (int n = 1; n <= 9; ++n) {
                    if (!count.Once(n)) {
                        continue;
                    }
                    for (int k = 1; k <= 9; ++k) {
                        const TCvCellData& cell = cellAt(k);
                        if (cell.Number == 0 && cell.Possibles.Contains(n)) {
                            ++found;
                            if (!place(cell.Row, cell.Col, n, true)) {
                                return;
                            }
                            break;
                        }
                    }
                }
            }
        }

        // Hidden singles by region; these placements raise no event.
        for (const auto& [r0, c0] : RegionsByColumnBand) {
            calc();
            TUnitCount count;
            for (int r = r0; r < r0 + 3; ++r) {
                for (int c = c0; c < c0 + 3; ++c) {
                    count.Add(GetCell(r, c));
                }
            }
            for (int n = 1; n <= 9; ++n) {
                if (!count.Once(n)) {
                    continue;
                }
                bool placed = false;
                for (int r = r0; r < r0 + 3 && !placed; ++r) {
                    for (int c = c0; c < c0 + 3 && !placed; ++c) {
                        const TCvCellData& cell = GetCell(r, c);
                        if (cell.Number == 0 && cell.Possibles.Contains(n)) {
                            ++found;
                            place(r, c, n, false);
                            placed = true;
                        }
                    }
                }
            }
        }

        if (found == 0) {
            break;
        }
    }
    if (FShowMarks) {
        UpdateMarks();
    }
}

// Marks the empty cell with the fewest possibles, trying the candidate
// techniques level by level until one shows a cell with a single possible.
void TCvSudokuBase::Hint() {
    const TCvDifficulty saved = FAssistanceLevel;
    auto restore = [&] {
        FAssistanceLevel = saved;
        CalcPossibles();
    };
    try {
        TCvCellData* chosen = &GetCell(1, 1);
        int best = 9;
        int level = 0;
        // The level is stored directly: the setter would refresh the marks.
        FAssistanceLevel = dlVeryEasy;
        do {
            CalcPossibles();
            best = 9;
            for (TCvCellData& cell : FCells) {
                cell.Hinted = false;
                if (cell.Number == 0 && cell.Possibles.Count() < best) {
                    best = cell.Possibles.Count();
                    chosen = &cell;
                }
            }
            ++level;
            FAssistanceLevel = static_cast<TCvDifficulty>(level);
        } while (best != 1 && level < 4);
        if (best < 9) {
            chosen->Hinted = true;
        }
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

// Not a move: the solution goes straight into the cell, without rule checks.
void TCvSudokuBase::Reveal(int Row, int Col) {
    if (Row < 1 || Row > 9) {
        throw std::runtime_error("Wrong Row");
    }
    if (Col < 1 || Col > 9) {
        throw std::runtime_error("Wrong Column");
    }
    TCvCellData& cell = GetCell(Row, Col);
    if (cell.Solution != 0) {
        cell.Number = cell.Solution;
        cell.Origin = 2;
    }
}

int TCvSudokuBase::EmptyCount() const {
    int count = 0;
    for (const TCvCellData& cell : FCells) {
        count += cell.Number == 0;
    }
    return count;
}
