// Puzzle files: the written text, loading what was saved, the lines and
// values accepted, and refused files, which must leave the model as it was.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../fuzz/SudRoundTrip.h"
#include "CvExceptions.h"
#include "CvSudoku.h"
#include "CvSudokuFile.h"
#include "FifoGuard.h"

namespace fs = std::filesystem;

namespace {

// One cell line with every field zero: nine mark characters, then number, solution and origin as
// one digit each, then the move number "0". At 13 characters it is the shortest line accepted.
const std::string EmptyCellLine = "0000000000000";

// The 81 lines of an empty grid in row order. A test replaces entry (row - 1) * 9 + (col - 1), so
// index 30 is cell (4,4) and index 17 is cell (2,9).
std::vector<std::string> EmptyGridLines() {
    return std::vector<std::string>(81, EmptyCellLine);
}

// A line break follows every line, the last one included, which with the default CR LF is the
// shape the game writes.
std::string Join(const std::vector<std::string>& Lines, const std::string& Eol = "\r\n") {
    std::string text;
    for (const std::string& line : Lines) {
        text += line + Eol;
    }
    return text;
}

// Splits at CR LF only. A tail without a final CR LF is kept with "<no CR LF>" appended, so a
// missing or different break shows as a wrong line instead of vanishing. Text that ends in CR LF
// yields no empty last entry.
std::vector<std::string> SplitCrLf(const std::string& Text) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < Text.size()) {
        const std::size_t end = Text.find("\r\n", pos);
        if (end == std::string::npos) {
            lines.push_back(Text.substr(pos) + "<no CR LF>");
            break;
        }
        lines.push_back(Text.substr(pos, end - pos));
        pos = end + 2;
    }
    return lines;
}

// Copies the marks in the list's own order, so they compare with a vector literal.
std::vector<int> MarksOf(const TCvCellData& Cell) {
    return std::vector<int>(Cell.Marks.begin(), Cell.Marks.end());
}

// Each test works in its own folder under the system's temporary directory, named after the test
// and the process id. SetUp clears any folder of that name left over from before and then makes it
// anew.
class FileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        Dir = fs::temp_directory_path() /
              (std::string("bv-file-test-") + info->name() + "-" + std::to_string(::getpid()));
        fs::remove_all(Dir);
        fs::create_directories(Dir);
    }
    void TearDown() override {
        std::error_code ec;
        // Owner rights are added first so that remove_all can enter and delete whatever a test
        // left. The error_code overloads keep TearDown from throwing.
        fs::permissions(Dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(Dir, ec);
    }

    std::string PathOf(const std::string& Name) const { return (Dir / Name).string(); }

    // Binary mode writes the text byte for byte, so each test's line endings reach the file
    // unchanged.
    std::string Write(const std::string& Name, const std::string& Text) const {
        const std::string path = PathOf(Name);
        std::ofstream(path, std::ios::binary) << Text;
        return path;
    }

    // Sorted names make the listing independent of directory order. Comparing the listing whole
    // also catches a temporary file left behind.
    std::vector<std::string> FilesInDir() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Dir)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path Dir;
};

TEST_F(FileTest, SavedTextHasOneCrLfLinePerCellInRowOrder) {
    TCvSudoku s;
    TCvCellData& marked = s.GetCell(1, 2);
    marked.Marks.Add(7);
    marked.Marks.Add(2);
    marked.Solution = 4;
    marked.Origin = TCvOrigin::Player;
    marked.MoveNo = 12;
    TCvCellData& last = s.GetCell(9, 9);
    last.Number = 5;
    last.Solution = 5;
    last.Origin = TCvOrigin::Program;
    last.MoveNo = -3;
    s.GetCell(2, 1).Number = 8;  // line 10: Row 2 follows Row 1

    s.SaveToFile(PathOf("game.sud"));
    const std::vector<std::string> lines = SplitCrLf(ReadWholeFile(Dir / "game.sud"));

    // Exactly 81 entries with no "<no CR LF>" marker means every line, the last included, ends in
    // CR LF.
    ASSERT_EQ(lines.size(), 81u);
    EXPECT_EQ(lines[0], EmptyCellLine);
    // Cell (1,2): marks 2 and 7 stand at their own positions among the first nine characters,
    // followed by number 0, solution 4, origin 1 for Player and move number 12.
    EXPECT_EQ(lines[1],
              "020000700041"
              "12");
    EXPECT_EQ(lines[9], "0000000008000");
    // Cell (9,9): number 5, solution 5 and origin 2 for Program, and the move number keeps its
    // minus sign.
    EXPECT_EQ(lines[80],
              "000000000552"
              "-3");
}

