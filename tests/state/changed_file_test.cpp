// SPDX-License-Identifier: GPL-3.0-or-later
// A save when someone else (the emulator, another window) has written the file since the load:
// it stops before writing anything when a byte that it would write has changed, and overwrites
// only when told to; what nobody changed saves exactly as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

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
// long as the head that a save writes. What no box edits in a record stays as `theirs` has it, where
// `theirs` reaches.
Bytes Overwritten(std::optional<Bytes> theirs, const Bytes& ours, bool haveAllJobs) {
    Bytes bytes = theirs.value_or(Bytes{});
    const Bytes there = bytes;
    if (bytes.size() < kHeadSize)
        bytes.resize(kHeadSize, 0);
    for (const state_test::Place& place : state_test::kFileRegions)
        if (haveAllJobs || place.offset != kJobFlags)
            std::copy_n(ours.begin() + static_cast<std::ptrdiff_t>(place.offset), place.width,
                        bytes.begin() + static_cast<std::ptrdiff_t>(place.offset));
    for (int number = 1; number <= 4; ++number)
        for (std::string_view field : state_test::kUneditedFields) {
            const std::size_t at = FieldAt(number, field);
            for (std::size_t i = at; i < at + state_test::FieldNamed(field).width && i < there.size(); ++i)
                bytes[i] = there[i];
        }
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
    EXPECT_EQ(editor.image, state_test::ImageOf(saved))
        << "after the save the image holds what the file holds";
    EXPECT_EQ(editor.Save(), SaveOutcome::Done) << "a save keeps what it wrote for the next one";
    EXPECT_EQ(ReadFile(path), saved);
}

const std::size_t kFull = kHeadSize + 88; // longer than the head that the editor knows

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
    WriteFile(path, StateBytes(kHeadSize, 44));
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
    EXPECT_EQ(ReadFile(path)[kCharacters + kRecord + 1], StateBytes(kHeadSize, 44)[kCharacters + kRecord + 1])
        << "overwriting gives the second editor's values throughout";
    EXPECT_EQ(first.Save(), SaveOutcome::FileChanged) << "and now the first editor's save stops";
}

// How the editor comes to save into a file that it has not read.
struct UnreadCase {
    const char* name;
    // Leaves `editor` on `path` without having read it; the file at `path` then holds `bytes`.
    std::function<void(Editor& editor, const fs::path& path, const TempFolder& folder, const Bytes& bytes)>
        reach;
};

void PrintTo(const UnreadCase& c, std::ostream* out) {
    *out << c.name;
}

// Loads another file first, with an edit, so that the window holds values from elsewhere.
void LoadAnotherFile(Editor& editor, const TempFolder& folder) {
    editor.path = folder.File("other.st0");
    WriteFile(editor.path, StateBytes(kHeadSize, 45));
    editor.Load();
    editor.Edit();
}

class UnreadFileTest : public ::testing::TestWithParam<UnreadCase> {
  protected:
    TempFolder folder;
    fs::path path = folder.File("party.st0");
};

// A save into a file that the editor never read would put the window's values over whatever the
// file holds: it stops and writes nothing unless told to overwrite, and what it then writes is
// kept, so the next save goes on without stopping.
TEST_P(UnreadFileTest, SaveStopsUntilToldToOverwrite) {
    const Bytes bytes = StateBytes(kHeadSize + 40, 46);
    Editor editor(path);
    GetParam().reach(editor, path, folder, bytes);
    ASSERT_EQ(ReadFile(path), bytes);
    editor.panel.ScrollTo(5);
    const StateImage shown = editor.image;
    const std::string panel = editor.panel.Shown();

    EXPECT_EQ(editor.Save(), SaveOutcome::FileNotRead);
    EXPECT_EQ(ReadFile(path), bytes) << "a save that stops writes nothing";
    EXPECT_EQ(editor.image, shown);
    EXPECT_EQ(editor.panel.Shown(), panel);
    EXPECT_EQ(editor.Save(), SaveOutcome::FileNotRead) << "stopping once does not make the file read";

    ASSERT_EQ(editor.Save(IfFileChanged::Overwrite), SaveOutcome::Done);
    const Bytes saved = ReadFile(path);
    Editor alone(folder.File("alone.st0"));
    alone.image = shown;
    alone.panel.ScrollTo(5);
    alone.panel.TypeMoney(editor.panel.moneyBox.Text());
    alone.panel.TypeCPoints(editor.panel.cPointsBox.Text());
    WriteFile(alone.path, bytes);
    ASSERT_EQ(alone.Save(IfFileChanged::Overwrite), SaveOutcome::Done);
    EXPECT_EQ(saved, ReadFile(alone.path)) << "overwriting writes the values shown";
    EXPECT_EQ(editor.Save(), SaveOutcome::Done);
    EXPECT_EQ(ReadFile(path), saved);
}

