// The search state of the fast solvers: candidate bit sets with constraint
// propagation, a small flat value that a search copies for each branch.
//
// Every cell keeps a 9-bit set of the numbers still open to it. Placing a
// number removes it from the cell's twenty peers; a cell left with one number
// is placed in turn (naked single), and a number left with one place in a
// row, column or region is placed there (hidden single). The work follows
// the placements: the peers a placement touches and the units that changed,
// never a rescan of the grid.
//
// Which singles are placed in which order does not matter to the outcome:
// from a given grid, propagation either meets a contradiction or ends at the
// same numbers, so the search takes the same course as any other complete
// propagation of singles.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "CvGridUnits.h"

namespace cvsearch {

using Mask = std::uint16_t;
inline constexpr Mask AllNumbers = 0x1FF;
inline constexpr std::uint32_t AllUnits = (1u << 27) - 1;
using cvgrid::Tables;

inline Mask Bit(int Number) {
    return static_cast<Mask>(1u << (Number - 1));
}

inline bool SingleBit(Mask M) {
    return M != 0 && (M & (M - 1)) == 0;
}

// Calls Visit(cell) for each cell of a set (cells 0..63 in Lo, 64..80 in Hi)
// in order, until Visit returns false; false when it did. One loop runs over
// both words: a loop per word would end twice, each end hard to foresee.
template <typename TVisit>
inline bool ForEachCell(std::uint64_t Lo, std::uint64_t Hi, TVisit Visit) {
    while ((Lo | Hi) != 0) {
        const bool inLo = Lo != 0;
        const std::uint64_t word = inLo ? Lo : Hi;
        const auto cell = static_cast<std::size_t>(std::countr_zero(word)) + (inLo ? 0 : 64);
        Lo = inLo ? Lo & (Lo - 1) : Lo;
        Hi = inLo ? Hi : Hi & (Hi - 1);
        if (!Visit(cell)) {
            return false;
        }
    }
    return true;
}

// Folds the candidates of the nine cells at the given steps from First into
// the numbers open at least once and at least twice.
template <int... Steps>
inline void ScanUnit(const Mask* First, unsigned& Once, unsigned& Twice) {
    ((Twice |= Once & First[Steps], Once |= First[Steps]), ...);
}

// A search state. An open cell keeps the numbers still open to it; a placed
// cell has no candidates and its number in Value, and each unit keeps the
// set of numbers placed in it. So a unit's open numbers are read without
// telling open and placed cells apart.
//
// The same candidates are also kept the other way round: for each number,
// the set of open cells it is still open to, as two words (cells 0..63 and
// 64..80). Placing a number then finds the peers that lose it with two ANDs
// instead of a visit to all twenty. A placed cell may keep its bits in these
// sets: it is read through the set of open cells (OpenCellsLo, OpenCellsHi),
// so placing a cell clears one bit there instead of one in each number's set.
struct TState {
    std::array<Mask, 81> Cand;                      // open numbers of an open cell, 0 once placed
    std::array<std::uint8_t, 81> Value;             // placed number, 0 while open
    std::array<Mask, 27> Placed{};                  // numbers placed in each unit
    std::array<std::uint64_t, 9> OpenLo;            // per number: open cells 0..63 it is open to
    std::array<std::uint64_t, 9> OpenHi;            // the same for cells 64..80
    std::uint64_t OpenCellsLo = ~std::uint64_t{0};  // the open cells 0..63
    std::uint64_t OpenCellsHi = (std::uint64_t{1} << 17) - 1;  // the open cells 64..80
    std::uint32_t Dirty = AllUnits;  // units to look at whole: all of them after loading
    // Per number: the units where the number lost a place since its last look
    // there, and the numbers that have such units. A placement takes its
    // number from the peers, which changes that one number in their units,
    // and takes the cell's other numbers out of the cell's own units; so a
    // unit rarely needs all nine numbers looked at, mostly one or two.
    std::array<std::uint32_t, 9> DirtyOf{};
    Mask DirtyNumbers = 0;
    int Open = 81;

    TState() {
        Cand.fill(AllNumbers);
        Value.fill(0);
        OpenLo.fill(~std::uint64_t{0});
        OpenHi.fill((std::uint64_t{1} << 17) - 1);
    }