TEST_F(FileTest, LoadRestoresCellsAndKeepsWhatTheFileDoesNotHold) {
    TCvSudoku saved;
    TCvCellData& cell = saved.GetCell(1, 2);
    cell.Marks.Add(7);
    cell.Marks.Add(2);
    cell.Marks.Add(7);  // a duplicate is lost: marks are a set in the file
    cell.Solution = 4;
    cell.Origin = TCvOrigin::Player;
    cell.MoveNo = 12;
    saved.GetCell(9, 9).MoveNo = -40;
    for (int r = 1; r <= 9; ++r) {
        saved.GetCell(r, 5).Number = 8;  // complete in the file
    }
    saved.SaveToFile(PathOf("game"));  // ".sud" is added

    // Before the load, s differs from the saved grid in ways the file cannot express: column 7 is
    // full of 6s, the state is setup, the statistics are counted, and (1,2) holds undo and hint
    // data.
    TCvSudoku s;
    for (int r = 1; r <= 9; ++r) {
        s.GetCell(r, 7).Number = 6;  // complete before the load
    }
    s.GetCell(1, 2).UndoNumber = 6;
    s.GetCell(1, 2).Hinted = true;
    s.GetCell(1, 2).Number = 9;
    s.SetState(ssSetup);
    s.UpdateStatistics();
    s.LoadFromFile(PathOf("game.sud"));

    const TCvCellData& loaded = s.GetCell(1, 2);
    // The marks 7, 2, 7 come back as 2 and 7, in ascending order and without the duplicate.
    EXPECT_EQ(MarksOf(loaded), (std::vector<int>{2, 7}));
    // The file's empty number 0 replaces the 9 that was in the cell.
    EXPECT_EQ(loaded.Number, 0);
    EXPECT_EQ(loaded.Solution, 4);
    EXPECT_EQ(loaded.Origin, TCvOrigin::Player);
    EXPECT_EQ(loaded.MoveNo, 12);
    EXPECT_EQ(loaded.UndoNumber, 6);  // not in the file, so kept
    EXPECT_TRUE(loaded.Hinted);
    EXPECT_EQ(s.GetCell(9, 9).MoveNo, -40);
    // The setup state set before the load is replaced by ssUserSolution.
    EXPECT_EQ(s.State(), ssUserSolution);
    EXPECT_TRUE(s.FilledNumbers().Empty());  // until the caller recounts
    // The counter follows the largest move number in the file, which is 12, since the -40 on (9,9)
    // is lower. NextStep is one more.
    EXPECT_EQ(s.Step(), 12);
    EXPECT_EQ(s.NextStep(), 13);
}

TEST_F(FileTest, LoadNeverLowersTheMoveCounter) {
    std::vector<std::string> lines = EmptyGridLines();
    // Cell (4,4) gets number 1 with move number 5. That is below the counter's 20, so the counter
    // stays.
    lines[30] = "0000000001005";
    const std::string path = Write("five.sud", Join(lines));

    TCvSudoku s;
    s.SetStep(20);
    s.LoadFromFile(path);
    EXPECT_EQ(s.Step(), 20);
    EXPECT_EQ(s.NextStep(), 21);

    // At the top of the range there is no next move number to name.
    lines[30] = "000000000100" + std::to_string(INT_MAX);
    // The file's INT_MAX raises the counter from 20, and NextStep then stays at INT_MAX instead of
    // going past it.
    s.LoadFromFile(Write("top.sud", Join(lines)));
    EXPECT_EQ(s.Step(), INT_MAX);
    EXPECT_EQ(s.NextStep(), INT_MAX);
}

