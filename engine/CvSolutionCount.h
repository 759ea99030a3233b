// Fast searches on a plain grid, independent of the model.
//
// The generator uses them to decide its trials quickly and to make sure that
// a puzzle has exactly one solution; the command-line tool uses them to tell
// whether a puzzle is sound. A grid is 81 numbers, row by row (Row first),
// 0 for an empty cell.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "CvGridUnits.h"

// True when two cells of one row, column or region hold the same number, or
// a cell holds something other than 0..9 (CvFindBrokenRule says where).
bool CvGridBreaksRule(const TCvGrid& Grid);

// Counts the solutions of Grid and stops as soon as Limit of them have been
// found, so the result is min(count, Limit). A grid that breaks a rule has
// none. When Solution is given, it receives the first solution found.
int CvCountSolutions(const TCvGrid& Grid, int Limit = 2, TCvGrid* Solution = nullptr);

// True when Grid has a solution in which cell (Row, Col) holds a number other
// than Number. For a grid taken from a solution S with Number = S(Row, Col),
// this is exactly "emptying that cell gives a second solution", and it is
// quicker to answer than a count to two.
bool CvOtherSolutionExists(const TCvGrid& Grid, int Row, int Col, int Number);

// The same test for a run of removals from one set of clues: it keeps the
// clues ready to search, so a test does not start from the bare grid, and a
// removal that stays is taken out in a few steps.
class TCvClueSearch {
public:
    TCvClueSearch();
    ~TCvClueSearch();
    TCvClueSearch(const TCvClueSearch&) = delete;
    TCvClueSearch& operator=(const TCvClueSearch&) = delete;

    // Starts from the clues of Grid (cells 0..80, row by row); false when two
    // of them break a rule. Solution, when given, is their one solution: a
    // search for another tries its numbers first, because another solution
    // mostly agrees with it in all but a few cells.
    bool Load(const TCvGrid& Clues, const TCvGrid* Solution = nullptr);
    // CvCountSolutions for the clues.
    int CountSolutions(int Limit = 2) const;
    // Empties clue Cell for good.
    void Remove(int Cell);
    // CvForcedBySingle for the clues with Cell emptied, asked about the
    // number Cell holds; false when Cell holds no clue.
    bool ForcedBySingle(int Cell) const;
    // CvOtherSolutionExists for the clues with Cell emptied, asked about the
    // number Cell holds; false when Cell holds no clue.
    bool OtherSolutionExists(int Cell) const;

private:
    struct TImpl;
    std::unique_ptr<TImpl> FImpl;
};

// Sets of cells in which a puzzle with solution Solution must keep a clue,
// because the numbers in them can be moved around and the grid stays valid;
// clues that leave such a set empty have a second solution. The generator
// asks this before a search: a removal it answers fails at once. Two kinds
// of sets are known, all worked out up front (an attempt at a puzzle asks
// about nearly every one of them):
// - Number swaps. For two numbers a and b, the cells of Solution holding a
//   or b can swap the two in any part that meets every row, column and
//   region in both or neither of its a and b cells. A part holds a row's a
//   and b cells together, so it is a set of rows.
// - Line swaps. Two rows of one band can swap their numbers in a set of
//   columns where both rows hold the same numbers: a cycle of the map that
//   takes a column to the column where the first row holds the second row's
//   number. Each region keeps its numbers, since both rows cross it. The
//   same holds for two columns of one stack.
// Every set is kept as nine bits (rows, or positions along a line), and the
// clues as the same kind of bits per number and per line, so a question is
// answered with a few bit operations per set.
class TCvSwapSets {
public:
    // Solution should be a full grid that keeps the rules; for any other
    // grid Uncovered says nothing.
    explicit TCvSwapSets(const TCvGrid& Solution);

    // Takes the clues from the filled cells of Clues (cells 0..80, row by
    // row), which should hold Solution's numbers. Until then there are no
    // clues.
    void Load(const TCvGrid& Clues);
    // Takes the clue at Cell away.
    void Remove(int Cell);
    // True when the clues less Cell leave one of the sets that Cell lies in
    // without a clue: those clues have a solution other than Solution.
    // False says nothing.
    bool Uncovered(int Cell) const;

private:
    using TLines = std::array<std::uint16_t, 9>;

    void BuildNumberSwaps();
    void BuildLineSwaps(bool Columns);

    bool FValid = false;
    TCvGrid FSolution{};
    // FParts[a - 1][row][b - 1]: the rows of the part of the swap of a and b
    // that holds the row's a and b cells (b == a swaps nothing).
    std::array<std::array<TLines, 9>, 9> FParts{};
    // FCycles[columns][line][j][k]: the positions of the cycle through
    // position k of the swap of the line with the j-th other line of its
    // band (stack).
    std::array<std::array<std::array<TLines, 2>, 9>, 2> FCycles{};
    // The clues: per number (from 0) the rows where its cell is a clue; per
    // row the columns, and per column the rows, that hold a clue.
    TLines FNumberRows{};
    std::array<TLines, 2> FLineClues{};
};

// True when naked and hidden singles on plain row, column and region
// exclusion fill Grid completely (and never meet a contradiction). On a
// sound grid this is exactly what the model's logical solver achieves at
// assistance level 0: the singles that follow from a sound grid do not depend
// on the order in which they are placed.
bool CvSolvesBySingles(const TCvGrid& Grid);

// The solution that the model's backtracking solver finds, assistance level
// 0: after the singles, it guesses at the first open cell (row by row) with
// the fewest possible numbers and tries them from the largest down, and it
// takes the first complete grid. Unlike that solver, this search notices
// every contradiction, so it never returns a grid that breaks a rule. False
// when Grid has no solution.
bool CvSolveInSolverOrder(const TCvGrid& Grid, TCvGrid& Solution);

// True when, in Grid, plain row, column and region exclusion forces Number
// into the empty cell (Row, Col): it is the cell's only number, or the cell is
// the number's only place in its row, column or region. Emptying a cell of a
// sound puzzle that passes this test loses nothing: the puzzle keeps its
// solutions, and singles still fill it if they did before.
bool CvForcedBySingle(const TCvGrid& Grid, int Row, int Col, int Number);
