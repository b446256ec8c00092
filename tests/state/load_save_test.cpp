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
#include "state/state_document.h"
#include "state_test_support.h"
#include "test_support/file_layout.h"

namespace vexlorn {
namespace {

using state_test::Bytes;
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

// Fixture shared by every test in this file. It holds one document on a fresh temporary file and
// counts the document's notifications. Tests load, edit and save through the helpers below, then
// compare the document's image with the file's bytes.
class LoadSaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each notification bumps heard, so a test can assert how many times the window would have
        // rendered. For example, a load must give exactly 1.
        document.SetListener([this] { ++heard; });
    }

    // Passes steps, which stays null unless a test installs a probe between the routine's file
    // calls (see HeldFileTest).
    void Load() { LoadState(path, document, steps); }
    // Uses IfFileChanged::Stop and requires a Passed check. Because the ASSERT sits in a helper, a
    // failure ends only this helper, not the calling test.
    void Save() { ASSERT_EQ(SaveState(document, IfFileChanged::Stop, steps).check, SaveCheck::Passed); }
    const StateImage& image() const { return document.Values(); }
    CharacterRecord Character(int number) const { return document.Character(number); }
    FileSteps* steps = nullptr; // what goes on between the routines' calls on the file

    TempFolder folder;
    std::filesystem::path path = folder.File("quendra.sav");
    StateDocument document;
    int heard = 0; // how often the window would have rendered the document
};

// With an empty path, both routines must leave the document, the listener and the file system
// untouched.
TEST_F(LoadSaveTest, EmptyPathDoesNothingAtAll) {
    document.SetItemId(3, 9);
    document.SetMoney(77);
    const StateImage before = image();

    // A relative path would land in the working folder, so look there for a stray file.
    const auto workingFolder = std::filesystem::current_path();
    // Switched before the calls and restored after them. Every check in between is an EXPECT, so
    // the restore still runs when one fails.
    std::filesystem::current_path(folder.path());
    LoadState("", document);
    EXPECT_EQ(SaveState(document).check, SaveCheck::Passed) << "a document with no file saves nothing";
    std::filesystem::current_path(workingFolder);

    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(document.HasFile());
    EXPECT_EQ(image(), before);
    // An empty folder shows that neither call created a file under a relative name.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(LoadSaveTest, LoadTakesEveryRegionAndTellsTheWindowOnce) {
    // Seed 7 with money 4321. Then a few bytes are set by hand so that named accessors can be
    // checked against known values, not only against ImageOf.
    Bytes bytes = RandomStateBytes(kHeadSize, 7, 4321);
    bytes[kCPoints] = 99;
    bytes[ItemIdAt(1)] = 0x42;
    bytes[ItemAmountAt(1)] = 17;
    WriteFile(path, bytes);
    // Values that none of the file's regions holds, to see that every region was read.
    for (int slot = 1; slot <= kInventorySlots; ++slot) {
        document.SetItemId(slot, 0xEE);
        document.SetItemAmount(slot, 0xEE);
    }
    // 0xEE and -12345 seed every region before the load. A region the load skipped would keep
    // these and break the whole-image comparison.
    document.SetCPoints(0xEE);
    document.SetMoney(-12345);
    document.SetHaveAllJobs(true);

    Load();

    EXPECT_EQ(image(), ImageOf(bytes));
    EXPECT_EQ(document.CPoints(), 99);
    EXPECT_EQ(document.Money(), 4321);
    EXPECT_EQ(document.ItemId(1), 0x42);
    EXPECT_EQ(document.ItemAmount(1), 17);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(document.HasFile());
    EXPECT_EQ(document.File(), path);
    // The job checkbox is not one of the regions a load reads, so it survives the load.
    EXPECT_TRUE(document.HaveAllJobs()) << "\"Have All Jobs\" stays as the player left it";
}