TEST_F(FileTest, LoadsAGameSavedByTheGame) {
    TCvSudoku s;
    // BV_TEST_DATA_DIR is a string literal joined to the file name at compile time.
    s.LoadFromFile(BV_TEST_DATA_DIR "/game-in-progress.sud");
    // The counts are redone after the load, which leaves them empty, before InitNumbers and
    // NumbersLeft are read.
    s.UpdateStatistics();

    EXPECT_EQ(s.GetCell(1, 1).Number, 2);  // given
    EXPECT_EQ(s.GetCell(1, 1).Origin, TCvOrigin::Given);
    EXPECT_EQ(s.GetCell(2, 1).Number, 9);  // a player's wrong number
    EXPECT_EQ(s.GetCell(2, 1).Solution, 5);
    EXPECT_EQ(s.GetCell(2, 3).Origin, TCvOrigin::Program);  // revealed by the program
    EXPECT_EQ(MarksOf(s.GetCell(1, 5)), (std::vector<int>{2, 5, 7}));
    EXPECT_EQ(s.Step(), 5);
    EXPECT_EQ(s.InitNumbers(), 26);
    // 81 cells, less the 26 givens and four further numbers in the file, leave 51.
    EXPECT_EQ(s.NumbersLeft(), 81 - 26 - 4);
    EXPECT_FALSE(s.CheckSolution());
}

TEST_F(FileTest, SaveNameRules) {
    TCvSudoku s;
    // A name without an extension gets ".sud". A name with any other extension, such as ".txt", is
    // kept, and only the part after the last dot counts.
    s.SaveToFile(PathOf("plain"));
    s.SaveToFile(PathOf("other.txt"));
    s.SaveToFile(PathOf("two.parts.sud"));
    // A path with no file name and an empty path write nothing and throw nothing, since an
    // exception would end the test.
    s.SaveToFile(Dir.string() + "/");  // no file-name part: nothing written
    s.SaveToFile("");
    EXPECT_EQ(FilesInDir(), (std::vector<std::string>{"other.txt", "plain.sud", "two.parts.sud"}));
}

TEST_F(FileTest, AcceptsEveryLineEndingAndTrailingEmptyLines) {
    std::vector<std::string> lines = EmptyGridLines();
    // Fields set in the first and the last line would move to other cells if a line break were
    // missed or doubled.
    lines[0] = "0200007000412";
    lines[80] = "000000000552-3";
    const std::string crlf = Join(lines);
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"lf", Join(lines, "\n")},
        {"cr", Join(lines, "\r")},
        {"no break after the last line", crlf.substr(0, crlf.size() - 2)},
        {"one empty line at the end", crlf + "\r\n"},
        {"mixed",
         "0200007000412\r" + Join(std::vector<std::string>(lines.begin() + 1, lines.end()), "\n")},
    };
    TCvSudoku expected;
    // The expected model comes from the CR LF form, loaded once, and each other form must give
    // exactly the same model.
    expected.LoadFromFile(Write("crlf.sud", crlf));
    for (const auto& c : cases) {
        TCvSudoku s;
        ASSERT_NO_THROW(s.LoadFromFile(Write("case.sud", c.text))) << c.name;
        EXPECT_EQ(DescribeModelDifference(s, expected), "") << c.name;
    }
}

