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

// Folds the possibles of the nine cells at the given steps from First into
// the numbers possible at least once and at least twice.
template <int... Steps>
inline void ScanUnit(const std::uint16_t* First, unsigned& Once, unsigned& Twice) {
    ((Twice |= Once & First[Steps], Once |= First[Steps]), ...);
}

// The possibles that SolveLogic reads, and the computations of them that it
// asks for (Calc), with exactly the results and exceptions of CalcPossibles
// at those points.
//
// At the plain assistance levels (0 and 4) the possibles of a cell are the
// numbers none of its three units holds. So they are kept up to date by the
// placements, each taking its number from the empty peers, and a computation
// is a copy of them. What CalcPossibles would raise can only have arisen in
// a cell that has turned single or empty since the last computation (a pair
// of equal singles has at least one such cell), so only those cells are
// looked at. The cells' Possibles fields are written once, when the run ends,
// as the last computation would have left them. At the other levels, and
// once an event handler has changed the grid or the level, every computation
// is CalcPossibles itself.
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
        std::array<std::uint16_t, 27> held{};
        for (std::size_t i = 0; i < 81; ++i) {
            const int n = FCells[i].Number;
            FNumbers[i] = n;
            if (n != 0) {
                FFilled[i / 64] |= std::uint64_t{1} << (i % 64);
            }
            if (n >= 1 && n <= 9) {
                for (const std::uint8_t unit : Tables.UnitsOf[i]) {
                    held[unit] = static_cast<std::uint16_t>(held[unit] | Bit(n));
                }
            }
        }
        // The first computation looks at every empty cell.
        for (std::size_t i = 0; i < 81; ++i) {
            if (FNumbers[i] == 0) {
                const auto& units = Tables.UnitsOf[i];
                FCurrentPossibles[i] =
                    static_cast<std::uint16_t>(~(held[units[0]] | held[units[1]] | held[units[2]]) &
                                               TCvPossibleSet::AllNumbers);
                FChanged[FChangedCount++] = static_cast<std::uint8_t>(i);
                ++FEmpty;
            }
        }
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
        if (FIncremental && WouldRaise()) {
            // CalcPossibles raises what it finds, as it always did.
            FIncremental = false;
            FPending = false;
        }
        if (!FIncremental) {
            FSudoku.CalcPossibles();
            for (std::size_t i = 0; i < 81; ++i) {
                const TCvCellData& cell = FCells[i];
                FCand[i] = cell.Number == 0 ? cell.Possibles.Mask() : std::uint16_t{0};
            }
            return;
        }
        FCand = FCurrentPossibles;
        for (std::size_t k = 0; k < FChangedCount; ++k) {
            const std::size_t i = FChanged[k];
            if (IsSingle(FCand[i])) {
                FSingles[i / 64] |= std::uint64_t{1} << (i % 64);
            }
        }
        FChangedCount = 0;
        FFilledSince = 0;
        FUnitsChanged |= FUnitsChangedSince;
        FUnitsChangedSince = 0;
        FPending = true;
    }

    // The first cell from Start on (row by row) that is empty and has a
    // single possible at the last Calc; 81 when there is none.
    std::size_t NextSingle(std::size_t Start) const {
        if (!FIncremental) {
            while (Start < 81 && !IsSingle(FCand[Start])) {
                ++Start;
            }
            return Start;
        }
        for (std::size_t w = Start / 64; w < 2; ++w) {
            std::uint64_t cells = FSingles[w];
            if (w == Start / 64) {
                cells &= ~std::uint64_t{0} << (Start % 64);
            }
            while (cells != 0) {
                const auto i = static_cast<std::size_t>(std::countr_zero(cells)) + 64 * w;
                cells &= cells - 1;
                if (IsSingle(FCand[i])) {
                    return i;
                }
            }
        }
        return 81;
    }

    // False when unit Unit (0..26) has no hidden single at the last Calc
    // because none of its cells has changed since it was last asked about,
    // when it had none either (or its singles were placed, which changes it).
    bool UnitChanged(std::size_t Unit) {
        if (!FIncremental) {
            return true;
        }
        const std::uint32_t bit = 1u << Unit;
        const bool changed = (FUnitsChanged & bit) != 0;
        FUnitsChanged &= ~bit;
        return changed;
    }

    // The number of empty cells.
    int Empty() const { return FIncremental ? FEmpty : FSudoku.EmptyCount(); }

    // The possibles of cell Index (0..80) as the last Calc left them while it
    // is empty; none once it holds a number.
    std::uint16_t Possibles(std::size_t Index) const { return FCand[Index]; }

    // The numbers that the last Calc leaves possible in exactly one empty
    // cell of unit Unit (0..26).
    std::uint16_t HiddenSingles(std::size_t Unit) const {
        // The cells of a unit lie at fixed steps from its first cell, so the
        // nine loads need no look-up of cell indexes and do not wait on each
        // other.
        unsigned once = 0;
        unsigned twice = 0;
        const std::uint16_t* first = &FCand[Tables.Units[Unit][0]];
        if (Unit < 9) {
            ScanUnit<0, 1, 2, 3, 4, 5, 6, 7, 8>(first, once, twice);
        } else if (Unit < 18) {
            ScanUnit<0, 9, 18, 27, 36, 45, 54, 63, 72>(first, once, twice);
        } else {
            ScanUnit<0, 1, 2, 9, 10, 11, 18, 19, 20>(first, once, twice);
        }
        return static_cast<std::uint16_t>(once & ~twice);
    }

    // SetNumber has put a number into the empty cell Index.
    void Placed(std::size_t Index) {
        FCurrent = false;
        if (!FIncremental) {
            FCand[Index] = 0;
            return;
        }
        const int n = FCells[Index].Number;
        FNumbers[Index] = n;
        FFilled[Index / 64] |= std::uint64_t{1} << (Index % 64);
        --FEmpty;
        // The cell keeps the possibles of the last Calc until the next one.
        FSince[FFilledSince++] = {static_cast<std::uint8_t>(Index), FCand[Index]};
        FCand[Index] = 0;
        FCurrentPossibles[Index] = 0;
        FSingles[Index / 64] &= ~(std::uint64_t{1} << (Index % 64));
        FUnitsChangedSince |= Tables.UnitBits[Index];
        if (n < 1 || n > 9) {
            return;
        }
        // The empty peers that still have the number lose it.
        const std::uint16_t bit = Bit(n);
        for (std::size_t w = 0; w < 2; ++w) {
            std::uint64_t peers =
                (w == 0 ? Tables.PeersLo[Index] : Tables.PeersHi[Index]) & ~FFilled[w];
            while (peers != 0) {
                const auto peer = static_cast<std::size_t>(std::countr_zero(peers)) + 64 * w;
                peers &= peers - 1;
                std::uint16_t& cand = FCurrentPossibles[peer];
                if ((cand & bit) != 0) {
                    cand = static_cast<std::uint16_t>(cand & ~bit);
                    FUnitsChangedSince |= Tables.UnitBits[peer];
                    if ((cand & (cand - 1)) == 0) {  // single or empty now
                        FChanged[FChangedCount++] = static_cast<std::uint8_t>(peer);
                    }
                }
            }
        }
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
            FCells[i].Possibles = TCvPossibleSet(FCand[i]);
        }
        for (std::size_t k = 0; k < FFilledSince; ++k) {
            FCells[FSince[k].Cell].Possibles = TCvPossibleSet(FSince[k].Possibles);
        }
    }

