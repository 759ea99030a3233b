// libFuzzer target for the game's own data files: the resume file and the
// records. The first byte chooses the reader, the rest is the file.
//
// A text that is refused must say why and leave the game as it was; one that
// is taken must be written back (ResumeData, ToJson) into a text that a
// fresh reader takes again and writes back the same (the clock aside, which
// runs on): what the game keeps across runs never drifts, whatever it was
// started from.
//
// Build and run, from the source folder:
//   cmake --preset fuzz && cmake --build --preset fuzz -j2 --target data_file_fuzzer
//   mkdir -p build/fuzz/data-corpus
//   build/fuzz/fuzz/data_file_fuzzer -max_total_time=60 -max_len=65536 \
//       -dict=fuzz/data.dict build/fuzz/data-corpus fuzz/data-corpus
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "BVGame.h"
#include "BVRecords.h"

namespace {

[[noreturn]] void Fail(const char* What) {
    std::fprintf(stderr, "data-file check failed: %s\n", What);
    std::abort();
}

// A resume file without its clock, which runs on between two writes.
QJsonObject WithoutClock(const QByteArray& Data) {
    QJsonObject root = QJsonDocument::fromJson(Data).object();
    root.remove(QStringLiteral("elapsedMs"));
    return root;
}

void CheckResume(const QByteArray& Data) {
    // Games are made once (each has a puzzle stock and timers) and live as
    // long as the process: nothing is torn down in libFuzzer's exit.
    static TBVGame& first = *new TBVGame;
    static TBVGame& second = *new TBVGame;
    const QJsonObject before = WithoutClock(first.ResumeData());
    QString reason;
    if (!first.RestoreResumeData(Data, reason)) {
        if (reason.isEmpty()) {
            Fail("a resume file refused without a reason");
        }
        if (WithoutClock(first.ResumeData()) != before) {
            Fail("a refused resume file changed the game");
        }
        return;
    }
    const QByteArray written = first.ResumeData();
    if (!second.RestoreResumeData(written, reason)) {
        std::fprintf(stderr, "%s\n", qPrintable(reason));
        Fail("the game's own resume file is refused");
    }
    if (WithoutClock(second.ResumeData()) != WithoutClock(written)) {
        Fail("a resume file does not come back as written");
    }
}

void CheckRecords(const QByteArray& Data) {
    TBVRecords records;
    QString reason;
    if (!records.Parse(Data, reason)) {
        if (reason.isEmpty() || !(records == TBVRecords{})) {
            Fail("refused records without a reason, or changed");
        }
        return;
    }
    const QByteArray written = records.ToJson();
    TBVRecords again;
    if (!again.Parse(written, reason) || !(again == records) || again.ToJson() != written) {
        Fail("records do not come back as written");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv) {
    // Timers and translations want an application object; it lives for the
    // whole run and is never destroyed (the exit handlers would run after
    // what it needs is gone).
    new QCoreApplication(*Argc, *Argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    if (Size == 0) {
        return 0;
    }
    const QByteArray text(reinterpret_cast<const char*>(Data) + 1,
                          static_cast<qsizetype>(Size - 1));
    if (Data[0] % 2 == 0) {
        CheckResume(text);
    } else {
        CheckRecords(text);
    }
    return 0;
}
