#include "SolveRecord.h"

#include <cstdio>
#include <exception>
#include <typeinfo>
#include <vector>

#include "CvSudoku.h"

namespace {

// FNV-1a over the bytes fed in: small, fast and stable across builds.
class TDigest {
public:
    void Add(std::uint64_t Value) {
        for (int i = 0; i < 8; ++i) {
            Byte(static_cast<std::uint8_t>(Value >> (8 * i)));
        }
    }
    void Add(const std::string& Text) {
        Add(Text.size());
        for (const char ch : Text) {
            Byte(static_cast<std::uint8_t>(ch));
        }
    }
    std::uint64_t Value() const { return FHash; }

private:
    void Byte(std::uint8_t B) {
        FHash ^= B;
        FHash *= 0x100000001b3ULL;
    }
    std::uint64_t FHash = 0xcbf29ce484222325ULL;
};

void AddModel(TDigest& D, const TCvSudokuBase& S) {
    D.Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(S.Step())));
    D.Add(S.Edited() ? 1u : 0u);
    D.Add(static_cast<std::uint64_t>(S.State()));
    D.Add(S.PuzzleTitle());
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            const TCvCellData& cell = S.GetCell(r, c);
            D.Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.Number)));
            D.Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.Solution)));
            D.Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.MoveNo)));
            D.Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.UndoNumber)));
            D.Add(static_cast<std::uint64_t>(cell.Origin));
            D.Add(cell.Possibles.Mask());
            D.Add(static_cast<std::uint64_t>(cell.Marks.Count()));
            for (const std::int8_t m : cell.Marks) {
                D.Add(static_cast<std::uint64_t>(m));
            }
            D.Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.RectCount)));
            D.Add(cell.RectCells.size());
            for (const std::int32_t code : cell.RectCells) {
                D.Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(code)));
            }
            D.Add(cell.Hinted ? 1u : 0u);
        }
    }
}

void AddException(TDigest& D, const std::exception& E) {
    D.Add(std::string(typeid(E).name()));
    D.Add(std::string(E.what()));
}

void Load(TCvSudokuBase& S, const std::string& Puzzle) {
    S.ClearCells();
    for (int i = 0; i < 81; ++i) {
        TCvCellData& cell = S.GetCell(i / 9 + 1, i % 9 + 1);
        const char ch = Puzzle[static_cast<std::size_t>(i)];
        cell.Number = (ch >= '1' && ch <= '9') ? ch - '0' : 0;
        cell.Origin = TCvOrigin::Given;
    }
}

struct TRun {
    bool Logic = false;  // SolveLogic instead of Solve
    TCvDifficulty Assistance = dlVeryEasy;
    bool Watched = true;
    int StopEvery = 0;  // the handler stops the solver at every n-th event
    bool Rules = false;
    bool Marks = false;
};

// One run on a fresh model; Solution receives the numbers it ended with.
void Run(TDigest& D, const std::string& Puzzle, const TRun& R, std::string* Solution = nullptr) {
    TCvSudoku s;
    Load(s, Puzzle);
    s.SetAssistanceLevel(R.Assistance);
    s.SetEnableAssistance(R.Rules);
    TDigest events;
    int count = 0;
    if (R.Watched) {
        s.SetOnNumberDiscovered([&](int Row, int Col, int Number, bool& Continue) {
            ++count;
            events.Add(static_cast<std::uint64_t>(Row * 100 + Col * 10 + Number));
            if (R.StopEvery > 0 && count % R.StopEvery == 0) {
                Continue = false;
            }
        });
    }
    if (R.Marks) {
        s.SetShowMarks(true);
    }
    try {
        if (R.Logic) {
            s.SolveLogic();
        } else {
            s.Solve();
        }
        D.Add(0u);
    } catch (const std::exception& e) {
        AddException(D, e);
    }
    D.Add(static_cast<std::uint64_t>(count));
    D.Add(events.Value());
    AddModel(D, s);
    if (Solution != nullptr) {
        Solution->assign(81, '.');
        for (int i = 0; i < 81; ++i) {
            const int n = s.GetCell(i / 9 + 1, i % 9 + 1).Number;
            (*Solution)[static_cast<std::size_t>(i)] = n == 0 ? '.' : static_cast<char>('0' + n);
        }
    }
}

