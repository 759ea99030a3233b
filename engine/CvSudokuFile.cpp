// Saving and loading puzzle files (format in CvSudokuFile.h).
//
// Loading is all-or-nothing: the file is read whole (up to a size cap),
// parsed and checked, and only then are the cells written; a pipe, device or
// folder is refused before anything is read. Saving is atomic: the text goes
// to a temporary file in the target's folder, which is renamed over the
// target once it is complete, so a failed save leaves the old file as it was
// (CvFileIO.h).
#include "CvSudokuFile.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <vector>

#include "CvExceptions.h"
#include "CvFileIO.h"
#include "CvSudoku.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t MinLineLength = 13;
constexpr std::size_t MoveNoPos = 12;

std::string TooLargeReason() {
    return "the file is larger than " + std::to_string(CvSudFileMaxSize / 1024) +
           " KiB and cannot be a puzzle";
}

// Shows a character of a bad line in a message: printable ASCII as itself in
// quotes, anything else as a byte value, so no control code reaches the
// error box.
std::string DescribeChar(char Ch) {
    const auto byte = static_cast<unsigned char>(Ch);
    if (byte >= 0x20 && byte < 0x7F) {
        return std::string("'") + Ch + "'";
    }
    static const char* const hex = "0123456789ABCDEF";
    return std::string("byte 0x") + hex[byte >> 4] + hex[byte & 0x0F];
}

// A piece of a bad line quoted in a message, shortened and with control
// codes replaced.
std::string Quote(std::string_view Text) {
    constexpr std::size_t maxShown = 24;
    std::string out = "\"";
    for (std::size_t i = 0; i < Text.size() && i < maxShown; ++i) {
        const auto byte = static_cast<unsigned char>(Text[i]);
        out += (byte >= 0x20 && byte < 0x7F) ? Text[i] : '?';
    }
    if (Text.size() > maxShown) {
        out += "...";
    }
    return out + "\"";
}

bool IsDigit(char Ch) {
    return Ch >= '0' && Ch <= '9';
}

// Reads an optional '-' and at least one decimal digit filling the whole
// text, into a 32-bit integer. Leading zeros are accepted.
std::string ParseMoveNo(std::string_view Text, std::int32_t& Value) {
    std::size_t i = 0;
    const bool negative = !Text.empty() && Text[0] == '-';
    if (negative) {
        ++i;
    }
    if (i == Text.size()) {
        return "the move number " + Quote(Text) + " is not a whole number";
    }
    // The magnitude of INT32_MIN is one more than INT32_MAX.
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT32_MIN) : INT32_MAX;
    std::int64_t magnitude = 0;
    bool tooLarge = false;
    for (; i < Text.size(); ++i) {
        if (!IsDigit(Text[i])) {
            return "the move number " + Quote(Text) + " is not a whole number";
        }
        if (!tooLarge) {
            magnitude = magnitude * 10 + (Text[i] - '0');
            tooLarge = magnitude > limit;
        }
    }
    if (tooLarge) {
        return "the move number " + Quote(Text) + " is outside the range " +
               std::to_string(INT32_MIN) + " to " + std::to_string(INT32_MAX);
    }
    Value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return {};
}

// Splits at CR, LF or CR LF; a break at the very end starts no further line.
std::vector<std::string_view> SplitLines(std::string_view Text) {
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < Text.size()) {
        const std::size_t end = Text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            lines.push_back(Text.substr(pos));
            break;
        }
        lines.push_back(Text.substr(pos, end - pos));
        pos = end + 1;
        if (Text[end] == '\r' && pos < Text.size() && Text[pos] == '\n') {
            ++pos;
        }
    }
    return lines;
}