TEST_F(FileTest, ValuesTheGameDoesNotCheckLoadAsRead) {
    std::vector<std::string> lines = EmptyGridLines();
    lines[0] = "0000000005071";  // origin 7, number 5 against solution 0
    lines[1] = "0000000005000";  // a second 5 in Row 1 breaks the rule
    // The lowest 32-bit move number is accepted, and the marks 9 and 1 are read even though they
    // stand out of order.
    lines[2] = "900000001000-2147483648";
    lines[3] = "7700000000000007";  // a mark is its digit wherever it stands
    lines[4] = "0000000000032";     // the lowest and the highest origin no player
    lines[5] = "0000000004492";     // or program stands for
    TCvSudoku s;
    s.LoadFromFile(Write("odd.sud", Join(lines)));
    // The origin holds whatever digit was read.
    EXPECT_EQ(s.GetCell(1, 1).Origin, TCvOrigin{7});
    EXPECT_EQ(s.GetCell(1, 5).Origin, TCvOrigin{3});
    EXPECT_EQ(s.GetCell(1, 6).Origin, TCvOrigin{9});
    EXPECT_EQ(s.GetCell(1, 1).Number, 5);
    EXPECT_EQ(s.GetCell(1, 2).Number, 5);
    EXPECT_EQ(s.GetCell(1, 3).MoveNo, INT_MIN);
    EXPECT_EQ(MarksOf(s.GetCell(1, 3)), (std::vector<int>{1, 9}));
    EXPECT_EQ(MarksOf(s.GetCell(1, 4)), (std::vector<int>{7}));
    EXPECT_EQ(s.GetCell(1, 4).MoveNo, 7);

    // Saved again, the odd origins are written back as they were read.
    s.SaveToFile(PathOf("odd-again.sud"));
    const std::vector<std::string> again = SplitCrLf(ReadWholeFile(PathOf("odd-again.sud")));
    ASSERT_EQ(again.size(), 81u);
    for (const std::size_t k : {0u, 4u, 5u}) {
        EXPECT_EQ(again[k], lines[k]) << "line " << k + 1;
    }
}

// Every refused file: the error names the file, the line and the reason, and
// the model (State included) stays exactly as it was.
TEST_F(FileTest, RefusedFilesChangeNothing) {
    const auto withLine = [](int Index, const std::string& Line) {
        std::vector<std::string> lines = EmptyGridLines();
        lines[static_cast<std::size_t>(Index)] = Line;
        return Join(lines);
    };
    std::vector<std::string> tooFew = EmptyGridLines();
    tooFew.pop_back();
    std::vector<std::string> tooMany = EmptyGridLines();
    tooMany.push_back(EmptyCellLine);
    std::vector<std::string> twoFaults = EmptyGridLines();
    twoFaults[39] = "0000x00000000";
    twoFaults.push_back(EmptyCellLine);
    std::vector<std::string> gap = EmptyGridLines();
    gap.insert(gap.begin() + 20, "");

    const struct {
        const char* name;
        std::string text;
        int line;
        const char* reason;
    } cases[] = {
        {"80 lines", Join(tooFew), 81, "the file ends after 80 cell lines; a puzzle has 81"},
        {"82 lines", Join(tooMany), 82, "more than 81 cell lines"},
        {"first fault wins", Join(twoFaults), 40, "character 5 is 'x', not a digit"},
        {"empty file", "", 0, "the file is empty"},
        {"only line breaks", "\r\n\r\n", 0, "the file is empty"},
        {"empty line inside", Join(gap), 21, "the line is empty"},
        {"12 characters", withLine(4, "000000000000"), 5,
         "the line has 12 characters; a cell line has at least 13"},
        {"letter in origin", withLine(0, "00000000000x0"), 1, "character 12 is 'x'"},
        {"control byte", withLine(0, std::string("0000") + '\x01' + "00000000"), 1,
         "character 5 is byte 0x01, not a digit"},
        {"blank before move", withLine(80, "000000000000 5"), 81,
         "the move number \" 5\" is not a whole number"},
        {"plus sign", withLine(2, "000000000000+5"), 3, "not a whole number"},
        {"only a minus", withLine(2, "000000000000-"), 3, "not a whole number"},
        {"trailing letter", withLine(2, "00000000000012a"), 3, "\"12a\" is not a whole number"},
        {"above 32 bits", withLine(2, "0000000000002147483648"), 3,
         "outside the range -2147483648 to 2147483647"},
        {"below 32 bits", withLine(2, "000000000000-2147483649"), 3, "outside the range"},
        {"far too long", withLine(2, "000000000000" + std::string(40, '9')), 3,
         "\"999999999999999999999999...\" is outside the range"},
        {"too large", Join(EmptyGridLines()) + std::string(64 * 1024, '\n'), 0,
         "larger than 64 KiB"},
    };
    // The reason is matched as a part of the text, so each case names only the words it is about.
    for (const auto& c : cases) {
        const std::string path = Write("bad.sud", c.text);
        TCvSudoku s;
        TCvSudoku before;
        // Both models are prepared the same way, so any difference after the refused load was made
        // by the load.
        PrepareSudCheckModel(s);
        PrepareSudCheckModel(before);
        try {
            s.LoadFromFile(path);
            // ADD_FAILURE is used rather than FAIL, so an accepted file still goes on to the model
            // check and to the other cases.
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const ECvFileError& e) {
            EXPECT_EQ(e.FileName, path) << c.name;
            EXPECT_EQ(e.Line, c.line) << c.name;
            EXPECT_NE(e.Reason.find(c.reason), std::string::npos) << c.name << ": " << e.Reason;
            const std::string where =
                c.line > 0 ? "\"" + path + "\", line " + std::to_string(c.line) + ": "
                           : "\"" + path + "\": ";
            EXPECT_NE(std::string(e.what()).find(where), std::string::npos) << e.what();
        }
        EXPECT_EQ(DescribeModelDifference(s, before), "") << c.name;
    }
}

