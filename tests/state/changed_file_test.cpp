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
#include "state/state_document.h"
#include "state/state_file_error.h"
#include "state/state_head.h"
#include "state/state_image.h"
#include "state_test_support.h"
#include "test_support/file_layout.h"

namespace vexlorn {
namespace {

using namespace state_test::offsets;

namespace fs = std::filesystem;
using state_test::Bytes;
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

Bytes Overwritten(const std::optional<Bytes>& theirs, const Bytes& ours, bool haveAllJobs) {
    return state_test::Overwritten(theirs.value_or(Bytes{}), ours, haveAllJobs);
}

std::optional<Bytes> ReadIfThere(const fs::path& path) {
    if (!fs::exists(path))
        return std::nullopt;
    return ReadFile(path);
}

// One editor's document on the file.
struct Editor {
    explicit Editor(fs::path file) : path(std::move(file)) {}

    void Load() { LoadState(path, document, steps); }
    SaveReport Save(IfFileChanged ifChanged = IfFileChanged::Stop) {
        return SaveState(document, ifChanged, steps);
    }
    // One edit of a character, the items, the money and the C points, as a player makes them.
    void Edit() {
        EditLevel(1);
        document.SetItemAmount(4, document.ItemAmount(4) ^ 0x0F);
        document.SetMoney(4321);
        document.SetCPoints(12);
    }
    void EditLevel(int number) {
        document.EditCharacter(number, [](CharacterRecord& record) { record.Level ^= 0xFF; });
    }
    const StateImage& image() const { return document.Values(); }

    fs::path path;
    StateDocument document;
    FileSteps* steps = nullptr; // what goes on between the routines' calls on the file
};

struct ChangeCase {
    const char* name;
    std::size_t loadedSize; // the file's length at the load
    bool haveAllJobs;
    // What the other program does to the file between the load and the save.
    std::function<void(const fs::path&, Bytes&)> change;
    // Where the save stops because the change is at a place that it writes; none: it goes on.
    std::vector<SavedPlace> stopsAt;
};

SavedPlaces PlacesOf(const std::vector<SavedPlace>& list) {
    SavedPlaces places;
    for (SavedPlace place : list)
        places.Add(place);
    return places;
}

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
    editor.document.SetHaveAllJobs(c.haveAllJobs);

    // What the save writes with no one else about, on a copy made before the change.
    Editor alone(folder.File("alone.st0"));
    WriteFile(alone.path, bytes);
    alone.Load();
    alone.Edit();
    alone.document.SetHaveAllJobs(c.haveAllJobs);
    ASSERT_EQ(alone.Save().check, SaveCheck::Passed);
    const Bytes ours = ReadFile(alone.path);

    c.change(path, bytes);
    const std::optional<Bytes> theirs = ReadIfThere(path);
    const StateImage edited = editor.image();
    int heard = 0;
    editor.document.SetListener([&heard] { ++heard; });

    const SaveReport report = editor.Save();

