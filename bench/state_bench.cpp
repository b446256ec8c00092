// SPDX-License-Identifier: GPL-3.0-or-later
// How long the state layer takes for what a player does: load, save, read a typed number. Load
// and save with its reload are each paired with a floor that makes only the same system calls
// (the same open, positioned reads and writes, close) and nothing else; the pair runs in
// alternating rounds timed in thread CPU time, and "ratio" is the median of the rounds' ratios.
// No window listens to the documents here: only the file work is measured.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "state/character_record.h"
#include "state/kept_regions.h"
#include "state/load_save.h"
#include "state/numeric_text.h"
#include "state/state_document.h"
#include "state/state_image.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

using namespace vexlorn;
namespace fs = std::filesystem;

// The state files, made once per size and removed when the program ends: random bytes up to
// 64 MiB; beyond that, 512 random bytes and a sparse rest.
class StateFiles {
  public:
    ~StateFiles() {
        for (const auto& [size, path] : paths_) {
            std::error_code ignored;
            fs::remove(path, ignored);
        }
    }

    const fs::path& Of(std::int64_t size) {
        auto found = paths_.find(size);
        if (found != paths_.end())
            return found->second;
        const fs::path path = fs::temp_directory_path() / ("vexlorn_bench_" + std::to_string(size) + ".st0");
        const auto written = static_cast<std::size_t>(size <= kLargestDense ? size : 512);
        std::mt19937 random(7);
        std::string bytes(written, '\0');
        for (char& c : bytes)
            c = static_cast<char>(random() & 0xFF);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        fs::resize_file(path, static_cast<std::uintmax_t>(size));
        return paths_.emplace(size, path).first->second;
    }

  private:
    static constexpr std::int64_t kLargestDense = std::int64_t{64} << 20;
    std::map<std::int64_t, fs::path> paths_;
};

// Loaded from `path`, with the C points and money that a player typed; every save writes them, and
// its reload gives them back to the document for the next one.
void LoadEdited(const fs::path& path, StateDocument& document) {
    LoadState(path, document);
    document.SetCPoints(12);
    document.SetMoney(123456);
}

// A save of a file that nobody else writes never stops at a changed file.
void Save(benchmark::State& state, StateDocument& document) {
    if (SaveState(document).check != SaveCheck::Passed)
        state.SkipWithError("the file changed under the benchmark");
}

StateFiles& Files() {
    static StateFiles files;
    return files;
}

// A state file as the emulator writes it, a large one, and a sparse one beyond 4 GiB.
void Sizes(benchmark::internal::Benchmark* bench) {
    bench->Arg(512)->Arg(std::int64_t{64} << 20)->Arg(std::int64_t{5} << 30);
}

void BM_LoadState(benchmark::State& state) {
    const fs::path& path = Files().Of(state.range(0));
    StateDocument document;
    for (auto _ : state) {
        LoadState(path, document);
        benchmark::DoNotOptimize(document);
    }
}
BENCHMARK(BM_LoadState)->Apply(Sizes);

void BM_SaveState(benchmark::State& state) {
    const fs::path& path = Files().Of(state.range(0));
    StateDocument document;
    LoadEdited(path, document);
    for (auto _ : state)
        Save(state, document); // writes and flushes the block, then loads the file again
}
BENCHMARK(BM_SaveState)->Apply(Sizes);

#ifndef _WIN32

// The floors: the system calls of a load and of a save with its reload, and nothing else.
using Buffer = std::array<std::uint8_t, kHeadSize>;

// One read of the file's first 512 bytes.
bool FloorLoad(const char* path, Buffer& buffer) {
    const int fd = ::open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const bool read = ::pread(fd, buffer.data(), buffer.size(), 0) >= 0;
    return ::close(fd) == 0 && read;
}

// The block read, written back whole and, with `flush`, flushed to the disk; then the reload.
bool FloorSave(const char* path, Buffer& buffer, bool flush = true) {
    const int fd = ::open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const bool written =
        ::pread(fd, buffer.data(), buffer.size(), 0) >= 0 &&
        ::pwrite(fd, buffer.data(), buffer.size(), 0) == static_cast<ssize_t>(buffer.size()) &&
        (!flush || ::fdatasync(fd) == 0);
    return ::close(fd) == 0 && written && FloorLoad(path, buffer);
}

double ThreadCpuNs() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

