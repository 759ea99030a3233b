// The puzzle stock and its generator thread. These tests also run under
// ThreadSanitizer; they use small stocks and fixed seeds to stay quick.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "CvLevels.h"
#include "CvSolutionCount.h"
#include "CvSudoku.h"
#include "SudokuWarehouse.h"

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class Warehouse : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        FFolder = fs::temp_directory_path() /
                  ("bv-stock-" + std::string(info->name()) + "-" + std::to_string(getpid()));
        fs::remove_all(FFolder);
    }
    void TearDown() override { fs::remove_all(FFolder); }

    fs::path Slot(int Level, int Slot) const {
        return FFolder / TBVSudokuWarehouse::SlotFileName(Level, Slot);
    }
    // Writes Text to File, creating its folder.
    static void Write(const fs::path& File, const std::string& Text) {
        fs::create_directories(File.parent_path());
        std::ofstream(File, std::ios::binary) << Text;
    }
    // A stocked puzzle as far as the stock can tell: a puzzle file with a
    // given, in a stock kept for the levels as they are now.
    void Touch(const fs::path& File) const {
        std::string text = "0000000005500\r\n";
        for (int i = 1; i < 81; ++i) {
            text += "0000000000010\r\n";
        }
        Write(File, text);
        Write(FFolder / TBVSudokuWarehouse::StockMarkerName, TBVSudokuWarehouse::StockMarkerText);
    }
    bool AnyTemporaryFile() const {
        for (const auto& entry : fs::directory_iterator(FFolder)) {
            if (entry.path().extension() == ".tmp") {
                return true;
            }
        }
        return false;
    }

    fs::path FFolder;
};

// Records the slots the thread starts on, and whether two ever overlap.
struct TSlotLog {
    std::mutex Mutex;
    std::vector<std::string> Slots;
    std::atomic<int> Active{0};
    std::atomic<bool> Overlap{false};

    void Enter(TCvDifficulty Level, int Slot) {
        if (Active.fetch_add(1) != 0) {
            Overlap = true;
        }
        std::lock_guard lock(Mutex);
        Slots.push_back(TBVSudokuWarehouse::SlotFileName(Level, Slot));
    }
    void Leave() { Active.fetch_sub(1); }
    std::vector<std::string> Taken() {
        std::lock_guard lock(Mutex);
        return Slots;
    }
};

