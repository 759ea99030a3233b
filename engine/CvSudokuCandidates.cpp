// The candidate layer: the possible numbers of every empty cell.
//
// Plain exclusion by row, column and region comes first; the assistance level
// then adds identical-set (locked set) and box/line eliminations. Possibles
// are 9-bit sets (TCvPossibleSet), so exclusion is one mask per unit and each
// elimination is a bit operation. The techniques only delete, which keeps
// every cell's possibles ascending.
#include <array>
#include <cstdint>

#include "CvExceptions.h"
#include "CvGridUnits.h"
#include "CvSudoku.h"
#include "PossibleInfo.h"

namespace {

using cvgrid::Tables;
using cvgrid::Units;

}  // namespace

void TCvSudokuBase::CalcPossibles() {
    std::array<std::uint16_t, 27> unitMask{};  // the numbers each unit holds
    for (std::size_t i = 0; i < 81; ++i) {
        const int n = FCells[i].Number;
        if (n >= 1 && n <= 9) {
            const auto bit = TCvPossibleSet::Bit(n);
            for (const std::uint8_t unit : Tables.UnitsOf[i]) {
                unitMask[unit] |= bit;
            }
        }
    }
    // A number the row, the column or the region already holds is excluded:
    // the same three tests as IsInRow, IsInCol and IsInRegion, for all nine
    // numbers at once.
    for (std::size_t i = 0; i < 81; ++i) {
        TCvCellData& cell = FCells[i];
        if (cell.Number != 0) {
            cell.Possibles.Clear();
            continue;
        }
        const auto& units = Tables.UnitsOf[i];
        const auto used = unitMask[units[0]] | unitMask[units[1]] | unitMask[units[2]];
        cell.Possibles =
            TCvPossibleSet(static_cast<std::uint16_t>(~used & TCvPossibleSet::AllNumbers));
    }

    switch (FAssistanceLevel) {
        case dlVeryEasy:
        case dlVeryHard:
            break;
        case dlEasy:
            ExcludeByLockedSets(1);
            break;
        case dlMedium:
            ExcludeByLockedSets(1);
            ExcludeByRowCol();
            break;
        case dlHard:
            ExcludeByLockedSets(-1);
            ExcludeByRowCol();
            ExcludeByLockedSets(-1);
            break;
    }

    CheckDuplicatedPossibles();
    for (const TCvCellData& cell : FCells) {
        if (cell.Number == 0 && cell.Possibles.Empty()) {
            throw ECvNoPossiblesInCell(cell.Row, cell.Col, "No numbers in Cell.");
        }
    }
}

// A set of k numbers that exactly k empty cells of a unit share must go into
// those cells, so the numbers leave every other cell of the unit. Only
// identical sets are matched.
void TCvSudokuBase::ExcludeByLockedSets(int Mode) {
    TCvPossibleInfos infos;
    bool changed = true;
    while (changed) {
        changed = false;
        for (const auto& unit : Units) {
            infos.ClearInfos();
            for (const std::uint8_t i : unit) {
                const TCvCellData& cell = FCells[i];
                if (cell.Number == 0) {
                    infos.AddPossibles(cell.Possibles);
                }
            }
            for (int k = 0; k < infos.Count(); ++k) {
                const TCvPossibleInfo& info = infos.Infos(k);
                if (!info.Locked) {
                    continue;
                }
                const std::uint16_t locked = info.Numbers.Mask();
                for (const std::uint8_t i : unit) {
                    TCvCellData& cell = FCells[i];
                    if (cell.Number != 0 || SameLists(cell.Possibles, info.Numbers)) {
                        continue;
                    }
                    const std::uint16_t mask = cell.Possibles.Mask();
                    if ((mask & locked) != 0) {
                        cell.Possibles = TCvPossibleSet(static_cast<std::uint16_t>(mask & ~locked));
                        changed = true;
                    }
                }
            }
        }
        if (Mode == 1) {
            break;
        }
    }
}

// When a number's places inside a region all lie in one row (or one column),
// the number goes into that region there, so it leaves the rest of that row
// (or column). One sweep; later regions see the deletions of earlier ones.
void TCvSudokuBase::ExcludeByRowCol() {
    TCvNumberInRowCols places;
    for (int r0 = 1; r0 <= 7; r0 += 3) {
        for (int c0 = 1; c0 <= 7; c0 += 3) {
            places.Reset();
            for (int r = r0; r < r0 + 3; ++r) {
                for (int c = c0; c < c0 + 3; ++c) {
                    const TCvCellData& cell = GetCell(r, c);
                    if (cell.Number != 0) {
                        continue;
                    }
                    for (int n = 1; n <= 9; ++n) {
                        if (cell.Possibles.Contains(n)) {
                            places[n].AddPlace(r, c);
                        }
                    }
                }
            }
            for (int n = 1; n <= 9; ++n) {
                const TCvNumberInRowCol& place = places[n];
                if (place.Rows.Count() == 1) {
                    const int r = place.Rows[0];
                    for (int c = 1; c <= 9; ++c) {
                        TCvCellData& cell = GetCell(r, c);
                        if ((c < c0 || c > c0 + 2) && cell.Number == 0) {
                            cell.Possibles.Remove(n);
                        }
                    }
                }
                if (place.Cols.Count() == 1) {
                    const int c = place.Cols[0];
                    for (int r = 1; r <= 9; ++r) {
                        TCvCellData& cell = GetCell(r, c);
                        if ((r < r0 || r > r0 + 2) && cell.Number == 0) {
                            cell.Possibles.Remove(n);
                        }
                    }
                }
            }
        }
    }
}

// Two empty cells of one row or one column left with the same single number
// cannot both be right. Regions are not examined here.
void TCvSudokuBase::CheckDuplicatedPossibles() {
    for (int line = 0; line < 18; ++line) {
        std::uint16_t seen = 0;
        for (const std::uint8_t i : Units[static_cast<std::size_t>(line)]) {
            const TCvCellData& cell = FCells[i];
            const std::uint16_t bit = cell.Possibles.Mask();
            if (cell.Number != 0 || bit == 0 || (bit & (bit - 1)) != 0) {
                continue;  // filled, or not a single possible
            }
            if ((seen & bit) != 0) {
                // Named as seen on screen: the model's Col is the screen's row.
                throw ECvDuplicatedPossibles(cell.Col, cell.Row, "Duplicated possibles.");
            }
            seen = static_cast<std::uint16_t>(seen | bit);
        }
    }
}

void TCvSudokuBase::UpdateMarks() {
    if (FAssistanceLevel >= dlVeryHard) {
        // The highest level shows every cell's solution (0 while none is
        // stored) as its only mark.
        for (TCvCellData& cell : FCells) {
            cell.Marks.Clear();
            cell.Marks.Add(cell.Solution);
        }
        return;
    }
    CalcPossibles();
    for (TCvCellData& cell : FCells) {
        cell.Marks.Clear();
        for (int k = 0; k < cell.Possibles.Count(); ++k) {
            cell.Marks.Add(cell.Possibles[k]);
        }
    }
}
