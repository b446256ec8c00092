// Fakes of the widgets that loading and saving touch, and small real files to run them on.
#pragma once

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <random>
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
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "state/box_limits.h"
#include "state/kept_regions.h"
#include "state/load_save.h"
#include "state/numeric_text.h"
#include "state/state_file_error.h"
#include "state/state_image.h"
#include "state/state_panel.h"
#include "state/text_box.h"

namespace vexlorn::state_test {

// A text box whose SetText runs its change handler before returning when the text changes, as
// a widget does, and which remembers how often it was written and how deep the handlers nested.
class FakeTextBox : public TextBox {
  public:
    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override {
        ++setCount;
        if (text == text_)
            return;
        text_ = text;
        if (!onChange)
            return;
        ++depth_;
        deepest = std::max(deepest, depth_);
        onChange();
        --depth_;
    }

    std::function<void()> onChange;
    int setCount = 0;
    int deepest = 0;

  private:
    std::string text_;
    int depth_ = 0;
};

// Behaves as the editor window does towards the state layer: the item list and the amount box
// store into the slot that the scroller names, and every box clamps itself when it changes.
class FakePanel : public StatePanel {
  public:
    struct Call {
        std::string name;
        std::string argument;
        StateImage image; // the image as it stood when the call came
    };

    explicit FakePanel(StateImage& image) : image_(image) {
        amountBox.onChange = [this] {
            ClampTextBox(amountBox, kAmountLimit);
            image_.itemAmount(slot) = RoundToByte(NumericValue(amountBox.Text()));
        };
        cPointsBox.onChange = [this] { ClampTextBox(cPointsBox, kCPointsLimit); };
        moneyBox.onChange = [this] { ClampTextBox(moneyBox, kMoneyLimit); };
    }
    FakePanel(const FakePanel&) = delete;
    FakePanel& operator=(const FakePanel&) = delete;

    void SelectItem(int itemId) override {
        Record("SelectItem", std::to_string(itemId));
        StoreSelection(itemId);
    }
    void SetAmountText(const std::string& text) override {
        Record("SetAmountText", text);
        amountBox.SetText(text);
    }
    std::string CPointsText() const override {
        Record("CPointsText", "");
        return cPointsBox.Text();
    }
    void SetCPointsText(const std::string& text) override {
        Record("SetCPointsText", text);
        cPointsBox.SetText(text);
    }
    std::string MoneyText() const override {
        Record("MoneyText", "");
        return moneyBox.Text();
    }
    void SetMoneyText(const std::string& text) override {
        Record("SetMoneyText", text);
        moneyBox.SetText(text);
    }
    bool HaveAllJobsChecked() const override {
        Record("HaveAllJobsChecked", "");
        return haveAllJobs;
    }
    void SetSlot(int newSlot) override {
        Record("SetSlot", std::to_string(newSlot));
        ScrollTo(newSlot);
    }
    void ShowBusyPointer() override {
        Record("ShowBusyPointer", "");
        ++busyCount;
    }
    void RestorePointer() override {
        Record("RestorePointer", "");
        ++restoreCount;
    }

    // What the user does: moving the scroller, typing into a box. Not recorded as calls.
    void ScrollTo(int newSlot) {
        if (newSlot == slot)
            return;
        slot = newSlot;
        StoreSelection(image_.itemId(slot));
        amountBox.SetText(std::to_string(image_.itemAmount(slot)));
    }
    void TypeCPoints(const std::string& text) { cPointsBox.SetText(text); }
    void TypeMoney(const std::string& text) { moneyBox.SetText(text); }

    std::vector<std::string> CallNames() const {
        std::vector<std::string> names;
        for (const Call& call : calls)
            names.push_back(call.name);
        return names;
    }
    const Call* FirstCall(const std::string& name) const {
        const auto found =
            std::find_if(calls.begin(), calls.end(), [&](const Call& c) { return c.name == name; });
        return found == calls.end() ? nullptr : &*found;
    }

    FakeTextBox amountBox;
    FakeTextBox cPointsBox;
    FakeTextBox moneyBox;
    int slot = 1;
    int selectedItem = -1; // nothing is selected until the first load
    bool haveAllJobs = false;
    int busyCount = 0;
    int restoreCount = 0;
    mutable std::vector<Call> calls;

  private:
    void Record(const char* name, const std::string& argument) const {
        calls.push_back({name, argument, image_});
    }
    // The list runs its handler only when the selection changes.
    void StoreSelection(int itemId) {
        if (itemId == selectedItem)
            return;
        selectedItem = itemId;
        image_.itemId(slot) = static_cast<std::uint8_t>(itemId);
    }

