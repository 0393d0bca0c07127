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

// Runs fn in a child process in which no file may grow beyond `limit` bytes (SIGXFSZ ignored, so
// the write fails with EFBIG). Returns the message of the Failure fn threw, "" when it threw none.
QString RunWithFileSizeLimit(long limit, const std::function<void()>& fn);