// The missing file's reason ends in the system's error text in parentheses, while the folder gets
// its own wording.
TEST_F(FileTest, UnreadableFilesChangeNothing) {
    const struct {
        const char* name;
        std::string path;
        const char* reason;
    } cases[] = {
        {"missing", PathOf("missing.sud"), "cannot be opened (No such file or directory)"},
        {"folder", Dir.string(), "cannot be opened: it is a folder"},
    };
    for (const auto& c : cases) {
        TCvSudoku s;
        TCvSudoku before;
        PrepareSudCheckModel(s);
        PrepareSudCheckModel(before);
        try {
            s.LoadFromFile(c.path);
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const ECvFileError& e) {
            EXPECT_EQ(std::string(e.what()), "Puzzle file \"" + c.path + "\": " + c.reason);
        }
        EXPECT_EQ(DescribeModelDifference(s, before), "") << c.name;
    }
}

// When the marks cannot follow the loaded grid the candidate error reaches
// the caller, but the puzzle is in and in play.
TEST_F(FileTest, MarksErrorAfterLoadStillLeavesPuzzleInPlay) {
    std::vector<std::string> lines = EmptyGridLines();
    for (int c = 0; c < 8; ++c) {  // Row 1 holds 1..8, and Col 9 a 9: (1,9) has no possibles
        lines[static_cast<std::size_t>(c)] = "000000000" + std::to_string(c + 1) + "000";
    }
    // Line index 17 is cell (2,9), the 9 in column 9 that leaves (1,9) with nothing.
    lines[17] = "0000000009000";
    TCvSudoku s;
    s.LoadSample();  // every number complete before the load
    s.SetShowMarks(true);
    s.SetState(ssSetup);
    s.UpdateStatistics();
    // The error comes after the grid is in: the state is ssUserSolution, (2,9) holds the file's 9,
    // and the counts are cleared as after any load.
    EXPECT_THROW(s.LoadFromFile(Write("stuck.sud", Join(lines))), ECvWrongPossibles);
    EXPECT_EQ(s.State(), ssUserSolution);
    EXPECT_EQ(s.GetCell(2, 9).Number, 9);
    EXPECT_TRUE(s.FilledNumbers().Empty());
}

