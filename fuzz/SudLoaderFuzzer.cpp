// libFuzzer target for the puzzle-file loader.
//
// Each input is written to a file and loaded into a model. A refused file
// must leave the model untouched and name the file; an accepted one must
// match the pure parser and survive a save and a second load unchanged (see
// SudRoundTrip.h; the engine tests replay fuzz/corpus through the same check).
//
// Build and run (three minutes, one process), from the source folder:
//   cmake --preset fuzz && cmake --build --preset fuzz -j2 --target sud_loader_fuzzer
//   mkdir -p build/fuzz/corpus
//   build/fuzz/fuzz/sud_loader_fuzzer -max_total_time=180 -max_len=4096 \
//       -dict=fuzz/sud.dict build/fuzz/corpus fuzz/corpus
// New inputs go to build/fuzz/corpus; copy a small, telling one into
// fuzz/corpus when it covers something the saved corpus does not.
// scripts/test runs it for one minute on a temporary copy of fuzz/corpus and
// keeps a failing input in build/fuzz/crashes.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "SudRoundTrip.h"

namespace {

constexpr std::string_view WorkDirPrefix = "bv-sud-fuzz-";

// Every input goes through two files and a save; a memory-backed folder keeps
// the disk (and its flushes) out of the loop, about three times faster.
std::filesystem::path MakeWorkDir() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path base =
        fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    // libFuzzer ends a run with _Exit, so no exit handler can tidy up; each
    // run instead removes what runs that are no longer alive left behind.
    for (const auto& entry : fs::directory_iterator(base, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(WorkDirPrefix) &&
            !fs::exists("/proc/" + name.substr(WorkDirPrefix.size()), ec)) {
            fs::remove_all(entry.path(), ec);
        }
    }
    const fs::path dir = base / (std::string(WorkDirPrefix) + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    static const std::filesystem::path dir = MakeWorkDir();
    const TSudCheckResult result =
        CheckSudRoundTrip(std::string_view(reinterpret_cast<const char*>(Data), Size), dir);
    if (!result.Failure.empty()) {
        std::fprintf(stderr, "puzzle-file check failed: %s\n", result.Failure.c_str());
        std::abort();
    }
    return 0;
}