    // Takes Cell out of the open cells. Its bits in the numbers' sets stay
    // and are masked wherever those sets are read.
    void Close(std::size_t Cell) {
        (Cell < 64 ? OpenCellsLo : OpenCellsHi) &= ~(std::uint64_t{1} << (Cell % 64));
        Cand[Cell] = 0;
    }

    // The open cells Number is open to, cells 0..63 and 64..80.
    std::uint64_t OpenOfLo(std::size_t N) const { return OpenLo[N] & OpenCellsLo; }
    std::uint64_t OpenOfHi(std::size_t N) const { return OpenHi[N] & OpenCellsHi; }

    // Places Number in Cell and the naked singles that follow. False on a
    // contradiction.
    bool Assign(int Cell, int Number) {
        if (Value[static_cast<std::size_t>(Cell)] != 0) {
            return Value[static_cast<std::size_t>(Cell)] == Number;
        }
        // The naked singles still to place. A cell turns single once and
        // keeps its one number until it is placed (losing it is a
        // contradiction, which ends the placing), so the stack holds each
        // cell at most once, open, and its number is read when it is taken.
        std::array<std::uint8_t, 82> stack;
        int top = 0;
        auto cell = static_cast<std::size_t>(Cell);
        int number = Number;
        for (;;) {
            const Mask bit = Bit(number);
            if ((Cand[cell] & bit) == 0) {
                return false;
            }
            // An open number of a cell is placed in none of its units: every
            // placement takes its number from the open peers.
            const auto& units = Tables.UnitsOf[cell];
            Placed[units[0]] = static_cast<Mask>(Placed[units[0]] | bit);
            Placed[units[1]] = static_cast<Mask>(Placed[units[1]] | bit);
            Placed[units[2]] = static_cast<Mask>(Placed[units[2]] | bit);
            Value[cell] = static_cast<std::uint8_t>(number);
            // In the cell's units the cell's other numbers lost a place; the
            // number itself is placed there now. A naked single has none.
            Dirty |= Tables.UnitBits[cell] & (0u - static_cast<std::uint32_t>(Cand[cell] != bit));
            Close(cell);
            --Open;
            // The peers that still have the number lose it.
            const auto n = static_cast<std::size_t>(number - 1);
            std::uint32_t lost = 0;  // the units of those peers
            std::uint64_t words[2] = {OpenOfLo(n) & Tables.PeersLo[cell],
                                      OpenOfHi(n) & Tables.PeersHi[cell]};
            OpenLo[n] &= ~words[0];
            OpenHi[n] &= ~words[1];
            const bool placed = ForEachCell(words[0], words[1], [&](std::size_t Peer) {
                Mask& cand = Cand[Peer];
                cand = static_cast<Mask>(cand & ~bit);
                lost |= Tables.UnitBits[Peer];
                // Written without a branch: whether a peer turns single is
                // as good as random.
                stack[static_cast<std::size_t>(top)] = static_cast<std::uint8_t>(Peer);
                top += static_cast<int>((cand & (cand - 1)) == 0);
                return cand != 0;
            });
            if (!placed) {
                return false;  // a peer has no number left
            }
            // The number is placed in the cell's own units.
            const std::uint32_t others = lost & ~Tables.UnitBits[cell];
            DirtyOf[n] |= others;
            DirtyNumbers = static_cast<Mask>(DirtyNumbers | (bit & (0u - (others != 0))));
            if (top == 0) {
                return true;
            }
            cell = stack[static_cast<std::size_t>(--top)];
            number = std::countr_zero(Cand[cell]) + 1;
        }
    }

