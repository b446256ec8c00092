// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "state/load_save.h"
#include "state_test_support.h"
#include "test_support/file_layout.h"

namespace vexlorn {
namespace {

using state_test::Bytes;
using state_test::FakePanel;
using state_test::ImageOf;
using state_test::PutLittleEndian32;
using state_test::RandomBytes;
using state_test::ReadFile;
using state_test::SignedLittleEndian32;
using state_test::TempFolder;
using state_test::WriteFile;
using namespace state_test::offsets;

constexpr std::size_t kAfterMoney = kMoney + state_test::RegionNamed("Money").width;

// Random file contents whose money the money box can show unchanged, so that a save of the
// unedited image must give back the very same bytes.
Bytes RandomStateBytes(std::size_t size, std::uint32_t seed, std::uint32_t money = 1234567) {
    Bytes bytes = RandomBytes(size, seed);
    PutLittleEndian32(bytes, kMoney, money);
    return bytes;
}

Bytes Slice(const Bytes& bytes, std::size_t from, std::size_t to) {
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                 bytes.begin() + static_cast<std::ptrdiff_t>(to));
}

class LoadSaveTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // Whatever happened, the pointer must not be left busy.
        EXPECT_EQ(panel.busyCount, panel.restoreCount);
    }

    void Load() { LoadState(path, image, panel, kept); }
    void Save() { ASSERT_EQ(SaveState(path, image, panel, kept), SaveOutcome::Done); }

    TempFolder folder;
    std::filesystem::path path = folder.File("quendra.sav");
    StateImage image;
    FakePanel panel{image};
    KeptRegions kept;
};

