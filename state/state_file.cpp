#include "state/state_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "state/state_file_error.h"

namespace vexlorn {
namespace {

// A write refused for lack of rights, as opposed to a path that cannot be opened at all.
bool RefusesWriting(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

std::FILE* OpenExisting(const std::string& path, const char* mode) {
    errno = 0;
    return std::fopen(path.c_str(), mode);
}

} // namespace

StateFile::StateFile(std::string path, Access access) : path_(std::move(path)) {
    file_ = OpenExisting(path_, "r+b");
    if (file_ == nullptr && errno == ENOENT) {
        // "a" creates the file without truncating one that appeared meanwhile.
        if (std::FILE* created = OpenExisting(path_, "ab"))
            std::fclose(created);
        else
            Fail(FileStep::Open, errno);
        file_ = OpenExisting(path_, "r+b");
    }
    if (file_ == nullptr && access == Access::ReadWriteOrReadOnly && RefusesWriting(errno))
        file_ = OpenExisting(path_, "rb");
    if (file_ == nullptr)
        Fail(FileStep::Open, errno);
}

StateFile::~StateFile() {
    if (file_ != nullptr)
        std::fclose(file_);
}

void StateFile::Fail(FileStep step, int error) {
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    const std::string reason = error != 0 ? std::strerror(error) : "unknown error";
    throw StateFileError(step, path_, reason);
}

void StateFile::SeekTo(std::size_t offset, FileStep step) {
    errno = 0;
    if (offset > static_cast<std::size_t>(std::numeric_limits<long>::max()) ||
        std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0)
        Fail(step, errno != 0 ? errno : EINVAL);
}

void StateFile::Read(std::size_t offset, std::span<std::uint8_t> into) {
    SeekTo(offset, FileStep::Read);
    errno = 0;
    const std::size_t got = std::fread(into.data(), 1, into.size(), file_);
    if (got < into.size()) {
        if (std::ferror(file_))
            Fail(FileStep::Read, errno != 0 ? errno : EIO);
        std::fill(into.begin() + static_cast<std::ptrdiff_t>(got), into.end(), std::uint8_t{0});
        std::clearerr(file_);
    }
}

void StateFile::Write(std::size_t offset, std::span<const std::uint8_t> bytes) {
    SeekTo(offset, FileStep::Write);
    errno = 0;
    // Flushed at once, so that a full disk is reported at the write that met it.
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size() || std::fflush(file_) != 0)
        Fail(FileStep::Write, errno != 0 ? errno : EIO);
}

void StateFile::Close() {
    std::FILE* file = file_;
    file_ = nullptr;
    errno = 0;
    if (std::fclose(file) != 0)
        Fail(FileStep::Close, errno != 0 ? errno : EIO);
}

} // namespace vexlorn
