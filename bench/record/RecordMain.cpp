// Records, or checks against a recording, the digests of SolveRecord.h for
// every puzzle of the benchmark sets and for fixed-seed generations.
//
//   bv_solve_record write|check DATA_DIR DIGEST_DIR [SET...]
//   bv_solve_record print PUZZLE|LEVEL:ASSISTANCE:WATCHED:SEED...
//
// DATA_DIR holds the puzzle sets (puzzles*.txt, one 81-character puzzle per
// line, '#' comment lines, CRLF tolerated). For each set DIGEST_DIR gets
// <set>.digest: a first line "# <set> <count> <digest of the whole set>" and
// then one line per puzzle with the low 32 bits of its digest, so that a
// change can be traced to its puzzles. generate.digest holds one line per
// level, assistance level, handler and seed. With SET names only those sets
// (file names without .txt, or "generate") are done.
//
// print writes the full digest of each puzzle or generation named (for the
// sample that the engine tests compare). check exits with 1 and names the first puzzles that differ
// when anything changed.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "SolveRecord.h"

namespace fs = std::filesystem;

namespace {

constexpr int GenerateSeeds = 40;

std::vector<std::string> ReadPuzzles(const fs::path& File) {
    std::vector<std::string> puzzles;
    std::ifstream in(File);
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
            line.pop_back();
        }
        if (line.size() == 81 && line[0] != '#') {
            puzzles.push_back(line);
        }
    }
    return puzzles;
}

std::vector<std::string> ReadLines(const fs::path& File) {
    std::vector<std::string> lines;
    std::ifstream in(File);
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}

// Folds per-item digests into one, in order.
std::uint64_t Fold(std::uint64_t Acc, std::uint64_t Item) {
    Acc ^= Item + 0x9e3779b97f4a7c15ULL + (Acc << 6) + (Acc >> 2);
    return Acc;
}

// Compares Lines with the recorded file; prints up to ten differences.
bool Compare(const fs::path& File, const std::vector<std::string>& Lines,
             const std::vector<std::string>& Labels) {
    const std::vector<std::string> recorded = ReadLines(File);
    if (recorded.empty()) {
        std::cout << "  no recording in " << File << "\n";
        return false;
    }
    int differences = 0;
    const std::size_t count = std::max(recorded.size(), Lines.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::string want = i < recorded.size() ? recorded[i] : "(missing)";
        const std::string got = i < Lines.size() ? Lines[i] : "(missing)";
        if (want != got) {
            if (++differences <= 10) {
                std::cout << "  line " << i + 1 << (i < Labels.size() ? " " + Labels[i] : "")
                          << ": recorded " << want << ", now " << got << "\n";
            }
        }
    }
    if (differences > 10) {
        std::cout << "  ... " << differences << " lines differ\n";
    }
    return differences == 0;
}

bool Wanted(const std::vector<std::string>& Sets, const std::string& Name) {
    return Sets.empty() || std::find(Sets.begin(), Sets.end(), Name) != Sets.end();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "print") {
        for (int i = 2; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg.size() == 81) {
                std::cout << CvDigestText(CvSolveDigest(arg)) << " " << arg << "\n";
                continue;
            }
            unsigned level = 0;
            unsigned assistance = 0;
            unsigned watched = 0;
            unsigned long long seed = 0;
            if (std::sscanf(arg.c_str(), "%u:%u:%u:%llu", &level, &assistance, &watched, &seed) !=
                4) {
                std::cerr << "not a puzzle or a generation: " << arg << "\n";
                return 2;
            }
            std::cout << CvDigestText(CvGenerateDigest(static_cast<TCvDifficulty>(level),
                                                       static_cast<TCvDifficulty>(assistance),
                                                       watched != 0, seed))
                      << " " << arg << "\n";
        }
        return 0;
    }
    if (argc < 4 || (std::string(argv[1]) != "write" && std::string(argv[1]) != "check")) {
        std::cerr << "usage: bv_solve_record write|check DATA_DIR DIGEST_DIR [SET...]\n";
        return 2;
    }
    const bool write = std::string(argv[1]) == "write";
    const fs::path data = argv[2];
    const fs::path digests = argv[3];
    const std::vector<std::string> sets(argv + 4, argv + argc);
    fs::create_directories(digests);

    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("puzzles", 0) == 0 && entry.path().extension() == ".txt" &&
            Wanted(sets, entry.path().stem().string())) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());

    bool same = true;
    for (const fs::path& file : files) {
        const std::string set = file.stem().string();
        const std::vector<std::string> puzzles = ReadPuzzles(file);
        std::vector<std::string> lines(1);
        std::uint64_t whole = 0;
        for (const std::string& puzzle : puzzles) {
            const std::uint64_t digest = CvSolveDigest(puzzle);
            whole = Fold(whole, digest);
            lines.push_back(CvDigestText(digest).substr(8));
        }
        lines[0] = "# " + set + " " + std::to_string(puzzles.size()) + " " + CvDigestText(whole);
        std::cout << lines[0] << "\n";
        const fs::path out = digests / (set + ".digest");
        if (write) {
            std::ofstream(out) << [&] {
                std::ostringstream text;
                for (const std::string& line : lines) {
                    text << line << "\n";
                }
                return text.str();
            }();
        } else {
            std::vector<std::string> labels(1, "header");
            labels.insert(labels.end(), puzzles.begin(), puzzles.end());
            same = Compare(out, lines, labels) && same;
        }
    }

    if (Wanted(sets, "generate")) {
        std::vector<std::string> lines;
        for (int level = dlVeryEasy; level <= dlVeryHard; ++level) {
            for (const TCvDifficulty assistance : {dlVeryEasy, dlMedium}) {
                for (const bool watched : {false, true}) {
                    for (int seed = 1; seed <= GenerateSeeds; ++seed) {
                        const std::uint64_t digest =
                            CvGenerateDigest(static_cast<TCvDifficulty>(level), assistance, watched,
                                             static_cast<std::uint64_t>(seed));
                        lines.push_back(std::to_string(level) + " " + std::to_string(assistance) +
                                        " " + (watched ? "1" : "0") + " " + std::to_string(seed) +
                                        " " + CvDigestText(digest));
                    }
                }
            }
        }
        const fs::path out = digests / "generate.digest";
        std::cout << "# generate " << lines.size() << " runs\n";
        if (write) {
            std::ofstream stream(out);
            for (const std::string& line : lines) {
                stream << line << "\n";
            }
        } else {
            same = Compare(out, lines, {}) && same;
        }
    }

    if (!write) {
        std::cout << (same ? "identical to the recording\n" : "DIFFERENT from the recording\n");
    }
    return same ? 0 : 1;
}