TEST_F(LoadSaveTest, EmptyPathDoesNothingAtAll) {
    image.itemId(3) = 9;
    image.character(2).Level = 40;
    image.Money = 5;
    panel.TypeMoney("77");
    const StateImage before = image;

    // A relative path would land in the working folder, so look there for a stray file.
    const auto workingFolder = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    LoadState("", image, panel, kept);
    EXPECT_EQ(SaveState("", image, panel, kept), SaveOutcome::Done);
    std::filesystem::current_path(workingFolder);

    EXPECT_TRUE(panel.calls.empty());
    EXPECT_EQ(panel.busyCount, 0);
    EXPECT_EQ(image, before);
    EXPECT_EQ(panel.moneyBox.Text(), "77");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(LoadSaveTest, LoadReadsEachRegionJustBeforeShowingIt) {
    Bytes bytes = RandomStateBytes(kHeadSize, 7, 4321);
    bytes[kCPoints] = 99;
    bytes[ItemIdAt(1)] = 0x42;
    bytes[ItemAmountAt(1)] = 17;
    WriteFile(path, bytes);
    // Values that none of the file's regions holds, to see which regions were read when.
    image.ItemIds.fill(0xEE);
    image.ItemAmounts.fill(0xEE);
    image.character(1).Job = static_cast<std::uint8_t>(bytes[RecordAt(1)] ^ 0xFF);
    image.CPoints = 0xEE;
    image.Money = -12345;
    const StateImage sentinel = image;

    Load();

    const StateImage expected = ImageOf(bytes);
    EXPECT_EQ(image, expected);
    ASSERT_EQ(panel.CallNames(),
              (std::vector<std::string>{"ShowBusyPointer", "SelectItem", "SetAmountText", "SetCPointsText",
                                        "SetMoneyText", "RestorePointer"}));

    // The list's selection comes before the amounts are read: its handler must not see them.
    const FakePanel::Call& select = panel.calls[1];
    EXPECT_EQ(select.argument, "66");
    EXPECT_EQ(select.image.Characters, expected.Characters);
    EXPECT_EQ(select.image.ItemIds, expected.ItemIds);
    EXPECT_EQ(select.image.ItemAmounts, sentinel.ItemAmounts);

    const FakePanel::Call& amount = panel.calls[2];
    EXPECT_EQ(amount.argument, "17");
    EXPECT_EQ(amount.image.ItemAmounts, expected.ItemAmounts);
    EXPECT_EQ(amount.image.CPoints, sentinel.CPoints);

    const FakePanel::Call& cPoints = panel.calls[3];
    EXPECT_EQ(cPoints.argument, "99");
    EXPECT_EQ(cPoints.image.CPoints, 99);
    EXPECT_EQ(cPoints.image.Money, sentinel.Money);

    EXPECT_EQ(panel.calls[4].argument, "4321");

    EXPECT_EQ(panel.slot, 1);
    EXPECT_EQ(panel.selectedItem, 0x42);
    EXPECT_EQ(panel.amountBox.Text(), "17");
    EXPECT_EQ(panel.cPointsBox.Text(), "99");
    EXPECT_EQ(panel.moneyBox.Text(), "4321");
}

// What the user sees after a save: the file holds the edits and the boxes' numbers, and the panel
// shows the file again from slot 1, as a load of it would.
TEST_F(LoadSaveTest, SaveWritesThenShowsTheFileAgainFromSlotOne) {
    WriteFile(path, RandomStateBytes(kHeadSize, 8));
    Load();
    panel.ScrollTo(5);
    panel.amountBox.SetText("42"); // stored into slot 5 by the box's handler
    image.character(3).Level = 77;
    panel.TypeCPoints("0012"); // a reload shows these as the numbers they are
    panel.TypeMoney("00654321");

    Save();

    const Bytes saved = ReadFile(path);
    EXPECT_EQ(saved[ItemAmountAt(5)], 42);
    EXPECT_EQ(saved[RecordAt(3) + kLevel], 77);
    EXPECT_EQ(saved[kCPoints], 12);
    EXPECT_EQ(SignedLittleEndian32(saved, kMoney), 654321);
    EXPECT_EQ(image, ImageOf(saved));
    EXPECT_EQ(panel.slot, 1);
    EXPECT_EQ(panel.selectedItem, saved[ItemIdAt(1)]);
    EXPECT_EQ(panel.amountBox.Text(), std::to_string(saved[ItemAmountAt(1)]));
    EXPECT_EQ(panel.cPointsBox.Text(), "12");
    EXPECT_EQ(panel.moneyBox.Text(), "654321");
    EXPECT_EQ(panel.busyCount, panel.restoreCount);
}

// A program started while the file is open (by a handler that the load or save runs) must not
// get the state file: the descriptor is held, but not passed on.
class HeldFileTest : public LoadSaveTest, public ::testing::WithParamInterface<state_test::Operation> {};

TEST_P(HeldFileTest, IsNotPassedToProgramsStartedMeanwhile) {
    Bytes bytes = RandomStateBytes(kHeadSize, 17);
    bytes[ItemAmountAt(1)] = 1; // slot 1's amount
    bytes[ItemAmountAt(9)] = 9; // slot 9's amount
    WriteFile(path, bytes);
    Load();
    // The amount box's handler runs while the file is open, because its text changes: the load
    // shows another amount, and the save's return to slot 1 leaves slot 9.
    if (GetParam() == state_test::Operation::Load) {
        bytes[ItemAmountAt(1)] = 2;
        WriteFile(path, bytes);
    } else {
        panel.ScrollTo(9);
    }
    std::vector<std::optional<bool>> passed;
    const std::function<void()> store = panel.amountBox.onChange;
    panel.amountBox.onChange = [&] {
        passed.push_back(state_test::PassedToChildren(path));
        store();
    };

    if (GetParam() == state_test::Operation::Load)
        Load();
    else
        Save();

    ASSERT_FALSE(passed.empty());
    for (const std::optional<bool>& one : passed)
        EXPECT_EQ(one, std::optional<bool>(false)) << "the file must be open, and for this process alone";
}

INSTANTIATE_TEST_SUITE_P(Both, HeldFileTest,
                         ::testing::Values(state_test::Operation::Load, state_test::Operation::Save),
                         [](const ::testing::TestParamInfo<state_test::Operation>& named) {
                             return named.param == state_test::Operation::Load ? "Load" : "Save";
                         });

class RoundTripTest : public LoadSaveTest, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(RoundTripTest, UneditedSaveGivesBackTheSameFile) {
    const Bytes original = RandomStateBytes(kHeadSize, GetParam());
    WriteFile(path, original);

    Load();
    const StateImage loaded = image;
    Save();

    EXPECT_EQ(ReadFile(path), original);
    EXPECT_EQ(image, loaded);
}

// Any money at all: the money box may change it, but nothing else may move.
TEST_P(RoundTripTest, RandomImagesKeepEverythingButTheMoney) {
    const Bytes original = RandomBytes(kHeadSize, GetParam() + 1000);
    WriteFile(path, original);

    Load();
    Save();

    const Bytes saved = ReadFile(path);
    ASSERT_EQ(saved.size(), original.size());
    EXPECT_EQ(Slice(saved, kItemIds, kHeadSize), Slice(original, kItemIds, kHeadSize));
    EXPECT_EQ(Slice(saved, 0, kMoney), Slice(original, 0, kMoney));
    EXPECT_EQ(Slice(saved, kAfterMoney, kItemIds), Slice(original, kAfterMoney, kItemIds));
    const std::int32_t money = SignedLittleEndian32(original, kMoney);
    EXPECT_EQ(SignedLittleEndian32(saved, kMoney), std::clamp(money, 0, 9999999));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RoundTripTest, ::testing::Range<std::uint32_t>(1, 9));

class ShortFileTest : public LoadSaveTest, public ::testing::WithParamInterface<std::size_t> {};

// Whatever lies beyond the end reads as zeros, even where the previous file had values.
TEST_P(ShortFileTest, LoadsZerosBeyondTheEnd) {
    const std::filesystem::path fullPath = folder.File("full.sav");
    WriteFile(fullPath, RandomBytes(kHeadSize, 99));
    LoadState(fullPath, image, panel, kept);

    const Bytes bytes = RandomBytes(GetParam(), 5);
    WriteFile(path, bytes);
    Load();

    const StateImage expected = ImageOf(bytes);
    EXPECT_EQ(image, expected);
    EXPECT_EQ(panel.amountBox.Text(), std::to_string(expected.ItemAmounts[0]));
    EXPECT_EQ(panel.cPointsBox.Text(), std::to_string(expected.CPoints));
    EXPECT_EQ(ReadFile(path), bytes) << "a load must not lengthen the file";
}

INSTANTIATE_TEST_SUITE_P(Lengths, ShortFileTest,
                         ::testing::Values(0, 1, kCPoints, kMoney, kMoney + 2, kAfterMoney, 100, ItemIdAt(9),
                                           ItemAmountAt(7), kCharacters, 300, RecordAt(2), RecordAt(4),
                                           kHeadSize - 1));

TEST_F(LoadSaveTest, EmptyFileLoadsAsAllZeros) {
    WriteFile(path, {});
    image.character(4).Text46.fill(3);
    image.ItemIds.fill(3);

    Load();

    EXPECT_EQ(image, StateImage{});
    EXPECT_EQ(panel.selectedItem, 0);
    EXPECT_EQ(panel.amountBox.Text(), "0");
    EXPECT_EQ(panel.cPointsBox.Text(), "0");
    EXPECT_EQ(panel.moneyBox.Text(), "0");
}

TEST_F(LoadSaveTest, MissingFileIsCreatedByLoadAndFilledBySave) {
    image.character(3).Job = 8;
    Load();
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    EXPECT_EQ(image, StateImage{});

    image.character(1).HPR = 300;
    image.character(4).Text46[17] = 0xAB;
    image.itemId(2) = 5;
    image.itemAmount(2) = 6;
    panel.TypeCPoints("12");
    panel.TypeMoney("345");
    Save();

    const Bytes saved = ReadFile(path);
    ASSERT_EQ(saved.size(), kHeadSize);
    EXPECT_EQ(Slice(saved, 0, kCPoints), Bytes(kCPoints, 0));
    EXPECT_EQ(saved[kCPoints], 12);
    EXPECT_EQ(SignedLittleEndian32(saved, kMoney), 345);
    EXPECT_EQ(Slice(saved, kAfterMoney, kItemIds), Bytes(kItemIds - kAfterMoney, 0))
        << "no job flags unless asked for";
    EXPECT_EQ(saved[ItemIdAt(2)], 5);
    EXPECT_EQ(saved[ItemAmountAt(2)], 6);
    EXPECT_EQ(saved[FieldAt(1, "HPR")], 300 & 0xFF);
    EXPECT_EQ(saved[FieldAt(1, "HPR") + 1], 300 >> 8);
    EXPECT_EQ(saved[FieldAt(4, "Text46") + 17], 0xAB);
    EXPECT_EQ(ImageOf(saved), image);
}

TEST_F(LoadSaveTest, SaveKeepsALongerFilesTailAndLength) {
    const Bytes original = RandomStateBytes(2000, 11);
    WriteFile(path, original);
    Load();
    image.character(2).Level = static_cast<std::uint8_t>(original[RecordAt(2) + kLevel] ^ 0xFF);
    image.itemAmount(5) = static_cast<std::uint8_t>(original[ItemAmountAt(5)] ^ 0xFF);

    Save();

    const Bytes saved = ReadFile(path);
    ASSERT_EQ(saved.size(), 2000u);
    EXPECT_EQ(Slice(saved, kHeadSize, 2000), Slice(original, kHeadSize, 2000));
    EXPECT_EQ(saved[RecordAt(2) + kLevel], original[RecordAt(2) + kLevel] ^ 0xFF);
    EXPECT_EQ(saved[ItemAmountAt(5)], original[ItemAmountAt(5)] ^ 0xFF);
}

class JobFlagsTest : public LoadSaveTest, public ::testing::WithParamInterface<bool> {};

TEST_P(JobFlagsTest, WrittenOnlyWhenAllJobsIsChecked) {
    Bytes original = RandomStateBytes(kHeadSize, 12);
    original[kJobFlags - 1] = 0x12;
    original[kJobFlags] = 0x34;
    original[kJobFlags + 1] = 0x56;
    WriteFile(path, original);
    Load();
    panel.haveAllJobs = GetParam();

    Save();

    Bytes expected = original;
    if (GetParam()) {
        expected[kJobFlags] = 0xFF;
        expected[kJobFlags + 1] = 0xFF;
    }
    EXPECT_EQ(ReadFile(path), expected);
}

TEST_P(JobFlagsTest, NewFileGetsFlagsOnlyWhenChecked) {
    Load();
    panel.haveAllJobs = GetParam();
    Save();

    const Bytes saved = ReadFile(path);
    ASSERT_EQ(saved.size(), kHeadSize);
    EXPECT_EQ(saved[kJobFlags - 1], 0);
    EXPECT_EQ(saved[kJobFlags], GetParam() ? 0xFF : 0);
    EXPECT_EQ(saved[kJobFlags + 1], GetParam() ? 0xFF : 0);
}

INSTANTIATE_TEST_SUITE_P(Checked, JobFlagsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& named) {
                             return named.param ? "Yes" : "No";
                         });

