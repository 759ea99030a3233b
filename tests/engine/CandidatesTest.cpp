// Possible numbers, the two elimination techniques, the impossible-state
// checks and the automatic marks.
#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "CvExceptions.h"
#include "CvSudoku.h"
#include "PossibleInfo.h"
#include "PuzzleText.h"

namespace {

TCvPossibleSet Set(std::initializer_list<int> Numbers) {
    TCvPossibleSet set;
    for (int n : Numbers) {
        set.Add(n);
    }
    return set;
}

TEST(Candidates, EmptyAndFullGridsAtEveryLevel) {
    for (int level = 0; level <= 4; ++level) {
        TCvSudoku s;
        s.SetAssistanceLevel(static_cast<TCvDifficulty>(level));
        s.CalcPossibles();
        for (int r = 1; r <= 9; ++r) {
            for (int c = 1; c <= 9; ++c) {
                EXPECT_EQ(s.GetCell(r, c).Possibles.Mask(), TCvPossibleSet::AllNumbers);
            }
        }
        LoadPuzzle(s, SampleGrid);
        s.CalcPossibles();
        for (int r = 1; r <= 9; ++r) {
            for (int c = 1; c <= 9; ++c) {
                EXPECT_TRUE(s.GetCell(r, c).Possibles.Empty());
            }
        }
    }
}

TEST(Candidates, ExclusionByRowColumnAndRegion) {
    TCvSudoku s;
    s.GetCell(1, 9).Number = 1;  // row
    s.GetCell(9, 1).Number = 2;  // column
    s.GetCell(3, 3).Number = 3;  // region
    s.GetCell(5, 5).Number = 4;  // none of them
    s.CalcPossibles();
    EXPECT_EQ(s.GetCell(1, 1).Possibles, Set({4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(s.GetCell(3, 3).Possibles.Empty());
}

TEST(Candidates, DuplicatedSinglesInARowOrColumn) {
    // Columns 2 and 6 hold everything but 5 below row 1: (1,2) and (1,6) are
    // each left with 5; the second names itself. Transposed, the column
    // check finds the same.
    const char* rows[9] = {".........", ".1...2...", ".2...3...", ".3...4...", ".4...6...",
                           ".6...7...", ".7...8...", ".8...9...", ".9...1..."};
    std::string byRow;
    std::string byCol(81, '.');
    for (int r = 0; r < 9; ++r) {
        byRow += rows[r];
        for (int c = 0; c < 9; ++c) {
            byCol[static_cast<std::size_t>(c * 9 + r)] = rows[r][c];
        }
    }
    struct Case {
        std::string Grid;
        const char* Message;
    };
    for (const Case& k : {Case{byRow, "Duplicated possibles. Row = 6 Col = 1"},
                          Case{byCol, "Duplicated possibles. Row = 1 Col = 6"}}) {
        TCvSudoku s;
        LoadPuzzle(s, k.Grid);
        try {
            s.CalcPossibles();
            FAIL();
        } catch (const ECvDuplicatedPossibles& e) {
            EXPECT_STREQ(e.what(), k.Message);
        }
    }
}

TEST(Candidates, DuplicatedSinglesInARegionAreNotNoticed) {
    // (1,1) and (2,2) each left with 5: the region's other cells hold
    // 1,2,3,4,6,7,8 and a 9 elsewhere in row 1 and in column 2.
    TCvSudoku s;
    LoadPuzzle(s, TwoFivesInARegion);
    s.CalcPossibles();
    EXPECT_EQ(s.GetCell(1, 1).Possibles, Set({5}));
    EXPECT_EQ(s.GetCell(2, 2).Possibles, Set({5}));
}

TEST(Candidates, EmptyCellWithoutPossiblesNamesTheFirst) {
    // Row 2 holds 1..8 and column 9 holds the 9 twice over: (2,9) and later
    // (4,1) have nothing left.
    TCvSudoku s;
    LoadPuzzle(s,
               "........9"
               "12345678."
               "........."
               ".23456789"
               "1........"
               "........."
               "........."
               "........."
               ".........");
    try {
        s.CalcPossibles();
        FAIL();
    } catch (const ECvNoPossiblesInCell& e) {
        EXPECT_EQ(e.Row, 2);
        EXPECT_EQ(e.Col, 9);
        EXPECT_STREQ(e.what(), "No numbers in Cell.");
    }
}

// Row 1 has three empty cells with {3,7}, {3,7} and {3,5,7}.
constexpr const char* LockedPairGrid =
    "...124689"
    "........."
    "........."
    "5........"
    ".5......."
    "........."
    "........."
    "........."
    ".........";

TEST(Candidates, LevelsSelectTheTechniques) {
    struct Case {
        TCvDifficulty Level;
        TCvPossibleSet Expected;
    };
    for (const Case& k :
         {Case{dlVeryEasy, Set({3, 5, 7})}, Case{dlEasy, Set({5})}, Case{dlMedium, Set({5})},
          Case{dlHard, Set({5})}, Case{dlVeryHard, Set({3, 5, 7})}}) {
        TCvSudoku s;
        LoadPuzzle(s, LockedPairGrid);
        s.SetAssistanceLevel(k.Level);
        s.CalcPossibles();
        EXPECT_EQ(s.GetCell(1, 1).Possibles, Set({3, 7})) << int(k.Level);
        EXPECT_EQ(s.GetCell(1, 3).Possibles, k.Expected) << int(k.Level);
    }
}

TEST(Candidates, BoxLineEliminationFromLevelTwo) {
    // In the top-left region 6 can only go into row 2, so it leaves the rest
    // of row 2.
    // (3,3) is empty too, but column 3 holds a 6.
    const char* grid =
        "123......"
        "........."
        "45......."
        "........."
        "..6......"
        "........."
        "........."
        "........."
        ".........";
    for (int level = 0; level <= 3; ++level) {
        TCvSudoku s;
        LoadPuzzle(s, grid);
        s.SetAssistanceLevel(static_cast<TCvDifficulty>(level));
        s.CalcPossibles();
        for (int c = 4; c <= 9; ++c) {
            EXPECT_EQ(s.GetCell(2, c).Possibles.Contains(6), level < 2) << level << "," << c;
        }
        EXPECT_TRUE(s.GetCell(2, 1).Possibles.Contains(6));
    }
}

// Cells set up by hand for the identical-set technique: every other cell
// counts as filled.
class LockedSets : public ::testing::Test {
protected:
    void SetUp() override {
        for (int r = 1; r <= 9; ++r) {
            for (int c = 1; c <= 9; ++c) {
                s.GetCell(r, c).Number = 1;
            }
        }
    }
    void Open(int Row, int Col, TCvPossibleSet Possibles) {
        s.GetCell(Row, Col).Number = 0;
        s.GetCell(Row, Col).Possibles = Possibles;
    }
    TCvPossibleSet At(int Row, int Col) { return s.GetCell(Row, Col).Possibles; }
    TCvSudoku s;
};

TEST_F(LockedSets, OneSweepOrUntilNothingChanges) {
    // The region's pair {5,6} reduces (3,3) to {8}; only a second sweep then
    // takes 8 from (3,7) in the same row.
    Open(1, 1, Set({5, 6}));
    Open(2, 2, Set({5, 6}));
    Open(3, 3, Set({5, 6, 8}));
    Open(3, 7, Set({8, 9}));
    s.ExcludeByLockedSets(1);
    EXPECT_EQ(At(3, 3), Set({8}));
    EXPECT_EQ(At(3, 7), Set({8, 9}));
    s.ExcludeByLockedSets(-1);
    EXPECT_EQ(At(3, 7), Set({9}));
    EXPECT_EQ(At(1, 1), Set({5, 6}));
}

TEST_F(LockedSets, OnlyIdenticalSetsWithAsManyCellsAsNumbers) {
    // Three cells share {3,7}: more cells than numbers, so not locked.
    Open(5, 1, Set({3, 7}));
    Open(5, 2, Set({3, 7}));
    Open(5, 3, Set({3, 7}));
    Open(5, 9, Set({3, 7, 9}));
    // {1,2}, {1,3}, {2,3} form no identical set.
    Open(7, 1, Set({1, 2}));
    Open(7, 5, Set({1, 3}));
    Open(7, 9, Set({2, 3}));
    Open(7, 8, Set({1, 2, 3, 4}));
    // A single possible is a locked set of one.
    Open(9, 4, Set({4}));
    Open(9, 6, Set({4, 6}));
    s.ExcludeByLockedSets(-1);
    EXPECT_EQ(At(5, 9), Set({3, 7, 9}));
    EXPECT_EQ(At(7, 8), Set({1, 2, 3, 4}));
    EXPECT_EQ(At(9, 6), Set({6}));
}

TEST(Candidates, PossibleInfos) {
    TCvPossibleInfos infos;
    infos.AddPossibles(Set({3, 7}));
    infos.AddPossibles(Set({4}));
    infos.AddPossibles(Set({3, 7}));
    ASSERT_EQ(infos.Count(), 2);
    EXPECT_EQ(infos.Infos(0).CellCount, 2);
    EXPECT_TRUE(infos.Infos(0).Locked);
    EXPECT_TRUE(infos.Infos(1).Locked);
    infos.AddPossibles(Set({3, 7}));
    EXPECT_FALSE(infos.Infos(0).Locked);
    for (int index : {-1, 2}) {
        try {
            infos.Infos(index);
            FAIL();
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Possible Infos Index is out of range");
        }
    }
    infos.ClearInfos();
    EXPECT_EQ(infos.Count(), 0);

    TCvNumberList a;
    TCvNumberList b;
    a.Add(1);
    a.Add(2);
    b.Add(2);
    b.Add(1);
    EXPECT_FALSE(SameLists(a, b));
    b.Clear();
    b.Add(1);
    b.Add(2);
    EXPECT_TRUE(SameLists(a, b));

    TCvNumberInRowCols places;
    places[4].AddPlace(2, 3);
    places[4].AddPlace(2, 5);
    EXPECT_EQ(places[4].Rows.Count(), 1);
    EXPECT_EQ(places[4].Cols.Count(), 2);
    places.Reset();
    EXPECT_EQ(places[4].Cols.Count(), 0);
}

TEST(Candidates, UpdateMarks) {
    TCvSudoku s;
    LoadPuzzle(s, LockedPairGrid);
    s.GetCell(1, 4).Marks.Add(9);  // a filled cell's marks are emptied
    s.UpdateMarks();
    const TCvNumberList& marks = s.GetCell(1, 3).Marks;
    ASSERT_EQ(marks.Count(), 3);
    EXPECT_EQ(marks[0], 3);
    EXPECT_EQ(marks[2], 7);
    EXPECT_TRUE(s.GetCell(1, 4).Marks.Empty());

    // The highest level shows the stored solution, 0 where there is none.
    s.GetCell(1, 3).Solution = 5;
    s.SetShowMarks(true);
    s.SetAssistanceLevel(dlVeryHard);
    ASSERT_EQ(s.GetCell(1, 3).Marks.Count(), 1);
    EXPECT_EQ(s.GetCell(1, 3).Marks[0], 5);
    ASSERT_EQ(s.GetCell(1, 4).Marks.Count(), 1);
    EXPECT_EQ(s.GetCell(1, 4).Marks[0], 0);

    // An impossible state changes no mark.
    s.SetAssistanceLevel(dlVeryEasy);
    s.GetCell(1, 1).Number = 3;
    s.GetCell(1, 2).Number = 7;
    s.GetCell(5, 3).Number = 5;  // (1,3) keeps nothing
    EXPECT_THROW(s.UpdateMarks(), ECvNoPossiblesInCell);
    EXPECT_EQ(s.GetCell(1, 3).Marks.Count(), 3);
}

}  // namespace
