// The logical solver (naked and hidden singles), the hint, the reveal of one
// cell and the count of empty cells.
#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>

#include "CvGridUnits.h"
#include "CvSudoku.h"

namespace {

// Regions in the order the hidden-single step visits them: down the left
// column band first, then the middle one, then the right one.
constexpr std::array<std::array<int, 2>, 9> RegionsByColumnBand{
    {{1, 1}, {4, 1}, {7, 1}, {1, 4}, {4, 4}, {7, 4}, {1, 7}, {4, 7}, {7, 7}}};

using cvgrid::Tables;

bool IsSingle(std::uint16_t Mask) {
    return Mask != 0 && (Mask & (Mask - 1)) == 0;
}

std::uint16_t Bit(int Number) {
    return TCvPossibleSet::Bit(Number);
}

// Counts, over the empty cells of a unit, in how many cells each number is
// possible, as far as "none", "one" or "more" (two bit sets).
class TUnitCount {
public:
    void Add(std::uint16_t Possibles) {
        FTwice = static_cast<std::uint16_t>(FTwice | (FOnce & Possibles));
        FOnce = static_cast<std::uint16_t>(FOnce | Possibles);
    }
    // Number is possible in exactly one cell.
    bool Once(int Number) const { return ((FOnce & ~FTwice) & Bit(Number)) != 0; }

private:
    std::uint16_t FOnce = 0;
    std::uint16_t FTwice = 0;
};

// The possibles that SolveLogic reads, and the computations of them that it
// asks for (Calc), with exactly the results and exceptions of CalcPossibles
// at those points.
//
// At the plain assistance levels (0 and 4) the possibles of a cell are the
// numbers none of its three units holds, so they are kept as the numbers
// each unit holds, brought up to date by every placement, instead of being
// computed anew for all 81 cells; a computation then only has to look at the
// peers of the cells filled since the last one, because nothing else can have
// lost a possible. The cells' Possibles fields are written once, when the run
// ends, as the last computation would have left them: filled cells empty,
// every other cell with the numbers its units held then. At the other levels,
// and once an event handler has changed the grid or the level, every
// computation is CalcPossibles itself.
class TLogicPossibles {
public:
    explicit TLogicPossibles(TCvSudokuBase& Sudoku)
        : FSudoku(Sudoku),
          FCells(&Sudoku.GetCell(1, 1)),
          FIncremental(Sudoku.AssistanceLevel() == dlVeryEasy ||
                       Sudoku.AssistanceLevel() >= dlVeryHard) {
        if (!FIncremental) {
            return;
        }
        for (std::size_t i = 0; i < 81; ++i) {
            const int n = FCells[i].Number;
            FNumbers[i] = n;
            if (n != 0) {
                FFilled[i / 64] |= std::uint64_t{1} << (i % 64);
            }
            if (n >= 1 && n <= 9) {
                for (const std::uint8_t unit : Tables.UnitsOf[i]) {
                    FHeld[unit] = static_cast<std::uint16_t>(FHeld[unit] | Bit(n));
                }
            }
        }
        // The first computation looks at every cell.
        FTouched[0] = ~std::uint64_t{0};
        FTouched[1] = (std::uint64_t{1} << 17) - 1;
    }
    ~TLogicPossibles() { Settle(); }
    TLogicPossibles(const TLogicPossibles&) = delete;
    TLogicPossibles& operator=(const TLogicPossibles&) = delete;

    // CalcPossibles, unless nothing has been placed since the last one: its
    // result (possibles and exceptions alike) would be the same.
    void Calc() {
        if (FCurrent) {
            return;
        }
        FCurrent = true;
        if (!FIncremental) {
            FSudoku.CalcPossibles();
            return;
        }
        if (Contradiction()) {
            // CalcPossibles raises what it finds, as it always did.
            FIncremental = false;
            FPending = false;
            FSudoku.CalcPossibles();
            return;
        }
        FCalcHeld = FHeld;
        FCalcFilled = FFilled;
        FTouched = {0, 0};
        FPending = true;
    }

    // The possibles of the empty cell Index (0..80) as the last Calc left them.
    std::uint16_t Possibles(std::size_t Index) const {
        if (!FIncremental) {
            return FCells[Index].Possibles.Mask();
        }
        const auto& units = Tables.UnitsOf[Index];
        return static_cast<std::uint16_t>(
            ~(FCalcHeld[units[0]] | FCalcHeld[units[1]] | FCalcHeld[units[2]]) &
            TCvPossibleSet::AllNumbers);
    }

    // SetNumber has put a number into the empty cell Index.
    void Placed(std::size_t Index) {
        FCurrent = false;
        if (!FIncremental) {
            return;
        }
        const int n = FCells[Index].Number;
        FNumbers[Index] = n;
        FFilled[Index / 64] |= std::uint64_t{1} << (Index % 64);
        if (n >= 1 && n <= 9) {
            for (const std::uint8_t unit : Tables.UnitsOf[Index]) {
                FHeld[unit] = static_cast<std::uint16_t>(FHeld[unit] | Bit(n));
            }
        }
        FTouched[0] |= Tables.PeersLo[Index];
        FTouched[1] |= Tables.PeersHi[Index];
    }

    // An event handler has run; it may have changed the grid or the level.
    void HandlerRan() {
        if (!FIncremental) {
            return;
        }
        bool same =
            FSudoku.AssistanceLevel() == dlVeryEasy || FSudoku.AssistanceLevel() >= dlVeryHard;
        for (std::size_t i = 0; i < 81 && same; ++i) {
            same = FCells[i].Number == FNumbers[i];
        }
        if (!same) {
            Settle();
            FIncremental = false;
        }
    }

