// SPDX-License-Identifier: GPL-3.0-or-later
// Real files for the state tests and the fuzz targets: their bytes, read and written whole, and a
// temporary folder of their own for each test.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace vexlorn::state_test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes RandomBytes(std::size_t count, std::uint32_t seed) {
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    Bytes bytes(count);
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(byte(generator));
    return bytes;
}

// A path as the error reports it and as a test compares it: UTF-8 on every system.
inline std::string Utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

inline void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write test file " + Utf8(path));
}

inline Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read test file " + Utf8(path));
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

#ifndef _WIN32

inline bool RunningAsRoot() {
    return ::geteuid() == 0;
}

// Root ignores permission bits; the immutable flag holds even against root.
inline int SetImmutable(const std::filesystem::path& path, bool on) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return errno;
    int flags = 0;
    int error = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
        error = errno;
    } else {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0)
            error = errno;
    }
    ::close(fd);
    return error;
}

#endif

// One folder per test, reachable by the unprivileged user, removed afterwards.
class TempFolder {
  public:
    TempFolder() {
        namespace fs = std::filesystem;
        std::random_device random;
        for (int tries = 0; path_.empty(); ++tries) {
            const fs::path candidate =
                fs::temp_directory_path() / ("vexlorn-state-" + std::to_string(random()));
            if (fs::create_directory(candidate))
                path_ = candidate;
            else if (tries == 100)
                throw std::runtime_error("cannot make a temporary folder in " +
                                         Utf8(fs::temp_directory_path()));
        }
        fs::permissions(path_, fs::perms(0755));
    }
    ~TempFolder() {
        namespace fs = std::filesystem;
#ifndef _WIN32
        for (const fs::path& file : immutable_)
            SetImmutable(file, false);
#endif
        // Windows removes no file that has the read-only attribute, and a folder that a test
        // made read-only keeps its files from a user without privileges.
        std::error_code ignored;
        for (fs::recursive_directory_iterator entry(path_, ignored), end; entry != end;
             entry.increment(ignored))
            fs::permissions(entry->path(), fs::perms::owner_write, fs::perm_options::add, ignored);
        fs::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path File(const std::filesystem::path& name) const {
        return path_ / name;
    }
    const std::filesystem::path& path() const {
        return path_;
    }

    // The names in the folder, in UTF-8 and in order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            names.push_back(Utf8(entry.path().filename()));
        std::sort(names.begin(), names.end());
        return names;
    }

#ifndef _WIN32
    // Returns 0 or the system's reason for refusing.
    int MakeImmutable(const std::filesystem::path& file) {
        const int error = SetImmutable(file, true);
        if (error == 0)
            immutable_.push_back(file);
        return error;
    }
#endif

  private:
    std::filesystem::path path_;
    std::vector<std::filesystem::path> immutable_;
};

} // namespace vexlorn::state_test