struct MoneyCase {
    std::uint32_t stored; // the money's four bytes in the file
    std::int32_t loaded;  // what the image holds after a load
    std::string shown;    // what the clamped money box shows
    std::int32_t saved;   // what a save writes back
};

void PrintTo(const MoneyCase& c, std::ostream* out) {
    *out << "money bytes 0x" << std::hex << c.stored;
}

class MoneyTest : public LoadSaveTest, public ::testing::WithParamInterface<MoneyCase> {};

TEST_P(MoneyTest, LoadsSignedAndSavesWhatTheBoxShows) {
    const MoneyCase& c = GetParam();
    Bytes original = RandomStateBytes(kHeadSize, 13);
    PutLittleEndian32(original, kMoney, c.stored);
    WriteFile(path, original);

    Load();
    EXPECT_EQ(image.Money, c.loaded);
    EXPECT_EQ(panel.moneyBox.Text(), c.shown);

    Save();
    const Bytes saved = ReadFile(path);
    EXPECT_EQ(SignedLittleEndian32(saved, kMoney), c.saved);
    EXPECT_EQ(panel.moneyBox.Text(), std::to_string(c.saved));
    Bytes expected = original;
    PutLittleEndian32(expected, kMoney, static_cast<std::uint32_t>(c.saved));
    EXPECT_EQ(saved, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, MoneyTest,
    ::testing::Values(MoneyCase{0x01000000, 16777216, "9999999", 9999999},
                      MoneyCase{0x80000000, -2147483647 - 1, "0", 0}, MoneyCase{0xFFFFFFFF, -1, "0", 0},
                      MoneyCase{0xFFFFEC78, -5000, "0", 0}, MoneyCase{9999999, 9999999, "9999999", 9999999},
                      MoneyCase{10000000, 10000000, "9999999", 9999999},
                      MoneyCase{1234567, 1234567, "1234567", 1234567},
                      MoneyCase{0x00010000, 65536, "65536", 65536}, MoneyCase{0, 0, "0", 0}));

TEST_F(LoadSaveTest, SaveFromAnotherSlotEndsAtSlotOneWithNothingMoved) {
    const Bytes original = RandomStateBytes(kHeadSize, 14);
    WriteFile(path, original);
    Load();
    panel.ScrollTo(9);
    ASSERT_EQ(panel.amountBox.Text(), std::to_string(image.itemAmount(9)));
    const StateImage before = image;

    Save();

    EXPECT_EQ(panel.slot, 1);
    EXPECT_EQ(image, before);
    EXPECT_EQ(image.itemId(9), original[ItemIdAt(9)]);
    EXPECT_EQ(image.itemAmount(9), original[ItemAmountAt(9)]);
    EXPECT_EQ(panel.selectedItem, image.itemId(1));
    EXPECT_EQ(panel.amountBox.Text(), std::to_string(image.itemAmount(1)));
    EXPECT_EQ(ReadFile(path), original);
}

enum class Box { CPoints, Money };

struct TypedCase {
    Box box;
    std::string typed;
    std::int32_t saved;
    std::string reloaded;
};

void PrintTo(const TypedCase& c, std::ostream* out) {
    *out << (c.box == Box::CPoints ? "C points" : "money") << " \"" << c.typed << '"';
}

class TypedTextTest : public LoadSaveTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedTextTest, SavesTheRoundedValueAndReloadsItAsDecimal) {
    const TypedCase& c = GetParam();
    const Bytes original = RandomStateBytes(kHeadSize, 15);
    WriteFile(path, original);
    Load();
    if (c.box == Box::CPoints)
        panel.TypeCPoints(c.typed);
    else
        panel.TypeMoney(c.typed);

