// The generator's source of random numbers.
//
// A small, fast generator (xoshiro256**) whose state is seeded through
// SplitMix64. By default it is seeded from the high-resolution clock, and
// Randomize mixes a fresh clock reading into the state, so that two draws
// never repeat a sequence even when the clock has not moved between them.
// Given a fixed seed the source is deterministic: Randomize then leaves the
// state alone and a whole generation can be reproduced (tests, the
// command-line tool's --seed).
#pragma once

#include <array>
#include <cstdint>

class TCvRandom {
public:
    // Seeded from the clock.
    TCvRandom();
    // Deterministic, seeded with Seed.
    explicit TCvRandom(std::uint64_t Seed);

    // Makes the source deterministic, starting from Seed.
    void SetSeed(std::uint64_t Seed);
    // Makes the source follow the clock again and re-seeds it now.
    void SeedFromClock();
    bool Fixed() const { return FFixed; }

    // Re-seeds from the clock; does nothing while the seed is fixed.
    void Randomize();

    // A number spread evenly over 0..N-1; 0 when N <= 1.
    int Random(int N);
    std::uint64_t Next();

private:
    void Reset(std::uint64_t Seed);

    std::array<std::uint64_t, 4> FState{};
    bool FFixed = false;
    // The rejection bound of the last range drawn from: draws mostly repeat
    // the range, and the bound takes a division to work out.
    std::uint64_t FRange = 0;
    std::uint64_t FLimit = 0;
};
