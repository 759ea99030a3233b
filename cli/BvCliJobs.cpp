#include "BvCliJobs.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "BvCliOptions.h"

namespace bvcli {

unsigned DefaultJobs() {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : cores;
}

unsigned ParseJobs(const std::optional<std::string>& Text) {
    return Text ? static_cast<unsigned>(ParseNumber("--jobs", *Text, 1, 256)) : DefaultJobs();
}

void RunParallel(std::size_t Count, unsigned Jobs, const std::function<void(std::size_t)>& Work) {
    if (Jobs <= 1 || Count <= 1) {
        for (std::size_t i = 0; i < Count; ++i) {
            Work(i);
        }
        return;
    }
    std::atomic<std::size_t> next{0};
    std::mutex errorLock;
    std::exception_ptr error;
    const auto run = [&] {
        for (;;) {
            const std::size_t i = next.fetch_add(1);
            if (i >= Count) {
                return;
            }
            try {
                Work(i);
            } catch (...) {
                const std::lock_guard lock(errorLock);
                if (!error) {
                    error = std::current_exception();
                }
                next = Count;  // the others stop at their next item
            }
        }
    };
    const std::size_t helpers = std::min<std::size_t>(Jobs, Count) - 1;
    std::vector<std::jthread> threads;
    threads.reserve(helpers);
    for (std::size_t t = 0; t < helpers; ++t) {
        threads.emplace_back(run);
    }
    run();
    threads.clear();  // joins
    if (error) {
        std::rethrow_exception(error);
    }
}

std::uint64_t PuzzleSeed(std::uint64_t Base, std::uint64_t Index) {
    // SplitMix64's finaliser of the index: 0 for index 0, and well spread
    // for the others.
    std::uint64_t z = Index * 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return Base ^ (z ^ (z >> 31));
}

}  // namespace bvcli
