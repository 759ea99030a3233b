#include "CvSudokuTypes.h"

void TCvNumberList::Insert(int Index, int Value) {
    if (FCount >= Capacity || Index < 0 || Index > FCount) {
        return;
    }
    for (int i = FCount; i > Index; --i) {
        FItems[static_cast<std::size_t>(i)] = FItems[static_cast<std::size_t>(i - 1)];
    }
    FItems[static_cast<std::size_t>(Index)] = static_cast<std::int8_t>(Value);
    ++FCount;
}

void TCvNumberList::Delete(int Index) {
    if (Index < 0 || Index >= FCount) {
        return;
    }
    for (int i = Index; i + 1 < FCount; ++i) {
        FItems[static_cast<std::size_t>(i)] = FItems[static_cast<std::size_t>(i + 1)];
    }
    --FCount;
}

int TCvNumberList::IndexOf(int Value) const {
    for (int i = 0; i < FCount; ++i) {
        if (FItems[static_cast<std::size_t>(i)] == Value) {
            return i;
        }
    }
    return -1;
}

bool TCvNumberList::Remove(int Value) {
    const int i = IndexOf(Value);
    if (i < 0) {
        return false;
    }
    Delete(i);
    return true;
}

bool operator==(const TCvNumberList& A, const TCvNumberList& B) {
    if (A.FCount != B.FCount) {
        return false;
    }
    for (int i = 0; i < A.FCount; ++i) {
        if (A.FItems[static_cast<std::size_t>(i)] != B.FItems[static_cast<std::size_t>(i)]) {
            return false;
        }
    }
    return true;
}

int TCvNumberSet::operator[](int Index) const {
    std::uint16_t m = FMask;
    for (int i = 0; m != 0; ++i) {
        const int n = std::countr_zero(m) + 1;
        if (i == Index) {
            return n;
        }
        m = static_cast<std::uint16_t>(m & (m - 1));
    }
    return 0;
}

const char* CvDifficultyName(int Level) {
    static const char* const names[] = {"Very Easy", "Easy", "Medium", "Hard", "Very Hard"};
    return Level >= dlVeryEasy && Level <= dlVeryHard ? names[Level] : "";
}
