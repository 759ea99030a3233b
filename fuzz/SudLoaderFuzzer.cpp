// libFuzzer target for the puzzle-file loader.
//
// Each input is written to a file and loaded into a model. A refused file
// must leave the model untouched and name the file; an accepted one must
// match the pure parser and survive a save and a second load unchanged (see
// SudRoundTrip.h; the engine tests replay fuzz/corpus through the same check).
//
// Build and run (about three minutes, one process):
//   cmake --preset fuzz && cmake --build --preset fuzz -j2 --target sud_loader_fuzzer
//   mkdir -p build/fuzz/corpus
//   build/fuzz/fuzz/sud_loader_fuzzer -max_total_time=180 -jobs=1 -workers=1 \
//       -dict=fuzz/sud.dict build/fuzz/corpus fuzz/corpus
// New inputs go to build/fuzz/corpus; copy a small, telling one into
// fuzz/corpus when it covers something the saved corpus does not.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "SudRoundTrip.h"

namespace {

std::filesystem::path WorkDir() {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("bv-sud-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    static const std::filesystem::path dir = WorkDir();
    const TSudCheckResult result =
        CheckSudRoundTrip(std::string_view(reinterpret_cast<const char*>(Data), Size), dir);
    if (!result.Failure.empty()) {
        std::fprintf(stderr, "puzzle-file check failed: %s\n", result.Failure.c_str());
        std::abort();
    }
    return 0;
}
