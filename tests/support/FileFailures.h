// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

// Real write failures that hold for root too, where permission bits stop nothing.

// A tmpfs mounted on a folder for the object's lifetime ("size=8k", "ro", ...).
class TmpfsMount {
public:
    TmpfsMount(const QString& folder, const QString& options);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    // False where the machine forbids mounting; the test then skips.
    bool Mounted() const { return mounted_; }
    // Makes the mounted file system read-only, with what it holds.
    bool RemountReadOnly();

private:
    QString folder_;
    bool mounted_ = false;
};

// What a child process may not do.
struct ChildLimits {
    long fileSize = -1;     // no file may grow beyond it (SIGXFSZ ignored, so writes get EFBIG)
    bool otherUser = false; // runs as the user nobody when the tests run as root
};

// The user id the child takes for ChildLimits::otherUser.
inline constexpr unsigned OtherUser = 65534;

// Runs fn in a child process within the limits. Returns the message of the Failure fn threw, ""
// when it threw none.
QString RunInChild(const ChildLimits& limits, const std::function<void()>& fn);
QString RunWithFileSizeLimit(long limit, const std::function<void()>& fn);
