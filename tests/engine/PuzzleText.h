// Puzzles as 81-character text in the tests: row by row, '.' or '0' for an
// empty cell. Loaded numbers are givens.
#pragma once

#include <string>
#include <string_view>

#include "CvSudoku.h"

inline void LoadPuzzle(TCvSudokuBase& Sudoku, std::string_view Text) {
    Sudoku.ClearCells();
    for (int i = 0; i < 81; ++i) {
        TCvCellData& cell = Sudoku.GetCell(i / 9 + 1, i % 9 + 1);
        const char ch = Text.at(static_cast<std::size_t>(i));
        cell.Number = (ch >= '1' && ch <= '9') ? ch - '0' : 0;
        cell.Origin = TCvOrigin::Given;
    }
}

inline std::string PuzzleText(const TCvSudokuBase& Sudoku) {
    std::string text;
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            const int n = Sudoku.GetCell(r, c).Number;
            text += n == 0 ? '.' : static_cast<char>('0' + n);
        }
    }
    return text;
}

// (1,1) and (2,2) are both left with the single possible 5: same region,
// other row and column — a contradiction that the duplicate check of rows and
// columns does not see.
inline constexpr std::string_view TwoFivesInARegion =
    ".12.9...."
    "3.4......"
    "678......"
    ".9......."
    "........."
    "........."
    "........."
    "........."
    ".........";

// The sample grid, a valid full grid, row by row.
inline constexpr std::string_view SampleGrid =
    "213456789546789123879123456324567891657891234981234567435678912768912345192345678";