// Each iteration is one round of each side, in turn first, timed apart in thread CPU time.
template <typename Call, typename Floor> void Paired(benchmark::State& state, Call call, Floor floor) {
    constexpr int kCallsPerRound = 32;
    double callNs = 0;
    double floorNs = 0;
    std::vector<double> ratios;
    auto timed = [](auto& work) {
        const double start = ThreadCpuNs();
        for (int i = 0; i < kCallsPerRound; ++i)
            work();
        return ThreadCpuNs() - start;
    };
    for (auto _ : state) {
        const bool callFirst = ratios.size() % 2 == 0;
        const double first = callFirst ? timed(call) : timed(floor);
        const double second = callFirst ? timed(floor) : timed(call);
        const double callRound = callFirst ? first : second;
        const double floorRound = callFirst ? second : first;
        callNs += callRound;
        floorNs += floorRound;
        ratios.push_back(callRound / floorRound);
    }
    std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2),
                     ratios.end());
    const double calls = static_cast<double>(state.iterations()) * kCallsPerRound;
    state.counters["call_ns"] = callNs / calls;
    state.counters["floor_ns"] = floorNs / calls;
    state.counters["ratio"] = ratios.empty() ? 0 : ratios[ratios.size() / 2];
}

void BM_LoadStateVsFloor(benchmark::State& state) {
    const fs::path& path = Files().Of(state.range(0));
    StateDocument document;
    Buffer buffer{};
    Paired(
        state,
        [&] {
            LoadState(path, document);
            benchmark::DoNotOptimize(document);
        },
        [&] {
            if (!FloorLoad(path.c_str(), buffer))
                state.SkipWithError("the floor's load failed");
            benchmark::DoNotOptimize(buffer);
        });
}
BENCHMARK(BM_LoadStateVsFloor)->Apply(Sizes);

void BM_SaveStateVsFloor(benchmark::State& state) {
    const fs::path& path = Files().Of(state.range(0));
    StateDocument document;
    LoadEdited(path, document);
    Buffer buffer{};
    Paired(
        state, [&] { Save(state, document); },
        [&] {
            if (!FloorSave(path.c_str(), buffer))
                state.SkipWithError("the floor's save failed");
            benchmark::DoNotOptimize(buffer);
        });
}
BENCHMARK(BM_SaveStateVsFloor)->Apply(Sizes);

// What the flush costs a player: the floor's save of the 512-byte file in wall-clock time, the
// wait for the disk included, with the flush (1) and without it (0).
void BM_SaveFloorFlushWallTime(benchmark::State& state) {
    const fs::path& path = Files().Of(512);
    const bool flush = state.range(0) != 0;
    Buffer buffer{};
    for (auto _ : state)
        if (!FloorSave(path.c_str(), buffer, flush))
            state.SkipWithError("the floor's save failed");
}
BENCHMARK(BM_SaveFloorFlushWallTime)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMicrosecond);

#endif

void BM_NumericValue(benchmark::State& state) {
    const std::array<std::string, 6> texts = {"255", " 2 5", "12abc", "&HFFFF", "9999999.5", "1E999"};
    for (auto _ : state) {
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(NumericValue(text));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_NumericValue);

// `head`, then `count` times `fill`, then `tail`. Appended in place: gcc 12 misreads a string inserted in
// front of another as overlapping (-Wrestrict) in an optimised build.
std::string LongText(const char* head, std::size_t count, char fill, const char* tail) {
    std::string text(head);
    text.append(count, fill);
    text.append(tail);
    return text;
}

// A pasted text may be a million characters long; each kind of long text reads in linear time.
void BM_NumericValueLongText(benchmark::State& state) {
    const auto length = static_cast<std::size_t>(state.range(0));
    const std::array<std::string, 6> texts = {
        LongText("", length - 1, '0', "7"),   // leading zeros
        LongText("1", length - 2, ' ', "5"),  // blanks inside the number
        LongText("", length, '9', ""),        // beyond a double's range
        LongText("0.", length - 3, '0', "1"), // below a double's range
        LongText("1E", length - 2, '9', ""),  // a long exponent
        LongText("&H", length - 2, 'F', ""),  // hexadecimal beyond 32 bits
    };
    for (auto _ : state) {
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(NumericValue(text));
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(texts.size() * length));
}
BENCHMARK(BM_NumericValueLongText)->RangeMultiplier(10)->Range(1000, 1'000'000)->Complexity(benchmark::oN);

void BM_RecordRoundTrip(benchmark::State& state) {
    RecordBytes bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 37);
    for (auto _ : state) {
        const CharacterRecord record = DecodeCharacterRecord(bytes);
        bytes = EncodeCharacterRecord(record);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_RecordRoundTrip);

} // namespace