TEST_F(FileTest, SaveReplacesTheFileAndLeavesNoTemporaryBehind) {
    // The target can only be read and written by its owner and is reached through a relative link.
    // The save must follow the link and keep the target's rights.
    const std::string path = Write("game.sud", "old contents");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("game.sud", Dir / "link.sud");

    TCvSudoku s;
    s.GetCell(5, 5).Number = 3;
    s.SaveToFile(PathOf("link.sud"));  // through the link into game.sud

    // The file holds exactly the text CvFormatSudText gives for s, and the listing shows no
    // temporary file beside the two names.
    EXPECT_EQ(ReadWholeFile(path), CvFormatSudText(s));
    EXPECT_TRUE(fs::is_symlink(Dir / "link.sud"));
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(FilesInDir(), (std::vector<std::string>{"game.sud", "link.sud"}));
}

// A write that fails half-way (here: the process may not write more than 100
// bytes, as on a full disk) leaves the old file byte for byte.
TEST_F(FileTest, FailedSaveKeepsTheOldFile) {
    const std::string old = Join(EmptyGridLines());
    const std::string path = Write("game.sud", old);
    TCvSudoku s;
    // The sample grid gives 81 lines of at least 15 bytes each, well past the 100-byte limit, so
    // the save fails part-way.
    s.LoadSample();

    // RLIMIT_FSIZE at 100 bytes makes any write past that point fail with "File too large".
    // SIGXFSZ is ignored because its default action ends the process.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 100;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string message;
    try {
        s.SaveToFile(path);
    } catch (const ECvFileError& e) {
        message = e.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The limit and the handler are both back before any check, so the expectations and the
    // following tests run unrestricted.
    std::signal(SIGXFSZ, oldHandler);

    // message stays empty if SaveToFile did not throw, so this check also fails on a save that was
    // let through.
    EXPECT_EQ(message, "Puzzle file \"" + path + "\": cannot be saved (File too large)");
    EXPECT_EQ(ReadWholeFile(path), old);
    EXPECT_EQ(FilesInDir(), (std::vector<std::string>{"game.sud"}));
}

TEST_F(FileTest, SaveIntoAMissingFolderOrOverAFolderFails) {
    TCvSudoku s;
    const std::string missing = PathOf("no/such/folder/game.sud");
    try {
        s.SaveToFile(missing);
        ADD_FAILURE() << "saved into a missing folder";
    } catch (const ECvFileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Puzzle file \"" + missing + "\": cannot be saved (No such file or directory)");
    }
    // A folder named taken.sud, with something inside, stands where the file would go. The save is
    // refused, and the folder and its contents stay.
    fs::create_directories(Dir / "taken.sud" / "inside");
    EXPECT_THROW(s.SaveToFile(PathOf("taken.sud")), ECvFileError);
    EXPECT_TRUE(fs::is_directory(Dir / "taken.sud" / "inside"));
    // Neither failed save left a file in the test folder.
    EXPECT_EQ(FilesInDir(), (std::vector<std::string>{"taken.sud"}));
}

// Pipes and devices are refused before a byte is read, and at once: opening
// a pipe for reading would wait for a writer that never comes. A folder and
// links to any of these are refused the same way; the message names the file.
TEST_F(FileTest, LoadRefusesPipesAndDevicesWithoutWaiting) {
    ASSERT_TRUE(BVMakeFifo(Dir / "pipe.sud"));
    // link-to-pipe.sud links to the pipe and zero.sud links to /dev/zero. The message names the
    // path given, not the link's target.
    fs::create_symlink(Dir / "pipe.sud", Dir / "link-to-pipe.sud");
    fs::create_symlink("/dev/zero", Dir / "zero.sud");
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {PathOf("pipe.sud"), "cannot be opened: it is a named pipe, not a regular file"},
        {PathOf("link-to-pipe.sud"), "cannot be opened: it is a named pipe, not a regular file"},
        {"/dev/null", "cannot be opened: it is a device, not a regular file"},
        {PathOf("zero.sud"), "cannot be opened: it is a device, not a regular file"},
    };
    for (const auto& c : cases) {
        TCvSudoku s;
        TCvSudoku before;
        PrepareSudCheckModel(s);
        PrepareSudCheckModel(before);
        std::string message;
        // The guard watches pipe.sud, the pipe both pipe cases would wait on. It returns false if
        // the load had not ended within its time limit and had to be released.
        EXPECT_TRUE(BVFinishesWithoutWaitingOn(Dir / "pipe.sud", [&] {
            try {
                s.LoadFromFile(c.path);
            } catch (const ECvFileError& e) {
                message = e.what();
            }
        })) << c.path;
        EXPECT_EQ(message, "Puzzle file \"" + c.path + "\": " + c.reason);
        EXPECT_EQ(DescribeModelDifference(s, before), "") << c.path;
    }
}

