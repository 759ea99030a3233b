// The solvers and the generator give exactly the results recorded before
// their representation changed: a sample of the recording that
// bench/record/bv_solve_record checks on the whole benchmark data. A digest
// covers the solution, the move counter, every cell's move number, origin,
// possibles and marks, every OnNumberDiscovered event and every exception
// (see bench/record/SolveRecord.h). A mismatch here means a caller would see
// something else: look for it with bv_solve_record check.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "SolveRecord.h"

namespace {

struct TSolveCase {
    const char* Digest;
    const char* Puzzle;
};

// Every 4,900th puzzle of the 17-clue set, every 146th of top1465, every 37th
// of the forum's hardest, then a hard puzzle, the same made unsolvable by a
// wrong given, two grids that singles fill into broken grids, two single
// fives in one region, the empty grid and the sample grid.
constexpr std::array<TSolveCase, 40> SolveCases{{
    {"b42926f4816b4e45",
     ".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7..."},
    {"faa1d4fa44817be6",
     "................12..3..4........15.......6....27...3.8....2......9...4...6..8.7.."},
    {"a891d1c7a4eea5a1",
     "................12..3.45...........3.6......47..16........83......2.4...5......6."},
    {"d1b8bdd1e301b469",
     "................12..3.45........63.5.1.7.....8...........1...7....8..94...5......"},
    {"dcd79eef9bbef64d",
     "..............1..2..3....4......5.6..1....3..27...8.......6....5..43....7.......8"},
    {"690073853477dccd",
     "..............1..2.34.....5......36.....7.8....145.........36.....8.....5.7......"},
    {"f9aa75b9dc6fcbd0",
     "..............1.23..4.5...6.....2......7......35...4......3.8..2....6...7.1......"},
    {"bac06f65b3444d0c",
     "........1.......2...3..4.........3.5.....64...1..7.......3.8.....54.....17.....6."},
    {"1ae9f2f780f198e9",
     "........1.......23..4..5.........4....6....7..1..32......7..6...2..1....8.......5"},
    {"2e76313375121fc0",
     "........1.......23..4.56......53......7.......8.2.......9..7.8.1........2.....5.."},
    {"56095ccf624d44b6",
     "........1.....2.3...4.5..........6.......75..38..........6...8...5...4..1.73....."},
    {"5087bab186f32fdf",
     "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........"},
    {"77cb11c021f94641",
     "6.....8.5.3.9................52.3.9.1.7.........4.....42...........8.1......7.6.."},
    {"6b832501dcafbb60",
     ".........9......84.623...5....6...453...1...6...9...7....1.....4.5..2....3.8....9"},
    {"013b3254d60ce7ee",
     "......1........2.568...4.....3..........73...9..6....1..29..5..1...8.7..49.1....6"},
    {"77e6b91f9d848a47",
     ".......76.....51..2..3..9..93..2...1.2....36.7.4...........1..8.5.96.....9..4.7.."},
    {"a7e7b809845d0381",
     "3.51..........7...49...2.7.5..........648..........78.......5...2...9..3...86.4.."},
    {"bc50e0fea172f358",
     ".....7.....8.5.....6....475....2.....3..9.64..94...3...5.....6....8..9.1..71.6..."},
    {"df44ffc6632fbc16",
     "2......89....57........3..1.....563..2.14....8............9....9.8.3......7....45"},
    {"ad678d89011fb3b5",
     "......35.....78...........1.186...7.64.........5.9..2...9.8.....7...64..2..4....7"},
    {"d441493359f2416b",
     "..45....7.2..96............2.....9...438...1.....15.....5...43.78..........18...."},
    {"b42b295c6b91c4e2",
     "...5...........9.1.5...4...6..4......73...8.4..2..6..3...7..6..9.....7.2..48.2.3."},
    {"c807efa5bd70ea04",
     "........8..3...4...9..2..6.....79.......612...6.5.2.7...8...5...1.....2.4.5.....3"},
    {"ec3ed4a71189b055",
     ".....1.....7.2.....9.6.8..5..1..7....6.9....42.9.........8...59.8....4....6.3...8"},
    {"4490525cd9e43c6c",
     ".......1...6....23.2..3.4..8....5....3..1...4..96........9..7...1..2..4.5....8..."},
    {"5ab296c9da16fc1b",
     "..3..67...5..8.....9.1.........9..1...7..32..8..5...4.37....4.......4..6..4....72"},
    {"20805e6f5e46350f",
     "1.....7...5..8...37..2.1....6...5.3...58....6....6.4....29..3.........9..3..4...8"},
    {"e4a261a7e768724e",
     "1....6....5..8..3...9..2....7..4.3.....6....79....7..5..1...4...4..7...3..2..48.."},
    {"46141afb4d929dc7",
     "...4.67....7.....6....7..512..........4.1.5...9.2....8.3.......8....3.9...6.4.1.."},
    {"7267f138b00bf297",
     "..34.....4...8..36..8...1...4..6..73...9..........2..5..4.7..686........7.....5.."},
    {"7d4104a20e3ab07f",
     "...4.67....7..........7..512..8...9...1.4.6...9........3.......8....3..2..6.1.5.."},
    {"8d32880bfb953811",
     "12..5...9.57...2...9..2..1....8..9.47...6.1.......4............57..9.6....6..3..."},
    {"973da29a8bdc7ac8",
     "1..4....9.56..9.......1..6..6....8..5....4.9.9....5.1..7....2..6....1.5....3....."},
    {"5087bab186f32fdf",
     "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........"},
    {"379983676e4cf339",
     "4.1.3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........"},
    {"20ec63ec5d0534d0",
     "4629315.77516.4.3939857.46113475629882941367567528931424619.753513.6794.9873451.6"},
    {"aeed2df189f55070",
     "5..46.....4..953179.278.6457..3594.22538.419.6.412.538.29..8.5417594.2.3.6853...1"},
    {"769f13392b81a542",
     ".12.9....3.4......678.......9...................................................."},
    {"9d37203dcd901d14",
     "................................................................................."},
    {"957c96aa67a40b7f",
     "213456789546789123879123456324567891657891234981234567435678912768912345192345678"},
}};

struct TGenerateCase {
    const char* Digest;
    TCvDifficulty Level;
    TCvDifficulty Assistance;
    bool Watched;
    std::uint64_t Seed;
};

constexpr std::array<TGenerateCase, 20> GenerateCases{{
    {"041cb069cde59dc5", dlVeryEasy, dlVeryEasy, false, 1},
    {"0ed29d6428dd342a", dlVeryEasy, dlVeryEasy, true, 1},
    {"0649edb7a6c594c5", dlVeryEasy, dlMedium, false, 1},
    {"010d1681aca0fa70", dlVeryEasy, dlMedium, true, 1},
    {"9ca0ac5068da7f7b", dlEasy, dlVeryEasy, false, 2},
    {"c29b6b4224da091c", dlEasy, dlVeryEasy, true, 2},
    {"fbc06b862146187a", dlEasy, dlMedium, false, 2},
    {"493d2e1dcc5643a6", dlEasy, dlMedium, true, 2},
    {"9cf4024d6ead061f", dlMedium, dlVeryEasy, false, 3},
    {"579635c9a5baea06", dlMedium, dlVeryEasy, true, 3},
    {"820870f832ef821f", dlMedium, dlMedium, false, 3},
    {"2b05477c6ade1c46", dlMedium, dlMedium, true, 3},
    {"45c94e46f27ee473", dlHard, dlVeryEasy, false, 4},
    {"1389b720064053c6", dlHard, dlVeryEasy, true, 4},
    {"ec22af56ae78b6d0", dlHard, dlMedium, false, 4},
    {"0c619350557daef2", dlHard, dlMedium, true, 4},
    {"ef20f497c796fd36", dlVeryHard, dlVeryEasy, false, 5},
    {"5eecc2e18b2b5734", dlVeryHard, dlVeryEasy, true, 5},
    {"022584581ca18798", dlVeryHard, dlMedium, false, 5},
    {"15952a55aec2b16c", dlVeryHard, dlMedium, true, 5},
}};

TEST(RecordedResults, SolveAndSolveLogicAsRecorded) {
    for (const TSolveCase& c : SolveCases) {
        EXPECT_EQ(CvDigestText(CvSolveDigest(c.Puzzle)), c.Digest) << c.Puzzle;
    }
}

TEST(RecordedResults, FixedSeedGenerationsAsRecorded) {
    for (const TGenerateCase& c : GenerateCases) {
        EXPECT_EQ(CvDigestText(CvGenerateDigest(c.Level, c.Assistance, c.Watched, c.Seed)),
                  c.Digest)
            << "level " << int{c.Level} << " assistance " << int{c.Assistance} << " watched "
            << c.Watched << " seed " << c.Seed;
    }
}

}  // namespace
