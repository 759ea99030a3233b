// Chains of one kind of link: X-chains (one number, alternating strong and
// weak links) and XY-chains (two-candidate cells passing a number along).
// Chains that mix links, and forcing chains, are in CvTechniquesForcing.cpp.
//
// The chain searches are breadth-first from each start, and across starts
// the shortest chain wins: a short chain is the one a player can follow.
#include <algorithm>
#include <array>
#include <vector>

#include "CvTechniquesImpl.h"

namespace cvtq {

namespace {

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

}  // namespace cvtq
