// SPDX-License-Identifier: GPL-3.0-or-later
// File systems that only this test process sees: a tiny tmpfs mounted inside a mount namespace
// of the process's own, which a test may fill up or make read-only without touching the machine.
#pragma once

#include <QFile>
#include <QString>
#include <cerrno>
#include <cstring>
#include <string>

#if defined(__linux__)
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace vexlorn::testing {

// Why this process cannot mount file systems of its own; empty once it can.
inline QString& PrivateMountsUnavailable() {
    static QString reason = QStringLiteral("the test never entered a mount namespace of its own");
    return reason;
}

#if defined(__linux__)
inline QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

inline bool WriteProcFile(const char* path, const std::string& text) {
    const int file = ::open(path, O_WRONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    const bool written = ::write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(file);
    return written;
}
#endif

// Moves this process into a mount namespace of its own, whose mounts never reach the machine's.
// Root may do so at any time; any other user only through a user namespace of its own, which
// the system grants only to a process that has a single thread: call it from the test class's
// initMain(), before the application starts its threads.
inline void EnterPrivateMountNamespace() {
    QString& reason = PrivateMountsUnavailable();
#if defined(__linux__)
    const uid_t user = ::geteuid();
    const gid_t group = ::getegid();
    if (::unshare(CLONE_NEWNS) != 0) {
        const int withoutUserNamespace = errno;
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            reason = QStringLiteral("no file system of its own can be mounted here: a mount namespace is "
                                    "refused (%1), and so is a user namespace (%2)")
                         .arg(SystemReason(withoutUserNamespace), SystemReason(errno));
            return;
        }
        // Root inside the new user namespace is this user outside it.
        if (!WriteProcFile("/proc/self/setgroups", "deny") ||
            !WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(user) + " 1\n") ||
            !WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(group) + " 1\n")) {
            reason =
                QStringLiteral("the user namespace could not map this user: %1").arg(SystemReason(errno));
            return;
        }
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        reason = QStringLiteral("the mounts could not be made private: %1").arg(SystemReason(errno));
        return;
    }
    reason.clear();
#else
    reason = QStringLiteral("private mounts are made with Linux namespaces");
#endif
}

// A tmpfs of `kibibytes` mounted over the folder `where` for as long as the object lives.
class PrivateTmpfs {
  public:
    PrivateTmpfs(const QString& where, int kibibytes)
        : where_(QFile::encodeName(where).toStdString()), size_("size=" + std::to_string(kibibytes) + "k") {
        error_ = PrivateMountsUnavailable();
#if defined(__linux__)
        if (!error_.isEmpty())
            return;
        if (::mount("vexlorn-test", where_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, size_.c_str()) != 0)
            error_ = QStringLiteral("no tmpfs could be mounted: %1").arg(SystemReason(errno));
        else
            mounted_ = true;
#endif
    }
    ~PrivateTmpfs() {
#if defined(__linux__)
        if (mounted_)
            ::umount2(where_.c_str(), MNT_DETACH);
#endif
    }
    PrivateTmpfs(const PrivateTmpfs&) = delete;
    PrivateTmpfs& operator=(const PrivateTmpfs&) = delete;

    // Why it is not mounted, or empty when it is.
    const QString& error() const {
        return error_;
    }

    // Remounts it read-only, or writable again; false, with the reason in error(), when refused.
    bool setReadOnly(bool readOnly) {
#if defined(__linux__)
        if (!mounted_)
            return false;
        const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
        if (::mount("vexlorn-test", where_.c_str(), "tmpfs", flags, size_.c_str()) == 0)
            return true;
        error_ = QStringLiteral("the tmpfs could not be remounted: %1").arg(SystemReason(errno));
#else
        (void)readOnly;
#endif
        return false;
    }

  private:
    std::string where_;
    std::string size_;
    QString error_;
    bool mounted_ = false;
};

} // namespace vexlorn::testing
