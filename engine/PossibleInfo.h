// Working objects of the candidate techniques.
//
// TCvPossibleInfos collects the distinct candidate sets of one unit (a row, a
// column or a region) and counts how many empty cells share each; a set shared
// by exactly as many cells as it has numbers is locked. TCvNumberInRowCols
// records, per number, the rows and columns where it may still go inside one
// region. Both are created for one run of the candidate computation.
#pragma once

#include <array>
#include <vector>

#include "CvSudokuTypes.h"

// True when both lists hold the same numbers in the same order.
bool SameLists(const TCvNumberList& A, const TCvNumberList& B);
// Possibles are always ascending, so equal sets are equal lists.
bool SameLists(TCvPossibleSet A, TCvPossibleSet B);

// One distinct candidate set of a unit.
class TCvPossibleInfo {
public:
    TCvPossibleSet Numbers;  // a copy of the set
    int CellCount = 1;       // empty cells of the unit whose possibles equal Numbers
    bool Locked = false;     // CellCount equals the size of Numbers
};

// The distinct candidate sets of one unit, in the order they were first seen.
class TCvPossibleInfos {
public:
    TCvPossibleInfos() { FItems.reserve(9); }

    // Counts List in the first info with the same numbers, or appends a new
    // info for it. Locked is fixed here: a set with more cells than numbers
    // is not locked (the unit is contradictory, and that is left to the
    // checks that follow the techniques).
    void AddPossibles(TCvPossibleSet List);
    void ClearInfos() { FItems.clear(); }
    int Count() const { return static_cast<int>(FItems.size()); }
    // Raises "Possible Infos Index is out of range" outside 0..Count-1.
    TCvPossibleInfo& Infos(int Index);

private:
    std::vector<TCvPossibleInfo> FItems;
};

// Where one number may go inside one region: its distinct rows and columns.
class TCvNumberInRowCol {
public:
    TCvNumberList Rows;
    TCvNumberList Cols;

    void AddPlace(int Row, int Col) {
        if (!Rows.Contains(Row)) {
            Rows.Add(Row);
        }
        if (!Cols.Contains(Col)) {
            Cols.Add(Col);
        }
    }
    void Reset() {
        Rows.Clear();
        Cols.Clear();
    }
};

// Nine TCvNumberInRowCol records, indexed by number 1..9.
class TCvNumberInRowCols {
public:
    void Reset() {
        for (TCvNumberInRowCol& item : FItems) {
            item.Reset();
        }
    }
    TCvNumberInRowCol& operator[](int Number) {
        return FItems[static_cast<std::size_t>(Number - 1)];
    }

private:
    std::array<TCvNumberInRowCol, 9> FItems;
};