TEST_F(Warehouse, FillsEverySlotInOrderWithSoundPuzzles) {
    TSlotLog log;
    {
        TBVSudokuWarehouse warehouse(FFolder, 2);
        EXPECT_TRUE(fs::is_directory(FFolder));
        TBVSudokuWarehouse::TTestHooks hooks;
        hooks.Seed = 2024;
        hooks.BeforeGenerate = [&log](TCvDifficulty Level, int Slot, const std::stop_token&) {
            log.Enter(Level, Slot);
            log.Leave();
        };
        warehouse.SetTestHooks(std::move(hooks));
        warehouse.StartGenerator();
        warehouse.WaitForGenerator();
        EXPECT_FALSE(warehouse.GeneratorRunning());
        EXPECT_EQ(warehouse.GenFileName(), "501.sud");
        for (int level = 0; level < 5; ++level) {
            for (int slot = 0; slot < 2; ++slot) {
                EXPECT_TRUE(warehouse.Stock(static_cast<TCvDifficulty>(level), slot));
            }
        }
    }
    EXPECT_EQ(log.Taken(),
              (std::vector<std::string>{"100.sud", "101.sud", "200.sud", "201.sud", "300.sud",
                                        "301.sud", "400.sud", "401.sud", "500.sud", "501.sud"}));
    EXPECT_FALSE(AnyTemporaryFile());
    const int targets[] = {33, 30};
    for (int level = 0; level < 5; ++level) {
        TCvSudoku sudoku;
        sudoku.LoadFromFile(Slot(level, 1).string());
        TCvGrid puzzle{};
        int clues = 0;
        for (int i = 0; i < 81; ++i) {
            const TCvCellData& cell = sudoku.GetCell(i / 9 + 1, i % 9 + 1);
            if (cell.Origin == TCvOrigin::Given && cell.Number != 0) {
                puzzle[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(cell.Number);
                ++clues;
            }
        }
        if (level < 2) {
            EXPECT_GE(clues, targets[level] - 2) << level;
            EXPECT_LE(clues, targets[level]) << level;
        }
        EXPECT_EQ(CvCountSolutions(puzzle), 1) << level;
        EXPECT_EQ(CvJudgeLevel(puzzle).Family, CvLevelFamily(static_cast<TCvDifficulty>(level)))
            << level;
    }
}

TEST_F(Warehouse, OpensWhatIsOnDiskAndHandsOutSlotsInOrder) {
    Touch(Slot(3, 0));
    Touch(Slot(3, 1));
    Touch(Slot(3, 3));
    Write(FFolder / "402.sud.tmp", "half a puzzle");  // left by a run that was killed
    TBVSudokuWarehouse warehouse(FFolder, 4);
    EXPECT_FALSE(fs::exists(FFolder / "402.sud.tmp"));
    EXPECT_TRUE(warehouse.Stock(dlHard, 0));
    EXPECT_FALSE(warehouse.Stock(dlHard, 2));
    EXPECT_FALSE(warehouse.Stock(dlMedium, 0));

    // A marked slot whose file has gone is unmarked and skipped.
    fs::remove(Slot(3, 1));
    EXPECT_EQ(warehouse.TakePuzzle(dlHard), Slot(3, 0));
    EXPECT_EQ(warehouse.TakePuzzle(dlHard), Slot(3, 3));
    EXPECT_FALSE(warehouse.Stock(dlHard, 1));
    EXPECT_TRUE(warehouse.TakePuzzle(dlHard).empty());
    EXPECT_TRUE(warehouse.TakePuzzle(dlEasy).empty());

    warehouse.RemovePuzzle(Slot(3, 0));
    EXPECT_FALSE(fs::exists(Slot(3, 0)));
    warehouse.RemovePuzzle(Slot(3, 0));  // already gone: ignored
}

// A stock kept before the levels were technique families loses its medium to
// very hard puzzles, once; the singles levels keep theirs.
TEST_F(Warehouse, AStockOfTheEarlierLevelsLosesItsHarderPuzzles) {
    for (int level = 0; level < 5; ++level) {
        Touch(Slot(level, 0));
    }
    fs::remove(FFolder / TBVSudokuWarehouse::StockMarkerName);
    const auto stocked = [this] {
        TBVSudokuWarehouse warehouse(FFolder, 1);
        std::vector<int> levels;
        for (int level = 0; level < 5; ++level) {
            if (warehouse.Stock(static_cast<TCvDifficulty>(level), 0)) {
                levels.push_back(level);
            }
        }
        return levels;
    };
    EXPECT_EQ(stocked(), (std::vector<int>{0, 1}));
    EXPECT_FALSE(fs::exists(Slot(2, 0)));
    Touch(Slot(3, 0));
    EXPECT_EQ(stocked(), (std::vector<int>{0, 1, 3}));
}

// A StartGenerator while the thread runs starts no second thread; the run
// goes round once more and refills a slot it had already passed.
TEST_F(Warehouse, StartWhileRunningGoesRoundAgain) {
    for (int level = 0; level < 5; ++level) {
        if (level != 4) {
            Touch(Slot(level, 0));
        }
    }
    TSlotLog log;
    std::mutex mutex;
    std::condition_variable changed;
    bool reached = false;
    bool release = false;
    TBVSudokuWarehouse warehouse(FFolder, 1);
    TBVSudokuWarehouse::TTestHooks hooks;
    hooks.Seed = 7;
    hooks.BeforeGenerate = [&](TCvDifficulty Level, int Slot, const std::stop_token&) {
        log.Enter(Level, Slot);
        if (Level == dlVeryHard) {
            std::unique_lock lock(mutex);
            reached = true;
            changed.notify_all();
            changed.wait(lock, [&] { return release; });
        }
        log.Leave();
    };
    warehouse.SetTestHooks(std::move(hooks));
    warehouse.StartGenerator();
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(60), [&] { return reached; }));
    }
    EXPECT_EQ(warehouse.GenFileName(), "500.sud");
    const fs::path taken = warehouse.TakePuzzle(dlVeryEasy);
    EXPECT_EQ(taken, Slot(0, 0));
    warehouse.RemovePuzzle(taken);
    warehouse.StartGenerator();
    warehouse.StartGenerator();
    EXPECT_TRUE(warehouse.GeneratorRunning());
    {
        std::lock_guard lock(mutex);
        release = true;
    }
    changed.notify_all();
    warehouse.WaitForGenerator();

    EXPECT_FALSE(log.Overlap);
    EXPECT_EQ(log.Taken(), (std::vector<std::string>{"500.sud", "100.sud"}));
    EXPECT_TRUE(warehouse.Stock(dlVeryEasy, 0));
    EXPECT_TRUE(warehouse.Stock(dlVeryHard, 0));
    EXPECT_TRUE(fs::exists(Slot(0, 0)));
}