std::vector<UnreadCase> UnreadCases() {
    std::vector<UnreadCase> cases = {

        UnreadCase{"NothingLoadedYet",
                   [](Editor&, const fs::path& p, const TempFolder&, const Bytes& b) { WriteFile(p, b); }},
        UnreadCase{"AnotherFileLoaded",
                   [](Editor& e, const fs::path& p, const TempFolder& f, const Bytes& b) {
                       LoadAnotherFile(e, f);
                       WriteFile(p, b);
                       e.path = p;
                   }},
        // The file was a folder at the load, and the emulator has written a state there since.
        UnreadCase{"LoadFailedAtTheOpen",
                   [](Editor& e, const fs::path& p, const TempFolder& f, const Bytes& b) {
                       LoadAnotherFile(e, f);
                       fs::create_directory(p);
                       e.path = p;
                       EXPECT_THROW(e.Load(), StateFileError);
                       fs::remove(p);
                       WriteFile(p, b);
                   }},
        // The first file's bytes say nothing about the second, even where they happen to be equal.
        UnreadCase{"AnotherFileLoadedWithTheSameBytes",
                   [](Editor& e, const fs::path& p, const TempFolder& f, const Bytes& b) {
                       e.path = f.File("copy.st0");
                       WriteFile(e.path, b);
                       e.Load();
                       e.Edit();
                       WriteFile(p, b);
                       e.path = p;
                   }}};
#ifndef _WIN32
    // A pipe opens like a file but its read fails.
    cases.push_back(UnreadCase{"LoadFailedAtTheRead",
                               [](Editor& e, const fs::path& p, const TempFolder& f, const Bytes& b) {
                                   LoadAnotherFile(e, f);
                                   ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0) << std::strerror(errno);
                                   e.path = p;
                                   try {
                                       e.Load();
                                       ADD_FAILURE() << "a pipe loaded";
                                   } catch (const StateFileError& error) {
                                       EXPECT_EQ(error.step(), FileStep::Read);
                                   }
                                   fs::remove(p);
                                   WriteFile(p, b);
                               }});
#endif
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Ways, UnreadFileTest, ::testing::ValuesIn(UnreadCases()),
                         [](const ::testing::TestParamInfo<UnreadCase>& named) {
                             return std::string(named.param.name);
                         });

#ifndef _WIN32
// The save is on the disk when its reload fails: the error says so, apart from a failed save, and
// the editor goes by the bytes that it wrote, which are what the file holds: the window shows
// them, and the next save asks nothing and writes the same bytes.
class ReloadAfterSaveTest : public ::testing::TestWithParam<FileStep> {
  protected:
    TempFolder folder;
    fs::path path = folder.File("party.st0");
    fs::path moved = folder.File("moved.st0");
};

TEST_P(ReloadAfterSaveTest, FailureKeepsWhatWasWritten) {
    const FileStep step = GetParam();
    WriteFile(path, StateBytes(kHeadSize, 47));
    Editor editor(path);
    editor.Load();
    editor.Edit();
    // The save's return to slot 1 runs the amount box's handler while the file is still open;
    // there the file goes away and something that cannot be read back takes its place: a folder,
    // which does not open, or a pipe, which opens but fails its read.
    editor.panel.ScrollTo(9);
    const std::function<void()> store = editor.panel.amountBox.onChange;
    editor.panel.amountBox.onChange = [&] {
        if (!fs::exists(moved)) {
            fs::rename(path, moved);
            if (step == FileStep::Open)
                fs::create_directory(path);
            else
                ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << std::strerror(errno);
        }
        store();
    };

    try {
        (void)editor.Save();
        FAIL() << "the reload succeeded";
    } catch (const ReloadAfterSaveError& error) {
        EXPECT_EQ(error.step(), step);
        EXPECT_EQ(error.path(), state_test::Utf8(path));
    }
    editor.panel.amountBox.onChange = store;
    const Bytes saved = ReadFile(moved);
    EXPECT_EQ(saved[kMoney], 4321 & 0xFF);
    EXPECT_EQ(saved[kMoney + 1], 4321 >> 8);
    EXPECT_EQ(saved[kCPoints], 12);
    EXPECT_EQ(editor.panel.busyCount, editor.panel.restoreCount);

    Editor reader(moved);
    reader.Load();
    EXPECT_EQ(editor.image, reader.image) << "the window shows the values that were saved";
    EXPECT_EQ(editor.panel.Shown(), reader.panel.Shown());

    fs::remove(path);
    fs::rename(moved, path);
    EXPECT_EQ(editor.Save(), SaveOutcome::Done) << "the file holds what the save wrote: no change";
    EXPECT_EQ(ReadFile(path), saved);
}

INSTANTIATE_TEST_SUITE_P(Steps, ReloadAfterSaveTest, ::testing::Values(FileStep::Open, FileStep::Read),
                         [](const ::testing::TestParamInfo<FileStep>& named) {
                             return std::string(VerbOf(named.param));
                         });
#endif

} // namespace
} // namespace vexlorn
