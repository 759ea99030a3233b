// Bookmarks: named copies of the grid that the player can return to.
//
// A bookmark is a model of its own whose cells hold the copy; only the cells
// matter (numbers, solutions, origins, marks, possibles, move numbers), not
// the move counter, state or settings. Going back to a bookmark is the
// target model's Assign with the bookmark as source, which therefore keeps
// the current game's move counter. Bookmarks live in memory only.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "CvSudoku.h"

class TCvSudokuBookmark : public TCvSudokuBase {
public:
    std::string Name;  // as the player typed it; not unique
};

// Owns its bookmarks, oldest first.
class TCvSudokuBookmarks {
public:
    TCvSudokuBookmarks() = default;
    ~TCvSudokuBookmarks() { Clear(); }
    TCvSudokuBookmarks(const TCvSudokuBookmarks&) = delete;
    TCvSudokuBookmarks& operator=(const TCvSudokuBookmarks&) = delete;

    // Appends a fresh bookmark named Name holding a copy of Sudoku's cells.
    // Names are not checked; several bookmarks may share one.
    TCvSudokuBookmark& Add(const std::string& Name, const TCvSudokuBase& Sudoku);

    int Count() const { return static_cast<int>(FItems.size()); }

    // The bookmark at Index (0-based); std::out_of_range outside the list.
    TCvSudokuBookmark& Items(int Index);
    const TCvSudokuBookmark& Items(int Index) const;

    // The oldest bookmark whose Name equals Name exactly (case-sensitive);
    // when none does, the first bookmark. std::out_of_range on an empty list.
    TCvSudokuBookmark& FindByName(const std::string& Name);

    // Frees every bookmark; the list can be filled again afterwards.
    void Clear() { FItems.clear(); }

private:
    std::size_t CheckedIndex(int Index) const;

    std::vector<std::unique_ptr<TCvSudokuBookmark>> FItems;
};