// Freeing the warehouse stops the thread inside a generation and waits for
// it; the slot it worked on stays empty and unmarked.
TEST_F(Warehouse, FreeingStopsTheThreadPromptly) {
    std::atomic<bool> entered{false};
    std::atomic<bool> sawStop{false};
    auto warehouse = std::make_unique<TBVSudokuWarehouse>(FFolder, 1);
    TBVSudokuWarehouse::TTestHooks hooks;
    hooks.BeforeGenerate = [&](TCvDifficulty, int, const std::stop_token& Stop) {
        entered = true;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!Stop.stop_requested() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        sawStop = Stop.stop_requested();
    };
    warehouse->SetTestHooks(std::move(hooks));
    warehouse->StartGenerator();
    while (!entered) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const auto start = std::chrono::steady_clock::now();
    warehouse.reset();
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(sawStop);
    EXPECT_LT(took, std::chrono::seconds(5));
    EXPECT_FALSE(fs::exists(Slot(0, 0)));
    EXPECT_FALSE(AnyTemporaryFile());
}

// A folder that cannot be written ends the thread quietly; nothing is marked.
TEST_F(Warehouse, AFolderThatCannotBeWrittenLeavesTheStockEmpty) {
    Write(FFolder / "file", "a plain file");
    const fs::path folder = FFolder / "file" / "stock";  // below a plain file
    TBVSudokuWarehouse warehouse(folder, 1);
    TBVSudokuWarehouse::TTestHooks hooks;
    hooks.Seed = 3;
    warehouse.SetTestHooks(std::move(hooks));
    warehouse.StartGenerator();
    warehouse.WaitForGenerator();
    EXPECT_FALSE(warehouse.Stock(dlVeryEasy, 0));
    EXPECT_TRUE(warehouse.TakePuzzle(dlVeryEasy).empty());
    warehouse.StartGenerator();  // a new run after a failed one
    warehouse.WaitForGenerator();
    EXPECT_FALSE(warehouse.GeneratorRunning());
}

// A stock folder deleted while the game runs is made again and refilled:
// the marked slots whose files vanished are given up, and the next run of
// the thread fills them.
TEST_F(Warehouse, ADeletedFolderIsMadeAgainAndRefilled) {
    TBVSudokuWarehouse warehouse(FFolder, 1);
    TBVSudokuWarehouse::TTestHooks hooks;
    hooks.Seed = 5;
    warehouse.SetTestHooks(std::move(hooks));
    warehouse.StartGenerator();
    warehouse.WaitForGenerator();
    ASSERT_TRUE(warehouse.Stock(dlMedium, 0));
    fs::remove_all(FFolder);
    EXPECT_TRUE(warehouse.TakePuzzle(dlMedium).empty());
    warehouse.StartGenerator();
    warehouse.WaitForGenerator();
    EXPECT_TRUE(warehouse.Stock(dlMedium, 0));
    EXPECT_TRUE(fs::is_regular_file(Slot(2, 0)));
    EXPECT_EQ(warehouse.TakePuzzle(dlMedium), Slot(2, 0));
}

