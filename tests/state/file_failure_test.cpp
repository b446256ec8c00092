// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#include "state_test_support.h"
#include "test_support/file_layout.h"

namespace vexlorn {
namespace {

using namespace state_test::offsets;

using state_test::Attempt;
using state_test::Bytes;
using state_test::ImageOf;
using state_test::Operation;
using state_test::RandomBytes;
using state_test::ReadFile;
using state_test::RunOperation;
using state_test::RunOperationUnprivileged;
using state_test::TempFolder;
using state_test::Utf8;
using state_test::WriteFile;

namespace fs = std::filesystem;

const char* NameOf(Operation operation) {
    return operation == Operation::Load ? "Load" : "Save";
}

// What the editor held before the attempt; a failure must leave it as the failed step found it.
StateImage HeldImage() {
    StateImage image;
    image.ItemIds.fill(7);
    image.ItemAmounts.fill(8);
    image.character(2).Level = 9;
    image.CPoints = 10;
    image.Money = 11;
    return image;
}

Bytes FileBytes() {
    Bytes bytes = RandomBytes(kHeadSize, 21);
    state_test::PutLittleEndian32(bytes, kMoney, 4000);
    return bytes;
}

// Every failure ends the routine at once: the handle is closed, the message names the file and the
// system's reason, and the window hears of a failed load (it shows the file as not read) but not of a
// save that failed before writing, which changed nothing.
void ExpectFailure(const Attempt& attempt, const fs::path& path, FileStep step, int error) {
    ASSERT_TRUE(attempt.threw);
    EXPECT_EQ(attempt.step, step);
    EXPECT_EQ(attempt.path, Utf8(path));
    EXPECT_EQ(attempt.reason, std::strerror(error));
    EXPECT_NE(attempt.what.find(Utf8(path)), std::string::npos) << attempt.what;
    EXPECT_NE(attempt.what.find(std::strerror(error)), std::string::npos) << attempt.what;
    EXPECT_EQ(attempt.heard, attempt.operation == Operation::Load ? 1 : 0);
    EXPECT_EQ(attempt.descriptorsAfter, attempt.descriptorsBefore);
}

void ExpectLoaded(const Attempt& attempt, const Bytes& bytes) {
    EXPECT_FALSE(attempt.threw) << attempt.what;
    EXPECT_EQ(attempt.image, ImageOf(bytes));
    EXPECT_EQ(attempt.heard, 1);
    EXPECT_EQ(attempt.descriptorsAfter, attempt.descriptorsBefore);
}

class OpenFailureTest : public ::testing::TestWithParam<Operation> {
  protected:
    TempFolder folder;
};

// Windows refuses to open a folder as a file for want of rights, not for what it is.
#ifdef _WIN32
constexpr int kFolderRefusal = EACCES;
#else
constexpr int kFolderRefusal = EISDIR;
#endif

TEST_P(OpenFailureTest, FolderAsThePath) {
    const fs::path path = folder.File("saves");
    fs::create_directory(path);

    const Attempt attempt = RunOperation(GetParam(), path, HeldImage());

    ExpectFailure(attempt, path, FileStep::Open, kFolderRefusal);
    EXPECT_EQ(attempt.image, HeldImage());
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_TRUE(fs::is_empty(path));
}

TEST_P(OpenFailureTest, PathInAMissingFolder) {
    const fs::path path = folder.File("missing") / "quendra.sav";

    const Attempt attempt = RunOperation(GetParam(), path, HeldImage());

    ExpectFailure(attempt, path, FileStep::Open, ENOENT);
    EXPECT_EQ(attempt.image, HeldImage());
    EXPECT_FALSE(fs::exists(folder.File("missing")));
}

TEST_P(OpenFailureTest, FileThatCannotBeRead) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no permission bit that refuses reading: its read-only attribute refuses "
                    "only writes (ReadOnlyModeLoadsButRefusesTheSave)";
#endif
    const fs::path path = folder.File("quendra.sav");
    const Bytes bytes = FileBytes();
    WriteFile(path, bytes);
    fs::permissions(path, fs::perms::none);

    const std::optional<Attempt> attempt = RunOperationUnprivileged(GetParam(), path, HeldImage());
    if (!attempt)
        GTEST_SKIP() << state_test::kNoUnprivilegedProcess;

    ExpectFailure(*attempt, path, FileStep::Open, EACCES);
    EXPECT_EQ(attempt->image, HeldImage());
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::none);
    fs::permissions(path, fs::perms::owner_read); // so that a test run without root can check it
    EXPECT_EQ(ReadFile(path), bytes);
}

