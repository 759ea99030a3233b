// The puzzle stock and its generator thread; see SudokuWarehouse.h.
#include "SudokuWarehouse.h"

#include <system_error>

#include "CvCells.h"
#include "CvSudoku.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#elif defined(_WIN32)
#include <windows.h>
#endif

namespace fs = std::filesystem;

namespace {

// A slot's file is written under this suffix and renamed into place.
constexpr const char* TempSuffix = ".tmp";

// The lowest priority of the normal threads, short of idle: the stock fills
// while the machine has time, and the game's own thread always comes first.
void LowerThreadPriority() {
#if defined(__linux__)
    // On Linux the nice value belongs to the thread.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
#elif defined(_WIN32)
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_LOWEST);
#endif
}

}  // namespace

// --- TGenThread ---------------------------------------------------------------

TGenThread::TGenThread(TBVSudokuWarehouse& Owner)
    : FOwner(Owner), FThread([this](std::stop_token Stop) { Execute(std::move(Stop)); }) {}

TGenThread::~TGenThread() {
    FThread.request_stop();
    if (FThread.joinable()) {
        FThread.join();
    }
}

void TGenThread::Execute(std::stop_token Stop) {
    // Once the run is marked as ended, the owner may join and replace this
    // thread at any moment, so the thread touches nothing of it afterwards.
    bool ended = false;
    // Nothing may leave a thread body: an escaping exception ends the program.
    try {
        LowerThreadPriority();
        TCvSudoku sudoku;
        sudoku.SetGenerateStop(Stop);
        if (FOwner.FHooks.Seed) {
            sudoku.RandomSource().SetSeed(*FOwner.FHooks.Seed);
        }
        while (FillEmptySlots(sudoku, Stop)) {
            if (!FOwner.ContinueOrEnd()) {
                ended = true;
                break;
            }
        }
    } catch (...) {
        // A save that failed (folder missing or not writable) ends the run;
        // its slot stays unmarked and the game generates in the foreground.
    }
    if (!ended) {
        FOwner.EndRun();
    }
}

bool TGenThread::FillEmptySlots(TCvSudokuBase& Sudoku, const std::stop_token& Stop) {
    for (int level = 0; level < TBVSudokuWarehouse::LevelCount; ++level) {
        for (int slot = 0; slot < FOwner.FCapacity; ++slot) {
            if (Stop.stop_requested()) {
                return false;
            }
            std::atomic<bool>& flag = FOwner.Flag(level, slot);
            if (flag.load(std::memory_order_acquire)) {
                continue;
            }
            const std::string name = TBVSudokuWarehouse::SlotFileName(level, slot);
            FOwner.SetGenFileName(name);
            const auto difficulty = static_cast<TCvDifficulty>(level);
            Sudoku.SetDifficultyLevel(difficulty);
            if (FOwner.FHooks.BeforeGenerate) {
                FOwner.FHooks.BeforeGenerate(difficulty, slot, Stop);
            }
            // Generate fails now and then by design (its trial budget, a seed
            // row that cannot be completed); it is simply called again.
            for (;;) {
                try {
                    Sudoku.Generate();
                    break;
                } catch (const std::exception&) {
                    if (Stop.stop_requested()) {
                        return false;
                    }
                }
            }
            const fs::path target = FOwner.FFolder / name;
            const fs::path temp = FOwner.FFolder / (name + TempSuffix);
            try {
                Sudoku.SaveToFile(temp.string());
                fs::rename(temp, target);
            } catch (...) {
                std::error_code ec;
                fs::remove(temp, ec);
                throw;
            }
            flag.store(true, std::memory_order_release);
        }
    }
    return true;
}

// --- TBVSudokuWarehouse -------------------------------------------------------