    Save();

    const Bytes saved = ReadFile(path);
    Bytes expected = original;
    if (c.box == Box::CPoints) {
        expected[kCPoints] = static_cast<std::uint8_t>(c.saved);
        EXPECT_EQ(panel.cPointsBox.Text(), c.reloaded);
    } else {
        PutLittleEndian32(expected, kMoney, static_cast<std::uint32_t>(c.saved));
        EXPECT_EQ(panel.moneyBox.Text(), c.reloaded);
    }
    EXPECT_EQ(saved, expected);
}

INSTANTIATE_TEST_SUITE_P(
    CPoints, TypedTextTest,
    ::testing::Values(TypedCase{Box::CPoints, "254.5", 254, "254"},
                      TypedCase{Box::CPoints, "253.5", 254, "254"}, TypedCase{Box::CPoints, "0.5", 0, "0"},
                      TypedCase{Box::CPoints, "300", 255, "255"}, TypedCase{Box::CPoints, "-3", 0, "0"},
                      TypedCase{Box::CPoints, "&HFF", 255, "255"}, TypedCase{Box::CPoints, "", 0, "0"},
                      TypedCase{Box::CPoints, "1E2", 100, "100"}, TypedCase{Box::CPoints, " 1 2", 12, "12"},
                      TypedCase{Box::CPoints, "12abc", 12, "12"}));