// What the player sees after a save: the file holds the edits, and the document holds the file
// again, as a load of it would.
TEST_F(LoadSaveTest, SaveWritesThenTakesTheFileAgain) {
    WriteFile(path, RandomStateBytes(kHeadSize, 8));
    Load();
    document.SetItemAmount(5, 42);
    document.EditCharacter(3, [](CharacterRecord& r) { r.Level = 77; });
    document.SetCPoints(12);
    document.SetMoney(654321);
    // Reset after the load and edits, so the count below covers only what the save announces.
    heard = 0;

    Save();

    const Bytes saved = ReadFile(path);
    EXPECT_EQ(saved[ItemAmountAt(5)], 42);
    EXPECT_EQ(saved[RecordAt(3) + kLevel], 77);
    EXPECT_EQ(saved[kCPoints], 12);
    EXPECT_EQ(SignedLittleEndian32(saved, kMoney), 654321);
    // The document matches a fresh read of the saved bytes, so the save ended by reading the file
    // back.
    EXPECT_EQ(image(), ImageOf(saved));
    EXPECT_EQ(heard, 1) << "the window renders the read-back once";
}

// A program started while the file is open (by a handler that the load or save runs) must not
// get the state file: the descriptor is held, but not passed on.
class HeldFileTest : public LoadSaveTest, public ::testing::WithParamInterface<state_test::Operation> {};

TEST_P(HeldFileTest, IsNotPassedToProgramsStartedMeanwhile) {
    WriteFile(path, RandomStateBytes(kHeadSize, 17));
    Load();
    // Between the routine's calls on the file, while it is open, as a program started then would be.
    std::vector<std::optional<bool>> passed;
    state_test::BetweenFileSteps probe([&](FileStep, const std::filesystem::path&) {
        passed.push_back(state_test::PassedToChildren(path));
    });
    // The probe is a local of this test and outlives both routine calls that receive it.
    steps = &probe;

    if (GetParam() == state_test::Operation::Load)
        Load();
    else
        Save();

    // Without this, an empty list would let the loop below pass without checking anything.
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
    // The money is forced to the default 1234567, so the money box has nothing to adjust and the
    // bytes can match exactly.
    const Bytes original = RandomStateBytes(kHeadSize, GetParam());
    WriteFile(path, original);

    Load();
    const StateImage loaded = image();
    Save();

    EXPECT_EQ(ReadFile(path), original);
    EXPECT_EQ(image(), loaded);
}

// Any bytes at all, the money too: the document keeps what it read, whatever a box would make of it.
TEST_P(RoundTripTest, RandomBytesComeBackExactly) {
    // Adding 1000 keeps these bytes apart from the other round-trip test's seeds. Here the money
    // is left random as well.
    const Bytes original = RandomBytes(kHeadSize, GetParam() + 1000);
    WriteFile(path, original);

    Load();
    Save();

    EXPECT_EQ(ReadFile(path), original);
}

// The range is half-open, so seeds 1 through 8 run.
INSTANTIATE_TEST_SUITE_P(Seeds, RoundTripTest, ::testing::Range<std::uint32_t>(1, 9));

class ShortFileTest : public LoadSaveTest, public ::testing::WithParamInterface<std::size_t> {};

// Whatever lies beyond the end reads as zeros, even where the previous file had values.
TEST_P(ShortFileTest, LoadsZerosBeyondTheEnd) {
    // Loading a full random file first leaves nonzero values in the document. A short load must
    // then replace them with zeros, not keep them.
    const std::filesystem::path fullPath = folder.File("full.sav");
    WriteFile(fullPath, RandomBytes(kHeadSize, 99));
    LoadState(fullPath, document);

    const Bytes bytes = RandomBytes(GetParam(), 5);
    WriteFile(path, bytes);
    Load();

    EXPECT_EQ(image(), ImageOf(bytes));
    EXPECT_EQ(ReadFile(path), bytes) << "a load must not lengthen the file";
}

// The lengths end on region edges. 0 is empty; kCPoints stops just before the C points byte;
// kMoney + 2 cuts the money value in half; kAfterMoney ends right after it; kHeadSize - 1 lacks
// only the last byte.
INSTANTIATE_TEST_SUITE_P(Lengths, ShortFileTest,
                         ::testing::Values(0, 1, kCPoints, kMoney, kMoney + 2, kAfterMoney, 100, ItemIdAt(9),
                                           ItemAmountAt(7), kCharacters, 300, RecordAt(2), RecordAt(4),
                                           kHeadSize - 1));

