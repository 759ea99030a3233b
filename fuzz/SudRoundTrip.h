// The property that the puzzle-file fuzzer checks on every input, shared with
// the engine test that replays the saved corpus (fuzz/corpus) in the normal
// test run.
//
// For any bytes: loading them as a puzzle file either is refused with an
// ECvFileError that names the file, leaving the model exactly as it was, or
// is accepted, agreeing with the pure parser; an accepted puzzle, saved and
// loaded again, gives the same cells and the same file text.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "CvExceptions.h"
#include "CvSudoku.h"
#include "CvSudokuFile.h"

struct TSudCheckResult {
    bool Accepted = false;
    std::string Failure;  // empty when the property holds
};

// A model with something in every field a load may touch or must keep.
inline void PrepareSudCheckModel(TCvSudokuBase& Model) {
    Model.LoadSample();
    Model.SetState(ssSetup);
    Model.SetStep(7);
    Model.GetCell(1, 1).Marks.Add(5);
    Model.GetCell(1, 1).Marks.Add(3);
    Model.GetCell(2, 2).UndoNumber = 4;
    Model.GetCell(3, 3).Hinted = true;
    Model.GetCell(4, 4).RectCount = 2;
    Model.GetCell(5, 5).Possibles.Add(6);
    Model.GetCell(9, 9).MoveNo = 3;
    Model.UpdateStatistics();
}

// Empty when A and B agree in every cell field and in the model fields that a
// load may change; otherwise the first difference.
inline std::string DescribeModelDifference(const TCvSudokuBase& A, const TCvSudokuBase& B) {
    std::ostringstream out;
    if (A.Step() != B.Step() || A.NextStep() != B.NextStep() || A.State() != B.State() ||
        A.FilledNumbers() != B.FilledNumbers() || A.Edited() != B.Edited()) {
        out << "model fields differ: Step " << A.Step() << "/" << B.Step() << ", NextStep "
            << A.NextStep() << "/" << B.NextStep() << ", State " << int(A.State()) << "/"
            << int(B.State()) << ", FilledNumbers 0x" << std::hex << A.FilledNumbers().Mask()
            << "/0x" << B.FilledNumbers().Mask();
        return out.str();
    }
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            const TCvCellData& a = A.GetCell(r, c);
            const TCvCellData& b = B.GetCell(r, c);
            if (a.Number != b.Number || a.UndoNumber != b.UndoNumber || a.Solution != b.Solution ||
                a.MoveNo != b.MoveNo || a.Origin != b.Origin || !(a.Marks == b.Marks) ||
                !(a.Possibles == b.Possibles) || a.RectCells != b.RectCells ||
                a.RectCount != b.RectCount || a.Hinted != b.Hinted) {
                out << "cell (" << r << "," << c << ") differs";
                return out.str();
            }
        }
    }
    return {};
}

inline std::string ReadWholeFile(const std::filesystem::path& Path) {
    std::ifstream in(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs the check on Input, using two files in WorkDir (which must exist).
inline TSudCheckResult CheckSudRoundTrip(std::string_view Input,
                                         const std::filesystem::path& WorkDir) {
    TSudCheckResult result;
    const std::string inputName = (WorkDir / "input.sud").string();
    const std::string copyName = (WorkDir / "copy.sud").string();
    {
        std::ofstream out(inputName, std::ios::binary | std::ios::trunc);
        out.write(Input.data(), static_cast<std::streamsize>(Input.size()));
        if (!out) {
            result.Failure = "cannot write the input file " + inputName;
            return result;
        }
    }

    bool parsed = true;
    TCvSudFileCells cells{};
    try {
        cells = CvParseSudText(Input, inputName);
    } catch (const ECvFileError&) {
        parsed = false;
    }

    TCvSudoku model;
    TCvSudoku before;
    PrepareSudCheckModel(model);
    PrepareSudCheckModel(before);
    try {
        model.LoadFromFile(inputName);
        result.Accepted = true;
    } catch (const ECvFileError& e) {
        if (e.FileName != inputName || std::string(e.what()).find(inputName) == std::string::npos) {
            result.Failure = std::string("the error does not name the file: ") + e.what();
        }
    }
    if (!result.Failure.empty()) {
        return result;
    }
    if (result.Accepted != parsed) {
        result.Failure = "the loader and the parser disagree";
        return result;
    }

    if (!result.Accepted) {
        const std::string diff = DescribeModelDifference(model, before);
        if (!diff.empty()) {
            result.Failure = "a refused file changed the model: " + diff;
        }
        return result;
    }

    // Accepted: the cells hold what the parser read; the rest is kept.
    int highest = before.Step();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int r = static_cast<int>(i / 9) + 1;
        const int c = static_cast<int>(i % 9) + 1;
        const TCvCellData& cell = model.GetCell(r, c);
        const TCvCellData& old = before.GetCell(r, c);
        const TCvSudFileCell& rec = cells[i];
        TCvNumberList marks;
        for (int n = 1; n <= 9; ++n) {
            if ((rec.MarkMask & (1u << (n - 1))) != 0) {
                marks.Add(n);
            }
        }
        highest = std::max(highest, rec.MoveNo);
        if (cell.Number != rec.Number || cell.Solution != rec.Solution ||
            cell.Origin != rec.Origin || cell.MoveNo != rec.MoveNo || !(cell.Marks == marks) ||
            cell.UndoNumber != old.UndoNumber || cell.Hinted != old.Hinted ||
            !(cell.Possibles == old.Possibles) || cell.RectCount != old.RectCount) {
            result.Failure = "loaded cell (" + std::to_string(r) + "," + std::to_string(c) +
                             ") does not match the file";
            return result;
        }
    }
    if (model.Step() != highest || model.State() != ssUserSolution ||
        !model.FilledNumbers().Empty()) {
        result.Failure = "Step, State or FilledNumbers wrong after a load";
        return result;
    }

    model.SaveToFile(copyName);
    const std::string saved = ReadWholeFile(copyName);
    if (saved != CvFormatSudText(model)) {
        result.Failure = "the saved file differs from the formatted text";
        return result;
    }
    TCvSudoku reloaded;
    reloaded.LoadFromFile(copyName);
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            const TCvCellData& a = model.GetCell(r, c);
            const TCvCellData& b = reloaded.GetCell(r, c);
            if (a.Number != b.Number || a.Solution != b.Solution || a.Origin != b.Origin ||
                a.MoveNo != b.MoveNo || !(a.Marks == b.Marks)) {
                result.Failure = "cell (" + std::to_string(r) + "," + std::to_string(c) +
                                 ") changed in a save and load";
                return result;
            }
        }
    }
    if (CvParseSudText(saved, copyName) != cells) {
        result.Failure = "the saved text parses to other cells";
    }
    return result;
}
