// Bookmarks keep copies of the grid by name.
#include <gtest/gtest.h>

#include <stdexcept>

#include "CvSudokuBookmark.h"

namespace {

// The bookmark holds a copy: changing s after Add leaves item 0 at 6. Assign brings back the
// number, the move number and both marks of the copy, yet Step stays at 9, the value set after the
// bookmark was taken, so the move counter is not restored.
TEST(Bookmark, KeepsACopyThatRestoresTheCellsButNotTheCounter) {
    TCvSudoku s;
    s.GetCell(3, 4).Number = 6;
    s.GetCell(3, 4).MoveNo = 8;
    s.GetCell(3, 4).Origin = TCvOrigin::Player;
    s.GetCell(7, 2).Marks.Add(1);
    s.GetCell(7, 2).Marks.Add(5);
    s.SetStep(8);

    TCvSudokuBookmarks list;
    list.Add("before", s);
    s.GetCell(3, 4).Number = 2;
    s.GetCell(3, 4).MoveNo = 9;
    s.GetCell(7, 2).Marks.Clear();
    s.SetStep(9);
    EXPECT_EQ(list.Items(0).GetCell(3, 4).Number, 6);  // a copy, not a view

    s.Assign(list.FindByName("before"));
    EXPECT_EQ(s.GetCell(3, 4).Number, 6);
    EXPECT_EQ(s.GetCell(3, 4).MoveNo, 8);
    EXPECT_EQ(s.GetCell(7, 2).Marks.Count(), 2);
    EXPECT_EQ(s.GetCell(7, 2).Marks[1], 5);
    EXPECT_EQ(s.Step(), 9);
}

// Two bookmarks share the name "try", and FindByName gives the one added first, with number 2. A
// name that differs in case or is only a prefix matches nothing and falls back to item 0, "start"
// with number 1.
TEST(Bookmark, FindByNameTakesTheOldestExactMatchElseTheFirst) {
    TCvSudoku s;
    TCvSudokuBookmarks list;
    s.GetCell(1, 1).Number = 1;
    list.Add("start", s);
    s.GetCell(1, 1).Number = 2;
    list.Add("try", s);
    s.GetCell(1, 1).Number = 3;
    list.Add("try", s);
    ASSERT_EQ(list.Count(), 3);

    EXPECT_EQ(list.FindByName("try").GetCell(1, 1).Number, 2);
    EXPECT_EQ(list.FindByName("Try").GetCell(1, 1).Number, 1);  // case counts
    EXPECT_EQ(list.FindByName("tr").GetCell(1, 1).Number, 1);   // whole text only
    EXPECT_EQ(list.Items(2).Name, "try");
}

// An empty list has no first item to fall back to, so FindByName throws as well. After Clear the
// list is empty again, and a single new item answers any name.
TEST(Bookmark, IndexErrorsAndClear) {
    TCvSudoku s;
    TCvSudokuBookmarks list;
    EXPECT_THROW(list.FindByName("any"), std::out_of_range);
    list.Add("a", s);
    list.Add("b", s);
    EXPECT_THROW(list.Items(2), std::out_of_range);
    EXPECT_THROW(list.Items(-1), std::out_of_range);

    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_THROW(list.Items(0), std::out_of_range);
    list.Add("again", s);
    EXPECT_EQ(list.FindByName("x").Name, "again");
}

}  // namespace