// Empty text when the line is a valid cell line, else the reason.
std::string ParseCellLine(std::string_view Line, TCvSudFileCell& Cell) {
    if (Line.empty()) {
        return "the line is empty";
    }
    if (Line.size() < MinLineLength) {
        return "the line has " + std::to_string(Line.size()) +
               " characters; a cell line has at least 13";
    }
    for (std::size_t i = 0; i < MoveNoPos; ++i) {
        if (!IsDigit(Line[i])) {
            return "character " + std::to_string(i + 1) + " is " + DescribeChar(Line[i]) +
                   ", not a digit";
        }
    }
    std::string reason = ParseMoveNo(Line.substr(MoveNoPos), Cell.MoveNo);
    if (!reason.empty()) {
        return reason;
    }
    // A mark is the digit itself, wherever it stands; marks come back as a set.
    Cell.MarkMask = 0;
    for (std::size_t i = 0; i < 9; ++i) {
        const int mark = Line[i] - '0';
        if (mark != 0) {
            Cell.MarkMask = static_cast<std::uint16_t>(Cell.MarkMask | (1u << (mark - 1)));
        }
    }
    Cell.Number = Line[9] - '0';
    Cell.Solution = Line[10] - '0';
    // Any digit is kept, 3..9 included: see TCvOrigin.
    Cell.Origin = static_cast<TCvOrigin>(Line[11] - '0');
    return {};
}

}  // namespace

TCvSudFileCells CvParseSudText(std::string_view Text, const std::string& FileName) {
    if (Text.size() > CvSudFileMaxSize) {
        throw ECvFileError(FileName, 0, TooLargeReason());
    }
    std::vector<std::string_view> lines = SplitLines(Text);
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    if (lines.empty()) {
        throw ECvFileError(FileName, 0, "the file is empty");
    }

    TCvSudFileCells cells{};
    const std::size_t checked = std::min<std::size_t>(lines.size(), cells.size());
    for (std::size_t k = 0; k < checked; ++k) {
        std::string reason = ParseCellLine(lines[k], cells[k]);
        if (!reason.empty()) {
            throw ECvFileError(FileName, static_cast<int>(k + 1), reason);
        }
    }
    if (lines.size() < cells.size()) {
        throw ECvFileError(FileName, static_cast<int>(lines.size() + 1),
                           "missing: the file ends after " + std::to_string(lines.size()) +
                               " cell lines; a puzzle has 81");
    }
    if (lines.size() > cells.size()) {
        throw ECvFileError(FileName, static_cast<int>(cells.size() + 1),
                           "more than 81 cell lines; a puzzle has 81");
    }
    return cells;
}

std::string CvFormatSudText(const TCvSudokuBase& Sudoku) {
    std::string text;
    text.reserve(81 * 16);
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            const TCvCellData& cell = Sudoku.GetCell(r, c);
            std::string line = "000000000";
            for (int mark : cell.Marks) {
                if (mark >= 1 && mark <= 9) {
                    line[static_cast<std::size_t>(mark - 1)] = static_cast<char>('0' + mark);
                }
            }
            line += std::to_string(cell.Number);
            line += std::to_string(cell.Solution);
            line += std::to_string(static_cast<int>(cell.Origin));
            line += std::to_string(cell.MoveNo);
            text += line;
            text += "\r\n";
        }
    }
    return text;
}

std::string CvReadSudFile(const std::string& FileName) {
    return TCvInputFile(FileName).ReadAll(CvSudFileMaxSize, TooLargeReason());
}

void TCvSudokuBase::SaveToFile(const std::string& FileName) {
    const fs::path given(FileName);
    const std::string name = given.filename().string();
    if (name.empty()) {
        return;
    }
    std::string target = FileName;
    if (name.find('.') == std::string::npos) {
        target += ".sud";
    }
    CvReplaceFile(target, CvFormatSudText(*this), lpFollow);
}

void TCvSudokuBase::LoadFromFile(const std::string& FileName) {
    const TCvSudFileCells loaded = CvParseSudText(CvReadSudFile(FileName), FileName);

    // Only now, with every line accepted, does the model change.
    int step = FStep;
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        const TCvSudFileCell& from = loaded[i];
        TCvCellData& cell = FCells[i];
        cell.Marks.Clear();
        for (int n = 1; n <= 9; ++n) {
            if ((from.MarkMask & (1u << (n - 1))) != 0) {
                cell.Marks.Add(n);
            }
        }
        cell.Number = from.Number;
        cell.Solution = from.Solution;
        cell.Origin = from.Origin;
        cell.MoveNo = from.MoveNo;
        step = std::max(step, from.MoveNo);
    }
    // The move counter only ever rises on a load: moves made before keep
    // their numbers. At the top of the range there is no next move to name.
    FStep = step;
    FNextStep = step == INT_MAX ? step : step + 1;
    FFilledNumbers.Clear();
    FState = ssUserSolution;
    if (FShowMarks) {
        UpdateMarks();
    }
}