// A missing file is created by a load, but only where the folder lets the user create it.
TEST_P(OpenFailureTest, MissingFileInAFolderThatRefusesNewFiles) {
#ifdef _WIN32
    GTEST_SKIP() << "a folder's read-only attribute does not keep Windows from creating files in it";
#endif
    const fs::path locked = folder.File("locked");
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms(0555));
    const fs::path path = locked / "quendra.sav";

    const std::optional<Attempt> attempt = RunOperationUnprivileged(GetParam(), path, HeldImage());
    if (!attempt)
        GTEST_SKIP() << state_test::kNoUnprivilegedProcess;

    ExpectFailure(*attempt, path, FileStep::Open, EACCES);
    EXPECT_EQ(attempt->image, HeldImage());
    EXPECT_TRUE(fs::is_empty(locked));
}

INSTANTIATE_TEST_SUITE_P(Both, OpenFailureTest, ::testing::Values(Operation::Load, Operation::Save),
                         [](const ::testing::TestParamInfo<Operation>& named) {
                             return NameOf(named.param);
                         });

// A file that can be read but refuses writes still loads; saving into it fails untouched.
class WriteProtectedFileTest : public ::testing::Test {
  protected:
    void SetUp() override { WriteFile(path, bytes); }

    TempFolder folder;
    fs::path path = folder.File("quendra.sav");
    Bytes bytes = FileBytes();
};

// On Windows the mode sets the file's read-only attribute.
TEST_F(WriteProtectedFileTest, ReadOnlyModeLoadsButRefusesTheSave) {
    fs::permissions(path, fs::perms(0444));

    const std::optional<Attempt> load = RunOperationUnprivileged(Operation::Load, path, HeldImage());
    if (!load)
        GTEST_SKIP() << state_test::kNoUnprivilegedProcess;
    ExpectLoaded(*load, bytes);

    const std::optional<Attempt> save = RunOperationUnprivileged(Operation::Save, path, load->image);
    ASSERT_TRUE(save);
    ExpectFailure(*save, path, FileStep::Open, EACCES);
    EXPECT_EQ(save->image, load->image) << "a failed save must not reload";
    EXPECT_EQ(ReadFile(path), bytes);
}

// The immutable flag refuses writes even to root.
TEST_F(WriteProtectedFileTest, ImmutableFileLoadsButRefusesTheSave) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no immutable flag; ReadOnlyModeLoadsButRefusesTheSave covers a file that "
                    "refuses writes there";
#else
    if (!state_test::RunningAsRoot())
        GTEST_SKIP() << "only root may set the immutable flag; the read-only mode case covers this user";
    if (const int error = folder.MakeImmutable(path); error != 0)
        GTEST_SKIP() << "this file system refuses the immutable flag: " << std::strerror(error);

    const Attempt load = RunOperation(Operation::Load, path, HeldImage());
    ExpectLoaded(load, bytes);

    const Attempt save = RunOperation(Operation::Save, path, load.image);
    ExpectFailure(save, path, FileStep::Open, EPERM);
    EXPECT_EQ(save.image, load.image) << "a failed save must not reload";
    EXPECT_EQ(ReadFile(path), bytes);
#endif
}

TEST(WriteFailure, FullDeviceFailsTheSaveWithItsReason) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no device like /dev/full that fails every write";
#endif
    const fs::path path = "/dev/full";
    if (!fs::is_character_file(path))
        GTEST_SKIP() << "no /dev/full on this machine";

    const Attempt save = RunOperation(Operation::Save, path, HeldImage());

    ExpectFailure(save, path, FileStep::Write, ENOSPC);
    EXPECT_EQ(save.image, HeldImage()) << "a failed save must not reload";
}

// The process's own memory opens like a file, but its first pages are never mapped: the
// read itself fails, and the document keeps every value of the last file, so that the window shows
// one file's values, not a mix of that file's and zeros.
TEST(ReadFailure, UnmappedMemoryFailsTheLoadAtTheRead) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no file like /proc/self/mem that opens but fails its reads";
#endif
    const fs::path path = "/proc/self/mem";
    if (!fs::exists(path))
        GTEST_SKIP() << "no /proc/self/mem on this machine";

    const Attempt load = RunOperation(Operation::Load, path, HeldImage());

    ExpectFailure(load, path, FileStep::Read, EIO);
    EXPECT_EQ(load.image, HeldImage()) << "a failed read changes no value";
}

