// The puzzle stock and its generator thread. These tests also run under
// ThreadSanitizer; they use small stocks and fixed seeds to stay quick.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "CvSolutionCount.h"
#include "CvSudoku.h"
#include "SudokuWarehouse.h"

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
    void Touch(const fs::path& File) const {
        fs::create_directories(File.parent_path());
        std::ofstream(File) << "placeholder\n";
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
    const int targets[] = {33, 30, 27, 25, 23};
    for (int level = 0; level < 5; ++level) {
        TCvSudoku sudoku;
        sudoku.LoadFromFile(Slot(level, 1).string());
        TCvGrid puzzle{};
        int clues = 0;
        for (int i = 0; i < 81; ++i) {
            const TCvCellData& cell = sudoku.GetCell(i / 9 + 1, i % 9 + 1);
            if (cell.Origin == 0 && cell.Number != 0) {
                puzzle[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(cell.Number);
                ++clues;
            }
        }
        EXPECT_GE(clues, targets[level] - 2) << level;
        EXPECT_LE(clues, targets[level]) << level;
        EXPECT_EQ(CvCountSolutions(puzzle), 1) << level;
    }
}

TEST_F(Warehouse, OpensWhatIsOnDiskAndHandsOutSlotsInOrder) {
    Touch(Slot(3, 0));
    Touch(Slot(3, 1));
    Touch(Slot(3, 3));
    Touch(FFolder / "402.sud.tmp");  // left by a run that was killed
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
    Touch(FFolder / "file");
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

}  // namespace