    // Places hidden singles (with their naked singles) until none is left,
    // looking only at the numbers that lost a place in a unit, in that unit.
    // False on a contradiction.
    bool Propagate() {
        for (;;) {
            if (Dirty != 0 && !ScanDirtyUnits()) {
                return false;
            }
            if (DirtyNumbers == 0 || Open == 0) {
                break;
            }
            const auto n = static_cast<std::size_t>(std::countr_zero(DirtyNumbers));
            DirtyNumbers = static_cast<Mask>(DirtyNumbers & (DirtyNumbers - 1));
            std::uint32_t units = DirtyOf[n];
            DirtyOf[n] = 0;
            const Mask bit = Bit(static_cast<int>(n) + 1);
            // The number's open cells change only when a single is placed.
            std::uint64_t openLo = OpenOfLo(n);
            std::uint64_t openHi = OpenOfHi(n);
            while (units != 0) {
                const auto u = static_cast<std::size_t>(std::countr_zero(units));
                units &= units - 1;
                const std::uint64_t lo = openLo & Tables.UnitLo[u];
                const std::uint64_t hi = openHi & Tables.UnitHi[u];
                if ((lo | hi) == 0) {
                    if ((Placed[u] & bit) != 0) {
                        continue;  // placed there meanwhile
                    }
                    return false;  // no place left for the number in the unit
                }
                // One place: at most one bit in each word and not a bit in
                // both (the words are not both empty here).
                const bool one =
                    (((lo & (lo - 1)) | (hi & (hi - 1))) == 0) & ((lo == 0) | (hi == 0));
                if (one) {
                    const int target = lo != 0 ? std::countr_zero(lo) : 64 + std::countr_zero(hi);
                    if (!Assign(target, static_cast<int>(n) + 1)) {
                        return false;
                    }
                    openLo = OpenOfLo(n);
                    openHi = OpenOfHi(n);
                }
            }
        }
        // A full grid has nothing left to look at; the per-number units it
        // may keep would only be looked at again in vain.
        DirtyNumbers = 0;
        return true;
    }

    // The whole-unit looks of Propagate: every number of each changed unit.
    bool ScanDirtyUnits() {
        while (Dirty != 0 && Open > 0) {
            const auto u = static_cast<std::size_t>(std::countr_zero(Dirty));
            Dirty &= Dirty - 1;
            if (Placed[u] == AllNumbers) {
                continue;
            }
            const auto& unit = Tables.Units[u];
            // Numbers open in at least one cell, and in at least two; written
            // out so that the nine loads do not wait on each other. The cells
            // of a unit lie at fixed steps from its first cell, so the scan
            // needs no look-up of cell indexes.
            unsigned once = 0;
            unsigned twice = 0;
            const Mask* first = &Cand[unit[0]];
            if (u < 9) {
                ScanUnit<0, 1, 2, 3, 4, 5, 6, 7, 8>(first, once, twice);
            } else if (u < 18) {
                ScanUnit<0, 9, 18, 27, 36, 45, 54, 63, 72>(first, once, twice);
            } else {
                ScanUnit<0, 1, 2, 9, 10, 11, 18, 19, 20>(first, once, twice);
            }
            if (static_cast<Mask>(once | Placed[u]) != AllNumbers) {
                return false;  // a number has no place left in the unit
            }
            Mask single = static_cast<Mask>(once & ~twice);
            while (single != 0) {
                const int number = std::countr_zero(single) + 1;
                single = static_cast<Mask>(single & (single - 1));
                if ((Placed[u] & Bit(number)) != 0) {
                    continue;  // placed meanwhile by a naked single
                }
                // Its one place: the unit's open cell that it is open to.
                const auto n = static_cast<std::size_t>(number - 1);
                const std::uint64_t lo = OpenOfLo(n) & Tables.UnitLo[u];
                const std::uint64_t hi = OpenOfHi(n) & Tables.UnitHi[u];
                if ((lo | hi) == 0) {
                    return false;
                }
                const int target = lo != 0 ? std::countr_zero(lo) : 64 + std::countr_zero(hi);
                if (!Assign(target, number)) {
                    return false;
                }
            }
        }
        Dirty = 0;
        return true;
    }

    // Places the numbers of Grid and everything that follows by singles.
    // False when they contradict each other, including a grid that breaks a
    // rule or holds something other than 0..9. When Barred is an empty cell
    // of Grid, Number is taken from its candidates before the singles.
    bool Load(const TCvGrid& Grid, int Barred = -1, int Number = 0) {
        return Set(Grid, Barred, Number) && Settle();
    }

