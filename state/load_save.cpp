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

using Block = std::array<std::uint8_t, kHeadSize>;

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

// Where `region` stands in the head of a state file.
template <Region R> std::span<const std::uint8_t, PlaceOf(R).length> In(const Block& block) {
    return std::span(block).template subspan<PlaceOf(R).offset, PlaceOf(R).length>();
}

// The four records as a save writes them: what the window edits from the image, the rest as the file
// holds it now (`block`, of which the file has the first `had` bytes), and past the file's end as the
// image has it, so that a file cut short or gone since the load gets back what was read from it.
std::array<std::uint8_t, kCharactersLength> SavedCharacters(const StateImage& image, const Block& block,
                                                            std::size_t had) {
    const std::size_t offset = PlaceOf(Region::Characters).offset;
    std::array<std::uint8_t, kCharactersLength> there = EncodeCharacters(image);
    if (had > offset)
        std::copy_n(block.begin() + static_cast<std::ptrdiff_t>(offset),
                    std::min(had - offset, kCharactersLength), there.begin());
    StateImage saved = image;
    for (std::size_t n = 0; n < saved.Characters.size(); ++n) {
        const CharacterRecord onFile = DecodeCharacterRecord(
            std::span(there).subspan(n * kCharacterRecordSize).first<kCharacterRecordSize>());
        saved.Characters[n] = WithUneditedPartsOf(image.Characters[n], onFile);
    }
    return EncodeCharacters(saved);
}

// Fills the image and the panel from the head of a state file, in the order in which the panel's
// handlers expect them. The scroller stands at slot 1.
void Show(const Block& block, StateImage& image, StatePanel& panel) {
    DecodeCharacters(In<Region::Characters>(block), image);

    std::copy_n(In<Region::ItemIds>(block).data(), kInventorySlots, image.ItemIds.data());
    // The list's handler stores into the slot that the scroller names: slot 1 here.
    panel.SelectItem(image.itemId(1));

    std::copy_n(In<Region::ItemAmounts>(block).data(), kInventorySlots, image.ItemAmounts.data());
    panel.SetAmountText(std::to_string(image.itemAmount(1)));

    image.CPoints = In<Region::CPoints>(block)[0];
    panel.SetCPointsText(std::to_string(image.CPoints));

    image.Money = FromLittleEndian<std::int32_t>(In<Region::Money>(block));
    panel.SetMoneyText(std::to_string(image.Money)); // the box's clamp shows a negative sum as "0"

    // The job flags are shown nowhere; the block keeps them for the next save's check.
}

} // namespace

void LoadState(const std::filesystem::path& path, StateImage& image, StatePanel& panel, KeptRegions& kept) {
    if (path.empty())
        return;
    kept.Forget(); // until this file is read, a save into it has nothing to go by
    BusyPointer busy(panel);
    StateFile file(path, StateFile::Access::ReadWriteOrReadOnly);

    // Cleared first, so that a read that fails leaves zeros, never the last file's records.
    image.Characters = {};
    // One read of the whole head: the window and the kept bytes show one moment of the file, even
    // while another program writes it.
    Block block{};
    const std::size_t had = file.Read(0, block);
    Show(block, image, panel);
    kept.Keep(path, block, had);

    file.Close();
}

SaveOutcome SaveState(const std::filesystem::path& path, StateImage& image, StatePanel& panel,
                      KeptRegions& kept, IfFileChanged ifChanged) {
    if (path.empty())
        return SaveOutcome::Done;
    // One block, read, patched and written whole: a save cut short at any point leaves the old
    // head of the file or the new one, never a mix of the two.
    Block block{};
    {
        BusyPointer busy(panel);
        StateFile file(path, StateFile::Access::ReadWrite);

        const std::size_t had = file.Read(0, block);
        const auto cPoints = ToLittleEndian(RoundToByte(NumericValue(panel.CPointsText())));
        const auto money = ToLittleEndian(RoundToInt32(NumericValue(panel.MoneyText())));
        const bool allJobs = panel.HaveAllJobsChecked();
        if (ifChanged == IfFileChanged::Stop) {
            switch (kept.Compare(path, block, had, allJobs)) {
            case KeptRegions::Finding::Unchanged:
                break;
            case KeptRegions::Finding::Changed:
                return SaveOutcome::FileChanged;
            case KeptRegions::Finding::NotRead:
                return SaveOutcome::FileNotRead;
            }
        }

        Patch(block, Region::Characters, SavedCharacters(image, block, had));
        Patch(block, Region::ItemIds, image.ItemIds);
        Patch(block, Region::ItemAmounts, image.ItemAmounts);
        Patch(block, Region::CPoints, cPoints);
        Patch(block, Region::Money, money);
        if (allJobs)
            Patch(block, Region::JobFlags, std::array<std::uint8_t, 2>{0xFF, 0xFF});
        file.Write(0, block);
        kept.Keep(path, block, kHeadSize); // what the file now holds, even if the flush fails
        file.Flush();

        // The reload fills the panel for slot 1, and its handlers store into the scroller's slot.
        panel.SetSlot(1);
        file.Close();
    }
    try {
        LoadState(path, image, panel, kept);
    } catch (const StateFileError& reload) {
        // Nothing was read back, but the file holds the block just written: the window and the
        // next save's check go by that, never by the zeros of a load that did not happen.
        if (reload.step() == FileStep::Open || reload.step() == FileStep::Read) {
            Show(block, image, panel);
            kept.Keep(path, block, kHeadSize);
        }
        throw ReloadAfterSaveError(reload);
    }
    return SaveOutcome::Done;
}

} // namespace vexlorn
