// Replays the puzzle-file fuzzer's saved corpus through the fuzzer's own
// check, so the normal test run covers every saved input.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "../../fuzz/SudRoundTrip.h"

namespace fs = std::filesystem;

namespace {

TEST(FuzzCorpus, EveryInputPassesTheLoaderCheck) {
    const fs::path corpus = fs::path(BV_TEST_DATA_DIR) / ".." / ".." / "fuzz" / "corpus";
    const fs::path work =
        fs::temp_directory_path() / ("bv-corpus-test-" + std::to_string(::getpid()));
    fs::create_directories(work);

    int accepted = 0;
    int refused = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        const TSudCheckResult result = CheckSudRoundTrip(ReadWholeFile(entry.path()), work);
        EXPECT_EQ(result.Failure, "") << entry.path().filename();
        ++(result.Accepted ? accepted : refused);
    }
    fs::remove_all(work);
    // Both halves of the check must have run.
    EXPECT_GT(accepted, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace
