// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/TextCodec.h"

#include <QByteArray>
#include <QString>
#include <functional>

// The script box's bytes (UTF-8, LF breaks): `length` of them from `from`, fewer where they end.
using BoxPieces = std::function<QByteArray(qsizetype from, qsizetype length)>;

// Writes, in UTF-8 with its mark or without, the file ComposeFileText writes for the header and the
// script that the box's `size` bytes hold, taking them a piece at a time: the script is neither
// decoded into UTF-16 nor held whole once more. False, the target as it was, where this way does
// not apply (another encoding, a CR in the box or bytes that are not UTF-8, a header that is not
// whole UTF-16); ComposeFileText writes such a file.
bool ComposeFileFromBox(const QString& header, qsizetype size, const BoxPieces& pieces,
                        const QString& target, TextEncoding encoding);
