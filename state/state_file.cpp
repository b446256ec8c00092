// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/state_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include "state/state_file_error.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vexlorn {
namespace {

constexpr int kClosed = -1;

// The system calls behind one shape on both systems: a descriptor, positioned transfers that
// return the bytes moved (0 at the end of the file) or -1 with errno set, and a checked close.
#ifdef _WIN32

constexpr std::uint64_t kLargestOffset = std::numeric_limits<LONGLONG>::max();
constexpr std::size_t kLargestTransfer = std::numeric_limits<DWORD>::max();

// The system's own error behind the last failed call, where it tells more than errno can: the C
// runtime reads a file that another program holds or locks as EACCES, "Permission denied".
thread_local DWORD lastSystemError = 0;

int Failed(DWORD error, int asErrno) {
    lastSystemError = error;
    errno = asErrno;
    return -1;
}

// Wide-character calls: the path reaches the system as UTF-16, never through the ANSI code page.
// _O_CREAT without _O_TRUNC creates a missing file and keeps an existing one as it is.
int OpenFile(const std::filesystem::path& path, bool writable) {
    const int flags = (writable ? _O_RDWR | _O_CREAT : _O_RDONLY) | _O_BINARY | _O_NOINHERIT;
    const int descriptor = ::_wopen(path.c_str(), flags, _S_IREAD | _S_IWRITE);
    lastSystemError = descriptor < 0 ? static_cast<DWORD>(_doserrno) : 0;
    return descriptor;
}

// The C runtime's reading of the system errors that a transfer on an open file can meet, so that
// a failed read or write is worded like a failed open.
int ErrnoOf(DWORD error) {
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_ACCESS_DENIED:
    case ERROR_LOCK_VIOLATION:
    case ERROR_SHARING_VIOLATION:
        return EACCES;
    case ERROR_INVALID_HANDLE:
        return EBADF;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
        return EPIPE;
    default:
        return EIO;
    }
}

// ReadFile and WriteFile with the offset in an OVERLAPPED record are Windows' positioned transfers.
OVERLAPPED At(std::uint64_t offset) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return at;
}

HANDLE HandleOf(int descriptor) {
    return reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor));
}

long long ReadAt(int descriptor, std::uint64_t offset, std::uint8_t* into, std::size_t count) {
    OVERLAPPED at = At(offset);
    DWORD got = 0;
    if (::ReadFile(HandleOf(descriptor), into, static_cast<DWORD>(std::min(count, kLargestTransfer)), &got,
                   &at))
        return got;
    const DWORD error = ::GetLastError();
    if (error == ERROR_HANDLE_EOF)
        return 0;
    return Failed(error, ErrnoOf(error));
}

long long WriteAt(int descriptor, std::uint64_t offset, const std::uint8_t* bytes, std::size_t count) {
    OVERLAPPED at = At(offset);
    DWORD put = 0;
    if (::WriteFile(HandleOf(descriptor), bytes, static_cast<DWORD>(std::min(count, kLargestTransfer)), &put,
                    &at))
        return put;
    const DWORD error = ::GetLastError();
    return Failed(error, ErrnoOf(error));
}

int FlushFile(int descriptor) {
    if (::FlushFileBuffers(HandleOf(descriptor)))
        return 0;
    const DWORD error = ::GetLastError();
    return Failed(error, ErrnoOf(error));
}

// A file that another program holds or locks, in the words with which Windows itself says so.
std::string ReasonOf(int error) {
    const DWORD system = std::exchange(lastSystemError, 0);
    if (system == ERROR_SHARING_VIOLATION)
        return "The process cannot access the file because it is being used by another process";
    if (system == ERROR_LOCK_VIOLATION)
        return "The process cannot access the file because another process has locked a portion of the file";
    return error != 0 ? std::strerror(error) : "unknown error";
}

int CloseFile(int descriptor) {
    return ::_close(descriptor);
}

#else

constexpr std::uint64_t kLargestOffset = std::numeric_limits<off_t>::max();

