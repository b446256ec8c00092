// Fuzzes a load followed by a save of arbitrary file contents, through a panel that behaves as
// the window's does, and checks the file that the save leaves behind.
// The input is one byte of what the user does between the load and the save, then the file:
//   bit 0      "Have All Jobs" is checked
//   bits 1..5  the slot that the scroller stands at when the save starts (1..32)
//   bit 6      when no file bytes follow: the file does not exist before the load
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "state/box_limits.h"
#include "state/character_record.h"
#include "state/load_save.h"
#include "state/state_file_error.h"
#include "state/state_image.h"
#include "widget_like.h"

namespace vexlorn::fuzz {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kShortestSaved = 512; // a save reaches up to the last character's last byte

// One folder for the whole run, so that each input costs a file, not a folder. Never destroyed,
// so that it is still there when the exit handler removes it.
const std::filesystem::path& WorkFolder() {
    static const std::filesystem::path& folder = *[] {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexlorn-fuzz-XXXXXX").string();
        Require(::mkdtemp(pattern.data()) != nullptr, "a temporary folder can be made");
        return new std::filesystem::path(pattern);
    }();
    static const bool removedAtExit = std::atexit([] {
                                          std::error_code ignored;
                                          std::filesystem::remove_all(WorkFolder(), ignored);
                                      }) == 0;
    (void)removedAtExit;
    return folder;
}

void WriteFile(const std::string& path, const Bytes& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    Require(file != nullptr, "the fuzzer can write its file");
    Require(std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size(),
            "the fuzzer can write its file");
    Require(std::fclose(file) == 0, "the fuzzer can write its file");
}

Bytes ReadFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    Require(file != nullptr, "the saved file can be read back");
    Bytes bytes;
    std::array<std::uint8_t, 4096> chunk{};
    std::size_t got = 0;
    while ((got = std::fread(chunk.data(), 1, chunk.size(), file)) > 0)
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got));
    Require(std::ferror(file) == 0, "the saved file can be read back");
    std::fclose(file);
    return bytes;
}

bool InsideARegion(std::size_t offset) {
    return std::any_of(kRegions.begin(), kRegions.end(), [&](const RegionPlace& region) {
        return offset >= region.offset && offset < region.offset + region.length;
    });
}

Bytes Slice(const Bytes& bytes, Region region) {
    const RegionPlace place = PlaceOf(region);
    const auto from = bytes.begin() + static_cast<std::ptrdiff_t>(place.offset);
    return Bytes(from, from + static_cast<std::ptrdiff_t>(place.length));
}

std::int32_t SignedLittleEndian32(const Bytes& bytes) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bits |= std::uint32_t{bytes[i]} << (8 * i);
    return static_cast<std::int32_t>(bits);
}

Bytes CharacterBytes(const StateImage& image) {
    Bytes bytes;
    for (const CharacterRecord& record : image.Characters) {
        const RecordBytes encoded = EncodeCharacterRecord(record);
        bytes.insert(bytes.end(), encoded.begin(), encoded.end());
    }
    return bytes;
}

template <typename Routine> void RunWithoutFailure(Routine routine) {
    try {
        routine();
    } catch (const StateFileError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        Require(false, "a load and a save of a file in a writable folder succeed");
    }
}

// The load read every region from the file (zeros past its end) and filled the panel for slot 1.
void CheckLoad(const Bytes& padded, const StateImage& image, const WidgetLikePanel& panel) {
    Require(panel.busyDepth == 0, "the load restores the pointer");
    Require(CharacterBytes(image) == Slice(padded, Region::Characters),
            "the load reads the character records");
    Require(Bytes(image.ItemIds.begin(), image.ItemIds.end()) == Slice(padded, Region::ItemIds),
            "the load reads the item identifiers");
    Require(Bytes(image.ItemAmounts.begin(), image.ItemAmounts.end()) == Slice(padded, Region::ItemAmounts),
            "the load reads the item amounts");
    Require(image.CPoints == Slice(padded, Region::CPoints)[0], "the load reads the C points");
    Require(image.Money == SignedLittleEndian32(Slice(padded, Region::Money)), "the load reads the money");
    Require(panel.selected() == image.ItemIds[0], "the list shows slot 1's item");
    Require(panel.amountBox.Text() == std::to_string(image.ItemAmounts[0]), "the amount box shows slot 1");
    Require(panel.cPointsBox.Text() == std::to_string(image.CPoints), "the C points box shows the C points");
    Require(panel.moneyBox.Text() == std::to_string(std::clamp(image.Money, 0, kMoneyLimit)),
            "the money box shows the money inside 0..9999999");
}

void CheckSavedFile(const Bytes& before, const Bytes& padded, const Bytes& after, bool haveAllJobs) {
    Require(after.size() >= before.size(), "the save never shortens the file");
    Require(after.size() == std::max(before.size(), kShortestSaved),
            "a file shorter than 512 bytes ends exactly 512 bytes long, a longer one keeps its length");
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (!InsideARegion(i))
            Require(after[i] == padded[i],
                    "no byte outside the six regions changes (bytes the file lacked are 0)");
    }
    Require(Slice(after, Region::ItemIds) == Slice(padded, Region::ItemIds),
            "the item identifiers come back");
    Require(Slice(after, Region::ItemAmounts) == Slice(padded, Region::ItemAmounts),
            "the item amounts come back");
    Require(Slice(after, Region::Characters) == Slice(padded, Region::Characters),
            "the characters come back");
    Require(Slice(after, Region::CPoints) == Slice(padded, Region::CPoints), "the C points come back");
    const std::int32_t money = SignedLittleEndian32(Slice(padded, Region::Money));
    Require(SignedLittleEndian32(Slice(after, Region::Money)) == std::clamp(money, 0, kMoneyLimit),
            "the money comes back inside 0..9999999");
    const Bytes jobFlags = haveAllJobs ? Bytes{0xFF, 0xFF} : Slice(padded, Region::JobFlags);
    Require(Slice(after, Region::JobFlags) == jobFlags,
            "the job flags become 0xFF 0xFF with \"Have All Jobs\" checked, and are kept otherwise");
}

} // namespace
} // namespace vexlorn::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vexlorn;
    using namespace vexlorn::fuzz;
    if (size == 0)
        return 0;

    const std::uint8_t user = data[0];
    const bool haveAllJobs = (user & 0x01) != 0;
    const int slotAtSave = ((user >> 1) & 0x1F) + 1;
    const Bytes before(data + 1, data + size);
    const bool absent = before.empty() && (user & 0x40) != 0;

    const std::string path = (WorkFolder() / "party.st0").string();
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    if (!absent)
        WriteFile(path, before);
    Bytes padded = before;
    padded.resize(std::max(before.size(), kShortestSaved), 0);

    StateImage image;
    WidgetLikePanel panel(image);
    RunWithoutFailure([&] { LoadState(path, image, panel); });
    CheckLoad(padded, image, panel);
    const StateImage loaded = image;

    panel.haveAllJobs = haveAllJobs;
    panel.SetSlot(slotAtSave); // the user scrolls through the inventory
    RunWithoutFailure([&] { SaveState(path, image, panel); });
    Require(panel.busyDepth == 0, "the save restores the pointer");
    Require(panel.slot() == 1, "the save leaves the scroller at slot 1");

    CheckSavedFile(before, padded, ReadFile(path), haveAllJobs);
    StateImage expected = loaded;
    expected.Money = std::clamp(loaded.Money, 0, kMoneyLimit);
    Require(image == expected, "the reload after the save gives back the image that was loaded");
    return 0;
}