    // The placing part of Load: numbers and candidates, no singles yet.
    bool Set(const TCvGrid& Grid, int Barred = -1, int Number = 0) {
        // Candidates straight from the numbers of each row, column and
        // region; then the singles. A number's open cells are those neither
        // placed nor a peer of a cell holding it.
        std::array<std::uint64_t, 9> seenLo{};
        std::array<std::uint64_t, 9> seenHi{};
        std::uint64_t placedLo = 0;
        std::uint64_t placedHi = 0;
        for (std::size_t cell = 0; cell < 81; ++cell) {
            const int number = Grid[cell];
            if (number == 0) {
                continue;
            }
            if (number > 9) {
                return false;
            }
            for (const std::uint8_t unit : Tables.UnitsOf[cell]) {
                if ((Placed[unit] & Bit(number)) != 0) {
                    return false;
                }
                Placed[unit] = static_cast<Mask>(Placed[unit] | Bit(number));
            }
            Value[cell] = static_cast<std::uint8_t>(number);
            Cand[cell] = 0;
            --Open;
            const auto n = static_cast<std::size_t>(number - 1);
            seenLo[n] |= Tables.PeersLo[cell];
            seenHi[n] |= Tables.PeersHi[cell];
            (cell < 64 ? placedLo : placedHi) |= std::uint64_t{1} << (cell % 64);
        }
        for (std::size_t n = 0; n < 9; ++n) {
            OpenLo[n] = ~(placedLo | seenLo[n]);
            OpenHi[n] = ~(placedHi | seenHi[n]) & ((std::uint64_t{1} << 17) - 1);
        }
        OpenCellsLo = ~placedLo;
        OpenCellsHi = ~placedHi & ((std::uint64_t{1} << 17) - 1);
        for (std::size_t cell = 0; cell < 81; ++cell) {
            if (Value[cell] == 0) {
                const auto& units = Tables.UnitsOf[cell];
                Mask cand = static_cast<Mask>(
                    AllNumbers & ~(Placed[units[0]] | Placed[units[1]] | Placed[units[2]]));
                if (static_cast<int>(cell) == Barred) {
                    cand = static_cast<Mask>(cand & ~Bit(Number));
                    (cell < 64 ? OpenLo : OpenHi)[static_cast<std::size_t>(Number - 1)] &=
                        ~(std::uint64_t{1} << (cell % 64));
                }
                if (cand == 0) {
                    return false;
                }
                Cand[cell] = cand;
            }
        }
        return true;
    }

    // The singles that follow from a state whose candidates come straight
    // from the placed numbers.
    bool Settle() {
        std::uint64_t once[2];
        std::uint64_t twice[2];
        std::uint64_t thrice[2];
        CountOpen(once, twice, thrice);
        // The cells single now; those that turn single on the way are
        // placed by Assign.
        if (!ForEachCell(once[0] & ~twice[0], once[1] & ~twice[1], [this](std::size_t Cell) {
                return Value[Cell] != 0 ||
                       Assign(static_cast<int>(Cell), std::countr_zero(Cand[Cell]) + 1);
            })) {
            return false;
        }
        // Every unit is looked at whole, which covers any single number.
        Dirty = AllUnits;
        DirtyOf = {};
        DirtyNumbers = 0;
        return Propagate();
    }

    // The open cells with at least one, two and three numbers, from the
    // per-number sets of open cells (two words each, as OpenLo and OpenHi).
    void CountOpen(std::uint64_t* Once, std::uint64_t* Twice, std::uint64_t* Thrice) const {
        for (std::size_t w = 0; w < 2; ++w) {
            const auto& open = w == 0 ? OpenLo : OpenHi;
            std::uint64_t one = 0;
            std::uint64_t two = 0;
            std::uint64_t three = 0;
            for (const std::uint64_t cells : open) {
                three |= two & cells;
                two |= one & cells;
                one |= cells;
            }
            const std::uint64_t openCells = w == 0 ? OpenCellsLo : OpenCellsHi;
            Once[w] = one & openCells;
            Twice[w] = two & openCells;
            Thrice[w] = three & openCells;
        }
    }