// Saving through a link updates the regular file it points to (see above);
// any other target, or a link to one, is refused by name and left as it is.
TEST_F(FileTest, SaveRefusesTargetsThatAreNotRegularFiles) {
    ASSERT_TRUE(BVMakeFifo(Dir / "pipe.sud"));
    fs::create_symlink(Dir / "pipe.sud", Dir / "to-pipe.sud");
    // A socket stands for a device: a test must never risk a real device node.
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = PathOf("socket.sud");
    // The path must be shorter than sun_path so that the zero-filled address keeps a terminating
    // null after the copy.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    // Binding a Unix socket to a path creates a socket file there, which stays after the
    // descriptor is closed.
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(sock);
    fs::create_symlink(Dir / "socket.sud", Dir / "to-socket.sud");
    // gone.sud never exists, so the link dangles, and the save must not create it through the
    // link.
    fs::create_symlink(Dir / "gone.sud", Dir / "dangling.sud");
    const struct {
        std::string name;
        std::string reason;
    } cases[] = {
        {"pipe.sud", "cannot be saved: it is a named pipe, not a regular file"},
        {"to-pipe.sud",
         "cannot be saved: it is a symbolic link to a named pipe (\"" + PathOf("pipe.sud") + "\")"},
        {"socket.sud", "cannot be saved: it is a socket, not a regular file"},
        {"to-socket.sud",
         "cannot be saved: it is a symbolic link to a socket (\"" + PathOf("socket.sud") + "\")"},
        {"dangling.sud",
         "cannot be saved: it is a symbolic link to a file that cannot be reached (No such "
         "file or directory)"},
    };
    TCvSudoku s;
    s.LoadSample();
    for (const auto& c : cases) {
        std::string message;
        EXPECT_TRUE(BVFinishesWithoutWaitingOn(Dir / "pipe.sud", [&] {
            try {
                s.SaveToFile(PathOf(c.name));
            } catch (const ECvFileError& e) {
                message = e.what();
            }
        })) << c.name;
        // For the links to a pipe and to a socket, the message names the target in quotes. For the
        // dangling link, the reason carries the system's error text instead.
        EXPECT_EQ(message, "Puzzle file \"" + PathOf(c.name) + "\": " + c.reason);
    }
    // Afterwards each target keeps its kind, and no file was added.
    EXPECT_TRUE(fs::is_fifo(Dir / "pipe.sud"));
    EXPECT_TRUE(fs::is_socket(Dir / "socket.sud"));
    EXPECT_TRUE(fs::is_symlink(Dir / "to-pipe.sud"));
    EXPECT_TRUE(fs::is_symlink(Dir / "dangling.sud"));
    EXPECT_FALSE(fs::exists(Dir / "gone.sud"));
    EXPECT_EQ(FilesInDir(), (std::vector<std::string>{"dangling.sud", "pipe.sud", "socket.sud",
                                                      "to-pipe.sud", "to-socket.sud"}));
}

// A saved new file gets the rights any new file gets (0666 less the umask).
TEST_F(FileTest, NewFileGetsTheUsualRights) {
    // A fixed umask of 022 gives a known result: 0666 less 022 is 0644, which is read and write
    // for the owner and read for group and others. The old mask is put back straight after the
    // save.
    const mode_t mask = ::umask(022);
    TCvSudoku s;
    s.SaveToFile(PathOf("new.sud"));
    ::umask(mask);
    EXPECT_EQ(fs::status(Dir / "new.sud").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
    EXPECT_EQ(FilesInDir(), (std::vector<std::string>{"new.sud"}));
}

}  // namespace
