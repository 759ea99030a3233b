// Solution counting by constraint propagation on candidate bit sets.
//
// Every cell keeps a 9-bit set of the numbers still open to it. Placing a
// number removes it from the cell's twenty peers; a cell left with one
// number is placed in turn (naked single), and a number left with one place
// in a row, column or region is placed there (hidden single). When
// propagation stalls, the search branches on the open cell with the fewest
// numbers. A search state is a small flat value, copied for each branch.
#include "CvSolutionCount.h"

#include <bit>

namespace {

using Mask = std::uint16_t;
constexpr Mask AllNumbers = 0x1FF;

struct TTables {
    std::array<std::array<std::uint8_t, 20>, 81> Peers{};
    std::array<std::array<std::uint8_t, 9>, 27> Units{};

    constexpr TTables() {
        for (int i = 0; i < 9; ++i) {
            for (int j = 0; j < 9; ++j) {
                Units[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                    static_cast<std::uint8_t>(i * 9 + j);
                Units[static_cast<std::size_t>(9 + i)][static_cast<std::size_t>(j)] =
                    static_cast<std::uint8_t>(j * 9 + i);
                const int r = (i / 3) * 3 + j / 3;
                const int c = (i % 3) * 3 + j % 3;
                Units[static_cast<std::size_t>(18 + i)][static_cast<std::size_t>(j)] =
                    static_cast<std::uint8_t>(r * 9 + c);
            }
        }
        for (int cell = 0; cell < 81; ++cell) {
            const int r = cell / 9;
            const int c = cell % 9;
            std::size_t n = 0;
            for (int other = 0; other < 81; ++other) {
                const int orow = other / 9;
                const int ocol = other % 9;
                const bool sameBox = orow / 3 == r / 3 && ocol / 3 == c / 3;
                if (other != cell && (orow == r || ocol == c || sameBox)) {
                    Peers[static_cast<std::size_t>(cell)][n++] = static_cast<std::uint8_t>(other);
                }
            }
        }
    }
};

constexpr TTables Tables;

struct TState {
    std::array<Mask, 81> Cand;           // open numbers of each cell; one bit once placed
    std::array<std::uint8_t, 81> Value;  // placed number, 0 while open
    int Open = 81;
};

class TSearch {
  public:
    TSearch(int Limit, TCvGrid* Solution) : FLimit(Limit), FSolution(Solution) {}

    int Count() const { return FCount; }

    // Places Number (1..9) in Cell and everything that follows by singles.
    // False on a contradiction.
    static bool Place(TState& S, int Cell, int Number) {
        // A round queues at most 81 hidden singles plus one naked single per
        // cell, so the queue never overflows.
        constexpr int QueueSize = 2 * 81 + 1;
        std::array<std::uint8_t, QueueSize> queueCell{};
        std::array<std::uint8_t, QueueSize> queueNumber{};
        int head = 0;
        int tail = 0;
        queueCell[static_cast<std::size_t>(tail)] = static_cast<std::uint8_t>(Cell);
        queueNumber[static_cast<std::size_t>(tail++)] = static_cast<std::uint8_t>(Number);
        for (;;) {
            while (head < tail) {
                const int cell = queueCell[static_cast<std::size_t>(head)];
                const int number = queueNumber[static_cast<std::size_t>(head++)];
                const Mask bit = static_cast<Mask>(1u << (number - 1));
                auto& value = S.Value[static_cast<std::size_t>(cell)];
                if (value != 0) {
                    if (value != number) {
                        return false;
                    }
                    continue;
                }
                if ((S.Cand[static_cast<std::size_t>(cell)] & bit) == 0) {
                    return false;
                }
                value = static_cast<std::uint8_t>(number);
                S.Cand[static_cast<std::size_t>(cell)] = bit;
                --S.Open;
                for (const std::uint8_t peer : Tables.Peers[static_cast<std::size_t>(cell)]) {
                    Mask& cand = S.Cand[peer];
                    if (S.Value[peer] != 0 || (cand & bit) == 0) {
                        continue;
                    }
                    cand = static_cast<Mask>(cand & ~bit);
                    if (cand == 0) {
                        return false;
                    }
                    if (std::has_single_bit(cand)) {
                        if (tail >= QueueSize) {
                            return false;
                        }
                        queueCell[static_cast<std::size_t>(tail)] = peer;
                        queueNumber[static_cast<std::size_t>(tail++)] =
                            static_cast<std::uint8_t>(std::countr_zero(cand) + 1);
                    }
                }
            }
            // Hidden singles. A queue refilled here runs through the loop again.
            head = tail = 0;
            for (const auto& unit : Tables.Units) {
                Mask once = 0;
                Mask twice = 0;
                Mask placed = 0;
                for (const std::uint8_t cell : unit) {
                    const Mask cand = S.Cand[cell];
                    if (S.Value[cell] != 0) {
                        placed = static_cast<Mask>(placed | cand);
                        continue;
                    }
                    twice = static_cast<Mask>(twice | (once & cand));
                    once = static_cast<Mask>(once | cand);
                }
                if (static_cast<Mask>(once | placed) != AllNumbers) {
                    return false;  // some number has no place left in the unit
                }
                Mask single = static_cast<Mask>(once & ~twice & ~placed);
                while (single != 0) {
                    const Mask bit = static_cast<Mask>(single & -single);
                    single = static_cast<Mask>(single & ~bit);
                    for (const std::uint8_t cell : unit) {
                        if (S.Value[cell] == 0 && (S.Cand[cell] & bit) != 0) {
                            if (tail < 81) {
                                queueCell[static_cast<std::size_t>(tail)] = cell;
                                queueNumber[static_cast<std::size_t>(tail++)] =
                                    static_cast<std::uint8_t>(std::countr_zero(bit) + 1);
                            }
                            break;
                        }
                    }
                }
            }
            if (tail == 0) {
                return true;
            }
        }
    }