    // Takes the number out of placed Cell, in a state whose candidates come
    // straight from the placed numbers (no singles yet), and keeps that true:
    // the cell gets the numbers its units leave open, less Barred, and its
    // open peers get the number back where no other cell holding it sees
    // them. SeenLo and SeenHi are those cells' peers (cells 0..63 and
    // 64..80), which the caller keeps at hand. False when Barred leaves the
    // cell nothing.
    bool Unplace(std::size_t Cell, Mask Barred, std::uint64_t SeenLo, std::uint64_t SeenHi) {
        const int number = Value[Cell];
        const Mask bit = Bit(number);
        const auto& units = Tables.UnitsOf[Cell];
        for (const std::uint8_t unit : units) {
            Placed[unit] = static_cast<Mask>(Placed[unit] & ~bit);
        }
        Value[Cell] = 0;
        ++Open;
        Mask cand = static_cast<Mask>(
            AllNumbers & ~(Placed[units[0]] | Placed[units[1]] | Placed[units[2]] | Barred));
        if (cand == 0) {
            return false;
        }
        Cand[Cell] = cand;
        // The cell's bits in the numbers' sets are stale from its placing:
        // each is set anew.
        const std::uint64_t own = std::uint64_t{1} << (Cell < 64 ? Cell : Cell - 64);
        auto& open = Cell < 64 ? OpenLo : OpenHi;
        for (std::size_t k = 0; k < 9; ++k) {
            open[k] = (open[k] & ~own) | (own & (0 - static_cast<std::uint64_t>((cand >> k) & 1u)));
        }
        (Cell < 64 ? OpenCellsLo : OpenCellsHi) |= own;
        const auto n = static_cast<std::size_t>(number - 1);
        const std::uint64_t back[2] = {Tables.PeersLo[Cell] & OpenCellsLo & ~SeenLo,
                                       Tables.PeersHi[Cell] & OpenCellsHi & ~SeenHi};
        OpenLo[n] |= back[0];
        OpenHi[n] |= back[1];
        ForEachCell(back[0], back[1], [this, bit](std::size_t Peer) {
            Cand[Peer] = static_cast<Mask>(Cand[Peer] | bit);
            return true;
        });
        return true;
    }

    // The first open cell, row by row, with the fewest numbers; -1 when none
    // is open.
    int GuessCell() const {
        // The count of each open cell's numbers, bit-sliced over the two
        // words (four bits per cell): far fewer steps than counting cell by
        // cell. Then the first cell of the smallest count; usually the
        // smallest is two.
        std::uint64_t count[2][4];
        for (std::size_t w = 0; w < 2; ++w) {
            // Nine one-bit inputs summed by full adders (sum and carry of
            // three words in five steps): three, then their sums and their
            // carries, which weigh two.
            const auto& x = w == 0 ? OpenLo : OpenHi;
            const auto add = [](std::uint64_t A, std::uint64_t B, std::uint64_t C,
                                std::uint64_t& Carry) {
                const std::uint64_t t = A ^ B;
                Carry = (A & B) | (t & C);
                return t ^ C;
            };
            std::uint64_t c1 = 0;
            std::uint64_t c2 = 0;
            std::uint64_t c3 = 0;
            std::uint64_t c4 = 0;
            std::uint64_t c5 = 0;
            const std::uint64_t s1 = add(x[0], x[1], x[2], c1);
            const std::uint64_t s2 = add(x[3], x[4], x[5], c2);
            const std::uint64_t s3 = add(x[6], x[7], x[8], c3);
            count[w][0] = add(s1, s2, s3, c4);
            const std::uint64_t s5 = add(c1, c2, c3, c5);
            count[w][1] = s5 ^ c4;
            const std::uint64_t c6 = s5 & c4;  // weighs four, as c5 does
            count[w][2] = c5 ^ c6;
            count[w][3] = c5 & c6;
        }
        // The cells of the smallest count: from the highest count bit down,
        // keep the cells with that bit clear wherever some open cell has it
        // clear. An open cell with no number (a contradiction) is left out.
        std::uint64_t least[2];
        for (std::size_t w = 0; w < 2; ++w) {
            least[w] = (w == 0 ? OpenCellsLo : OpenCellsHi) &
                       (count[w][0] | count[w][1] | count[w][2] | count[w][3]);
        }
        if ((least[0] | least[1]) == 0) {
            return -1;
        }
        for (std::size_t b = 4; b-- > 0;) {
            const std::uint64_t clearLo = least[0] & ~count[0][b];
            const std::uint64_t clearHi = least[1] & ~count[1][b];
            if ((clearLo | clearHi) != 0) {
                least[0] = clearLo;
                least[1] = clearHi;
            }
        }
        return least[0] != 0 ? std::countr_zero(least[0]) : 64 + std::countr_zero(least[1]);
    }
};

}  // namespace cvsearch
