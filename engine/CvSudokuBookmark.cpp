#include "CvSudokuBookmark.h"

#include <stdexcept>

namespace {

[[noreturn]] void ThrowIndexError(int Index, std::size_t Count) {
    throw std::out_of_range("Bookmark index " + std::to_string(Index) + " out of range (" +
                            std::to_string(Count) + " bookmarks)");
}

}  // namespace

TCvSudokuBookmark& TCvSudokuBookmarks::Add(const std::string& Name, const TCvSudokuBase& Sudoku) {
    auto bookmark = std::make_unique<TCvSudokuBookmark>();
    bookmark->Name = Name;
    bookmark->Assign(Sudoku);
    FItems.push_back(std::move(bookmark));
    return *FItems.back();
}

std::size_t TCvSudokuBookmarks::CheckedIndex(int Index) const {
    if (Index < 0 || static_cast<std::size_t>(Index) >= FItems.size()) {
        ThrowIndexError(Index, FItems.size());
    }
    return static_cast<std::size_t>(Index);
}

TCvSudokuBookmark& TCvSudokuBookmarks::Items(int Index) {
    return *FItems[CheckedIndex(Index)];
}

const TCvSudokuBookmark& TCvSudokuBookmarks::Items(int Index) const {
    return *FItems[CheckedIndex(Index)];
}

TCvSudokuBookmark& TCvSudokuBookmarks::FindByName(const std::string& Name) {
    for (const auto& bookmark : FItems) {
        if (bookmark->Name == Name) {
            return *bookmark;
        }
    }
    return Items(0);
}