INSTANTIATE_TEST_SUITE_P(Money, TypedTextTest,
                         ::testing::Values(TypedCase{Box::Money, " 2 5", 25, "25"},
                                           TypedCase{Box::Money, "2.5", 2, "2"},
                                           TypedCase{Box::Money, "3.5", 4, "4"},
                                           TypedCase{Box::Money, "-1", 0, "0"},
                                           TypedCase{Box::Money, "1E999", 9999999, "9999999"},
                                           TypedCase{Box::Money, "&HFFFF", 0, "0"},
                                           TypedCase{Box::Money, "&H10000", 65536, "65536"},
                                           TypedCase{Box::Money, "12abc", 12, "12"},
                                           TypedCase{Box::Money, "9999998.5", 9999998, "9999998"},
                                           TypedCase{Box::Money, "9999999.5", 9999999, "9999999"},
                                           TypedCase{Box::Money, "", 0, "0"}));

struct EditCase {
    const char* name;
    std::function<void(StateImage&, FakePanel&)> edit;
    std::vector<std::pair<std::size_t, std::uint8_t>> changes; // offset, new byte
};

void PrintTo(const EditCase& c, std::ostream* out) {
    *out << c.name;
}

class ImageEditTest : public LoadSaveTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(ImageEditTest, LandsAtItsBytesAndNowhereElse) {
    const EditCase& c = GetParam();
    Bytes original = RandomStateBytes(kHeadSize, 16);
    original[kCPoints] = 0x10;
    // Make sure every edit really changes its bytes (money and C points are chosen above).
    for (const auto& [offset, value] : c.changes)
        if (offset < kCPoints || offset >= kAfterMoney)
            original[offset] = static_cast<std::uint8_t>(~value);
    WriteFile(path, original);
    Load();