// O_CREAT without O_TRUNC creates a missing file and keeps an existing one as it is. O_CLOEXEC:
// no program that the editor might start inherits the state file.
int OpenFile(const std::filesystem::path& path, bool writable) {
    return ::open(path.c_str(), (writable ? O_RDWR | O_CREAT : O_RDONLY) | O_CLOEXEC, 0666);
}

long long ReadAt(int descriptor, std::uint64_t offset, std::uint8_t* into, std::size_t count) {
    return ::pread(descriptor, into, count, static_cast<off_t>(offset));
}

long long WriteAt(int descriptor, std::uint64_t offset, const std::uint8_t* bytes, std::size_t count) {
    return ::pwrite(descriptor, bytes, count, static_cast<off_t>(offset));
}

// The file's data alone: its times can wait, the bytes that a save wrote cannot.
int FlushFile(int descriptor) {
    return ::fdatasync(descriptor);
}

int CloseFile(int descriptor) {
    return ::close(descriptor);
}

std::string ReasonOf(int error) {
    return error != 0 ? std::strerror(error) : "unknown error";
}

#endif

// A write refused for lack of rights, as opposed to a path that cannot be opened at all.
bool RefusesWriting(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

bool WithinFile(std::size_t offset, std::size_t count) {
    // Widened first: where std::size_t is 32 bits (WebAssembly) every offset is within.
    const std::uint64_t first = offset;
    return first <= kLargestOffset && count <= kLargestOffset - first;
}

} // namespace

StateFile::StateFile(const std::filesystem::path& path, Access access, FileSteps* steps)
    : path_(path), steps_(steps), descriptor_(OpenFile(path_, true)) {
    if (descriptor_ != kClosed)
        return;
    // When the read-only open fails too, the refused read-write open says best what is wrong.
    const int refused = errno;
    if (access == Access::ReadWriteOrReadOnly && RefusesWriting(refused))
        descriptor_ = OpenFile(path_, false);
    if (descriptor_ == kClosed)
        Fail(FileStep::Open, refused);
}

void StateFile::Starting(FileStep step) const {
    if (steps_ != nullptr)
        steps_->Before(step, path_);
}

StateFile::~StateFile() {
    if (descriptor_ != kClosed)
        CloseFile(descriptor_);
}

void StateFile::Fail(FileStep step, int error) {
    if (descriptor_ != kClosed)
        CloseFile(std::exchange(descriptor_, kClosed));
    throw StateFileError(step, path_, ReasonOf(error));
}

std::size_t StateFile::Read(std::size_t offset, std::span<std::uint8_t> into) {
    if (!WithinFile(offset, into.size()))
        Fail(FileStep::Read, EINVAL);
    Starting(FileStep::Read);
    std::size_t done = 0;
    while (done < into.size()) {
        const long long got = ReadAt(descriptor_, offset + done, into.data() + done, into.size() - done);
        if (got == 0)
            break; // the end of the file
        if (got < 0) {
            if (errno == EINTR)
                continue;
            Fail(FileStep::Read, errno);
        }
        done += static_cast<std::size_t>(got);
    }
    std::fill(into.begin() + static_cast<std::ptrdiff_t>(done), into.end(), std::uint8_t{0});
    return done;
}

void StateFile::Write(std::size_t offset, std::span<const std::uint8_t> bytes) {
    if (!WithinFile(offset, bytes.size()))
        Fail(FileStep::Write, EINVAL);
    Starting(FileStep::Write);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const long long put = WriteAt(descriptor_, offset + done, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            Fail(FileStep::Write, put < 0 ? errno : EIO);
        done += static_cast<std::size_t>(put);
    }
}

void StateFile::Flush() {
    Starting(FileStep::Flush);
    while (FlushFile(descriptor_) != 0)
        if (errno != EINTR)
            Fail(FileStep::Flush, errno);
}

void StateFile::Close() {
    Starting(FileStep::Close);
    if (CloseFile(std::exchange(descriptor_, kClosed)) != 0)
        Fail(FileStep::Close, errno);
}

} // namespace vexlorn
