// Runs code that is handed a named pipe, and keeps a test from hanging when
// that code waits on the pipe: after a time limit the pipe is opened for
// writing once, which releases a reader stuck in open() or read().
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <utility>

// Makes a named pipe at Path.
inline bool BVMakeFifo(const std::filesystem::path& Path) {
    return ::mkfifo(Path.c_str(), 0600) == 0;
}

// Runs Action on its own thread. True when it returned within Limit; false
// when the pipe at Fifo had to be opened to let it go on.
template <class TAction>
bool BVFinishesWithoutWaitingOn(const std::filesystem::path& Fifo, TAction&& Action,
                                std::chrono::milliseconds Limit = std::chrono::seconds(5)) {
    auto done = std::async(std::launch::async, std::forward<TAction>(Action));
    if (done.wait_for(Limit) == std::future_status::ready) {
        done.get();
        return true;
    }
    // Read-write never blocks on a pipe, and it counts as the writer a
    // blocked reader waits for; closing it then gives that reader its end.
    for (int round = 0;
         round < 50 && done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready;
         ++round) {
        const int handle = ::open(Fifo.c_str(), O_RDWR | O_NONBLOCK);
        if (handle >= 0) {
            ::close(handle);
        }
    }
    done.get();
    return false;
}