TEST_F(LoadSaveTest, EmptyFileLoadsAsAllZeros) {
    WriteFile(path, {});
    // Nonzero edits before the load, so an all-zero image can only come from reading the empty
    // file.
    document.EditCharacter(4, [](CharacterRecord& r) { r.Text46.fill(3); });
    document.SetItemId(1, 3);
    document.SetMoney(3);

    Load();

    EXPECT_EQ(image(), StateImage{});
}

TEST_F(LoadSaveTest, MissingFileIsCreatedByLoadAndFilledBySave) {
    document.EditCharacter(3, [](CharacterRecord& r) { r.Job = 8; });
    // The load creates the file at zero length and reads it as all zeros, so the earlier job edit
    // is gone.
    Load();
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    EXPECT_EQ(image(), StateImage{});

    document.EditCharacter(1, [](CharacterRecord& r) { r.HPR = 300; });
    document.SetItemId(2, 5);
    document.SetItemAmount(2, 6);
    document.SetCPoints(12);
    document.SetMoney(345);
    Save();

    const Bytes saved = ReadFile(path);
    // Though the load found nothing, the save writes a full head of kHeadSize bytes.
    ASSERT_EQ(saved.size(), kHeadSize);
    EXPECT_EQ(Slice(saved, 0, kCPoints), Bytes(kCPoints, 0));
    EXPECT_EQ(saved[kCPoints], 12);
    EXPECT_EQ(SignedLittleEndian32(saved, kMoney), 345);
    // Nothing is set in this span while the job checkbox stays unchecked, so it must remain zero.
    EXPECT_EQ(Slice(saved, kAfterMoney, kItemIds), Bytes(kItemIds - kAfterMoney, 0))
        << "no job flags unless asked for";
    EXPECT_EQ(saved[ItemIdAt(2)], 5);
    EXPECT_EQ(saved[ItemAmountAt(2)], 6);
    // 300 is stored little-endian over two bytes: low byte 300 & 0xFF = 44, then 300 >> 8 = 1.
    EXPECT_EQ(saved[FieldAt(1, "HPR")], 300 & 0xFF);
    EXPECT_EQ(saved[FieldAt(1, "HPR") + 1], 300 >> 8);
    EXPECT_EQ(ImageOf(saved), image());
}

TEST_F(LoadSaveTest, SaveKeepsALongerFilesTailAndLength) {
    const Bytes original = RandomStateBytes(2000, 11);
    WriteFile(path, original);
    Load();
    // XOR with 0xFF always gives a different byte, so the edit is sure to show in the saved file.
    document.EditCharacter(2, [&](CharacterRecord& r) {
        r.Level = static_cast<std::uint8_t>(original[RecordAt(2) + kLevel] ^ 0xFF);
    });
    document.SetItemAmount(5, static_cast<std::uint8_t>(original[ItemAmountAt(5)] ^ 0xFF));

    Save();

    const Bytes saved = ReadFile(path);
    ASSERT_EQ(saved.size(), 2000u);
    // Bytes past the head are carried over unchanged, and the length stays 2000.
    EXPECT_EQ(Slice(saved, kHeadSize, 2000), Slice(original, kHeadSize, 2000));
    EXPECT_EQ(saved[RecordAt(2) + kLevel], original[RecordAt(2) + kLevel] ^ 0xFF);
    EXPECT_EQ(saved[ItemAmountAt(5)], original[ItemAmountAt(5)] ^ 0xFF);
}

class JobFlagsTest : public LoadSaveTest, public ::testing::WithParamInterface<bool> {};

TEST_P(JobFlagsTest, WrittenOnlyWhenAllJobsIsChecked) {
    Bytes original = RandomStateBytes(kHeadSize, 12);
    // The byte just before the flags gets a marker. It shows that a save touches only kJobFlags
    // and the byte after it.
    original[kJobFlags - 1] = 0x12;
    original[kJobFlags] = 0x34;
    original[kJobFlags + 1] = 0x56;
    WriteFile(path, original);
    Load();
    document.SetHaveAllJobs(GetParam());

    Save();

    Bytes expected = original;
    // When checked, both flag bytes become 0xFF. When unchecked, 0x34 and 0x56 stay as the file
    // had them.
    if (GetParam()) {
        expected[kJobFlags] = 0xFF;
        expected[kJobFlags + 1] = 0xFF;
    }
    EXPECT_EQ(ReadFile(path), expected);
}

