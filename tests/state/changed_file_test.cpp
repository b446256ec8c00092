// SPDX-License-Identifier: GPL-3.0-or-later
// A save when someone else (the emulator, another window) has written the file since the load:
// it stops before writing anything when a byte that it would write has changed, and overwrites
// only when told to; what nobody changed saves exactly as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "state/kept_regions.h"
#include "state/load_save.h"
#include "state/state_file_error.h"
#include "state/state_image.h"
#include "state_test_support.h"
#include "test_support/file_layout.h"

namespace vexlorn {
namespace {

using namespace state_test::offsets;

namespace fs = std::filesystem;
using state_test::Bytes;
using state_test::FakePanel;
using state_test::PutLittleEndian32;
using state_test::RandomBytes;
using state_test::ReadFile;
using state_test::TempFolder;
using state_test::WriteFile;

// A state file whose money the box shows as it is, so that only the edits below differ.
Bytes StateBytes(std::size_t size, std::uint32_t seed) {
    Bytes bytes = RandomBytes(size, seed);
    if (size >= kMoney + 4)
        PutLittleEndian32(bytes, kMoney, 765432);
    return bytes;
}

// The file as a save with no one else about leaves it: `theirs` (the file now; empty when it is
// gone) under the regions of `ours` (the job flags only when the save writes them), at least as
// long as the head that a save writes.
Bytes Overwritten(std::optional<Bytes> theirs, const Bytes& ours, bool haveAllJobs) {
    Bytes bytes = theirs.value_or(Bytes{});
    if (bytes.size() < kHead)
        bytes.resize(kHead, 0);
    for (const state_test::Place& place : state_test::kFileRegions)
        if (haveAllJobs || place.offset != kJobFlags)
            std::copy_n(ours.begin() + static_cast<std::ptrdiff_t>(place.offset), place.width,
                        bytes.begin() + static_cast<std::ptrdiff_t>(place.offset));
    return bytes;
}

std::optional<Bytes> ReadIfThere(const fs::path& path) {
    if (!fs::exists(path))
        return std::nullopt;
    return ReadFile(path);
}

// One editor's image, panel and kept bytes on the file.
struct Editor {
    explicit Editor(fs::path file) : path(std::move(file)) {}

    void Load() { LoadState(path, image, panel, kept); }
    SaveOutcome Save(IfFileChanged ifChanged = IfFileChanged::Stop) {
        return SaveState(path, image, panel, kept, ifChanged);
    }
    // One edit of a character, the items and both boxes, as a user makes them.
    void Edit() {
        image.character(1).Level ^= 0xFF;
        image.itemAmount(4) ^= 0x0F;
        panel.TypeMoney("4321");
        panel.TypeCPoints("12");
    }

