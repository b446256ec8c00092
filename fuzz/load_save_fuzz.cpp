// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes a load followed by a save of arbitrary file contents, through the state tests' panel
// (which keeps the same contract as the window's), and checks the file that the save leaves.
// The input is one byte of what the user does between the load and the save, then the file:
//   bit 0      "Have All Jobs" is checked
//   bits 1..5  the slot that the scroller stands at when the save starts (1..32)
//   bit 6      when no file bytes follow: the file does not exist before the load
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz_property.h"
#include "state/box_limits.h"
#include "state/load_save.h"
#include "state/state_file_error.h"
#include "state/state_image.h"
#include "test_support/file_layout.h"
#include "test_support/state_fakes.h"
#include "test_support/test_files.h"

namespace vexlorn::fuzz {
namespace {

using state_test::Bytes;
using state_test::FakePanel;

// A save reaches up to the last character's last byte.
constexpr std::size_t kShortestSaved = state_test::offsets::kHeadSize;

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

template <typename Routine> void RunWithoutFailure(Routine routine) {
    try {
        routine();
    } catch (const StateFileError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        Require(false, "a load and a save of a file in a writable folder succeed");
    }
}

// The load read every region from the file (zeros past its end) and filled the panel for slot 1.
void CheckLoad(const Bytes& before, const StateImage& image, const FakePanel& panel) {
    Require(panel.busyCount == 1 && panel.restoreCount == 1,
            "the load shows the busy pointer and restores it");
    Require(image == state_test::ImageOf(before), "the load reads every region, zeros past the file's end");
    Require(panel.selectedItem == image.ItemIds[0], "the list shows slot 1's item");
    Require(panel.amountBox.Text() == std::to_string(image.ItemAmounts[0]), "the amount box shows slot 1");
    Require(panel.cPointsBox.Text() == std::to_string(image.CPoints), "the C points box shows the C points");
    Require(panel.moneyBox.Text() == std::to_string(std::clamp(image.Money, 0, kMoneyLimit)),
            "the money box shows the money inside 0..9999999");
}

void CheckSavedFile(const Bytes& before, const Bytes& after, bool haveAllJobs) {
    Require(after.size() >= before.size(), "the save never shortens the file");
    Require(after.size() == std::max(before.size(), kShortestSaved),
            "a file shorter than 512 bytes ends exactly 512 bytes long, a longer one keeps its length");
    Bytes padded = before;
    padded.resize(after.size(), 0);
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (!InsideARegion(i))
            Require(after[i] == padded[i],
                    "no byte outside the six regions changes (bytes the file lacked are 0)");
    }
    Require(Slice(after, Region::ItemIds) == Slice(padded, Region::ItemIds),
            "the item identifiers come back exactly");
    Require(Slice(after, Region::ItemAmounts) == Slice(padded, Region::ItemAmounts),
            "the item amounts come back exactly");
    Require(Slice(after, Region::Characters) == Slice(padded, Region::Characters),
            "the characters come back exactly");
    Require(Slice(after, Region::CPoints) == Slice(padded, Region::CPoints),
            "the C points come back exactly");
    const std::int32_t money = state_test::SignedLittleEndian32(padded, PlaceOf(Region::Money).offset);
    Require(state_test::SignedLittleEndian32(after, PlaceOf(Region::Money).offset) ==
                std::clamp(money, 0, kMoneyLimit),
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

    // One folder for the whole run, so that each input costs a file, not a folder.
    static const state_test::TempFolder folder;
    const std::filesystem::path path = folder.File("party.st0");
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    if (!absent)
        state_test::WriteFile(path, before);

    StateImage image;
    FakePanel panel(image);
    KeptRegions kept;
    RunWithoutFailure([&] { LoadState(path, image, panel, kept); });
    CheckLoad(before, image, panel);
    const StateImage loaded = image;

    panel.haveAllJobs = haveAllJobs;
    panel.ScrollTo(slotAtSave);
    RunWithoutFailure([&] {
        Require(SaveState(path, image, panel, kept) == SaveOutcome::Done,
                "a file that nobody else wrote since the load is never found changed");
    });
    Require(panel.busyCount == panel.restoreCount, "the save restores the pointer");
    Require(panel.slot == 1, "the save leaves the scroller at slot 1");

    CheckSavedFile(before, state_test::ReadFile(path), haveAllJobs);
    StateImage expected = loaded;
    expected.Money = std::clamp(loaded.Money, 0, kMoneyLimit);
    Require(image == expected, "the reload after the save gives back the image that was loaded");
    return 0;
}
