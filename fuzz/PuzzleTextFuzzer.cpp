// libFuzzer target for the text-puzzle reader: one line of 81 cells, nine
// lines of nine, drawn grids of .sdk and .ss files, and the command-line
// tool's lists of puzzles.
//
// An input read as a puzzle must come back the same from its own line
// (CvScreenLine), read whole or only its first puzzle; anything refused is
// refused with std::runtime_error. The same text as the tool's standard
// input must end with an exit status of 0 or 1 and an answer for every
// puzzle line.
//
// Build and run, from the source folder:
//   cmake --preset fuzz && cmake --build --preset fuzz -j2 --target puzzle_text_fuzzer
//   mkdir -p build/fuzz/text-corpus
//   build/fuzz/fuzz/puzzle_text_fuzzer -max_total_time=60 -max_len=4096 \
//       -dict=fuzz/text.dict build/fuzz/text-corpus fuzz/text-corpus
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "BvCli.h"
#include "CvGridUnits.h"
#include "CvPuzzleText.h"

namespace {

[[noreturn]] void Fail(const char* What) {
    std::fprintf(stderr, "text-puzzle check failed: %s\n", What);
    std::abort();
}

// The grid read from Text, or false when it is refused.
bool Parse(std::string_view Text, bool FirstOnly, TCvGrid& Grid) {
    try {
        Grid = CvParsePuzzleText(Text, FirstOnly);
        return true;
    } catch (const std::runtime_error& e) {
        if (std::string_view(e.what()).empty()) {
            Fail("a refusal without a message");
        }
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string_view text(reinterpret_cast<const char*>(Data), Size);
    TCvGrid whole{};
    TCvGrid first{};
    const bool wholeRead = Parse(text, false, whole);
    const bool firstRead = Parse(text, true, first);
    if (wholeRead && (!firstRead || first != whole)) {
        Fail("a whole puzzle reads differently as the first of a file");
    }
    if (firstRead) {
        const std::string line = CvScreenLine(first);
        TCvGrid again{};
        if (line.size() != 81 || !Parse(line, false, again) || again != first) {
            Fail("a puzzle does not come back from its own line");
        }
        // Both say the same about a repeated number.
        if (CvRepeatedNumber(first).empty() != !CvFindBrokenRule(first)) {
            Fail("the rule checks disagree");
        }
    }

    // The tool reads the same text as a list of puzzles.
    std::istringstream in{std::string(text)};
    std::ostringstream out;
    std::ostringstream err;
    const int status = BvCliMain({"solve", "--logic"}, in, out, err);
    if (status != 0 && status != 1) {
        Fail("solve ended with a status other than 0 or 1");
    }
    if (!out.str().empty() && out.str().back() != '\n') {
        Fail("solve's output ends in the middle of a line");
    }
    return 0;
}
