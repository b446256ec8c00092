// SPDX-License-Identifier: GPL-3.0-or-later
// What only the state tests need beside the shared files: the descriptors a process holds, a
// document given values as the window's boxes give them, and one load or save run as a user without
// privileges, seen from outside.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

// The system's own calls serve only the helpers below that watch descriptors and make files
// fail; each is guarded, and a case that needs one that a system lacks says so when it skips.
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "state/kept_regions.h"
#include "state/load_save.h"
#include "state/state_document.h"
#include "state/state_file.h"
#include "state/state_file_error.h"
#include "state/state_image.h"
#include "test_support/between_file_steps.h"
#include "test_support/file_layout.h"
#include "test_support/test_files.h"

namespace vexlorn::state_test {

// Gives the document every value of `values`, through the setters that the window's boxes use.
inline void SetValues(StateDocument& document, const StateImage& values) {
    for (int number = 1; number <= kCharacterCount; ++number)
        document.EditCharacter(number, [&](CharacterRecord& record) { record = values.character(number); });
    for (int slot = 1; slot <= kInventorySlots; ++slot) {
        document.SetItemId(slot, values.ItemIds.at(static_cast<std::size_t>(slot - 1)));
        document.SetItemAmount(slot, values.ItemAmounts.at(static_cast<std::size_t>(slot - 1)));
    }
    document.SetCPoints(values.CPoints);
    document.SetMoney(values.Money);
}

#ifdef _WIN32

// Descriptors of the C runtime held by this process, up to the first free one: the runtime hands
// out the lowest free descriptor, so one left open raises the figure. (Wine's count of a
// process's handles is always 0.)
inline std::size_t OpenDescriptorCount() {
    const int lowestFree = ::_wopen(L"NUL", _O_RDONLY | _O_BINARY);
    if (lowestFree < 0)
        throw std::runtime_error("cannot open NUL: " + std::string(std::strerror(errno)));
    ::_close(lowestFree);
    return static_cast<std::size_t>(lowestFree);
}

// Whether a program that this process starts would get the file that one of its descriptors
// holds open; empty when none holds the file.
inline std::optional<bool> PassedToChildren(const std::filesystem::path& file) {
    const HANDLE probe =
        ::CreateFileW(file.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, 0, nullptr);
    if (probe == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION wanted{};
    const bool known = ::GetFileInformationByHandle(probe, &wanted);
    ::CloseHandle(probe);
    if (!known)
        return std::nullopt;
    for (int descriptor = 0; descriptor < 512; ++descriptor) {
        const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor));
        BY_HANDLE_FILE_INFORMATION held{};
        if (handle == INVALID_HANDLE_VALUE || !::GetFileInformationByHandle(handle, &held) ||
            held.dwVolumeSerialNumber != wanted.dwVolumeSerialNumber ||
            held.nFileIndexHigh != wanted.nFileIndexHigh || held.nFileIndexLow != wanted.nFileIndexLow)
            continue;
        DWORD flags = 0;
        return ::GetHandleInformation(handle, &flags) && (flags & HANDLE_FLAG_INHERIT) != 0;
    }
    return std::nullopt;
}

#else

// Handles held by this process; the listing's own handle is there both times it is counted.
inline std::size_t OpenDescriptorCount() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

// Whether a program that this process starts would get the file that one of its descriptors
// holds open; empty when none holds the file.
inline std::optional<bool> PassedToChildren(const std::filesystem::path& file) {
    struct stat wanted {};
    if (::stat(file.c_str(), &wanted) != 0)
        return std::nullopt;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int descriptor = std::stoi(entry.path().filename().string());
        struct stat held {};
        if (::fstat(descriptor, &held) == 0 && held.st_dev == wanted.st_dev && held.st_ino == wanted.st_ino)
            return (::fcntl(descriptor, F_GETFD) & FD_CLOEXEC) == 0;
    }
    return std::nullopt;
}
#endif

inline void PrintTo(FileStep step, std::ostream* out) {
    *out << VerbOf(step);
}

enum class Operation { Load, Save };

inline void PrintTo(Operation operation, std::ostream* out) {
    *out << (operation == Operation::Load ? "load" : "save");
}

// How one LoadState or SaveState ended, as seen from outside.
struct Attempt {
    Operation operation = Operation::Load;
    bool threw = false;
    FileStep step = FileStep::Open;
    std::string path;
    std::string reason;
    std::string what;
    int heard = 0; // how often the document's listener heard that its values were replaced
    std::size_t descriptorsBefore = 0;
    std::size_t descriptorsAfter = 0;
    StateImage image; // the document's values as the attempt left them
};

// A document that holds `start` runs the operation on `path`; a save goes into the file as one
// whose load failed, and is told to write all the same, as by Overwrite.
inline Attempt RunOperation(Operation operation, const std::filesystem::path& path, const StateImage& start) {
    Attempt attempt;
    attempt.operation = operation;
    StateDocument document;
    SetValues(document, start);
    document.SetListener([&attempt] { ++attempt.heard; });
    attempt.descriptorsBefore = OpenDescriptorCount();
    try {
        if (operation == Operation::Load) {
            LoadState(path, document);
        } else {
            document.NameFile(path);
            if (SaveState(document, IfFileChanged::Overwrite).check != SaveCheck::Passed)
                throw std::logic_error("a save told to overwrite stopped before writing");
        }
    } catch (const StateFileError& error) {
        attempt.threw = true;
        attempt.step = error.step();
        attempt.path = error.path();
        attempt.reason = error.reason();
        attempt.what = error.what();
    }
    attempt.descriptorsAfter = OpenDescriptorCount();
    attempt.image = document.Values();
    return attempt;
}

