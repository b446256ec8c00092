// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes a load followed by a save of arbitrary file contents, through a document edited as the
// window edits it, and checks the document and the file that the save leaves.
// The input is one byte of what the user does between the load and the save, then the file:
//   bit 0      "Have All Jobs" is checked
//   bits 1..5  the slot (1..32) whose amount the player changes to 255 minus what it held (never the same)
//   bit 6      when no file bytes follow: the file does not exist before the load
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "fuzz_property.h"
#include "state/box_limits.h"
#include "state/kept_regions.h"
#include "state/load_save.h"
#include "state/state_document.h"
#include "state/state_file_error.h"
#include "state/state_image.h"
#include "test_support/file_layout.h"
#include "test_support/test_files.h"

namespace vexlorn::fuzz {
namespace {

using state_test::Bytes;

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

// The load named the file and read every region from it (zeros past its end) into the document,
// and the window heard of it once.
void CheckLoad(const Bytes& before, const std::filesystem::path& path, const StateDocument& document,
               int heard) {
    Require(heard == 1, "the load tells the window once");
    Require(document.HasFile() && document.File() == path, "the loaded file is the one that a save writes");
    Require(document.Values() == state_test::ImageOf(before),
            "the load reads every region, zeros past the file's end");
}

// What the player did between the load and the save.
struct Edits {
    bool haveAllJobs;
    int slot;            // whose amount was typed
    std::uint8_t amount; // what was typed there
};

void CheckSavedFile(const Bytes& before, const Bytes& after, const Edits& edits) {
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
    Bytes amounts = Slice(padded, Region::ItemAmounts);
    amounts.at(static_cast<std::size_t>(edits.slot - 1)) = edits.amount;
    Require(Slice(after, Region::ItemAmounts) == amounts,
            "the item amounts come back exactly, the typed one as typed");
    Require(Slice(after, Region::Characters) == Slice(padded, Region::Characters),
            "the characters come back exactly");
    Require(Slice(after, Region::CPoints) == Slice(padded, Region::CPoints),
            "the C points come back exactly");
    const std::int32_t money = state_test::SignedLittleEndian32(padded, PlaceOf(Region::Money).offset);
    Require(state_test::SignedLittleEndian32(after, PlaceOf(Region::Money).offset) ==
                std::clamp(money, 0, kMoneyLimit),
            "the money comes back inside 0..9999999");
    const Bytes jobFlags = edits.haveAllJobs ? Bytes{0xFF, 0xFF} : Slice(padded, Region::JobFlags);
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
    Edits edits{(user & 0x01) != 0, ((user >> 1) & 0x1F) + 1, 0};
    const Bytes before(data + 1, data + size);
    const bool absent = before.empty() && (user & 0x40) != 0;

    // One folder for the whole run, so that each input costs a file, not a folder.
    static const state_test::TempFolder folder;
    const std::filesystem::path path = folder.File("party.st0");
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    if (!absent)
        state_test::WriteFile(path, before);

    StateDocument document;
    int heard = 0;
    document.SetListener([&] { ++heard; });
    RunWithoutFailure([&] { LoadState(path, document); });
    CheckLoad(before, path, document, heard);
    const StateImage loaded = document.Values();

    // The window renders the load, which brings what it shows into range.
    document.BringPartyIntoRange();
    // Then the player changes one slot's amount and sets "Have All Jobs".
    edits.amount = static_cast<std::uint8_t>(kAmountLimit - document.ItemAmount(edits.slot));
    document.SetItemAmount(edits.slot, edits.amount);
    document.SetHaveAllJobs(edits.haveAllJobs);
    RunWithoutFailure([&] {
        Require(SaveState(document).check == SaveCheck::Passed,
                "a file that nobody else wrote since the load is never found changed");
    });
    Require(heard == 2, "the save tells the window once");

    CheckSavedFile(before, state_test::ReadFile(path), edits);
    StateImage expected = loaded;
    expected.Money = std::clamp(loaded.Money, 0, kMoneyLimit);
    expected.ItemAmounts.at(static_cast<std::size_t>(edits.slot - 1)) = edits.amount;
    Require(document.Values() == expected, "after the save the document holds the values that were loaded, "
                                           "the money inside 0..9999999 and the typed amount");
    return 0;
}