    // Writes the possibles of the last computation into the cells.
    void Settle() {
        if (!FIncremental || !FPending) {
            return;
        }
        FPending = false;
        for (std::size_t i = 0; i < 81; ++i) {
            if ((FCalcFilled[i / 64] >> (i % 64) & 1u) != 0) {
                FCells[i].Possibles.Clear();
            } else {
                FCells[i].Possibles = TCvPossibleSet(Possibles(i));
            }
        }
    }

private:
    std::uint16_t Candidates(std::size_t Index) const {
        const auto& units = Tables.UnitsOf[Index];
        return static_cast<std::uint16_t>(~(FHeld[units[0]] | FHeld[units[1]] | FHeld[units[2]]) &
                                          TCvPossibleSet::AllNumbers);
    }

    // What CalcPossibles checks: an empty cell without possibles, or two
    // empty cells of one row or column with the same single possible. Only a
    // cell that lost possibles since the last computation can be either, and
    // a pair has at least one such cell.
    bool Contradiction() const {
        for (std::size_t w = 0; w < 2; ++w) {
            std::uint64_t cells = FTouched[w] & ~FFilled[w];
            while (cells != 0) {
                const auto i = static_cast<std::size_t>(std::countr_zero(cells)) + 64 * w;
                cells &= cells - 1;
                const std::uint16_t cand = Candidates(i);
                if (cand == 0) {
                    return true;
                }
                if (IsSingle(cand)) {
                    for (std::size_t line = 0; line < 2; ++line) {
                        for (const std::uint8_t other : Tables.Units[Tables.UnitsOf[i][line]]) {
                            if (other != i && FNumbers[other] == 0 && Candidates(other) == cand) {
                                return true;
                            }
                        }
                    }
                }
            }
        }
        return false;
    }

    TCvSudokuBase& FSudoku;
    TCvCellData* FCells;  // the model's 81 cells, row by row
    bool FIncremental;
    bool FCurrent = false;  // nothing placed since the last Calc
    bool FPending = false;  // the cells do not show the last Calc's possibles yet
    std::array<int, 81> FNumbers{};
    std::array<std::uint16_t, 27> FHeld{};      // the numbers each unit holds now
    std::array<std::uint16_t, 27> FCalcHeld{};  // ... and at the last Calc
    std::array<std::uint64_t, 2> FFilled{};     // cells that hold a number now
    std::array<std::uint64_t, 2> FCalcFilled{};
    std::array<std::uint64_t, 2> FTouched{};  // cells that may have lost possibles
};

}  // namespace

// Runs passes of naked singles, hidden singles by row, by column and by region
// until the grid is full or a pass finds nothing. Every number goes in through
// SetNumber with Origin 2, so it is a move and is checked like any other.
//
// Each step starts from freshly computed possibles (TLogicPossibles::Calc):
// the computation depends only on the numbers in the grid and the assistance
// level, so while nothing has been placed since the last computation it is
// not repeated. Between computations the steps read the possibles as they
// were computed, even for cells whose peers have been filled since.
void TCvSudokuBase::SolveLogic() {
    TLogicPossibles possibles(*this);
    // Places a number; false when an event handler asked to stop.
    auto place = [&](std::size_t Index, int Number, bool Notify) {
        const int row = static_cast<int>(Index / 9) + 1;
        const int col = static_cast<int>(Index % 9) + 1;
        SetNumber(row, col, Number, 2);
        possibles.Placed(Index);
        if (Notify && FOnNumberDiscovered) {
            bool bContinue = true;
            FOnNumberDiscovered(row, col, FCells[Index].Number, bContinue);
            possibles.HandlerRan();
            return bContinue;
        }
        return true;
    };
    const auto empty = [this](std::size_t Index) { return FCells[Index].Number == 0; };

    while (EmptyCount() > 0) {
        int found = 0;

        // Naked singles of one computation; singles that arise from these
        // placements wait for the next step.
        possibles.Calc();
        for (std::size_t i = 0; i < 81; ++i) {
            if (!empty(i)) {
                continue;
            }
            const std::uint16_t mask = possibles.Possibles(i);
            if (IsSingle(mask)) {
                ++found;
                if (!place(i, std::countr_zero(mask) + 1, true)) {
                    return;
                }
            }
        }

        // Hidden singles by row, then by column. The counts of a line are
        // not recomputed after a placement in it; a cell filled for a smaller
        // number is no longer empty and is passed over.
        for (std::size_t byCol = 0; byCol < 2; ++byCol) {
            for (std::size_t line = 0; line < 9; ++line) {
                const auto& cells = Tables.Units[byCol * 9 + line];
                possibles.Calc();
                TUnitCount count;
                for (const std::uint8_t i : cells) {
                    if (empty(i)) {
                        count.Add(possibles.Possibles(i));
                    }
                }
                for (int n = 1; n <= 9; ++n) {
                    if (!count.Once(n)) {
                        continue;
                    }
                    for (const std::uint8_t i : cells) {
                        if (empty(i) && (possibles.Possibles(i) & Bit(n)) != 0) {
                            ++found;
                            if (!place(i, n, true)) {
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
            const auto& cells =
                Tables.Units[static_cast<std::size_t>(18 + (r0 - 1) + (c0 - 1) / 3)];
            possibles.Calc();
            TUnitCount count;
            for (const std::uint8_t i : cells) {
                if (empty(i)) {
                    count.Add(possibles.Possibles(i));
                }
            }
            for (int n = 1; n <= 9; ++n) {
                if (!count.Once(n)) {
                    continue;
                }
                for (const std::uint8_t i : cells) {
                    if (empty(i) && (possibles.Possibles(i) & Bit(n)) != 0) {
                        ++found;
                        place(i, n, false);
                        break;
                    }
                }
            }
        }

        if (found == 0) {
            break;
        }
    }
    possibles.Settle();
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
