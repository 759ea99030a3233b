// Puzzle files (".sud"): the text format, its parser and its writer.
//
// A puzzle file has 81 lines, one per cell in row order (Row 1 Col 1..9, then
// Row 2, ...). A line holds, in this order:
//   characters 1-9   the marks: character n is the digit n when n is a mark,
//                    otherwise 0 (so marks are a set: order and duplicates go)
//   character 10     Number (0 = empty)
//   character 11     Solution (0 = none stored)
//   character 12     Origin (0 given, 1 player, 2 program; see TCvOrigin)
//   13 to the end    MoveNo in decimal, '-' first when negative
// Lines are written with CR LF endings; CR, LF and CR LF are all accepted.
//
// The parser is a pure function from bytes to cell records. The model's
// loader, the tests and the fuzzer share it, and the loader changes the model
// only once the whole text has been accepted, so a bad file loses nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "CvSudokuTypes.h"

class TCvSudokuBase;

// One cell as the file records it.
struct TCvSudFileCell {
    std::uint16_t MarkMask = 0;  // bit n-1 set: n is a mark
    std::int32_t Number = 0;
    std::int32_t Solution = 0;
    TCvOrigin Origin = TCvOrigin::Given;
    std::int32_t MoveNo = 0;

    friend bool operator==(const TCvSudFileCell&, const TCvSudFileCell&) = default;
};

using TCvSudFileCells = std::array<TCvSudFileCell, 81>;

// A valid file is about 1.3 KiB; anything beyond this cap is refused before it
// is parsed, so a wrong pick in the open dialog cannot eat memory.
inline constexpr std::size_t CvSudFileMaxSize = 64 * 1024;

// Parses the text of a puzzle file. Values the game does not check on load
// (an origin 3..9, a number that breaks a rule, a solution that contradicts
// the number) are returned as read. Throws ECvFileError naming FileName, the
// 1-based line and the reason when the text is not a puzzle file: more than
// CvSudFileMaxSize bytes, fewer or more than 81 cell lines (empty lines at the
// very end are ignored), a line shorter than 13 characters, a non-digit in
// characters 1-12, or a move number that is not a 32-bit decimal integer.
TCvSudFileCells CvParseSudText(std::string_view Text, const std::string& FileName);

// The text of the puzzle file FileName, for CvParseSudText: a file that is not
// a regular file (a pipe, a device, a folder) is refused without waiting on
// it, and one of more than CvSudFileMaxSize bytes without reading it all.
// Throws ECvFileError naming FileName.
std::string CvReadSudFile(const std::string& FileName);

// The file text of the model's cells, every line ended by CR LF.
std::string CvFormatSudText(const TCvSudokuBase& Sudoku);