TBVSudokuWarehouse::TBVSudokuWarehouse(fs::path Folder, int ACapacity)
    : FFolder(std::move(Folder)),
      FCapacity(ACapacity > 0 ? ACapacity : 0),
      FStock(std::make_unique<std::atomic<bool>[]>(
          static_cast<std::size_t>(LevelCount * (ACapacity > 0 ? ACapacity : 0)))) {
    std::error_code ec;
    fs::create_directories(FFolder, ec);
    // Temporary files left by a run that was killed while saving.
    for (fs::directory_iterator it(FFolder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code entryError;
        if (it->path().extension() == TempSuffix && it->is_regular_file(entryError)) {
            fs::remove(it->path(), entryError);
        }
    }
    for (int level = 0; level < LevelCount; ++level) {
        for (int slot = 0; slot < FCapacity; ++slot) {
            std::error_code existsError;
            const bool present =
                fs::is_regular_file(FFolder / SlotFileName(level, slot), existsError);
            Flag(level, slot).store(present, std::memory_order_relaxed);
        }
    }
}

TBVSudokuWarehouse::~TBVSudokuWarehouse() {
    // Joins the thread; it looks at the stop request between slots and
    // inside each generation.
    GenThread.reset();
}

std::atomic<bool>& TBVSudokuWarehouse::Flag(int Level, int Slot) const {
    return FStock[static_cast<std::size_t>(Level * FCapacity + Slot)];
}

bool TBVSudokuWarehouse::Stock(TCvDifficulty Level, int Slot) const {
    if (Level >= LevelCount || Slot < 0 || Slot >= FCapacity) {
        return false;
    }
    return Flag(Level, Slot).load(std::memory_order_acquire);
}

std::string TBVSudokuWarehouse::SlotFileName(int Level, int Slot) {
    return std::to_string((Level + 1) * 100 + Slot) + ".sud";
}

std::string TBVSudokuWarehouse::GenFileName() const {
    std::lock_guard lock(FMutex);
    return FGenFileName;
}

void TBVSudokuWarehouse::SetGenFileName(const std::string& Name) {
    std::lock_guard lock(FMutex);
    FGenFileName = Name;
}

void TBVSudokuWarehouse::StartGenerator() {
    std::lock_guard lock(FMutex);
    if (FRunning) {
        FRunAgain = true;
        return;
    }
    // A thread that has ended no longer takes the lock, so joining it here
    // is immediate.
    GenThread.reset();
    FRunning = true;
    FRunAgain = false;
    GenThread = std::make_unique<TGenThread>(*this);
}

bool TBVSudokuWarehouse::ContinueOrEnd() {
    std::lock_guard lock(FMutex);
    if (FRunAgain) {
        FRunAgain = false;
        return true;
    }
    FRunning = false;
    FEnded.notify_all();
    return false;
}

void TBVSudokuWarehouse::EndRun() {
    std::lock_guard lock(FMutex);
    FRunning = false;
    FRunAgain = false;
    FEnded.notify_all();
}

bool TBVSudokuWarehouse::GeneratorRunning() const {
    std::lock_guard lock(FMutex);
    return FRunning;
}

void TBVSudokuWarehouse::WaitForGenerator() {
    std::unique_lock lock(FMutex);
    FEnded.wait(lock, [this] { return !FRunning; });
}

fs::path TBVSudokuWarehouse::TakePuzzle(TCvDifficulty Level) {
    if (Level >= LevelCount) {
        return {};
    }
    for (int slot = 0; slot < FCapacity; ++slot) {
        // Unmark first, then look at the file: the thread never writes a
        // marked slot, and it marks a slot only once its file is complete.
        if (!Flag(Level, slot).exchange(false, std::memory_order_acq_rel)) {
            continue;
        }
        const fs::path file = FFolder / SlotFileName(Level, slot);
        std::error_code ec;
        if (fs::is_regular_file(file, ec)) {
            return file;
        }
    }
    return {};
}

void TBVSudokuWarehouse::RemovePuzzle(const fs::path& FileName) {
    std::error_code ec;
    fs::remove(FileName, ec);
}