private:
    // True when CalcPossibles would raise now: an empty cell without
    // possibles, or two empty cells of one row or column with the same
    // single possible.
    bool WouldRaise() const {
        for (std::size_t k = 0; k < FChangedCount; ++k) {
            const std::size_t i = FChanged[k];
            const std::uint16_t cand = FCurrentPossibles[i];
            if (FNumbers[i] != 0 || !IsSingle(cand)) {
                if (FNumbers[i] == 0 && cand == 0) {
                    return true;
                }
                continue;
            }
            for (std::size_t line = 0; line < 2; ++line) {
                for (const std::uint8_t other : Tables.Units[Tables.UnitsOf[i][line]]) {
                    if (other != i && FNumbers[other] == 0 && FCurrentPossibles[other] == cand) {
                        return true;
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
    int FEmpty = 0;
    std::array<int, 81> FNumbers{};
    std::array<std::uint16_t, 81> FCurrentPossibles{};  // an empty cell's possibles now ...
    std::array<std::uint16_t, 81> FCand{};              // ... and at the last Calc
    std::array<std::uint64_t, 2> FFilled{};             // cells that hold a number
    std::array<std::uint64_t, 2> FSingles{};  // cells with a single possible at the last Calc
    // Units whose cells have changed (possibles lost, a number placed) since
    // they were last asked about, and since the last Calc.
    std::uint32_t FUnitsChanged = (1u << 27) - 1;
    std::uint32_t FUnitsChangedSince = 0;
    // Cells that have turned single or empty since the last Calc; a cell can
    // be listed twice (single, then empty).
    std::array<std::uint8_t, 2 * 81> FChanged;
    std::size_t FChangedCount = 0;
    struct TSince {
        std::uint8_t Cell;
        std::uint16_t Possibles;
    };
    std::array<TSince, 81> FSince;  // the cells filled since the last Calc
    std::size_t FFilledSince = 0;
};

}  // namespace

// Runs passes of naked singles, hidden singles by row, by column and by region
// until the grid is full or a pass finds nothing. Every number goes in through
// SetNumber as the program's (TCvOrigin::Program), so it is a move and is
// checked like any other.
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
        SetNumber(row, col, Number, TCvOrigin::Program);
        possibles.Placed(Index);
        if (Notify && FOnNumberDiscovered) {
            bool bContinue = true;
            FOnNumberDiscovered(row, col, FCells[Index].Number, bContinue);
            possibles.HandlerRan();
            return bContinue;
        }
        return true;
    };
    while (possibles.Empty() > 0) {
        int found = 0;

        // Naked singles of one computation; singles that arise from these
        // placements wait for the next step.
        possibles.Calc();
        for (std::size_t i = possibles.NextSingle(0); i < 81; i = possibles.NextSingle(i + 1)) {
            ++found;
            if (!place(i, std::countr_zero(possibles.Possibles(i)) + 1, true)) {
                return;
            }
        }

        // Hidden singles by row, then by column. The counts of a line are
        // not recomputed after a placement in it; a cell filled for a smaller
        // number is no longer empty and is passed over.
        for (std::size_t byCol = 0; byCol < 2; ++byCol) {
            for (std::size_t line = 0; line < 9; ++line) {
                const std::size_t unit = byCol * 9 + line;
                const auto& cells = Tables.Units[unit];
                possibles.Calc();
                if (!possibles.UnitChanged(unit)) {
                    continue;
                }
                for (std::uint16_t once = possibles.HiddenSingles(unit); once != 0;
                     once = static_cast<std::uint16_t>(once & (once - 1))) {
                    const int n = std::countr_zero(once) + 1;
                    for (const std::uint8_t i : cells) {
                        if ((possibles.Possibles(i) & Bit(n)) != 0) {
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
            const auto unit = static_cast<std::size_t>(18 + (r0 - 1) + (c0 - 1) / 3);
            const auto& cells = Tables.Units[unit];
            possibles.Calc();
            if (!possibles.UnitChanged(unit)) {
                continue;
            }
            for (std::uint16_t once = possibles.HiddenSingles(unit); once != 0;
                 once = static_cast<std::uint16_t>(once & (once - 1))) {
                const int n = std::countr_zero(once) + 1;
                for (const std::uint8_t i : cells) {
                    if ((possibles.Possibles(i) & Bit(n)) != 0) {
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
        cell.Origin = TCvOrigin::Program;
    }
}

int TCvSudokuBase::EmptyCount() const {
    int count = 0;
    for (const TCvCellData& cell : FCells) {
        count += cell.Number == 0;
    }
    return count;
}