// Only slot files that hold a puzzle count as stocked. Garbage, an empty
// file, and anything that is not a regular file (a link, even to a sound
// puzzle, or a named pipe, which must not be waited on) is removed so that
// the thread refills the slot; a folder is left where it is.
TEST_F(Warehouse, OnlySoundSlotFilesCount) {
    const fs::path outside = FFolder.string() + "-outside.sud";
    Touch(outside);
    Touch(Slot(0, 0));
    Write(Slot(0, 1), "placeholder\n");
    Write(Slot(1, 0), "");
    std::string noGivens;
    for (int i = 0; i < 81; ++i) {
        noGivens += "0000000000010\r\n";
    }
    Write(Slot(1, 1), noGivens);
    fs::create_symlink(outside, Slot(2, 0));
    ASSERT_EQ(::mkfifo(Slot(2, 1).c_str(), 0600), 0);
    fs::create_directories(Slot(3, 0) / "inside");

    TBVSudokuWarehouse warehouse(FFolder, 2);
    std::vector<std::string> stocked;
    for (int level = 0; level < 5; ++level) {
        for (int slot = 0; slot < 2; ++slot) {
            if (warehouse.Stock(static_cast<TCvDifficulty>(level), slot)) {
                stocked.push_back(TBVSudokuWarehouse::SlotFileName(level, slot));
            }
        }
    }
    EXPECT_EQ(stocked, std::vector<std::string>{"100.sud"});
    for (const fs::path& removed : {Slot(0, 1), Slot(1, 0), Slot(1, 1), Slot(2, 0), Slot(2, 1)}) {
        EXPECT_FALSE(fs::exists(fs::symlink_status(removed))) << removed;
    }
    EXPECT_TRUE(fs::is_directory(Slot(3, 0) / "inside"));
    EXPECT_TRUE(fs::is_regular_file(outside));
    fs::remove(outside);
}

// A slot the thread cannot write (here a folder stands at its name) is
// passed over; every other slot is still filled.
TEST_F(Warehouse, ASlotThatCannotBeWrittenIsSkipped) {
    fs::create_directories(Slot(0, 0) / "inside");
    TBVSudokuWarehouse warehouse(FFolder, 1);
    TBVSudokuWarehouse::TTestHooks hooks;
    hooks.Seed = 5;
    warehouse.SetTestHooks(std::move(hooks));
    warehouse.StartGenerator();
    warehouse.WaitForGenerator();
    EXPECT_FALSE(warehouse.Stock(dlVeryEasy, 0));
    for (int level = 1; level < 5; ++level) {
        EXPECT_TRUE(warehouse.Stock(static_cast<TCvDifficulty>(level), 0)) << level;
    }
    EXPECT_TRUE(fs::is_directory(Slot(0, 0) / "inside"));
    EXPECT_FALSE(AnyTemporaryFile());
}

// Links planted in the stock folder are never followed: not under the
// temporary names an older stock used, not at a slot's name while the
// thread fills it, and not by TakePuzzle.
TEST_F(Warehouse, PlantedLinksAreNeverFollowed) {
    const fs::path victim = FFolder.string() + "-victim.txt";
    Write(victim, "precious");
    TBVSudokuWarehouse warehouse(FFolder, 1);
    for (int level = 0; level < 5; ++level) {
        fs::create_symlink(victim, FFolder / (TBVSudokuWarehouse::SlotFileName(level, 0) + ".tmp"));
    }
    TBVSudokuWarehouse::TTestHooks hooks;
    hooks.Seed = 9;
    hooks.BeforeGenerate = [&](TCvDifficulty Level, int, const std::stop_token&) {
        if (Level == dlHard) {
            fs::create_symlink(victim, Slot(3, 0));
        }
    };
    warehouse.SetTestHooks(std::move(hooks));
    warehouse.StartGenerator();
    warehouse.WaitForGenerator();
    for (int level = 0; level < 5; ++level) {
        EXPECT_TRUE(warehouse.Stock(static_cast<TCvDifficulty>(level), 0)) << level;
    }
    EXPECT_FALSE(fs::is_symlink(Slot(3, 0)));
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "precious");

    // A stocked slot swapped for a link is not handed out.
    fs::remove(Slot(1, 0));
    fs::create_symlink(Slot(2, 0), Slot(1, 0));
    EXPECT_TRUE(warehouse.TakePuzzle(dlEasy).empty());
    fs::remove(victim);
}

}  // namespace
