#pragma once

#include "document/ScriptText.h"

#include <QByteArray>
#include <QByteArrayView>

// The script as an editor component holds it: UTF-8, its runs joined by LF.
QByteArray Utf8Script(const ScriptText& script);
// The script in such bytes, split at every CR LF, lone CR and lone LF; the bytes must be valid
// UTF-8, and a leading U+FEFF is a character of the first line.
ScriptText ScriptFromUtf8(QByteArrayView bytes);
