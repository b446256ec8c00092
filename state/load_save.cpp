// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/load_save.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "state/kept_regions.h"
#include "state/little_endian.h"
#include "state/numeric_text.h"
#include "state/state_file.h"

namespace vexlorn {
namespace {

// Shows the busy pointer for as long as it lives, whichever way the routine ends.
class BusyPointer {
  public:
    explicit BusyPointer(StatePanel& panel) : panel_(panel) { panel_.ShowBusyPointer(); }
    ~BusyPointer() { panel_.RestorePointer(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

  private:
    StatePanel& panel_;
};

// Reads the region and keeps what the file held there for the next save's check.
template <Region R>
std::array<std::uint8_t, PlaceOf(R).length> ReadRegion(StateFile& file, KeptRegions& kept) {
    std::array<std::uint8_t, PlaceOf(R).length> bytes{};
    kept.Keep(R, bytes, file.Read(PlaceOf(R).offset, bytes));
    return bytes;
}

using Block = std::array<std::uint8_t, kStateBlockSize>;

void Patch(Block& block, Region region, std::span<const std::uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(),
              block.begin() + static_cast<std::ptrdiff_t>(PlaceOf(region).offset));
}

constexpr std::size_t kCharactersLength = PlaceOf(Region::Characters).length;

std::array<std::uint8_t, kCharactersLength> EncodeCharacters(const StateImage& image) {
    std::array<std::uint8_t, kCharactersLength> bytes{};
    for (std::size_t n = 0; n < image.Characters.size(); ++n) {
        const RecordBytes record = EncodeCharacterRecord(image.Characters[n]);
        std::copy(record.begin(), record.end(),
                  bytes.begin() + static_cast<std::ptrdiff_t>(n * kCharacterRecordSize));
    }
    return bytes;
}

void DecodeCharacters(std::span<const std::uint8_t, kCharactersLength> bytes, StateImage& image) {
    for (std::size_t n = 0; n < image.Characters.size(); ++n)
        image.Characters[n] =
            DecodeCharacterRecord(bytes.subspan(n * kCharacterRecordSize).first<kCharacterRecordSize>());
}

} // namespace

void LoadState(const std::filesystem::path& path, StateImage& image, StatePanel& panel, KeptRegions& kept) {
    if (path.empty())
        return;
    kept.Forget();
    BusyPointer busy(panel);
    StateFile file(path, StateFile::Access::ReadWriteOrReadOnly);

    // Cleared first, so that a read that fails midway leaves zeros, never the last file's records.
    image.Characters = {};
    DecodeCharacters(ReadRegion<Region::Characters>(file, kept), image);

    image.ItemIds = ReadRegion<Region::ItemIds>(file, kept);
    // The list's handler stores into the slot that the scroller names: slot 1 here.
    panel.SelectItem(image.itemId(1));

    image.ItemAmounts = ReadRegion<Region::ItemAmounts>(file, kept);
    panel.SetAmountText(std::to_string(image.itemAmount(1)));

    image.CPoints = ReadRegion<Region::CPoints>(file, kept)[0];
    panel.SetCPointsText(std::to_string(image.CPoints));

    image.Money = FromLittleEndian<std::int32_t>(ReadRegion<Region::Money>(file, kept));
    panel.SetMoneyText(std::to_string(image.Money)); // the box's clamp shows a negative sum as "0"

    // Shown nowhere, but a save with "Have All Jobs" checked writes them.
    ReadRegion<Region::JobFlags>(file, kept);

    file.Close();
}

SaveOutcome SaveState(const std::filesystem::path& path, StateImage& image, StatePanel& panel,
                      KeptRegions& kept, IfFileChanged ifChanged) {
    if (path.empty())
        return SaveOutcome::Done;
    {
        BusyPointer busy(panel);
        StateFile file(path, StateFile::Access::ReadWrite);

        // One block, read, patched and written whole: a save cut short at any point leaves the
        // old head of the file or the new one, never a mix of the two.
        Block block{};
        const std::size_t had = file.Read(0, block);
        const auto cPoints = ToLittleEndian(RoundToByte(NumericValue(panel.CPointsText())));
        const auto money = ToLittleEndian(RoundToInt32(NumericValue(panel.MoneyText())));
        const bool allJobs = panel.HaveAllJobsChecked();
        if (ifChanged == IfFileChanged::Stop && kept.ChangedIn(block, had, allJobs))
            return SaveOutcome::FileChanged;

        Patch(block, Region::Characters, EncodeCharacters(image));
        Patch(block, Region::ItemIds, image.ItemIds);
        Patch(block, Region::ItemAmounts, image.ItemAmounts);
        Patch(block, Region::CPoints, cPoints);
        Patch(block, Region::Money, money);
        if (allJobs)
            Patch(block, Region::JobFlags, std::array<std::uint8_t, 2>{0xFF, 0xFF});
        file.Write(0, block);
        kept.KeepBlock(block); // what the file now holds, even if the flush fails
        file.Flush();

        // The reload fills the panel for slot 1, and its handlers store into the scroller's slot.
        panel.SetSlot(1);
        file.Close();
    }
    try {
        LoadState(path, image, panel, kept);
    } catch (const StateFileError& reload) {
        throw ReloadAfterSaveError(reload);
    }
    return SaveOutcome::Done;
}

} // namespace vexlorn