    fs::path path;
    StateImage image;
    FakePanel panel{image};
    KeptRegions kept;
};

struct ChangeCase {
    const char* name;
    std::size_t loadedSize; // the file's length at the load
    bool haveAllJobs;
    // What the other program does to the file between the load and the save.
    std::function<void(const fs::path&, Bytes&)> change;
    bool stops;
};

void PrintTo(const ChangeCase& c, std::ostream* out) {
    *out << c.name;
}

void Rewrite(const fs::path& path, Bytes& bytes, std::size_t at) {
    bytes.at(at) ^= 0x5A;
    WriteFile(path, bytes);
}

class ChangedFileTest : public ::testing::TestWithParam<ChangeCase> {
  protected:
    TempFolder folder;
    fs::path path = folder.File("party.st0");
};

TEST_P(ChangedFileTest, StopsBeforeWritingOnlyWhereItWouldOverwriteAChange) {
    const ChangeCase& c = GetParam();
    Bytes bytes = StateBytes(c.loadedSize, 41);
    WriteFile(path, bytes);
    Editor editor(path);
    editor.Load();
    editor.Edit();
    editor.panel.haveAllJobs = c.haveAllJobs;

    // What the save writes with no one else about, on a copy made before the change.
    Editor alone(folder.File("alone.st0"));
    WriteFile(alone.path, bytes);
    alone.Load();
    alone.Edit();
    alone.panel.haveAllJobs = c.haveAllJobs;
    ASSERT_EQ(alone.Save(), SaveOutcome::Done);
    const Bytes ours = ReadFile(alone.path);

    c.change(path, bytes);
    const std::optional<Bytes> theirs = ReadIfThere(path);
    editor.panel.ScrollTo(5); // where the user stands when saving; a save that stops leaves them there
    const StateImage edited = editor.image;
    const std::string shown = editor.panel.Shown();

    const SaveOutcome outcome = editor.Save();

    if (c.stops) {
        ASSERT_EQ(outcome, SaveOutcome::FileChanged);
        EXPECT_EQ(ReadIfThere(path), theirs) << "a save that stops writes nothing";
        EXPECT_EQ(editor.image, edited);
        EXPECT_EQ(editor.panel.Shown(), shown) << "a save that stops changes nothing on the panel";
        EXPECT_EQ(editor.Save(), SaveOutcome::FileChanged) << "stopping once must not hide the change";

        ASSERT_EQ(editor.Save(IfFileChanged::Overwrite), SaveOutcome::Done);
    } else {
        ASSERT_EQ(outcome, SaveOutcome::Done);
    }
    const Bytes saved = ReadFile(path);
    EXPECT_EQ(saved, Overwritten(theirs, ours, c.haveAllJobs));
    EXPECT_EQ(editor.image, alone.image);
    EXPECT_EQ(editor.Save(), SaveOutcome::Done) << "a save keeps what it wrote for the next one";
    EXPECT_EQ(ReadFile(path), saved);
}

const std::size_t kFull = kHead + 88; // longer than the head that the editor knows

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedFileTest,
    ::
        testing::Values(ChangeCase{"NoneAtAll", kFull, false, [](const fs::path&, Bytes&) {}, false},
                        ChangeCase{"SameBytesWrittenAgain", kFull, false,
                                   [](const fs::path& p, Bytes& b) { WriteFile(p, b); }, false},
                        ChangeCase{"AnItem", kFull, false,
                                   [](const fs::path& p, Bytes& b) { Rewrite(p, b, kItemIds + 7); }, true},
                        ChangeCase{"TheMoney", kFull, false,
                                   [](const fs::path& p, Bytes& b) { Rewrite(p, b, kMoney + 1); }, true},
                        ChangeCase{
                            "ACharactersHiddenByte", kFull, false,
                            [](const fs::path& p, Bytes& b) { Rewrite(p, b, kCharacters + 2 * kRecord + 3); },
                            true},
                        ChangeCase{"OutsideTheRegionsOnly", kFull, false,
                                   [](const fs::path& p, Bytes& b) {
                                       b.at(0) ^= 1;
                                       b.at(kJobFlags - 1) ^= 1;
                                       b.at(100) ^= 1;
                                       b.at(kFull - 1) ^= 1;
                                       WriteFile(p, b);
                                   },
                                   false},
                        ChangeCase{"JobFlagsWhileHaveAllJobsIsChecked", kFull, true,
                                   [](const fs::path& p, Bytes& b) { Rewrite(p, b, kJobFlags + 1); }, true},
                        ChangeCase{"JobFlagsWhileHaveAllJobsIsUnchecked", kFull, false,
                                   [](const fs::path& p, Bytes& b) { Rewrite(p, b, kJobFlags); }, false},
                        ChangeCase{"Shortened", kFull, false,
                                   [](const fs::path& p, Bytes& b) {
                                       b.resize(300);
                                       WriteFile(p, b);
                                   },
                                   false},
                        ChangeCase{"ShortenedAndChangedBeforeItsNewEnd", kFull, false,
                                   [](const fs::path& p, Bytes& b) {
                                       b.resize(300);
                                       Rewrite(p, b, kItemIds);
                                   },
                                   true},
                        ChangeCase{"EmptiedInPlace", kFull, false,
                                   [](const fs::path& p, Bytes&) { WriteFile(p, {}); }, false},
                        ChangeCase{"Deleted", kFull, false, [](const fs::path& p, Bytes&) { fs::remove(p); },
                                   false},
                        ChangeCase{"ReplacedThroughRenameByOtherBytes", kFull, false,
                                   [](const fs::path& p, Bytes&) {
                                       const fs::path next = p.parent_path() / "party.st0.new";
                                       WriteFile(next, StateBytes(kFull, 42));
                                       fs::rename(next, p);
                                   },
                                   true},
                        ChangeCase{"ReplacedThroughRenameWithTheSameRegions", kFull, false,
                                   [](const fs::path& p, Bytes& b) {
                                       const fs::path next = p.parent_path() / "party.st0.new";
                                       b.at(3) ^= 0xFF;
                                       WriteFile(next, b);
                                       fs::rename(next, p);
                                   },
                                   false},
                        // What the short file did not have at the load, the other program has written since.
                        ChangeCase{"FilledBeyondItsEndAtTheLoad", 300, false,
                                   [](const fs::path& p, Bytes& b) {
                                       const Bytes tail = RandomBytes(kFull - b.size(), 43);
                                       b.insert(b.end(), tail.begin(), tail.end());
                                       WriteFile(p, b);
                                   },
                                   true},
                        ChangeCase{"LengthenedWithZerosWhereItHadNone", 300, false,
                                   [](const fs::path& p, Bytes& b) {
                                       b.resize(kFull, 0);
                                       WriteFile(p, b);
                                   },
                                   true}),
    [](const ::testing::TestParamInfo<ChangeCase>& named) { return std::string(named.param.name); });

// Two editors on one file: the second save would undo the first one's edits, so it stops.
TEST(TwoEditorsOnOneFile, TheSecondSaveStops) {
    TempFolder folder;
    const fs::path path = folder.File("party.st0");
    WriteFile(path, StateBytes(kHead, 44));
    Editor first(path);
    Editor second(path);
    first.Load();
    second.Load();

    first.image.character(2).Level ^= 0xFF;
    ASSERT_EQ(first.Save(), SaveOutcome::Done);
    const Bytes firstSaved = ReadFile(path);
    second.image.character(3).Level ^= 0xFF;

    EXPECT_EQ(second.Save(), SaveOutcome::FileChanged);
    EXPECT_EQ(ReadFile(path), firstSaved);

    ASSERT_EQ(second.Save(IfFileChanged::Overwrite), SaveOutcome::Done);
    EXPECT_EQ(ReadFile(path)[kCharacters + kRecord + 1], StateBytes(kHead, 44)[kCharacters + kRecord + 1])
        << "overwriting gives the second editor's values throughout";
    EXPECT_EQ(first.Save(), SaveOutcome::FileChanged) << "and now the first editor's save stops";
}

// A load that could not read the file keeps nothing of the file before it: a save of what the
// window shows then is not held against the earlier file's bytes.
TEST(KeptAcrossLoads, ALoadForgetsTheFileBefore) {
    TempFolder folder;
    const fs::path first = folder.File("first.st0");
    const fs::path second = folder.File("second.st0");
    WriteFile(first, StateBytes(kHead, 45));
    WriteFile(second, StateBytes(kHead, 46));
    Editor editor(first);
    editor.Load();

    editor.path = second;
    EXPECT_EQ(editor.Save(), SaveOutcome::FileChanged)
        << "the first file's bytes are held against the second";
    editor.Load();
    EXPECT_EQ(editor.Save(), SaveOutcome::Done);

    editor.path = folder.File("missing") / "third.st0";
    EXPECT_THROW(editor.Load(), StateFileError);
    editor.path = second;
    EXPECT_EQ(editor.Save(), SaveOutcome::Done) << "a load that failed at its open keeps nothing";
}

// The save is on the disk when its reload fails: the error says so, apart from a failed save.
TEST(ReloadAfterSave, FailureIsToldApartFromAFailedSave) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows renames no file that a program holds open";
#else
    TempFolder folder;
    const fs::path path = folder.File("party.st0");
    const fs::path moved = folder.File("moved.st0");
    WriteFile(path, StateBytes(kHead, 47));
    Editor editor(path);
    editor.Load();
    editor.Edit();
    // The save's return to slot 1 runs the amount box's handler while the file is still open;
    // there the file goes away and a folder takes its place, so the reload cannot open it.
    editor.panel.ScrollTo(9);
    const std::function<void()> store = editor.panel.amountBox.onChange;
    editor.panel.amountBox.onChange = [&] {
        if (!fs::exists(moved)) {
            fs::rename(path, moved);
            fs::create_directory(path);
        }
        store();
    };

    try {
        (void)editor.Save();
        FAIL() << "the reload of a folder succeeded";
    } catch (const ReloadAfterSaveError& error) {
        EXPECT_EQ(error.step(), FileStep::Open);
        EXPECT_EQ(error.path(), state_test::Utf8(path));
    }
    const Bytes saved = ReadFile(moved);
    EXPECT_EQ(saved[kMoney], 4321 & 0xFF);
    EXPECT_EQ(saved[kMoney + 1], 4321 >> 8);
    EXPECT_EQ(saved[kCPoints], 12);
    EXPECT_EQ(editor.panel.busyCount, editor.panel.restoreCount);
#endif
}

} // namespace
} // namespace vexlorn