    if (!c.stopsAt.empty()) {
        ASSERT_EQ(report.check, SaveCheck::FileChanged);
        EXPECT_EQ(report.changed, PlacesOf(c.stopsAt)) << "the places that the question names";
        EXPECT_EQ(ReadIfThere(path), theirs) << "a save that stops writes nothing";
        EXPECT_EQ(editor.image(), edited);
        EXPECT_EQ(heard, 0) << "a save that stops changes nothing in the window";
        EXPECT_EQ(editor.Save().check, SaveCheck::FileChanged) << "stopping once must not hide the change";

        ASSERT_EQ(editor.Save(IfFileChanged::Overwrite).check, SaveCheck::Passed);
    } else {
        ASSERT_EQ(report.check, SaveCheck::Passed);
        EXPECT_TRUE(report.notAsWritten.None());
    }
    const Bytes saved = ReadFile(path);
    EXPECT_EQ(saved, Overwritten(theirs, ours, c.haveAllJobs));
    EXPECT_EQ(editor.image(), state_test::ImageOf(saved))
        << "after the save the document holds what the file holds";
    EXPECT_EQ(editor.Save().check, SaveCheck::Passed) << "a save keeps what it wrote for the next one";
    EXPECT_EQ(ReadFile(path), saved);
}

const std::size_t kFull = kHeadSize + 88; // longer than the head that the editor knows

using P = SavedPlace;
// What another whole state changes, whose money the box shows as it is, as ours: everything else
// that a save writes without "Have All Jobs".
const std::vector<SavedPlace> kEveryPlaceButTheMoney = {P::Character1, P::Character2, P::Character3,
                                                        P::Character4, P::Items,      P::CPoints};

void Rewrite(const fs::path& path, Bytes& bytes, int character, std::string_view field) {
    Rewrite(path, bytes, FieldAt(character, field));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedFileTest,
    ::
        testing::Values(ChangeCase{"NoneAtAll", kFull, false, [](const fs::path&, Bytes&) {}, {}},
                        ChangeCase{"SameBytesWrittenAgain",
                                   kFull,
                                   false,
                                   [](const fs::path& p, Bytes& b) { WriteFile(p, b); },
                                   {}},
                        ChangeCase{"AnItem",
                                   kFull,
                                   false,
                                   [](const fs::path& p, Bytes& b) { Rewrite(p, b, kItemIds + 7); },
                                   {P::Items}},
                        ChangeCase{"AnAmount",
                                   kFull,
                                   false,
                                   [](const fs::path& p, Bytes& b) { Rewrite(p, b, kItemAmounts + 31); },
                                   {P::Items}},
                        ChangeCase{"TheMoney",
                                   kFull,
                                   false,
                                   [](const fs::path& p, Bytes& b) { Rewrite(p, b, kMoney + 1); },
                                   {P::Money}},
                        ChangeCase{"TheCPoints",
                                   kFull,
                                   false,
                                   [](const fs::path& p, Bytes& b) { Rewrite(p, b, kCPoints); },
                                   {P::CPoints}},
                        ChangeCase{"ACharactersLevel",
                                   kFull,
                                   false,
                                   [](const fs::path& p, Bytes& b) { Rewrite(p, b, 3, "Level"); },
                                   {P::Character3}},
                        ChangeCase{"TheLastCharactersGuard",
                                   kFull,
                                   false,
                                   [](const fs::path& p, Bytes& b) { Rewrite(p, b, 4, "GRDR"); },
                                   {P::Character4}},
                        // A save keeps what the file holds of a character where the window edits nothing: the
                        // game's own progress there is no reason to ask.
                        ChangeCase{"ACharactersExperience",
                                   kFull,
                                   false,
                                   [](const fs::path& p, Bytes& b) { Rewrite(p, b, 3, "ExpLow"); },
                                   {}},
                        ChangeCase{"ACharactersTextBytes",
                                   kFull,
                                   false,
                                   [](const fs::path& p, Bytes& b) {
                                       b.at(FieldAt(1, "Text06")) ^= 1;
                                       b.at(FieldAt(2, "Text36") + 6) ^= 1;
                                       b.at(FieldAt(4, "Text46") + 17) ^= 1;
                                       b.at(FieldAt(2, "Reserved17")) ^= 1;
                                       WriteFile(p, b);
                                   },
                                   {}},
                        ChangeCase{"OutsideTheRegionsOnly",
                                   kFull,
                                   false,
                                   [](const fs::path& p, Bytes& b) {
                                       b.at(0) ^= 1;
                                       b.at(kJobFlags - 1) ^= 1;
                                       b.at(100) ^= 1;
                                       b.at(kFull - 1) ^= 1;
                                       WriteFile(p, b);
                                   },
                                   {}},
                        ChangeCase{"JobFlagsWhileHaveAllJobsIsChecked",
                                   kFull,
                                   true,
                                   [](const fs::path& p, Bytes& b) { Rewrite(p, b, kJobFlags + 1); },
                                   {P::AllJobs}},
                        ChangeCase{"JobFlagsWhileHaveAllJobsIsUnchecked",
                                   kFull,
                                   false,
                                   [](const fs::path& p, Bytes& b) { Rewrite(p, b, kJobFlags); },
                                   {}},
                        ChangeCase{"Shortened",
                                   kFull,
                                   false,
                                   [](const fs::path& p, Bytes& b) {
                                       b.resize(300);
                                       WriteFile(p, b);
                                   },
                                   {}},
                        ChangeCase{"ShortenedAndChangedBeforeItsNewEnd",
                                   kFull,
                                   false,
                                   [](const fs::path& p, Bytes& b) {
                                       b.resize(300);
                                       Rewrite(p, b, kItemIds);
                                   },
                                   {P::Items}},
                        ChangeCase{"EmptiedInPlace",
                                   kFull,
                                   false,
                                   [](const fs::path& p, Bytes&) { WriteFile(p, {}); },
                                   {}},
                        ChangeCase{
                            "Deleted", kFull, false, [](const fs::path& p, Bytes&) { fs::remove(p); }, {}},
                        ChangeCase{"ReplacedThroughRenameByOtherBytes", kFull, false,
                                   [](const fs::path& p, Bytes&) {
                                       const fs::path next = p.parent_path() / "party.st0.new";
                                       WriteFile(next, StateBytes(kFull, 42));
                                       fs::rename(next, p);
                                   },
                                   kEveryPlaceButTheMoney},
                        ChangeCase{"ReplacedThroughRenameWithTheSameRegions",
                                   kFull,
                                   false,
                                   [](const fs::path& p, Bytes& b) {
                                       const fs::path next = p.parent_path() / "party.st0.new";
                                       b.at(3) ^= 0xFF;
                                       WriteFile(next, b);
                                       fs::rename(next, p);
                                   },
                                   {}},
                        // What the short file did not have at the load, the other program has written since:
                        // the third character's record begins at byte 384 of the head.
                        ChangeCase{"FilledBeyondItsEndAtTheLoad",
                                   300,
                                   false,
                                   [](const fs::path& p, Bytes& b) {
                                       const Bytes tail = RandomBytes(kFull - b.size(), 43);
                                       b.insert(b.end(), tail.begin(), tail.end());
                                       WriteFile(p, b);
                                   },
                                   {P::Character1, P::Character2, P::Character3, P::Character4}},
                        ChangeCase{"LengthenedWithZerosWhereItHadNone",
                                   300,
                                   false,
                                   [](const fs::path& p, Bytes& b) {
                                       b.resize(kFull, 0);
                                       WriteFile(p, b);
                                   },
                                   {P::Character1, P::Character2, P::Character3, P::Character4}}),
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

    first.EditLevel(2);
    ASSERT_EQ(first.Save().check, SaveCheck::Passed);
    const Bytes firstSaved = ReadFile(path);
    second.EditLevel(3);

    EXPECT_EQ(second.Save().check, SaveCheck::FileChanged);
    EXPECT_EQ(ReadFile(path), firstSaved);

    ASSERT_EQ(second.Save(IfFileChanged::Overwrite).check, SaveCheck::Passed);
    EXPECT_EQ(ReadFile(path)[kCharacters + kRecord + 1], StateBytes(kHeadSize, 44)[kCharacters + kRecord + 1])
        << "overwriting gives the second editor's values throughout";
    EXPECT_EQ(first.Save().check, SaveCheck::FileChanged) << "and now the first editor's save stops";
}

// Another program writes the file while the save goes to the disk: the read-back finds its values at
// places that the save wrote. The save says where, the document holds what the file holds, and the
// next save goes by that, as the window then shows it.
TEST(WriterDuringTheSave, TheSaveSaysWhereTheFileHoldsOtherValues) {
    TempFolder folder;
    const fs::path path = folder.File("party.st0");
    WriteFile(path, StateBytes(kFull, 48));
    Editor editor(path);
    editor.Load();
    editor.Edit(); // money 4321
    SaveReport report;
    {
        state_test::BetweenFileSteps writer(state_test::AfterTheSavesWrite([&path] {
            Bytes theirs = ReadFile(path);
            PutLittleEndian32(theirs, kMoney, 200);
            theirs.at(FieldAt(2, "ExpHigh")) ^= 0x10; // a place that the save never writes
            WriteFile(path, theirs);
        }));
        editor.steps = &writer;
        report = editor.Save();
        editor.steps = nullptr;
    }
    EXPECT_EQ(report.check, SaveCheck::Passed);
    EXPECT_EQ(report.notAsWritten, PlacesOf({SavedPlace::Money}));
    EXPECT_EQ(editor.document.Money(), 200) << "the document holds what the file holds";
    EXPECT_EQ(editor.image(), state_test::ImageOf(ReadFile(path)));

    const SaveReport next = editor.Save();
    EXPECT_EQ(next.check, SaveCheck::Passed) << "the next save goes by what the read-back found";
    EXPECT_TRUE(next.notAsWritten.None());
}

// How the editor comes to save into a file that it has not read: its load failed. The document
// holds the values of the file loaded before, with an edit.
struct UnreadCase {
    const char* name;
    // Makes `path` a thing whose load fails at `step`.
    std::function<void(const fs::path& path)> block;
    FileStep step;
};

void PrintTo(const UnreadCase& c, std::ostream* out) {
    *out << c.name;
}

class UnreadFileTest : public ::testing::TestWithParam<UnreadCase> {
  protected:
    TempFolder folder;
    fs::path path = folder.File("party.st0");
};

// A save into a file that the editor never read would put the window's values over whatever the
// file holds: it stops and writes nothing unless told to overwrite; then it writes the values
// shown, each in its place, and what the window never shows keeps what the file holds. What it
// wrote is kept, so the next save goes on without stopping.
TEST_P(UnreadFileTest, SaveStopsUntilToldToOverwrite) {
    const UnreadCase& c = GetParam();
    Editor editor(folder.File("other.st0"));
    WriteFile(editor.path, StateBytes(kHeadSize, 45));
    editor.Load();
    editor.Edit();
    // The emulator writes a state where the load met something else.
    c.block(path);
    editor.path = path;
    try {
        editor.Load();
        ADD_FAILURE() << "the load succeeded";
    } catch (const StateFileError& error) {
        EXPECT_EQ(error.step(), c.step);
    }
    fs::remove(path);
    const Bytes bytes = StateBytes(kHeadSize + 40, 46);
    WriteFile(path, bytes);
    const StateImage shown = editor.image();
    int heard = 0;
    editor.document.SetListener([&heard] { ++heard; });

    EXPECT_EQ(editor.Save().check, SaveCheck::FileNotRead);
    EXPECT_EQ(ReadFile(path), bytes) << "a save that stops writes nothing";
    EXPECT_EQ(editor.image(), shown);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(editor.Save().check, SaveCheck::FileNotRead) << "stopping once does not make the file read";

    ASSERT_EQ(editor.Save(IfFileChanged::Overwrite).check, SaveCheck::Passed);
    const Bytes saved = ReadFile(path);
    Bytes shownBytes(kHeadSize, 0);
    StateHead head{};
    PutValues(head, 0, shown, false, StateHead{});
    std::copy(head.begin(), head.end(), shownBytes.begin());
    EXPECT_EQ(saved, Overwritten(bytes, shownBytes, false)) << "overwriting writes the values shown";
    EXPECT_EQ(editor.Save().check, SaveCheck::Passed);
    EXPECT_EQ(ReadFile(path), saved);
}

std::vector<UnreadCase> UnreadCases() {
    // The file was a folder at the load.
    std::vector<UnreadCase> cases = {UnreadCase{
        "LoadFailedAtTheOpen", [](const fs::path& p) { fs::create_directory(p); }, FileStep::Open}};
#ifndef _WIN32
    // A pipe opens like a file but its read fails.
    cases.push_back(
        UnreadCase{"LoadFailedAtTheRead",
                   [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0) << std::strerror(errno); },
                   FileStep::Read});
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
    // When the save closes the file, the file goes away and something that cannot be read back
    // takes its place: a folder, which does not open, or a pipe, which opens but fails its read.
    int heard = 0;
    editor.document.SetListener([&heard] { ++heard; });
    {
        state_test::BetweenFileSteps swap([&](FileStep now, const fs::path&) {
            if (now != FileStep::Close || fs::exists(moved))
                return;
            fs::rename(path, moved);
            if (step == FileStep::Open)
                fs::create_directory(path);
            else
                ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << std::strerror(errno);
        });
        editor.steps = &swap;
        try {
            (void)editor.Save();
            FAIL() << "the reload succeeded";
        } catch (const ReloadAfterSaveError& error) {
            EXPECT_EQ(error.step(), step);
            EXPECT_EQ(error.path(), state_test::Utf8(path));
        }
        editor.steps = nullptr;
    }
    const Bytes saved = ReadFile(moved);
    EXPECT_EQ(saved[kMoney], 4321 & 0xFF);
    EXPECT_EQ(saved[kMoney + 1], 4321 >> 8);
    EXPECT_EQ(saved[kCPoints], 12);
    EXPECT_EQ(heard, 1);

    Editor reader(moved);
    reader.Load();
    EXPECT_EQ(editor.image(), reader.image()) << "the window shows the values that were saved";

    fs::remove(path);
    fs::rename(moved, path);
    EXPECT_EQ(editor.Save().check, SaveCheck::Passed) << "the file holds what the save wrote: no change";
    EXPECT_EQ(ReadFile(path), saved);
}

INSTANTIATE_TEST_SUITE_P(Steps, ReloadAfterSaveTest, ::testing::Values(FileStep::Open, FileStep::Read),
                         [](const ::testing::TestParamInfo<FileStep>& named) {
                             return std::string(VerbOf(named.param));
                         });
#endif

} // namespace
} // namespace vexlorn
