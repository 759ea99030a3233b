// Chains: X-chains (one number, alternating strong and weak links),
// XY-chains (two-candidate cells passing a number along), and forcing chains,
// the last resort: every choice of a cell (or of a number's place in a unit)
// is followed through singles, and what all choices agree on is true.
//
// The chain searches are breadth-first from each start, and across starts
// the shortest chain wins: a short chain is the one a player can follow.
#include <algorithm>
#include <array>
#include <vector>

#include "CvTechniquesImpl.h"

namespace cvtq {

namespace {

constexpr std::uint16_t All = 0x1FF;

struct TChainNode {
    std::uint8_t Cell = 0;
    std::uint8_t Number = 0;
    bool On = false;  // "Cell is Number" rather than "Cell is not Number"
};

std::string ChainText(const std::vector<TChainNode>& Chain) {
    std::string text;
    for (std::size_t i = 0; i < Chain.size(); ++i) {
        const TChainNode& node = Chain[i];
        if (i > 0) {
            text += i == 1 ? ", then " : ", ";
        }
        text +=
            CvCellName(node.Cell) + (node.On ? " is " : " is not ") + std::to_string(node.Number);
    }
    return text;
}

void ChainStep(const std::vector<TChainNode>& Chain, TCvTechniqueStep& Step) {
    for (const TChainNode& node : Chain) {
        if (std::find(Step.Cells.begin(), Step.Cells.end(), node.Cell) == Step.Cells.end()) {
            Step.Cells.push_back(node.Cell);
        }
        Step.Candidates.push_back({node.Cell, node.Number});
    }
}

}  // namespace

bool FindXChain(const TCvCandidateGrid& Grid, TCvTechniqueStep& Step) {
    std::vector<TChainNode> best;
    TCvTechniqueStep bestStep;
    for (int n = 1; n <= 9; ++n) {
        TCellSet with;
        for (int cell = 0; cell < 81; ++cell) {
            if ((Grid.Candidates[cell] & Bit(n)) != 0) {
                with.Add(cell);
            }
        }
        std::array<TCellSet, 81> strong{};
        for (int unit = 0; unit < 27; ++unit) {
            const TCellSet where = Tables().Unit[unit] & with;
            if (where.Count() == 2) {
                where.ForEach([&](int cell) { strong[cell] = strong[cell] | where; });
            }
        }
        for (int cell = 0; cell < 81; ++cell) {
            strong[cell].Remove(cell);
        }
        for (const int start : CellOrder) {
            if (!with.Has(start) || strong[start].Empty()) {
                continue;
            }
            // State (cell, on); parent index = cell * 2 + on.
            std::array<int, 162> parent{};
            parent.fill(-1);
            std::vector<int> queue{start * 2};
            parent[start * 2] = start * 2;
            for (std::size_t q = 0; q < queue.size(); ++q) {
                const int cell = queue[q] / 2;
                const bool on = (queue[q] % 2) != 0;
                // A chain longer than the best found so far cannot win.
                int length = 0;
                for (int s = queue[q]; parent[s] != s; s = parent[s]) {
                    ++length;
                }
                if (!best.empty() && length + 1 >= static_cast<int>(best.size())) {
                    break;
                }
                const TCellSet next = on ? (Tables().Peers[cell] & with) : strong[cell];
                bool done = false;
                next.ForEach([&](int other) {
                    const int state = other * 2 + (on ? 0 : 1);
                    if (done || parent[state] >= 0) {
                        return;
                    }
                    parent[state] = queue[q];
                    queue.push_back(state);
                    if (on || other == start) {
                        return;
                    }
                    // start off => other on: one of them holds n.
                    TCvTechniqueStep step;
                    if (!AddEliminations(Grid, step, Tables().Peers[start] & Tables().Peers[other],
                                         Bit(n))) {
                        return;
                    }
                    std::vector<TChainNode> chain;
                    for (int s = state;; s = parent[s]) {
                        chain.push_back({static_cast<std::uint8_t>(s / 2),
                                         static_cast<std::uint8_t>(n), (s % 2) != 0});
                        if (parent[s] == s) {
                            break;
                        }
                    }
                    std::reverse(chain.begin(), chain.end());
                    if (best.empty() || chain.size() < best.size()) {
                        best = chain;
                        bestStep = std::move(step);
                    }
                    done = true;
                });
                if (done) {
                    break;
                }
            }
        }
    }
    if (best.empty()) {
        return false;
    }
    ChainStep(best, bestStep);
    const TChainNode& first = best.front();
    const TChainNode& last = best.back();
    bestStep.Explanation = "If " + ChainText(best) + ". So " + CvCellName(first.Cell) + " or " +
                           CvCellName(last.Cell) + " is " + std::to_string(first.Number) +
                           ", and " + EliminationText(bestStep.Eliminations) + ".";
    Step = std::move(bestStep);
    return true;
}

bool FindXYChain(const TCvCandidateGrid& Grid, TCvTechniqueStep& Step) {
    std::vector<TChainNode> best;
    TCvTechniqueStep bestStep;
    std::vector<int> pairs;
    for (const int cell : CellOrder) {
        if (Count(Grid.Candidates[cell]) == 2) {
            pairs.push_back(cell);
        }
    }
    for (const int start : pairs) {
        for (int x = 1; x <= 9; ++x) {
            if ((Grid.Candidates[start] & Bit(x)) == 0) {
                continue;
            }
            // State (cell, number it is); start is not x, so it is the other.
            const int y = First(static_cast<std::uint16_t>(Grid.Candidates[start] & ~Bit(x)));
            std::array<int, 810> parent{};
            parent.fill(-1);
            const int first = start * 10 + y;
            parent[first] = first;
            std::vector<int> queue{first};
            bool done = false;
            for (std::size_t q = 0; q < queue.size() && !done; ++q) {
                const int cell = queue[q] / 10;
                const int v = queue[q] % 10;
                int length = 1;
                for (int s = queue[q]; parent[s] != s; s = parent[s]) {
                    ++length;
                }
                if (!best.empty() && 2 * (length + 1) >= static_cast<int>(best.size())) {
                    break;
                }
                for (const int other : pairs) {
                    if (done || !Sees(cell, other) || (Grid.Candidates[other] & Bit(v)) == 0) {
                        continue;
                    }
                    const int w =
                        First(static_cast<std::uint16_t>(Grid.Candidates[other] & ~Bit(v)));
                    const int state = other * 10 + w;
                    if (parent[state] >= 0) {
                        continue;
                    }
                    parent[state] = queue[q];
                    queue.push_back(state);
                    if (w != x || other == start) {
                        continue;
                    }
                    TCvTechniqueStep step;
                    if (!AddEliminations(Grid, step, Tables().Peers[start] & Tables().Peers[other],
                                         Bit(x))) {
                        continue;
                    }
                    std::vector<TChainNode> chain;
                    for (int s = state;; s = parent[s]) {
                        const auto c = static_cast<std::uint8_t>(s / 10);
                        const int is = s % 10;
                        const int isNot =
                            First(static_cast<std::uint16_t>(Grid.Candidates[c] & ~Bit(is)));
                        // Each cell: "is not a, so is b", listed from the start.
                        chain.push_back({c, static_cast<std::uint8_t>(is), true});
                        chain.push_back({c, static_cast<std::uint8_t>(isNot), false});
                        if (parent[s] == s) {
                            break;
                        }
                    }
                    std::reverse(chain.begin(), chain.end());
                    if (best.empty() || chain.size() < best.size()) {
                        best = chain;
                        bestStep = std::move(step);
                    }
                    done = true;
                }
            }
        }
    }
    if (best.empty()) {
        return false;
    }
    ChainStep(best, bestStep);
    const int x = best.front().Number;
    // Said cell by cell: "if r1c1 is not 3, it is 5; then r1c4 is 8, r6c4 is 3".
    std::string then;
    for (std::size_t i = 3; i < best.size(); i += 2) {
        then += (i == 3 ? "" : ", ") + CvCellName(best[i].Cell) + " is " +
                std::to_string(best[i].Number);
    }
    bestStep.Explanation = "If " + CvCellName(best[0].Cell) + " is not " + std::to_string(x) +
                           ", it is " + std::to_string(best[1].Number) + "; then " + then +
                           ". So " + CvCellName(best.front().Cell) + " or " +
                           CvCellName(best.back().Cell) + " is " + std::to_string(x) + ", and " +
                           EliminationText(bestStep.Eliminations) + ".";
    Step = std::move(bestStep);
    return true;
}

namespace {

// Where a region and a line cross: the three shared cells and the six other
// cells of each.
struct TCrossing {
    std::array<std::uint8_t, 3> Inside{};
    std::array<std::uint8_t, 6> RestRegion{};
    std::array<std::uint8_t, 6> RestLine{};
};

const std::array<TCrossing, 54>& Crossings() {
    static const std::array<TCrossing, 54> crossings = [] {
        std::array<TCrossing, 54> result{};
        int k = 0;
        for (int region = 18; region < 27; ++region) {
            for (int line = 0; line < 18; ++line) {
                const TCellSet inside = Tables().Unit[region] & Tables().Unit[line];
                if (inside.Empty()) {
                    continue;
                }
                TCrossing& crossing = result[k++];
                int i = 0;
                inside.ForEach(
                    [&](int cell) { crossing.Inside[i++] = static_cast<std::uint8_t>(cell); });
                i = 0;
                (Tables().Unit[region] - inside).ForEach([&](int cell) {
                    crossing.RestRegion[i++] = static_cast<std::uint8_t>(cell);
                });
                i = 0;
                (Tables().Unit[line] - inside).ForEach([&](int cell) {
                    crossing.RestLine[i++] = static_cast<std::uint8_t>(cell);
                });
            }
        }
        return result;
    }();
    return crossings;
}

// Places Number in Cell and follows naked and hidden singles (and locked
// candidates) to the end; false on a contradiction.
bool PlaceAndFollow(TCvCandidateGrid& Grid, int Cell, int Number) {
    // Within one round a cell turns single at most once (candidates only
    // shrink) and the hidden-single scan adds at most nine.
    std::array<std::uint8_t, 96> queueCells{};
    std::array<std::uint8_t, 96> queueNumbers{};
    int head = 0;
    int tail = 0;
    // The bound above holds for any grid whose filled cells have no
    // candidates; the check keeps a malformed grid from writing past it.
    const auto push = [&](int PushCell, int PushNumber) {
        if (tail < static_cast<int>(queueCells.size())) {
            queueCells[tail] = static_cast<std::uint8_t>(PushCell);
            queueNumbers[tail++] = static_cast<std::uint8_t>(PushNumber);
        }
    };
    push(Cell, Number);
    for (;;) {
        while (head < tail) {
            const int cell = queueCells[head];
            const int n = queueNumbers[head++];
            if (Grid.Numbers[cell] != 0) {
                if (Grid.Numbers[cell] != n) {
                    return false;
                }
                continue;
            }
            if ((Grid.Candidates[cell] & Bit(n)) == 0) {
                return false;
            }
            Grid.Numbers[cell] = static_cast<std::uint8_t>(n);
            Grid.Candidates[cell] = 0;
            bool broken = false;
            Tables().Peers[cell].ForEach([&](int peer) {
                if ((Grid.Candidates[peer] & Bit(n)) == 0) {
                    return;
                }
                Grid.Candidates[peer] = static_cast<std::uint16_t>(Grid.Candidates[peer] & ~Bit(n));
                if (Grid.Candidates[peer] == 0) {
                    broken = true;
                } else if (Count(Grid.Candidates[peer]) == 1) {
                    push(peer, First(Grid.Candidates[peer]));
                }
            });
            if (broken) {
                return false;
            }
        }
        // Hidden singles, all units at once: numbers seen once and not placed.
        head = tail = 0;
        bool placed = false;
        for (const auto& unit : cvgrid::Units) {
            std::uint16_t once = 0;
            std::uint16_t twice = 0;
            std::uint16_t done = 0;
            for (const std::uint8_t cell : unit) {
                twice = static_cast<std::uint16_t>(twice | (once & Grid.Candidates[cell]));
                once = static_cast<std::uint16_t>(once | Grid.Candidates[cell]);
                if (Grid.Numbers[cell] != 0) {
                    done = static_cast<std::uint16_t>(done | Bit(Grid.Numbers[cell]));
                }
            }
            if ((once | done) != All) {
                return false;
            }
            const auto single = static_cast<std::uint16_t>(once & ~twice & ~done);
            if (single == 0) {
                continue;
            }
            for (const std::uint8_t cell : unit) {
                const auto hit = static_cast<std::uint16_t>(Grid.Candidates[cell] & single);
                if (hit != 0) {
                    if (Count(hit) > 1) {
                        return false;  // one cell would need two numbers
                    }
                    push(cell, First(hit));
                    placed = true;
                }
            }
            if (placed) {
                break;
            }
        }
        if (placed) {
            continue;
        }
        // Locked candidates, so that a branch sees as far as a player
        // following it with pencil marks would; new singles go round again.
        bool struck = false;
        for (const TCrossing& crossing : Crossings()) {
            std::uint16_t inside = 0;
            std::uint16_t restRegion = 0;
            std::uint16_t restLine = 0;
            for (int i = 0; i < 3; ++i) {
                inside = static_cast<std::uint16_t>(inside | Grid.Candidates[crossing.Inside[i]]);
            }
            for (int i = 0; i < 6; ++i) {
                restRegion = static_cast<std::uint16_t>(restRegion |
                                                        Grid.Candidates[crossing.RestRegion[i]]);
                restLine =
                    static_cast<std::uint16_t>(restLine | Grid.Candidates[crossing.RestLine[i]]);
            }
            // Numbers of the crossing missing from one side are locked in it,
            // so they leave the other side.
            const auto fromLine = static_cast<std::uint16_t>(inside & ~restRegion & restLine);
            const auto fromRegion = static_cast<std::uint16_t>(inside & ~restLine & restRegion);
            for (const auto& [cells, gone] : {std::pair{&crossing.RestLine, fromLine},
                                              std::pair{&crossing.RestRegion, fromRegion}}) {
                if (gone == 0) {
                    continue;
                }
                struck = true;
                for (const std::uint8_t cell : *cells) {
                    if ((Grid.Candidates[cell] & gone) == 0) {
                        continue;
                    }
                    Grid.Candidates[cell] =
                        static_cast<std::uint16_t>(Grid.Candidates[cell] & ~gone);
                    if (Grid.Candidates[cell] == 0) {
                        return false;
                    }
                    if (Count(Grid.Candidates[cell]) == 1) {
                        push(cell, First(Grid.Candidates[cell]));
                    }
                }
            }
            if (struck) {
                break;
            }
        }
        if (!struck) {
            return true;
        }
    }
}

struct TBranch {
    int Cell = 0;
    int Number = 0;
};

// What every branch that does not break down agrees on; false when nothing
// new follows.
bool Conclude(const TCvCandidateGrid& Grid, const std::vector<TBranch>& Branches,
              const std::string& Source, TCvTechniqueStep& Step) {
    std::array<std::uint16_t, 81> placedAll{};
    std::array<std::uint16_t, 81> goneAll{};
    placedAll.fill(All);
    goneAll.fill(All);
    std::vector<TBranch> alive;
    std::vector<TBranch> dead;
    for (const TBranch& branch : Branches) {
        TCvCandidateGrid trial = Grid;
        if (!PlaceAndFollow(trial, branch.Cell, branch.Number)) {
            dead.push_back(branch);
            continue;
        }
        alive.push_back(branch);
        for (int cell = 0; cell < 81; ++cell) {
            if (Grid.Numbers[cell] != 0) {
                continue;
            }
            const std::uint16_t placed = trial.Numbers[cell] != 0 ? Bit(trial.Numbers[cell]) : 0;
            const std::uint16_t kept = trial.Numbers[cell] != 0 ? placed : trial.Candidates[cell];
            placedAll[cell] = static_cast<std::uint16_t>(placedAll[cell] & placed);
            goneAll[cell] =
                static_cast<std::uint16_t>(goneAll[cell] & Grid.Candidates[cell] & ~kept);
        }
    }
    if (alive.empty()) {
        return false;  // the grid itself is broken
    }
    Step.Cells.clear();
    for (const TBranch& branch : Branches) {
        if (std::find(Step.Cells.begin(), Step.Cells.end(), branch.Cell) == Step.Cells.end()) {
            Step.Cells.push_back(static_cast<std::uint8_t>(branch.Cell));
        }
        Step.Candidates.push_back(
            {static_cast<std::uint8_t>(branch.Cell), static_cast<std::uint8_t>(branch.Number)});
    }
    // When all choices but one break down, that choice is the step; the rest
    // of its consequences are left to the following steps.
    if (alive.size() == 1) {
        placedAll.fill(0);
        placedAll[alive[0].Cell] = Bit(alive[0].Number);
    }
    std::vector<std::uint8_t> placedCells;
    for (const int cell : CellOrder) {
        if (Grid.Numbers[cell] == 0 && placedAll[cell] != 0) {
            Step.Placements.push_back({static_cast<std::uint8_t>(cell),
                                       static_cast<std::uint8_t>(First(placedAll[cell]))});
            placedCells.push_back(static_cast<std::uint8_t>(cell));
        }
    }
    if (!Step.Placements.empty()) {
        std::string what;
        for (std::size_t i = 0; i < Step.Placements.size(); ++i) {
            what += (i == 0                            ? ""
                     : i + 1 == Step.Placements.size() ? " and "
                                                       : ", ") +
                    CvCellName(Step.Placements[i].Cell) + " = " +
                    std::to_string(Step.Placements[i].Number);
        }
        if (alive.size() == 1) {
            std::string failed;
            for (std::size_t i = 0; i < dead.size(); ++i) {
                failed += (i == 0                 ? ""
                           : i + 1 == dead.size() ? " or "
                                                  : ", ") +
                          CvCellName(dead[i].Cell) + " = " + std::to_string(dead[i].Number);
            }
            Step.Explanation = "Each choice in turn: " + Source + ". " + failed +
                               ", followed through singles and locked candidates, ends in a "
                               "contradiction, so " +
                               CvCellName(alive[0].Cell) + " is " +
                               std::to_string(alive[0].Number) + ".";
        } else {
            Step.Explanation = "Each choice in turn: " + Source +
                               ". Each choice, followed through singles and locked candidates, "
                               "ends with " +
                               what + ".";
        }
        Step.Cells.insert(Step.Cells.end(), placedCells.begin(), placedCells.end());
        return true;
    }
    for (const int cell : CellOrder) {
        if (Grid.Numbers[cell] != 0 || goneAll[cell] == 0) {
            continue;
        }
        TCellSet target;
        target.Add(cell);
        AddEliminations(Grid, Step, target, goneAll[cell]);
    }
    if (Step.Eliminations.empty()) {
        Step.Cells.clear();
        Step.Candidates.clear();
        return false;
    }
    Step.Explanation = "Each choice in turn: " + Source +
                       ". Each choice, followed through singles and locked candidates, rules "
                       "out the same candidates: " +
                       EliminationText(Step.Eliminations) + ".";
    return true;
}

}  // namespace

bool FindForcingChain(const TCvCandidateGrid& Grid, TCvTechniqueStep& Step) {
    // Fewest choices first: two-way choices make the shortest argument.
    for (int ways = 2; ways <= 3; ++ways) {
        for (const int cell : CellOrder) {
            if (Grid.Numbers[cell] != 0 || Count(Grid.Candidates[cell]) != ways) {
                continue;
            }
            std::vector<TBranch> branches;
            for (int n = 1; n <= 9; ++n) {
                if ((Grid.Candidates[cell] & Bit(n)) != 0) {
                    branches.push_back({cell, n});
                }
            }
            TCvTechniqueStep step;
            if (Conclude(Grid, branches,
                         CvCellName(cell) + " is " + NumberList(Grid.Candidates[cell], " or "),
                         step)) {
                step.Unit = RegionUnit(cell);
                Step = std::move(step);
                return true;
            }
        }
        for (const int unit : UnitOrder) {
            for (int n = 1; n <= 9; ++n) {
                const TCellSet where = CellsWith(Grid, Tables().Unit[unit], n);
                if (where.Count() != ways) {
                    continue;
                }
                std::vector<TBranch> branches;
                std::vector<std::uint8_t> cells;
                where.ForEach([&](int cell) {
                    branches.push_back({cell, n});
                    cells.push_back(static_cast<std::uint8_t>(cell));
                });
                TCvTechniqueStep step;
                if (Conclude(Grid, branches,
                             "in " + CvUnitName(unit) + ", " + std::to_string(n) +
                                 " can only go in " + CellList(cells),
                             step)) {
                    step.Unit = unit;
                    Step = std::move(step);
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace cvtq
