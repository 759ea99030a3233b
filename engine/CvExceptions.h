// The engine's exception family.
//
// Rule conflicts and impossible candidate states derive from
// ECvSudokuException; the backtracking solver catches that class to detect a
// wrong guess. Argument errors and internal limits ("Wrong Row",
// "No solution", "Cannot generate puzzle") are plain std::runtime_error so that
// no solver mistakes them for a contradiction.
#pragma once

#include <stdexcept>
#include <string>

class ECvSudokuException : public std::runtime_error {
public:
    explicit ECvSudokuException(const std::string& Msg) : std::runtime_error(Msg) {}
};

class ECvWrongNumber : public ECvSudokuException {
public:
    using ECvSudokuException::ECvSudokuException;
};

class ECvWrongPossibles : public ECvSudokuException {
public:
    using ECvSudokuException::ECvSudokuException;
};

class ECvNumberInRow : public ECvWrongNumber {
public:
    ECvNumberInRow(int ARow, const std::string& Msg) : ECvWrongNumber(Msg), Row(ARow) {}
    int Row;
};

class ECvNumberInCol : public ECvWrongNumber {
public:
    ECvNumberInCol(int ACol, const std::string& Msg) : ECvWrongNumber(Msg), Col(ACol) {}
    int Col;
};

class ECvNumberInRegion : public ECvWrongNumber {
public:
    ECvNumberInRegion(int ARow, int ACol, const std::string& Msg)
        : ECvWrongNumber(Msg), Row(ARow), Col(ACol) {}
    int Row;
    int Col;
};

class ECvNoPossiblesInCell : public ECvWrongPossibles {
public:
    ECvNoPossiblesInCell(int ARow, int ACol, const std::string& Msg)
        : ECvWrongPossibles(Msg), Row(ARow), Col(ACol) {}
    int Row;
    int Col;
};

// The message names the cell: "<Msg> Row = <ARow> Col = <ACol>".
class ECvDuplicatedPossibles : public ECvWrongPossibles {
public:
    ECvDuplicatedPossibles(int ARow, int ACol, const std::string& Msg)
        : ECvWrongPossibles(Msg + " Row = " + std::to_string(ARow) +
                            " Col = " + std::to_string(ACol)) {}
};

// A puzzle file that cannot be read, parsed or written. It is not an
// ECvSudokuException: no solver may take a file problem for a contradiction.
// The message names the file, the line (when one is to blame) and the reason
// in plain words; the parts are kept for callers that want them separately.
class ECvFileError : public std::runtime_error {
public:
    ECvFileError(const std::string& AFileName, int ALine, const std::string& AReason)
        : std::runtime_error(Compose(AFileName, ALine, AReason)),
          FileName(AFileName),
          Line(ALine),
          Reason(AReason) {}

    std::string FileName;
    int Line;  // 1-based; 0 when the whole file is to blame
    std::string Reason;

private:
    static std::string Compose(const std::string& AFileName, int ALine,
                               const std::string& AReason) {
        std::string msg = "Puzzle file \"" + AFileName + "\"";
        if (ALine > 0) {
            msg += ", line " + std::to_string(ALine);
        }
        return msg + ": " + AReason;
    }
};