    c.edit(image, panel);
    Save();

    Bytes expected = original;
    for (const auto& [offset, value] : c.changes)
        expected[offset] = value;
    ASSERT_NE(expected, original);
    EXPECT_EQ(ReadFile(path), expected);
    EXPECT_EQ(image, ImageOf(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Edits, ImageEditTest,
    ::testing::Values(
        EditCase{"FirstCharacterJob",
                 [](StateImage& i, FakePanel&) { i.character(1).Job = 0x2A; },
                 {{FieldAt(1, "Job"), 0x2A}}},
        EditCase{"SecondCharacterNegativeHPL",
                 [](StateImage& i, FakePanel&) { i.character(2).HPL = -2; },
                 {{FieldAt(2, "HPL"), 0xFE}, {FieldAt(2, "HPL") + 1, 0xFF}}},
        EditCase{"ThirdCharacterAilments",
                 [](StateImage& i, FakePanel&) { i.character(3).Ailments = 0x40; },
                 {{FieldAt(3, "Ailments"), 0x40}}},
        EditCase{"ThirdCharacterMagDef",
                 [](StateImage& i, FakePanel&) { i.character(3).MagDef = 0x31; },
                 {{FieldAt(3, "MagDef"), 0x31}}},
        EditCase{"FourthCharacterGRDR",
                 [](StateImage& i, FakePanel&) { i.character(4).GRDR = 0x63; },
                 {{FieldAt(4, "GRDR"), 0x63}}},
        EditCase{"FourthCharacterEvd",
                 [](StateImage& i, FakePanel&) { i.character(4).Evd = 0x99; },
                 {{FieldAt(4, "Evd"), 0x99}}},
        EditCase{
            "ItemIdSlotOne", [](StateImage& i, FakePanel&) { i.itemId(1) = 0x77; }, {{ItemIdAt(1), 0x77}}},
        EditCase{"ItemIdSlotThirtyTwo",
                 [](StateImage& i, FakePanel&) { i.itemId(32) = 0x01; },
                 {{ItemIdAt(32), 0x01}}},
        EditCase{"ItemAmountSlotOne",
                 [](StateImage& i, FakePanel&) { i.itemAmount(1) = 0x63; },
                 {{ItemAmountAt(1), 0x63}}},
        EditCase{"ItemAmountSlotThirtyTwo",
                 [](StateImage& i, FakePanel&) { i.itemAmount(32) = 0xFF; },
                 {{ItemAmountAt(32), 0xFF}}},
        EditCase{"CPointsBox", [](StateImage&, FakePanel& p) { p.TypeCPoints("77"); }, {{kCPoints, 77}}},
        EditCase{"MoneyBox",
                 [](StateImage&, FakePanel& p) { p.TypeMoney("65536"); },
                 {{kMoney, 0x00}, {kMoney + 1, 0x00}, {kMoney + 2, 0x01}, {kMoney + 3, 0x00}}}),
    [](const ::testing::TestParamInfo<EditCase>& named) { return std::string(named.param.name); });

// No box edits a record's experience or its text and reserved runs: a save writes there what the file
// holds, never what the image happens to hold, and the reload shows the file's bytes.
TEST_F(LoadSaveTest, ASaveWritesNothingThatNoBoxEdits) {
    const Bytes original = RandomStateBytes(kHeadSize, 17);
    WriteFile(path, original);
    Load();
    image.character(3).ExpLow ^= 0xBEEF;
    image.character(1).ExpHigh ^= 0x01;
    image.character(4).Text46[17] ^= 0x99;
    image.character(2).Reserved28 ^= 0x0101;

    Save();

    EXPECT_EQ(ReadFile(path), original);
    EXPECT_EQ(image, ImageOf(original));
}

} // namespace
} // namespace vexlorn