    void Run(const TState& S) {
        if (S.Open == 0) {
            if (FCount == 0 && FSolution != nullptr) {
                *FSolution = S.Value;
            }
            ++FCount;
            return;
        }
        int best = -1;
        int bestCount = 10;
        for (int cell = 0; cell < 81; ++cell) {
            if (S.Value[static_cast<std::size_t>(cell)] != 0) {
                continue;
            }
            const int count = std::popcount(S.Cand[static_cast<std::size_t>(cell)]);
            if (count < bestCount) {
                best = cell;
                bestCount = count;
                if (count == 2) {
                    break;
                }
            }
        }
        Mask cand = S.Cand[static_cast<std::size_t>(best)];
        while (cand != 0 && FCount < FLimit) {
            const int number = std::countr_zero(cand) + 1;
            cand = static_cast<Mask>(cand & (cand - 1));
            TState next = S;
            if (Place(next, best, number)) {
                Run(next);
            }
        }
    }

  private:
    int FLimit;
    TCvGrid* FSolution;
    int FCount = 0;
};

}  // namespace

bool CvGridBreaksRule(const TCvGrid& Grid) {
    for (const auto& unit : Tables.Units) {
        Mask seen = 0;
        for (const std::uint8_t cell : unit) {
            const int number = Grid[cell];
            if (number > 9) {
                return true;
            }
            if (number == 0) {
                continue;
            }
            const Mask bit = static_cast<Mask>(1u << (number - 1));
            if ((seen & bit) != 0) {
                return true;
            }
            seen = static_cast<Mask>(seen | bit);
        }
    }
    return false;
}

int CvCountSolutions(const TCvGrid& Grid, int Limit, TCvGrid* Solution) {
    if (Limit <= 0 || CvGridBreaksRule(Grid)) {
        return 0;
    }
    TState start;
    start.Cand.fill(AllNumbers);
    start.Value.fill(0);
    start.Open = 81;
    for (int cell = 0; cell < 81; ++cell) {
        const int number = Grid[static_cast<std::size_t>(cell)];
        if (number != 0 && !TSearch::Place(start, cell, number)) {
            return 0;
        }
    }
    TSearch search(Limit, Solution);
    search.Run(start);
    return search.Count();
}

bool CvSolvesBySingles(const TCvGrid& Grid) {
    TState state;
    state.Cand.fill(AllNumbers);
    state.Value.fill(0);
    state.Open = 81;
    for (int cell = 0; cell < 81; ++cell) {
        const int number = Grid[static_cast<std::size_t>(cell)];
        if (number > 9 || (number != 0 && !TSearch::Place(state, cell, number))) {
            return false;
        }
    }
    return state.Open == 0;
}
