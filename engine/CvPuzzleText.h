// Puzzles as plain text, the way other Sudoku programs, web pages and files
// (.txt, .sdk, .ss) write them: 81 cells read as seen on screen, row by row
// from the top, '.' or '0' for an empty cell.
//
// The model's cell order is not the screen's: the model's Row runs left to
// right (it is the screen's column) and its Col top to bottom (the screen's
// row). The functions here are where the two orders meet; every line the
// game or the command-line tool reads or writes goes through them, and
// everything a player reads names rows, columns and regions as seen.
//
// Standard library only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "CvSolutionCount.h"

// --- the two cell orders -----------------------------------------------------
// A model index is (Row - 1) * 9 + (Col - 1); a screen index is
// (screen row - 1) * 9 + (screen column - 1). Each is the other transposed,
// so one function maps both ways.
inline constexpr int CvScreenToModelIndex(int Index) {
    return Index % 9 * 9 + Index / 9;
}
inline constexpr int CvModelToScreenIndex(int Index) {
    return CvScreenToModelIndex(Index);
}
// The screen's row and column of model cell (Row, Col).
inline constexpr int CvScreenRowOf(int /*Row*/, int Col) {
    return Col;
}
inline constexpr int CvScreenColumnOf(int Row, int /*Col*/) {
    return Row;
}

// --- lines -------------------------------------------------------------------
// The grid (model order) as an 81-character line in screen order, '.' for
// an empty cell.
std::string CvScreenLine(const TCvGrid& Grid);

// The longest text taken as a puzzle: a pasted page or a file of many
// puzzles is read only as far as this.
inline constexpr std::size_t CvMaxPuzzleText = 1 << 20;

// Reads a puzzle written in screen order and returns it in model order.
// Cells are '1'-'9', '.' and '0'; blanks, line breaks and the frame
// characters of grid drawings ('|', '-', '+', '=', '*') are skipped, as are
// lines that start with '#' or '[' (comments and headers of .sdk files).
// So one line of 81, nine lines of nine and a drawn grid all read the same.
// With FirstOnly the first 81 cells make the puzzle and the rest is not
// read (a file of many puzzles opens its first); without it, text beyond
// the 81st cell is an error. Throws std::runtime_error with a message for
// the player: too few or too many cells, or which character is not a cell.
TCvGrid CvParsePuzzleText(std::string_view Text, bool FirstOnly = false);

// When two cells of a row, column or region hold the same number, a
// sentence naming the number and both cells as seen on screen ("The 5 at row
// 3, column 7 repeats the 5 at row 3, column 2 in the same row."); else
// empty. Cells are visited in screen reading order, so the later cell is
// named first.
std::string CvRepeatedNumber(const TCvGrid& Grid);