TEST_P(JobFlagsTest, NewFileGetsFlagsOnlyWhenChecked) {
    Load();
    document.SetHaveAllJobs(GetParam());
    Save();

    const Bytes saved = ReadFile(path);
    ASSERT_EQ(saved.size(), kHeadSize);
    // Even on a new file, the byte before the flags stays zero whether or not the box is checked.
    EXPECT_EQ(saved[kJobFlags - 1], 0);
    EXPECT_EQ(saved[kJobFlags], GetParam() ? 0xFF : 0);
    EXPECT_EQ(saved[kJobFlags + 1], GetParam() ? 0xFF : 0);
}

INSTANTIATE_TEST_SUITE_P(Checked, JobFlagsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& named) {
                             return named.param ? "Yes" : "No";
                         });

// The money is signed; the document keeps the file's value, and the window's box brings it into its range.
class MoneyTest : public LoadSaveTest,
                  public ::testing::WithParamInterface<std::pair<std::uint32_t, std::int32_t>> {};

TEST_P(MoneyTest, LoadsSignedAndSavesItBack) {
    const auto [stored, loaded] = GetParam();
    Bytes original = RandomStateBytes(kHeadSize, 13);
    // The value is written as unsigned 32 bits and must load as its two's-complement signed value.
    // For example, 0xFFFFEC78 loads as -5000.
    PutLittleEndian32(original, kMoney, stored);
    WriteFile(path, original);

    Load();
    EXPECT_EQ(document.Money(), loaded);

    Save();
    // The save gives back the stored bytes, even for values outside the money box's range.
    EXPECT_EQ(ReadFile(path), original);
}

// The minimum is spelled -2147483647 - 1 because the literal 2147483648 does not fit in an int.
INSTANTIATE_TEST_SUITE_P(Values, MoneyTest,
                         ::testing::Values(std::pair{0x01000000u, 16777216},
                                           std::pair{0x80000000u, -2147483647 - 1},
                                           std::pair{0xFFFFFFFFu, -1}, std::pair{0xFFFFEC78u, -5000},
                                           std::pair{9999999u, 9999999}, std::pair{0x00010000u, 65536},
                                           std::pair{0u, 0}));

void Edit(StateDocument& document, int number, const std::function<void(CharacterRecord&)>& edit) {
    document.EditCharacter(number, edit);
}

// One edit case. name labels the test and its printout; edit is applied to the loaded document;
// changes lists each byte the save must write.
struct EditCase {
    const char* name;
    std::function<void(StateDocument&)> edit;
    std::vector<std::pair<std::size_t, std::uint8_t>> changes; // offset, new byte
};

// Lets gtest print a case by its name instead of dumping its function and vector.
void PrintTo(const EditCase& c, std::ostream* out) {
    *out << c.name;
}

class ImageEditTest : public LoadSaveTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(ImageEditTest, LandsAtItsBytesAndNowhereElse) {
    const EditCase& c = GetParam();
    Bytes original = RandomStateBytes(kHeadSize, 16);
    // C points start at 0x10, so the C points case (77) is sure to change its byte.
    original[kCPoints] = 0x10;
    // Make sure every edit really changes its bytes (money and C points are chosen above).
    for (const auto& [offset, value] : c.changes)
        if (offset < kCPoints || offset >= kAfterMoney)
            original[offset] = static_cast<std::uint8_t>(~value);
    WriteFile(path, original);
    Load();

    c.edit(document);
    Save();

    Bytes expected = original;
    for (const auto& [offset, value] : c.changes)
        expected[offset] = value;
    // Guards against a case whose listed bytes already match the file, which would prove nothing.
    ASSERT_NE(expected, original);
    EXPECT_EQ(ReadFile(path), expected);
    EXPECT_EQ(image(), ImageOf(expected));
}

