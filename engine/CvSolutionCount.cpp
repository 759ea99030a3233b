// Searches by constraint propagation on candidate bit sets (CvGridSearch.h).
// When propagation stalls, a search branches on an open cell; a search state
// is a small flat value, copied for each branch.
#include "CvSolutionCount.h"

#include <algorithm>
#include <bit>

#include "CvGridSearch.h"

namespace {

using namespace cvsearch;

// Counts solutions below S up to Limit; the first goes to Solution.
void Count(const TState& S, int Limit, int& Found, TCvGrid* Solution) {
    if (S.Open == 0) {
        if (Found == 0 && Solution != nullptr) {
            *Solution = S.Value;
        }
        ++Found;
        return;
    }
    const int cell = S.GuessCell();
    Mask cand = S.Cand[static_cast<std::size_t>(cell)];
    while (cand != 0 && Found < Limit) {
        const int number = std::countr_zero(cand) + 1;
        cand = static_cast<Mask>(cand & (cand - 1));
        TState next = S;
        if (next.Assign(cell, number) && next.Propagate()) {
            Count(next, Limit, Found, Solution);
        }
    }
}

// Depth first in the backtracking solver's order; true at the first solution.
bool SolveInOrder(const TState& S, TCvGrid& Solution) {
    if (S.Open == 0) {
        Solution = S.Value;
        return true;
    }
    const int cell = S.GuessCell();
    Mask cand = S.Cand[static_cast<std::size_t>(cell)];
    while (cand != 0) {
        const int number = std::bit_width(cand);  // the largest first
        cand = static_cast<Mask>(cand & ~Bit(number));
        TState next = S;
        if (next.Assign(cell, number) && next.Propagate() && SolveInOrder(next, Solution)) {
            return true;
        }
    }
    return false;
}

// True when a solution lies below S. Where Hint gives a number for the
// guessed cell it is tried first: only the order of the search depends on
// it, not the answer.
bool AnySolution(const TState& S, const TCvGrid& Hint) {
    if (S.Open == 0) {
        return true;
    }
    const int cell = S.GuessCell();
    Mask cand = S.Cand[static_cast<std::size_t>(cell)];
    const int hint = Hint[static_cast<std::size_t>(cell)];
    if (hint >= 1 && hint <= 9 && (cand & Bit(hint)) != 0) {
        cand = static_cast<Mask>(cand & ~Bit(hint));
        TState next = S;
        if (next.Assign(cell, hint) && next.Propagate() && AnySolution(next, Hint)) {
            return true;
        }
    }
    while (cand != 0) {
        const int number = std::countr_zero(cand) + 1;
        cand = static_cast<Mask>(cand & (cand - 1));
        TState next = S;
        if (next.Assign(cell, number) && next.Propagate() && AnySolution(next, Hint)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool CvGridBreaksRule(const TCvGrid& Grid) {
    return static_cast<bool>(CvFindBrokenRule(Grid));
}

int CvCountSolutions(const TCvGrid& Grid, int Limit, TCvGrid* Solution) {
    TState start;
    if (Limit <= 0 || !start.Load(Grid)) {
        return 0;
    }
    int found = 0;
    Count(start, Limit, found, Solution);
    return found;
}

bool CvOtherSolutionExists(const TCvGrid& Grid, int Row, int Col, int Number) {
    if (Row < 1 || Row > 9 || Col < 1 || Col > 9 || Number < 1 || Number > 9) {
        return false;
    }
    const int cell = (Row - 1) * 9 + Col - 1;
    const int held = Grid[static_cast<std::size_t>(cell)];
    if (held == Number) {
        return false;
    }
    // An empty cell is barred from Number from the start, so a single search
    // for any solution answers the question.
    TState start;
    if (!start.Load(Grid, held == 0 ? cell : -1, Number)) {
        return false;
    }
    int found = 0;
    Count(start, 1, found, nullptr);
    return found > 0;
}

struct TCvClueSearch::TImpl {
    TState Clues;  // the clues placed, with candidates but no singles
    // The cells of each number's clues, and of all clues, as cell sets in
    // two words (cells 0..63 and 64..80).
    std::array<std::array<std::uint64_t, 2>, 9> Holding{};
    std::array<std::uint64_t, 2> Filled{};
    TCvGrid Solution{};  // the clues' one solution where known, 0 elsewhere

    void Mark(std::size_t Cell, int Number, bool On) {
        const std::uint64_t bit = std::uint64_t{1} << (Cell % 64);
        auto& holding = Holding[static_cast<std::size_t>(Number - 1)][Cell / 64];
        auto& filled = Filled[Cell / 64];
        holding = On ? holding | bit : holding & ~bit;
        filled = On ? filled | bit : filled & ~bit;
    }

    // The cells that the clues of Number other than Cell see: their peers.
    std::array<std::uint64_t, 2> SeenByOthers(std::size_t Cell, int Number) const {
        std::array<std::uint64_t, 2> others = Holding[static_cast<std::size_t>(Number - 1)];
        others[Cell / 64] &= ~(std::uint64_t{1} << (Cell % 64));
        std::array<std::uint64_t, 2> seen{};
        ForEachCell(others[0], others[1], [&seen](std::size_t Other) {
            seen[0] |= Tables.PeersLo[Other];
            seen[1] |= Tables.PeersHi[Other];
            return true;
        });
        return seen;
    }
};

TCvClueSearch::TCvClueSearch() : FImpl(std::make_unique<TImpl>()) {}

TCvClueSearch::~TCvClueSearch() = default;

bool TCvClueSearch::Load(const TCvGrid& Clues, const TCvGrid* Solution) {
    FImpl->Clues = TState();
    FImpl->Solution = Solution != nullptr ? *Solution : TCvGrid{};
    FImpl->Holding = {};
    FImpl->Filled = {};
    if (!FImpl->Clues.Set(Clues)) {
        return false;
    }
    for (std::size_t cell = 0; cell < 81; ++cell) {
        if (Clues[cell] != 0) {
            FImpl->Mark(cell, Clues[cell], true);
        }
    }
    return true;
}

int TCvClueSearch::CountSolutions(int Limit) const {
    TState start = FImpl->Clues;
    if (Limit <= 0 || !start.Settle()) {
        return 0;
    }
    int found = 0;
    Count(start, Limit, found, nullptr);
    return found;
}

void TCvClueSearch::Remove(int Cell) {
    TState& clues = FImpl->Clues;
    const auto cell = static_cast<std::size_t>(Cell);
    if (Cell >= 0 && Cell < 81 && clues.Value[cell] != 0) {
        const int number = clues.Value[cell];
        FImpl->Mark(cell, number, false);
        const auto seen = FImpl->SeenByOthers(cell, number);
        clues.Unplace(cell, 0, seen[0], seen[1]);
    }
}

bool TCvClueSearch::ForcedBySingle(int Cell) const {
    const TState& clues = FImpl->Clues;
    const auto cell = static_cast<std::size_t>(Cell);
    if (Cell < 0 || Cell >= 81 || clues.Value[cell] == 0) {
        return false;
    }
    // The clues are sound, so Cell's number is in its units at Cell only:
    // with Cell emptied, its peers hold exactly the other numbers placed in
    // its units.
    const int n = clues.Value[cell] - 1;
    const Mask bit = Bit(n + 1);
    const auto& units = Tables.UnitsOf[cell];
    const auto seen = static_cast<Mask>(
        (clues.Placed[units[0]] | clues.Placed[units[1]] | clues.Placed[units[2]]) & ~bit);
    if (static_cast<Mask>(AllNumbers & ~seen) == bit) {
        return true;
    }
    // The number's other places in a unit of Cell: its empty cells that no
    // other clue of the number sees.
    std::uint64_t free[2] = {~FImpl->Filled[0], ~FImpl->Filled[1]};
    free[cell / 64] &= ~(std::uint64_t{1} << (cell % 64));
    std::array<std::uint64_t, 2> others = FImpl->Holding[static_cast<std::size_t>(n)];
    others[cell / 64] &= ~(std::uint64_t{1} << (cell % 64));
    ForEachCell(others[0], others[1], [&free](std::size_t Other) {
        free[0] &= ~Tables.PeersLo[Other];
        free[1] &= ~Tables.PeersHi[Other];
        return true;
    });
    for (const std::uint8_t unit : units) {
        if ((free[0] & Tables.UnitLo[unit]) == 0 && (free[1] & Tables.UnitHi[unit]) == 0) {
            return true;
        }
    }
    return false;
}

bool TCvClueSearch::OtherSolutionExists(int Cell) const {
    const auto cell = static_cast<std::size_t>(Cell);
    if (Cell < 0 || Cell >= 81 || FImpl->Clues.Value[cell] == 0) {
        return false;
    }
    TState start = FImpl->Clues;
    const int number = start.Value[cell];
    const auto seen = FImpl->SeenByOthers(cell, number);
    if (!start.Unplace(cell, Bit(number), seen[0], seen[1])) {
        return false;
    }
    // Barred from its own number, the cell is often left with one: placing
    // that first leads from the change itself, where a contradiction that
    // proves the removal sound is mostly found soonest.
    if (SingleBit(start.Cand[cell]) &&
        !start.Assign(Cell, std::countr_zero(start.Cand[cell]) + 1)) {
        return false;
    }
    if (!start.Settle()) {
        return false;
    }
    return AnySolution(start, FImpl->Solution);
}

namespace {

std::size_t RegionOf(std::size_t Cell) {
    return (Cell / 27) * 3 + (Cell % 9) / 3;
}

}  // namespace

TCvSwapSets::TCvSwapSets(const TCvGrid& Solution) : FSolution(Solution) {
    // Every unit must hold each number once, or the maps below are not
    // one to one (and a cycle along them might never close).
    if (std::find(Solution.begin(), Solution.end(), 0) != Solution.end() ||
        CvGridBreaksRule(Solution)) {
        return;
    }
    FValid = true;
    BuildNumberSwaps();
    BuildLineSwaps(false);
    BuildLineSwaps(true);
}

void TCvSwapSets::Load(const TCvGrid& Clues) {
    FNumberRows = {};
    FLineClues = {};
    if (!FValid) {
        return;
    }
    for (std::size_t cell = 0; cell < 81; ++cell) {
        if (Clues[cell] != 0) {
            const std::size_t row = cell / 9;
            const std::size_t col = cell % 9;
            // The number is the solution's: only where the clues are counts.
            FNumberRows[FSolution[cell] - 1u] |= static_cast<std::uint16_t>(1u << row);
            FLineClues[0][row] |= static_cast<std::uint16_t>(1u << col);
            FLineClues[1][col] |= static_cast<std::uint16_t>(1u << row);
        }
    }
}

void TCvSwapSets::Remove(int Cell) {
    if (!FValid || Cell < 0 || Cell >= 81) {
        return;
    }
    const auto cell = static_cast<std::size_t>(Cell);
    const std::size_t row = cell / 9;
    const std::size_t col = cell % 9;
    FNumberRows[FSolution[cell] - 1u] &= static_cast<std::uint16_t>(~(1u << row));
    FLineClues[0][row] &= static_cast<std::uint16_t>(~(1u << col));
    FLineClues[1][col] &= static_cast<std::uint16_t>(~(1u << row));
}

bool TCvSwapSets::Uncovered(int Cell) const {
    if (!FValid || Cell < 0 || Cell >= 81) {
        return false;
    }
    const auto cell = static_cast<std::size_t>(Cell);
    const std::size_t row = cell / 9;
    const std::size_t col = cell % 9;
    const std::size_t a = FSolution[cell] - 1u;
    // The clues less Cell: its bit goes from its number's rows and from its
    // row and column.
    const unsigned numberRows = FNumberRows[a] & ~(1u << row);
    const unsigned rowClues = FLineClues[0][row] & ~(1u << col);
    const unsigned colClues = FLineClues[1][col] & ~(1u << row);
    // All twelve sets are looked at: which one is empty, if any, is as
    // good as random, so one answer at the end beats a branch per set.
    // A part is empty when neither number has a clue in its rows.
    const TLines& parts = FParts[a][row];
    unsigned emptyParts = 0;  // bit b: the part of the swap with b
    for (std::size_t b = 0; b < 9; ++b) {
        emptyParts |= static_cast<unsigned>(((numberRows | FNumberRows[b]) & parts[b]) == 0) << b;
    }
    bool uncovered = (emptyParts & ~(1u << a)) != 0;  // b == a swaps nothing
    // A line swap is empty when neither line has a clue in its cycle.
    const std::size_t band = row / 3 * 3;
    const std::size_t stack = col / 3 * 3;
    for (std::size_t j = 0; j < 2; ++j) {
        const std::size_t otherRow = band + (j < row % 3 ? j : j + 1);
        const std::size_t otherCol = stack + (j < col % 3 ? j : j + 1);
        uncovered |= ((rowClues | FLineClues[0][otherRow]) & FCycles[0][row][j][col]) == 0;
        uncovered |= ((colClues | FLineClues[1][otherCol]) & FCycles[1][col][j][row]) == 0;
    }
    return uncovered;
}

void TCvSwapSets::BuildNumberSwaps() {
    // Per number (from 0) and row: the column and region of the number;
    // per column and region: the row holding it.
    std::array<std::array<std::uint8_t, 9>, 9> colOf;
    std::array<std::array<std::uint8_t, 9>, 9> boxOf;
    std::array<std::array<std::uint8_t, 9>, 9> rowInCol;
    std::array<std::array<std::uint8_t, 9>, 9> rowInBox;
    for (std::size_t cell = 0; cell < 81; ++cell) {
        const std::size_t n = FSolution[cell] - 1u;
        const std::size_t row = cell / 9;
        colOf[n][row] = static_cast<std::uint8_t>(cell % 9);
        boxOf[n][row] = static_cast<std::uint8_t>(RegionOf(cell));
        rowInCol[n][cell % 9] = static_cast<std::uint8_t>(row);
        rowInBox[n][RegionOf(cell)] = static_cast<std::uint8_t>(row);
    }
    for (std::size_t a = 0; a < 9; ++a) {
        for (std::size_t b = a + 1; b < 9; ++b) {
            // The column and the region of a row's a tie it to the row
            // holding b there. Both ties map rows one to one, so following
            // them forward reaches every row they tie together.
            std::array<unsigned, 9> linked;
            for (std::size_t r = 0; r < 9; ++r) {
                linked[r] = (1u << rowInCol[b][colOf[a][r]]) | (1u << rowInBox[b][boxOf[a][r]]);
            }
            unsigned done = 0;
            for (std::size_t r = 0; r < 9; ++r) {
                if (((done >> r) & 1u) != 0) {
                    continue;
                }
                unsigned rows = 1u << r;
                unsigned frontier = rows;
                while (frontier != 0) {
                    const auto x = static_cast<std::size_t>(std::countr_zero(frontier));
                    frontier &= frontier - 1;
                    const unsigned added = linked[x] & ~rows;
                    rows |= added;
                    frontier |= added;
                }
                done |= rows;
                for (unsigned left = rows; left != 0; left &= left - 1) {
                    const auto x = static_cast<std::size_t>(std::countr_zero(left));
                    FParts[a][x][b] = static_cast<std::uint16_t>(rows);
                    FParts[b][x][a] = static_cast<std::uint16_t>(rows);
                }
            }
        }
    }
}

void TCvSwapSets::BuildLineSwaps(bool Columns) {
    // Cells along the lines: (line, k) is a row's column k, or a column's row k.
    const auto cellAt = [Columns](std::size_t Line, std::size_t K) {
        return Columns ? K * 9 + Line : Line * 9 + K;
    };
    // posOf[line][n]: where the line holds number n (from 0).
    std::array<std::array<std::uint8_t, 9>, 9> posOf;
    for (std::size_t line = 0; line < 9; ++line) {
        for (std::size_t k = 0; k < 9; ++k) {
            posOf[line][FSolution[cellAt(line, k)] - 1u] = static_cast<std::uint8_t>(k);
        }
    }
    auto& cycles = FCycles[Columns ? 1 : 0];
    for (std::size_t first = 0; first < 9; ++first) {
        for (std::size_t second = first + 1; second < first / 3 * 3 + 3; ++second) {
            // Each line's other two lines of the band, in order, are its
            // swaps 0 and 1: Second is First's swap second % 3 - 1, First
            // is Second's swap first % 3.
            const std::size_t ofFirst = second % 3 - 1;
            const std::size_t ofSecond = first % 3;
            unsigned done = 0;
            for (std::size_t start = 0; start < 9; ++start) {
                if (((done >> start) & 1u) != 0) {
                    continue;
                }
                // Where First holds the number that Second holds at k.
                unsigned cycle = 0;
                std::size_t k = start;
                do {
                    cycle |= 1u << k;
                    k = posOf[first][FSolution[cellAt(second, k)] - 1u];
                } while (k != start);
                done |= cycle;
                for (unsigned left = cycle; left != 0; left &= left - 1) {
                    const auto at = static_cast<std::size_t>(std::countr_zero(left));
                    cycles[first][ofFirst][at] = static_cast<std::uint16_t>(cycle);
                    cycles[second][ofSecond][at] = static_cast<std::uint16_t>(cycle);
                }
            }
        }
    }
}

bool CvSolvesBySingles(const TCvGrid& Grid) {
    TState state;
    return state.Load(Grid) && state.Open == 0;
}

bool CvSolveInSolverOrder(const TCvGrid& Grid, TCvGrid& Solution) {
    TState start;
    if (!start.Load(Grid)) {
        return false;
    }
    // The search's first path, followed on one state: completing a grid that
    // is mostly empty (the generator's seed rows) almost never meets a
    // contradiction, and without one that path is the search's answer. Only
    // a contradiction on the way needs the search, which starts over.
    TState dive = start;
    for (;;) {
        if (dive.Open == 0) {
            Solution = dive.Value;
            return true;
        }
        const int cell = dive.GuessCell();
        const int number = std::bit_width(dive.Cand[static_cast<std::size_t>(cell)]);
        if (!dive.Assign(cell, number) || !dive.Propagate()) {
            break;
        }
    }
    return SolveInOrder(start, Solution);
}

bool CvForcedBySingle(const TCvGrid& Grid, int Row, int Col, int Number) {
    if (Row < 1 || Row > 9 || Col < 1 || Col > 9 || Number < 1 || Number > 9) {
        return false;
    }
    const auto target = static_cast<std::size_t>((Row - 1) * 9 + Col - 1);
    if (Grid[target] != 0) {
        return false;
    }
    // Only two things are needed: the numbers the target's peers hold, and
    // the units that hold Number. Both come from one pass over the grid,
    // much cheaper than the numbers of every unit.
    Mask seen = 0;
    for (std::size_t w = 0; w < 2; ++w) {
        std::uint64_t peers = w == 0 ? Tables.PeersLo[target] : Tables.PeersHi[target];
        while (peers != 0) {
            const auto peer = static_cast<std::size_t>(std::countr_zero(peers)) + 64 * w;
            peers &= peers - 1;
            const int number = Grid[peer];
            if (number >= 1 && number <= 9) {
                seen = static_cast<Mask>(seen | Bit(number));
            }
        }
    }
    const Mask open = static_cast<Mask>(AllNumbers & ~seen);
    if (open == Bit(Number)) {
        return true;
    }
    if ((open & Bit(Number)) == 0) {
        return false;
    }
    std::uint32_t holding = 0;  // the units that hold Number, as a set of units
    for (std::size_t cell = 0; cell < 81; ++cell) {
        if (Grid[cell] == Number) {
            holding |= Tables.UnitBits[cell];
        }
    }
    for (const std::uint8_t unit : Tables.UnitsOf[target]) {
        bool only = true;
        for (const std::uint8_t cell : Tables.Units[unit]) {
            if (cell != target && Grid[cell] == 0) {
                if ((holding & Tables.UnitBits[cell]) == 0) {
                    only = false;
                    break;
                }
            }
        }
        if (only) {
            return true;
        }
    }
    return false;
}
