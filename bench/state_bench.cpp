// How long the state layer takes for what a player does: load, save, read a typed number.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "state/character_record.h"
#include "state/numeric_text.h"
#include "state/load_save.h"

namespace {

using namespace vexlorn;

// A panel with no widgets behind it: only the file work is measured.
class QuietPanel : public StatePanel {
public:
    void SelectItem(int) override {}
    void SetAmountText(const std::string&) override {}
    std::string CPointsText() const override { return "12"; }
    void SetCPointsText(const std::string&) override {}
    std::string MoneyText() const override { return "123456"; }
    void SetMoneyText(const std::string&) override {}
    bool HaveAllJobsChecked() const override { return false; }
    void SetSlot(int) override {}
    void ShowBusyPointer() override {}
    void RestorePointer() override {}
};

std::string MakeStateFile(std::size_t size) {
    const auto path = std::filesystem::temp_directory_path() / ("vexlorn_bench_" + std::to_string(size) + ".st0");
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() & 0xFF);
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

void BM_LoadState(benchmark::State& state) {
    const std::string path = MakeStateFile(static_cast<std::size_t>(state.range(0)));
    StateImage image;
    QuietPanel panel;
    for (auto _ : state) {
        LoadState(path, image, panel);
        benchmark::DoNotOptimize(image);
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_LoadState)->Arg(512)->Arg(256 * 1024);

void BM_SaveState(benchmark::State& state) {
    const std::string path = MakeStateFile(static_cast<std::size_t>(state.range(0)));
    StateImage image;
    QuietPanel panel;
    LoadState(path, image, panel);
    for (auto _ : state)
        SaveState(path, image, panel); // writes the regions, then loads the file again
    std::remove(path.c_str());
}
BENCHMARK(BM_SaveState)->Arg(512)->Arg(256 * 1024);

void BM_NumericValue(benchmark::State& state) {
    const std::array<std::string, 6> texts = {"255", " 2 5", "12abc", "&HFFFF", "9999999.5", "1E999"};
    for (auto _ : state) {
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(NumericValue(text));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_NumericValue);

// A pasted text may be a million characters long; each kind of long text reads in linear time.
void BM_NumericValueLongText(benchmark::State& state) {
    const auto length = static_cast<std::size_t>(state.range(0));
    const std::array<std::string, 6> texts = {
        std::string(length - 1, '0') + "7",        // leading zeros
        "1" + std::string(length - 2, ' ') + "5",  // blanks inside the number
        std::string(length, '9'),                  // beyond a double's range
        "0." + std::string(length - 3, '0') + "1", // below a double's range
        "1E" + std::string(length - 2, '9'),       // a long exponent
        "&H" + std::string(length - 2, 'F'),       // hexadecimal beyond 32 bits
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