// Another program holds the file without sharing it, or locks the head of it, as Windows lets a program do:
// the error says so in Windows' own words, not as a refused permission, and nothing changes.
class HeldByAnotherProgramTest : public ::testing::TestWithParam<Operation> {
  protected:
    TempFolder folder;
    fs::path path = folder.File("quendra.sav");
    Bytes bytes = FileBytes();
};

#ifdef _WIN32
HANDLE Hold(const fs::path& path, DWORD sharing) {
    return ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, sharing, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
}
#endif

TEST_P(HeldByAnotherProgramTest, WithoutSharing) {
#ifndef _WIN32
    GTEST_SKIP() << "only Windows lets a program open a file that no other program may open";
#else
    WriteFile(path, bytes);
    const HANDLE held = Hold(path, 0);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);

    const Attempt attempt = RunOperation(GetParam(), path, HeldImage());
    ::CloseHandle(held);

    ASSERT_TRUE(attempt.threw);
    EXPECT_EQ(attempt.step, FileStep::Open);
    EXPECT_EQ(attempt.reason,
              "The process cannot access the file because it is being used by another process");
    EXPECT_EQ(attempt.image, HeldImage());
    EXPECT_EQ(attempt.descriptorsAfter, attempt.descriptorsBefore);
    EXPECT_EQ(ReadFile(path), bytes);
#endif
}

TEST_P(HeldByAnotherProgramTest, HeadLocked) {
#ifndef _WIN32
    GTEST_SKIP() << "only Windows keeps other programs from reading a locked range";
#else
    WriteFile(path, bytes);
    const HANDLE held = Hold(path, FILE_SHARE_READ | FILE_SHARE_WRITE);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(::LockFile(held, 0, 0, static_cast<DWORD>(kHeadSize), 0));
    // Windows refuses other handles' reads in a locked range; Wine keeps its locks between the programs
    // that ask for them and lets every read through.
    const HANDLE probe = Hold(path, FILE_SHARE_READ | FILE_SHARE_WRITE);
    char byte = 0;
    DWORD got = 0;
    const bool readsThrough = ::ReadFile(probe, &byte, 1, &got, nullptr) != 0;
    ::CloseHandle(probe);
    if (readsThrough) {
        ::UnlockFile(held, 0, 0, static_cast<DWORD>(kHeadSize), 0);
        ::CloseHandle(held);
        GTEST_SKIP() << "this system lets a read into another handle's locked range through (as Wine does)";
    }

    const Attempt attempt = RunOperation(GetParam(), path, HeldImage());
    ::UnlockFile(held, 0, 0, static_cast<DWORD>(kHeadSize), 0);
    ::CloseHandle(held);

    ASSERT_TRUE(attempt.threw);
    EXPECT_EQ(attempt.step, FileStep::Read);
    EXPECT_EQ(attempt.reason,
              "The process cannot access the file because another process has locked a portion of the file");
    EXPECT_EQ(attempt.descriptorsAfter, attempt.descriptorsBefore);
    EXPECT_EQ(ReadFile(path), bytes);
#endif
}

INSTANTIATE_TEST_SUITE_P(Both, HeldByAnotherProgramTest, ::testing::Values(Operation::Load, Operation::Save),
                         [](const ::testing::TestParamInfo<Operation>& named) {
                             return NameOf(named.param);
                         });

// A pipe opens like a file but cannot seek, so the first read fails: a save, too, reads the
// file's head before it writes.
class PipeFailureTest : public ::testing::TestWithParam<Operation> {
  protected:
    TempFolder folder;
};

TEST_P(PipeFailureTest, FirstTransferFailsWithItsReason) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no named pipe inside a folder of the file system (mkfifo)";
#else
    const fs::path path = folder.File("pipe");
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << std::strerror(errno);

    const Attempt attempt = RunOperation(GetParam(), path, HeldImage());

    ExpectFailure(attempt, path, FileStep::Read, ESPIPE);
    // Nothing after the failed step ran: the regions read later keep what the editor held.
    EXPECT_EQ(attempt.image.ItemIds, HeldImage().ItemIds);
    EXPECT_EQ(attempt.image.ItemAmounts, HeldImage().ItemAmounts);
    EXPECT_EQ(attempt.image.CPoints, HeldImage().CPoints);
    EXPECT_EQ(attempt.image.Money, HeldImage().Money);
    EXPECT_TRUE(fs::is_fifo(path));
#endif
}

INSTANTIATE_TEST_SUITE_P(Both, PipeFailureTest, ::testing::Values(Operation::Load, Operation::Save),
                         [](const ::testing::TestParamInfo<Operation>& named) {
                             return NameOf(named.param);
                         });

} // namespace
} // namespace vexlorn
