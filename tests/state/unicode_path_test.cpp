// SPDX-License-Identifier: GPL-3.0-or-later
// Names with spaces and characters beyond ASCII open the file of that very name on every
// system: on Windows the path must reach the system as UTF-16, never through the code page.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "state/load_save.h"
#include "state_test_support.h"
#include "test_support/file_layout.h"

namespace vexlorn {
namespace {

using namespace state_test::offsets;

using state_test::Attempt;
using state_test::Bytes;
using state_test::ImageOf;
using state_test::OpenDescriptorCount;
using state_test::Operation;
using state_test::RandomBytes;
using state_test::ReadFile;
using state_test::RunOperation;
using state_test::TempFolder;
using state_test::Utf8;
using state_test::WriteFile;

namespace fs = std::filesystem;

struct NameCase {
    const char* label;
    const char8_t* name;
};

void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.label;
}

class UnicodePathTest : public ::testing::TestWithParam<NameCase> {
  protected:
    // The name in UTF-8, the form in which folder.Names() reports it, so that the two compare byte
    // for byte.
    std::string Name() const { return Utf8(fs::path(GetParam().name)); }

    TempFolder folder;
    // Members are built in declaration order, so folder already exists when File() builds this
    // path inside it.
    fs::path path = folder.File(GetParam().name);
    StateDocument document;
};

TEST_P(UnicodePathTest, ExistingFileLoadsSavesAndReloads) {
    Bytes original = RandomBytes(kHeadSize, 31);
    state_test::PutLittleEndian32(original, kMoney, 1234);
    WriteFile(path, original);
    // Checks that WriteFile made exactly one file with the expected name, so that the checks after
    // it test the file this test means.
    ASSERT_EQ(folder.Names(), std::vector<std::string>{Name()}) << "the test's own file has another name";
    // Compared at the end: every handle that load, save and reload open must be closed again.
    const std::size_t descriptorsBefore = OpenDescriptorCount();

    LoadState(path, document);
    EXPECT_EQ(document.Values(), ImageOf(original)) << "the load read another file";

    document.EditCharacter(3, [&](CharacterRecord& third) {
        // XOR with 0xFF flips every bit, so the new level always differs from the old one; 0x12
        // becomes 0xED.
        third.Level = static_cast<std::uint8_t>(original[RecordAt(3) + kLevel] ^ 0xFF);
    });
    document.SetMoney(4321);
    EXPECT_EQ(SaveState(document).check, SaveCheck::Passed);

    // Built by hand from the random original, apart from the editor: only the third record's level
    // and the money may change.
    Bytes expected = original;
    expected[RecordAt(3) + kLevel] ^= 0xFF;
    state_test::PutLittleEndian32(expected, kMoney, 4321);
    EXPECT_EQ(ReadFile(path), expected);
    EXPECT_EQ(document.Values(), ImageOf(expected)) << "the read-back read another file";

    StateDocument fresh;
    LoadState(path, fresh);
    EXPECT_EQ(fresh.Values(), ImageOf(expected));

    EXPECT_EQ(OpenDescriptorCount(), descriptorsBefore);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{Name()}) << "no other file may appear";
}

TEST_P(UnicodePathTest, MissingFileIsCreatedUnderItsName) {
    // Loading a missing file is expected to create it empty under exactly this name and give an
    // all-default image.
    LoadState(path, document);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{Name()});
    EXPECT_EQ(ReadFile(path), Bytes{});
    EXPECT_EQ(document.Values(), StateImage{});

    document.SetCPoints(12);
    EXPECT_EQ(SaveState(document).check, SaveCheck::Passed);

    const Bytes saved = ReadFile(path);
    // A save grows the empty file to the 512-byte head.
    ASSERT_EQ(saved.size(), 512u);
    EXPECT_EQ(saved[kCPoints], 12);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{Name()}) << "no other file may appear";
}

// The error keeps the path in UTF-8, so that the message shows the name the user chose.
TEST_P(UnicodePathTest, FailureNamesThePathInUtf8) {
    // The name is used twice, as a folder that does not exist and as a file inside it, so the load
    // has to fail rather than create the file.
    const fs::path inMissingFolder = folder.File(GetParam().name) / GetParam().name;

    const Attempt attempt = RunOperation(Operation::Load, inMissingFolder, StateImage{});

    ASSERT_TRUE(attempt.threw);
    const std::string expectedEnd = Utf8(fs::path(GetParam().name) / GetParam().name);
    // Guards the substr below against a reported path that is shorter than the name.
    ASSERT_GE(attempt.path.size(), expectedEnd.size());
    EXPECT_EQ(attempt.path.substr(attempt.path.size() - expectedEnd.size()), expectedEnd);
    EXPECT_NE(attempt.what.find(expectedEnd), std::string::npos) << attempt.what;
    // A failed load must leave nothing behind, not even the missing folder.
    EXPECT_TRUE(folder.Names().empty());
}

// The last name holds a character beyond the basic plane, which UTF-16 carries as a surrogate
// pair.
INSTANTIATE_TEST_SUITE_P(Names, UnicodePathTest,
                         ::testing::Values(NameCase{"SpacesLatinAndJapanese", u8"Bjørk 冒険.st0"},
                                           NameCase{"Latin", u8"Bjørk.sav"},
                                           NameCase{"Japanese", u8"冒険.st0"},
                                           NameCase{"BeyondTheBasicPlane", u8"Ærø 🗡 Quendra.st3"}),
                         [](const ::testing::TestParamInfo<NameCase>& named) {
                             // The ASCII label names each instance, because test names cannot
                             // carry these characters.
                             return std::string(named.param.label);
                         });

} // namespace
} // namespace vexlorn
