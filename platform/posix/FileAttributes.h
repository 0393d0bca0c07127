// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The extended attributes a file that replaces another takes over: the access ACL
// (system.posix_acl_access) and the user.* and security.* attributes, read from the old file and
// set on the new one; an ACL the new one got from its folder's default goes when the old one had
// none. `from` may be opened as a path alone (O_PATH), for a file the user may write but not read.
// Setting the ACL sets the group's mode bits from its mask: the caller sets the mode first.
// Returns 0, or the errno of the first that could not be read or set. A file system without
// extended attributes (ENOTSUP) has none to copy.
// Windows needs no such copy: ReplaceFileW gives the new file the old one's access list,
// attributes and streams, a file written in place keeps its own, and a new one takes what its
// folder gives every new file.
int CopyAttributes(int from, int to);
