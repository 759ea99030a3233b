// xoshiro256** seeded through SplitMix64; see CvRandom.h.
#include "CvRandom.h"

#include <bit>
#include <chrono>

namespace {

std::uint64_t SplitMix64(std::uint64_t& X) {
    std::uint64_t z = (X += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t ClockReading() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace

TCvRandom::TCvRandom() {
    SeedFromClock();
}

TCvRandom::TCvRandom(std::uint64_t Seed) {
    SetSeed(Seed);
}

void TCvRandom::SetSeed(std::uint64_t Seed) {
    FFixed = true;
    Reset(Seed);
}

void TCvRandom::SeedFromClock() {
    FFixed = false;
    Reset(ClockReading());
}

void TCvRandom::Randomize() {
    if (FFixed) {
        return;
    }
    // Mixing the clock into the current state, rather than replacing the
    // state with it, keeps draws apart that fall into one clock tick.
    Reset(ClockReading() ^ Next());
}

void TCvRandom::Reset(std::uint64_t Seed) {
    std::uint64_t x = Seed;
    for (std::uint64_t& word : FState) {
        word = SplitMix64(x);
    }
}

std::uint64_t TCvRandom::Next() {
    const std::uint64_t result = std::rotl(FState[1] * 5, 7) * 9;
    const std::uint64_t t = FState[1] << 17;
    FState[2] ^= FState[0];
    FState[3] ^= FState[1];
    FState[1] ^= FState[2];
    FState[0] ^= FState[3];
    FState[2] ^= t;
    FState[3] = std::rotl(FState[3], 45);
    return result;
}

int TCvRandom::Random(int N) {
    if (N <= 1) {
        return 0;
    }
    // Rejection sampling keeps the draw unbiased for every N.
    const std::uint64_t range = static_cast<std::uint64_t>(N);
    if (range != FRange) {
        FRange = range;
        FLimit = UINT64_MAX - UINT64_MAX % range;
    }
    std::uint64_t value = Next();
    while (value >= FLimit) {
        value = Next();
    }
    return static_cast<int>(value % range);
}
