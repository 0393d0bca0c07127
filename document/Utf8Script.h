// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ScriptText.h"

#include <QByteArray>
#include <QByteArrayView>
#include <functional>

// The script as an editor component holds it: UTF-8, its runs joined by LF. It comes in chunks of
// about a mebibyte, each ending between two characters, so that a large script is never held
// whole a second time. Half a character (a lone surrogate) fails with a message.
void EncodeUtf8Script(const ScriptText& script, const std::function<void(QByteArrayView)>& chunk);
// The script in such bytes, split at every CR LF, lone CR and lone LF; the bytes must be valid
// UTF-8, and a leading U+FEFF is a character of the first line.
ScriptText ScriptFromUtf8(QByteArrayView bytes);
// UTF-16 units of valid UTF-8: a character of four bytes is two, trailing bytes none.
qsizetype Utf16Units(QByteArrayView utf8);