    StateImage& image_;
};

using Bytes = std::vector<std::uint8_t>;

inline Bytes RandomBytes(std::size_t count, std::uint32_t seed) {
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    Bytes bytes(count);
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(byte(generator));
    return bytes;
}

inline void PutLittleEndian32(Bytes& bytes, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i)
        bytes.at(offset + i) = static_cast<std::uint8_t>(value >> (8 * i));
}

inline std::int32_t SignedLittleEndian32(const Bytes& bytes, std::size_t offset) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i)
        bits |= std::uint32_t{bytes.at(offset + i)} << (8 * i);
    return static_cast<std::int32_t>(bits);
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

// The image that a load of these bytes must give, worked out from the offsets directly.
inline StateImage ImageOf(Bytes bytes) {
    if (bytes.size() < 512)
        bytes.resize(512, 0);
    StateImage image;
    for (std::size_t n = 0; n < 4; ++n) {
        std::array<std::uint8_t, 64> record{};
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(256 + 64 * n), 64, record.begin());
        image.Characters[n] = DecodeCharacterRecord(record);
    }
    std::copy_n(bytes.begin() + 192, 32, image.ItemIds.begin());
    std::copy_n(bytes.begin() + 224, 32, image.ItemAmounts.begin());
    image.CPoints = bytes[27];
    image.Money = SignedLittleEndian32(bytes, 28);
    return image;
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

inline void PrintTo(FileStep step, std::ostream* out) {
    *out << VerbOf(step);
}

enum class Operation { Load, Save };

inline void PrintTo(Operation operation, std::ostream* out) {
    *out << (operation == Operation::Load ? "load" : "save");
}

// How one LoadState or SaveState ended, as seen from outside.
struct Attempt {
    bool threw = false;
    FileStep step = FileStep::Open;
    std::string path;
    std::string reason;
    std::string what;
    int busyCount = 0;
    int restoreCount = 0;
    std::size_t descriptorsBefore = 0;
    std::size_t descriptorsAfter = 0;
    std::vector<std::string> calls;
    StateImage image;
};

inline Attempt RunOperation(Operation operation, const std::filesystem::path& path, const StateImage& start) {
    Attempt attempt;
    attempt.image = start;
    FakePanel panel(attempt.image);
    panel.TypeCPoints(std::to_string(start.CPoints));
    panel.TypeMoney(std::to_string(start.Money));
    panel.calls.clear();
    KeptRegions kept; // nothing loaded before: a save finds no change to stop at
    attempt.descriptorsBefore = OpenDescriptorCount();
    try {
        if (operation == Operation::Load)
            LoadState(path, attempt.image, panel, kept);
        else if (SaveState(path, attempt.image, panel, kept) != SaveOutcome::Done)
            throw std::logic_error("a save with nothing loaded stopped at a changed file");
    } catch (const StateFileError& error) {
        attempt.threw = true;
        attempt.step = error.step();
        attempt.path = error.path();
        attempt.reason = error.reason();
        attempt.what = error.what();
    }
    attempt.descriptorsAfter = OpenDescriptorCount();
    attempt.busyCount = panel.busyCount;
    attempt.restoreCount = panel.restoreCount;
    attempt.calls = panel.CallNames();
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
    bool dropped = false;
    bool threw = false;
    FileStep step = FileStep::Open;
    char path[1024] = {};
    char reason[256] = {};
    char what[1536] = {};
    char calls[1024] = {}; // names joined by ','
    int busyCount = 0;
    int restoreCount = 0;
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
            wire.threw = attempt.threw;
            wire.step = attempt.step;
            detail::CopyText(wire.path, sizeof wire.path, attempt.path);
            detail::CopyText(wire.reason, sizeof wire.reason, attempt.reason);
            detail::CopyText(wire.what, sizeof wire.what, attempt.what);
            std::string joined;
            for (const std::string& name : attempt.calls)
                joined += (joined.empty() ? "" : ",") + name;
            detail::CopyText(wire.calls, sizeof wire.calls, joined);
            wire.busyCount = attempt.busyCount;
            wire.restoreCount = attempt.restoreCount;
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
    attempt.threw = wire.threw;
    attempt.step = wire.step;
    attempt.path = wire.path;
    attempt.reason = wire.reason;
    attempt.what = wire.what;
    attempt.busyCount = wire.busyCount;
    attempt.restoreCount = wire.restoreCount;
    attempt.descriptorsBefore = wire.descriptorsBefore;
    attempt.descriptorsAfter = wire.descriptorsAfter;
    attempt.image = wire.image;
    std::string joined = wire.calls;
    for (std::size_t from = 0; !joined.empty() && from <= joined.size();) {
        const std::size_t comma = std::min(joined.find(',', from), joined.size());
        attempt.calls.push_back(joined.substr(from, comma - from));
        from = comma + 1;
    }
    return attempt;
}

inline constexpr const char* kNoUnprivilegedProcess =
    "this machine lets no process give up root, and root ignores permission bits";

#endif

} // namespace vexlorn::state_test
