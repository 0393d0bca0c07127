// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/posix/FileAttributes.h"

#include <QByteArray>
#include <QList>
#include <cerrno>

#include <sys/xattr.h>

namespace {

const QByteArray AccessAcl = QByteArrayLiteral("system.posix_acl_access");

bool Kept(const QByteArray& name) {
    return name == AccessAcl || name.startsWith("user.") || name.startsWith("security.");
}

// A descriptor opened as a path alone takes no f*xattr call; its file is reached by name instead.
QByteArray ProcName(int fd) { return "/proc/self/fd/" + QByteArray::number(fd); }

ssize_t List(int fd, char* list, size_t size) {
    const ssize_t got = ::flistxattr(fd, list, size);
    if (got >= 0 || errno != EBADF)
        return got;
    return ::listxattr(ProcName(fd).constData(), list, size);
}

ssize_t Get(int fd, const char* name, void* value, size_t size) {
    const ssize_t got = ::fgetxattr(fd, name, value, size);
    if (got >= 0 || errno != EBADF)
        return got;
    return ::getxattr(ProcName(fd).constData(), name, value, size);
}

// The whole of what `read` gives, asked again while it grows between the size and the read.
template <typename Read> bool ReadAll(QByteArray& bytes, Read read) {
    for (;;) {
        const ssize_t size = read(nullptr, 0);
        if (size <= 0) {
            bytes.clear();
            return size == 0;
        }
        bytes.resize(size);
        const ssize_t got = read(bytes.data(), size_t(bytes.size()));
        if (got >= 0) {
            bytes.truncate(got);
            return true;
        }
        if (errno != ERANGE)
            return false;
    }
}

bool Unsupported(int error) { return error == ENOTSUP || error == EOPNOTSUPP; }

} // namespace

int CopyAttributes(int from, int to) {
    QByteArray list;
    if (!ReadAll(list, [from](char* data, size_t size) { return List(from, data, size); }))
        return Unsupported(errno) ? 0 : errno;
    bool hadAcl = false;
    for (const QByteArray& name : list.split('\0')) {
        if (name.isEmpty() || !Kept(name))
            continue;
        hadAcl = hadAcl || name == AccessAcl;
        QByteArray value;
        if (!ReadAll(value, [&](char* data, size_t size) {
                return Get(from, name.constData(), data, size);
            })) {
            // Gone since it was listed.
            if (errno == ENODATA)
                continue;
            return errno;
        }
        if (::fsetxattr(to, name.constData(), value.constData(), size_t(value.size()), 0) == 0)
            continue;
        // The security module decides which labels a user may set (most need CAP_SYS_ADMIN); a
        // file it refuses one gets the label it gives every new file, as one made anew would.
        if (errno == EPERM && name.startsWith("security."))
            continue;
        if (!Unsupported(errno))
            return errno;
    }
    if (!hadAcl && ::fremovexattr(to, AccessAcl.constData()) != 0 && errno != ENODATA &&
        !Unsupported(errno))
        return errno;
    return 0;
}
