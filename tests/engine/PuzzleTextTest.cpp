// Puzzles as text in screen order: reading, writing, and what is said about
// text that is not a puzzle.
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>

#include "CvPuzzleText.h"
#include "CvSudoku.h"

namespace {

// Not symmetric: read in the model's order, it would be another puzzle.
const std::string Screen =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

const char* const NineLines =
    "53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n"
    "7...2...6\n.6....28.\n...419..5\n....8..79\n";

const char* const Drawn =
    "*-----------*\n"
    "|53.|.7.|...|\n"
    "|6..|195|...|\n"
    "|.98|...|.6.|\n"
    "|---+---+---|\n"
    "|8..|.6.|..3|\n"
    "|4..|8.3|..1|\n"
    "|7..|.2.|..6|\n"
    "|---+---+---|\n"
    "|.6.|...|28.|\n"
    "|...|419|..5|\n"
    "|...|.8.|.79|\n"
    "*-----------*\n";

std::string Message(const std::string& Text, bool FirstOnly = false) {
    try {
        CvParsePuzzleText(Text, FirstOnly);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(read)";
}

TEST(PuzzleText, ScreenRowsBecomeTheModelsColumns) {
    const TCvGrid grid = CvParsePuzzleText(Screen);
    TCvSudoku model;
    for (int row = 1; row <= 9; ++row) {
        for (int col = 1; col <= 9; ++col) {
            model.GetCell(row, col).Number =
                grid[static_cast<std::size_t>((row - 1) * 9 + col - 1)];
        }
    }
    // Screen row 1 reads 5 3 . . 7: the model's Col 1, Row 1 to 5.
    EXPECT_EQ(model.GetCell(1, 1).Number, 5);
    EXPECT_EQ(model.GetCell(2, 1).Number, 3);
    EXPECT_EQ(model.GetCell(5, 1).Number, 7);
    // Screen row 2, column 1 is a 6: the model's Row 1, Col 2.
    EXPECT_EQ(model.GetCell(1, 2).Number, 6);
    EXPECT_EQ(model.GetCell(2, 1).Number, 3);
    EXPECT_EQ(model.GetCell(9, 9).Number, 9);
    EXPECT_EQ(model.GetCell(8, 9).Number, 7);
    EXPECT_EQ(CvScreenLine(grid), Screen);
}

TEST(PuzzleText, EveryUsualLayoutReadsTheSame) {
    std::string zeros = Screen;
    for (char& ch : zeros) {
        ch = ch == '.' ? '0' : ch;
    }
    const std::string spaced = "  " + Screen.substr(0, 40) + " \r\n " + Screen.substr(40) + "\n";
    const std::string sdk = "#Aauthor\n#Dsome description\n[Puzzle]\n" + std::string(NineLines);
    for (const std::string& text :
         {Screen, zeros, spaced, std::string(NineLines), std::string(Drawn), sdk}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(CvScreenLine(CvParsePuzzleText(text)), Screen);
    }
}

TEST(PuzzleText, TextThatIsNoPuzzleIsRefusedWithTheReason) {
    struct Case {
        std::string Text;
        const char* Message;
    };
    const Case cases[] = {
        {"", "The text holds no puzzle: a puzzle has 81 cells."},
        {"hello", "The puzzle cannot hold 'h' (position 1): a cell is a number 1-9, '.' or '0'."},
        {Screen.substr(0, 80), "A puzzle has 81 cells; this text has 80."},
        {Screen + "1", "A puzzle has 81 cells; this text has more (position 82 is the 82nd)."},
        {Screen.substr(0, 10) + "x" + Screen.substr(11),
         "The puzzle cannot hold 'x' (position 11): a cell is a number 1-9, '.' or '0'."},
        {"53..7....\n6..1a5...\n",
         "The puzzle cannot hold 'a' (line 2, position 5): a cell is a number 1-9, '.' or '0'."},
        {Screen.substr(0, 3) + "\xc3\xa9" + Screen.substr(4),
         "The puzzle cannot hold a character (position 4): a cell is a number 1-9, '.' or '0'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(Message(c.Text), c.Message);
    }
}

TEST(PuzzleText, AFileOfManyPuzzlesOpensItsFirst) {
    std::string other = Screen;
    other[2] = '1';
    const std::string file = "# two puzzles\n" + Screen + " rated 2.0\n" + other + "\n";
    EXPECT_EQ(CvScreenLine(CvParsePuzzleText(file, true)), Screen);
    EXPECT_EQ(Message(file),
              "The puzzle cannot hold 'r' (line 2, position 83): a cell is a "
              "number 1-9, '.' or '0'.");
    EXPECT_EQ(Message(Screen.substr(0, 70), true), "A puzzle has 81 cells; this text has 70.");
}

TEST(PuzzleText, ARepeatedNumberIsNamedWithBothCellsAsSeen) {
    struct Case {
        int At;  // screen index that gets the number
        char Number;
        const char* Message;
    };
    const Case cases[] = {
        {5, '5', "The 5 at row 1, column 6 repeats the 5 at row 1, column 1 in the same row."},
        {72, '5', "The 5 at row 9, column 1 repeats the 5 at row 1, column 1 in the same column."},
        {19, '3', "The 3 at row 3, column 2 repeats the 3 at row 1, column 2 in the same column."},
        {20, '5', "The 5 at row 3, column 3 repeats the 5 at row 1, column 1 in the same region."},
    };
    EXPECT_EQ(CvRepeatedNumber(CvParsePuzzleText(Screen)), "");
    for (const Case& c : cases) {
        std::string text = Screen;
        text[static_cast<std::size_t>(c.At)] = c.Number;
        SCOPED_TRACE(text);
        EXPECT_EQ(CvRepeatedNumber(CvParsePuzzleText(text)), c.Message);
    }
}

TEST(PuzzleText, IndexMappingIsATranspose) {
    for (int i = 0; i < 81; ++i) {
        EXPECT_EQ(CvModelToScreenIndex(CvScreenToModelIndex(i)), i);
    }
    // Screen row 1, column 2 is the model's Row 2, Col 1.
    EXPECT_EQ(CvScreenToModelIndex(1), 9);
    EXPECT_EQ(CvScreenRowOf(2, 7), 7);
    EXPECT_EQ(CvScreenColumnOf(2, 7), 2);
}

}  // namespace

namespace {

// Whatever text arrives (a clipboard holds anything), reading it either
// gives a grid of numbers 0..9 or refuses it with a message.
TEST(PuzzleText, AnyTextIsReadOrRefusedCleanly) {
    std::mt19937 random(7);
    const std::string alphabet = "0123456789.|-+*#[ \n\r\tx\xff";
    for (int round = 0; round < 3000; ++round) {
        std::string text(random() % 200, ' ');
        for (char& ch : text) {
            ch = round % 2 == 0 ? alphabet[random() % alphabet.size()]
                                : static_cast<char>(random() % 256);
        }
        for (const bool first : {false, true}) {
            try {
                const TCvGrid grid = CvParsePuzzleText(text, first);
                for (const std::uint8_t n : grid) {
                    ASSERT_LE(n, 9);
                }
                ASSERT_EQ(CvScreenLine(grid).size(), 81u);
                CvRepeatedNumber(grid);
            } catch (const std::runtime_error& e) {
                ASSERT_NE(std::string(e.what()), "");
            }
        }
    }
}

}  // namespace