#ifdef _WIN32

// Whether this process may write a file that has the read-only attribute. Wine keeps the
// attribute in the Unix permission bits, which root ignores: Wine run as root may.
inline bool WritesReadOnlyFiles() {
    static const bool writes = [] {
        TempFolder folder;
        const std::filesystem::path probe = folder.File("probe");
        WriteFile(probe, {});
        std::filesystem::permissions(probe, std::filesystem::perms(0444));
        const int descriptor = ::_wopen(probe.c_str(), _O_WRONLY | _O_BINARY);
        if (descriptor < 0)
            return false;
        ::_close(descriptor);
        return true;
    }();
    return writes;
}

// Windows lets no process give up its rights: the operation runs in this process when read-only
// files refuse it. Empty otherwise; CTest then runs those cases again as an unprivileged user.
inline std::optional<Attempt> RunOperationUnprivileged(Operation operation, const std::filesystem::path& path,
                                                       const StateImage& start) {
    if (WritesReadOnlyFiles())
        return std::nullopt;
    return RunOperation(operation, path, start);
}

// Why a case that needs a process without privileges did not run.
inline constexpr const char* kNoUnprivilegedProcess =
    "this process writes read-only files, as Wine run as root does; CTest runs the case again as an "
    "unprivileged user";

#else

namespace detail {

// The attempt in a form that crosses a pipe in one piece.
struct WireAttempt {
    Operation operation = Operation::Load;
    bool dropped = false;
    bool threw = false;
    FileStep step = FileStep::Open;
    char path[1024] = {};
    char reason[256] = {};
    char what[1536] = {};
    int heard = 0;
    std::size_t descriptorsBefore = 0;
    std::size_t descriptorsAfter = 0;
    StateImage image;
};
static_assert(std::is_trivially_copyable_v<WireAttempt>);

inline void CopyText(char* into, std::size_t size, const std::string& text) {
    std::snprintf(into, size, "%s", text.c_str());
}

inline bool DropToNobody() {
    constexpr uid_t kNobody = 65534;
    constexpr gid_t kNogroup = 65534;
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNogroup) == 0 && ::setuid(kNobody) == 0 &&
           ::geteuid() != 0;
}

} // namespace detail

// Runs the operation as a user without privileges: in a child that gives up root when the
// tests run as root, so that permission bits count; directly otherwise. Empty when the child
// could not give up root.
inline std::optional<Attempt> RunOperationUnprivileged(Operation operation, const std::filesystem::path& path,
                                                       const StateImage& start) {
    if (!RunningAsRoot())
        return RunOperation(operation, path, start);

    int ends[2];
    if (::pipe(ends) != 0)
        throw std::runtime_error("pipe: " + std::string(std::strerror(errno)));
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("fork: " + std::string(std::strerror(errno)));
    if (child == 0) {
        ::close(ends[0]);
        detail::WireAttempt wire;
        wire.dropped = detail::DropToNobody();
        if (wire.dropped) {
            const Attempt attempt = RunOperation(operation, path, start);
            wire.operation = attempt.operation;
            wire.threw = attempt.threw;
            wire.step = attempt.step;
            detail::CopyText(wire.path, sizeof wire.path, attempt.path);
            detail::CopyText(wire.reason, sizeof wire.reason, attempt.reason);
            detail::CopyText(wire.what, sizeof wire.what, attempt.what);
            wire.heard = attempt.heard;
            wire.descriptorsBefore = attempt.descriptorsBefore;
            wire.descriptorsAfter = attempt.descriptorsAfter;
            wire.image = attempt.image;
        }
        const auto* from = reinterpret_cast<const char*>(&wire);
        std::size_t left = sizeof wire;
        while (left > 0) {
            const ssize_t put = ::write(ends[1], from, left);
            if (put <= 0)
                ::_exit(2);
            from += put;
            left -= static_cast<std::size_t>(put);
        }
        ::_exit(0);
    }

    ::close(ends[1]);
    detail::WireAttempt wire;
    auto* into = reinterpret_cast<char*>(&wire);
    std::size_t got = 0;
    while (got < sizeof wire) {
        const ssize_t part = ::read(ends[0], into + got, sizeof wire - got);
        if (part <= 0)
            break;
        got += static_cast<std::size_t>(part);
    }
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (got != sizeof wire || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the unprivileged child did not report back");
    if (!wire.dropped)
        return std::nullopt;

    Attempt attempt;
    attempt.operation = wire.operation;
    attempt.threw = wire.threw;
    attempt.step = wire.step;
    attempt.path = wire.path;
    attempt.reason = wire.reason;
    attempt.what = wire.what;
    attempt.heard = wire.heard;
    attempt.descriptorsBefore = wire.descriptorsBefore;
    attempt.descriptorsAfter = wire.descriptorsAfter;
    attempt.image = wire.image;
    return attempt;
}

inline constexpr const char* kNoUnprivilegedProcess =
    "this machine lets no process give up root, and root ignores permission bits";

#endif

} // namespace vexlorn::state_test
