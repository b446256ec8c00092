#include "state/load_save.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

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

template <std::size_t N> std::array<std::uint8_t, N> ReadRegion(StateFile& file, Region region) {
    static_assert(N > 0);
    std::array<std::uint8_t, N> bytes{};
    file.Read(PlaceOf(region).offset, bytes);
    return bytes;
}

void WriteRegion(StateFile& file, Region region, std::span<const std::uint8_t> bytes) {
    file.Write(PlaceOf(region).offset, bytes);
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

template <typename Int> std::array<std::uint8_t, sizeof(Int)> LittleEndian(Int value) {
    std::array<std::uint8_t, sizeof(Int)> bytes{};
    const auto bits = static_cast<std::make_unsigned_t<Int>>(value);
    for (std::size_t i = 0; i < sizeof(Int); ++i)
        bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    return bytes;
}

std::int32_t SignedFromLittleEndian(const std::array<std::uint8_t, 4>& bytes) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bits |= std::uint32_t{bytes[i]} << (8 * i);
    return static_cast<std::int32_t>(bits);
}

} // namespace

void LoadState(const std::filesystem::path& path, StateImage& image, StatePanel& panel) {
    if (path.empty())
        return;
    BusyPointer busy(panel);
    StateFile file(path, StateFile::Access::ReadWriteOrReadOnly);

    // Cleared first, so that a read that fails midway leaves zeros, never the last file's records.
    image.Characters = {};
    DecodeCharacters(ReadRegion<kCharactersLength>(file, Region::Characters), image);

    image.ItemIds = ReadRegion<kInventorySlots>(file, Region::ItemIds);
    // The list's handler stores into the slot that the scroller names: slot 1 here.
    panel.SelectItem(image.itemId(1));

    image.ItemAmounts = ReadRegion<kInventorySlots>(file, Region::ItemAmounts);
    panel.SetAmountText(std::to_string(image.itemAmount(1)));

    image.CPoints = ReadRegion<1>(file, Region::CPoints)[0];
    panel.SetCPointsText(std::to_string(image.CPoints));

    image.Money = SignedFromLittleEndian(ReadRegion<4>(file, Region::Money));
    panel.SetMoneyText(std::to_string(image.Money)); // the box's clamp shows a negative sum as "0"

    file.Close();
}

void SaveState(const std::filesystem::path& path, StateImage& image, StatePanel& panel) {
    if (path.empty())
        return;
    {
        BusyPointer busy(panel);
        StateFile file(path, StateFile::Access::ReadWrite);

        WriteRegion(file, Region::Characters, EncodeCharacters(image));
        WriteRegion(file, Region::ItemIds, image.ItemIds);
        WriteRegion(file, Region::ItemAmounts, image.ItemAmounts);
        WriteRegion(file, Region::CPoints, LittleEndian(RoundToByte(NumericValue(panel.CPointsText()))));
        WriteRegion(file, Region::Money, LittleEndian(RoundToInt32(NumericValue(panel.MoneyText()))));
        if (panel.HaveAllJobsChecked())
            WriteRegion(file, Region::JobFlags, std::array<std::uint8_t, 2>{0xFF, 0xFF});

        // The reload fills the panel for slot 1, and its handlers store into the scroller's slot.
        panel.SetSlot(1);
        file.Close();
    }
    LoadState(path, image, panel);
}

} // namespace vexlorn
