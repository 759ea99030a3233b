// A fast count of the solutions of a grid, independent of the model.
//
// The generator uses it to make sure that a puzzle has exactly one solution,
// and the command-line tool to tell a player whether a puzzle is sound. It
// works on a plain grid of 81 numbers, row by row (Row first), 0 for empty.
#pragma once

#include <array>
#include <cstdint>

using TCvGrid = std::array<std::uint8_t, 81>;

// True when two cells of one row, column or region hold the same number, or
// a cell holds something other than 0..9.
bool CvGridBreaksRule(const TCvGrid& Grid);

// Counts the solutions of Grid and stops as soon as Limit of them have been
// found, so the result is min(count, Limit). A grid that breaks a rule has
// none. When Solution is given, it receives the first solution found.
int CvCountSolutions(const TCvGrid& Grid, int Limit = 2, TCvGrid* Solution = nullptr);

// True when naked and hidden singles on plain row, column and region
// exclusion fill Grid completely (and never meet a contradiction). This is
// exactly what the model's logical solver achieves at assistance level 0: the
// singles that follow from a sound grid do not depend on the order in which
// they are placed.
bool CvSolvesBySingles(const TCvGrid& Grid);