// True when Number may stand at Index of Puzzle without repeating a given of
// its row, column or region.
bool Fits(const std::string& Puzzle, int Index, char Number) {
    const int r = Index / 9;
    const int c = Index % 9;
    for (int k = 0; k < 9; ++k) {
        const int box = ((r / 3) * 3 + k / 3) * 9 + (c / 3) * 3 + k % 3;
        if (Puzzle[static_cast<std::size_t>(r * 9 + k)] == Number ||
            Puzzle[static_cast<std::size_t>(k * 9 + c)] == Number ||
            Puzzle[static_cast<std::size_t>(box)] == Number) {
            return false;
        }
    }
    return true;
}

bool Given(char Ch) {
    return Ch >= '1' && Ch <= '9';
}

}  // namespace

std::uint64_t CvSolveDigest(const std::string& Puzzle) {
    TDigest d;
    std::string solution;
    Run(d, Puzzle, {}, &solution);
    Run(d, Puzzle, {.Watched = false, .Marks = true});
    Run(d, Puzzle, {.StopEvery = 7});
    Run(d, Puzzle, {.Assistance = dlMedium, .Rules = true});
    for (const TCvDifficulty level : {dlVeryEasy, dlEasy, dlMedium, dlHard}) {
        Run(d, Puzzle, {.Logic = true, .Assistance = level});
    }

    // A wrong extra given in the first empty cell that takes one: the
    // largest number that repeats no given and differs from the solution.
    for (int i = 0; i < 81; ++i) {
        if (Given(Puzzle[static_cast<std::size_t>(i)])) {
            continue;
        }
        bool placed = false;
        for (char n = '9'; n >= '1' && !placed; --n) {
            if (n != solution[static_cast<std::size_t>(i)] && Fits(Puzzle, i, n)) {
                std::string wrong = Puzzle;
                wrong[static_cast<std::size_t>(i)] = n;
                Run(d, wrong, {});
                placed = true;
            }
        }
        if (placed) {
            break;
        }
    }
    // Its last given removed.
    for (int i = 80; i >= 0; --i) {
        if (Given(Puzzle[static_cast<std::size_t>(i)])) {
            std::string fewer = Puzzle;
            fewer[static_cast<std::size_t>(i)] = '.';
            Run(d, fewer, {});
            break;
        }
    }
    return d.Value();
}

std::uint64_t CvGenerateDigest(TCvDifficulty Level, TCvDifficulty Assistance, bool Watched,
                               std::uint64_t Seed) {
    TDigest d;
    TCvSudoku s;
    s.SetDifficultyLevel(Level);
    s.SetAssistanceLevel(Assistance);
    s.RandomSource().SetSeed(Seed);
    TDigest events;
    std::uint64_t count = 0;
    if (Watched) {
        s.SetOnNumberDiscovered([&](int Row, int Col, int Number, bool&) {
            ++count;
            events.Add(static_cast<std::uint64_t>(Row * 100 + Col * 10 + Number));
        });
    }
    for (int puzzle = 0; puzzle < 3; ++puzzle) {
        for (int attempt = 0; attempt < 10000; ++attempt) {
            try {
                s.Generate();
                d.Add(0u);
                break;
            } catch (const std::exception& e) {
                AddException(d, e);
            }
        }
        d.Add(count);
        d.Add(events.Value());
        AddModel(d, s);
    }
    return d.Value();
}

std::string CvDigestText(std::uint64_t Digest) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(Digest));
    return text;
}