// The edits cover the first and last slots (1 and 32) and signed fields. HPL -2 is stored as FE
// FF; money 65536 is 0x00010000, stored little-endian as 00 00 01 00.
INSTANTIATE_TEST_SUITE_P(
    Edits, ImageEditTest,
    ::testing::Values(
        EditCase{"FirstCharacterJob",
                 [](StateDocument& d) { Edit(d, 1, [](CharacterRecord& r) { r.Job = 0x2A; }); },
                 {{FieldAt(1, "Job"), 0x2A}}},
        EditCase{"SecondCharacterNegativeHPL",
                 [](StateDocument& d) { Edit(d, 2, [](CharacterRecord& r) { r.HPL = -2; }); },
                 {{FieldAt(2, "HPL"), 0xFE}, {FieldAt(2, "HPL") + 1, 0xFF}}},
        EditCase{"ThirdCharacterAilments",
                 [](StateDocument& d) { Edit(d, 3, [](CharacterRecord& r) { r.Ailments = 0x40; }); },
                 {{FieldAt(3, "Ailments"), 0x40}}},
        EditCase{"ThirdCharacterMagDef",
                 [](StateDocument& d) { Edit(d, 3, [](CharacterRecord& r) { r.MagDef = 0x31; }); },
                 {{FieldAt(3, "MagDef"), 0x31}}},
        EditCase{"FourthCharacterGRDR",
                 [](StateDocument& d) { Edit(d, 4, [](CharacterRecord& r) { r.GRDR = 0x63; }); },
                 {{FieldAt(4, "GRDR"), 0x63}}},
        EditCase{"FourthCharacterEvd",
                 [](StateDocument& d) { Edit(d, 4, [](CharacterRecord& r) { r.Evd = 0x99; }); },
                 {{FieldAt(4, "Evd"), 0x99}}},
        EditCase{"ItemIdSlotOne", [](StateDocument& d) { d.SetItemId(1, 0x77); }, {{ItemIdAt(1), 0x77}}},
        EditCase{
            "ItemIdSlotThirtyTwo", [](StateDocument& d) { d.SetItemId(32, 0x01); }, {{ItemIdAt(32), 0x01}}},
        EditCase{"ItemAmountSlotOne",
                 [](StateDocument& d) { d.SetItemAmount(1, 0x63); },
                 {{ItemAmountAt(1), 0x63}}},
        EditCase{"ItemAmountSlotThirtyTwo",
                 [](StateDocument& d) { d.SetItemAmount(32, 0xFF); },
                 {{ItemAmountAt(32), 0xFF}}},
        EditCase{"CPoints", [](StateDocument& d) { d.SetCPoints(77); }, {{kCPoints, 77}}},
        EditCase{"Money",
                 [](StateDocument& d) { d.SetMoney(65536); },
                 {{kMoney, 0x00}, {kMoney + 1, 0x00}, {kMoney + 2, 0x01}, {kMoney + 3, 0x00}}}),
    [](const ::testing::TestParamInfo<EditCase>& named) { return std::string(named.param.name); });

// No box edits a record's experience or its text and reserved runs: a save writes there what the file
// holds, never what the document happens to hold, and the read-back gives the file's bytes.
TEST_F(LoadSaveTest, ASaveWritesNothingThatNoBoxEdits) {
    const Bytes original = RandomStateBytes(kHeadSize, 17);
    WriteFile(path, original);
    Load();
    // XOR guarantees each value differs from the file's. The save must still write the file's own
    // bytes in these fields.
    document.EditCharacter(3, [](CharacterRecord& r) { r.ExpLow ^= 0xBEEF; });
    document.EditCharacter(1, [](CharacterRecord& r) { r.ExpHigh ^= 0x01; });
    document.EditCharacter(4, [](CharacterRecord& r) { r.Text46[17] ^= 0x99; });
    document.EditCharacter(2, [](CharacterRecord& r) { r.Reserved28 ^= 0x0101; });

    Save();

    EXPECT_EQ(ReadFile(path), original);
    // After the read-back, the document again holds the file's values for these fields, not the
    // edited ones.
    EXPECT_EQ(image(), ImageOf(original));
}

} // namespace
} // namespace vexlorn
