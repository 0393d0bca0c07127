// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowsNames.h"

#include <QStringList>

namespace {

bool NamesDevice(QStringView part) {
    // The part before its first dot, less the spaces the system drops before it.
    QStringView stem = part.left(part.indexOf(QLatin1Char('.')));
    while (stem.endsWith(QLatin1Char(' ')))
        stem.chop(1);
    for (const char* device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"})
        if (stem.compare(QLatin1String(device), Qt::CaseInsensitive) == 0)
            return true;
    if (stem.size() != 4)
        return false;
    const QStringView kind = stem.left(3);
    if (kind.compare(QLatin1String("COM"), Qt::CaseInsensitive) != 0 &&
        kind.compare(QLatin1String("LPT"), Qt::CaseInsensitive) != 0)
        return false;
    // The digits 1 to 9, and the superscripts ¹ ² ³ the system counts as digits too.
    const char16_t digit = stem[3].unicode();
    return (digit >= u'1' && digit <= u'9') || digit == u'\u00B9' || digit == u'\u00B2' ||
           digit == u'\u00B3';
}

bool HoldsForbidden(QStringView part) {
    for (const QChar c : part)
        if (c.unicode() < 0x20 || QStringView(u"<>:\"|?*\\").contains(c))
            return true;
    return false;
}

// Where the parts begin: after the drive or after the server and share.
qsizetype PartsStart(const QString& path) {
    if (path.startsWith(QLatin1String("//"))) {
        const qsizetype server = path.indexOf(QLatin1Char('/'), 2);
        const qsizetype share = server < 0 ? -1 : path.indexOf(QLatin1Char('/'), server + 1);
        return share < 0 ? path.size() : share + 1;
    }
    if (path.size() >= 2 && path[1] == QLatin1Char(':'))
        return 2;
    return 0;
}

} // namespace

WindowsNameFault WindowsNameFaultOf(const QString& path) {
    using Kind = WindowsNameFault::Kind;
    // The system's own space of devices ("\\.\COM1", "\\.\pipe\name").
    if (path.startsWith(QLatin1String("//./")))
        return {Kind::Device, path.section(QLatin1Char('/'), 3, 3)};
    for (const QString& part : path.mid(PartsStart(path)).split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            continue;
        if (HoldsForbidden(part))
            return {Kind::Character, part};
        if (NamesDevice(part))
            return {Kind::Device, part};
        if (part.endsWith(QLatin1Char('.')) || part.endsWith(QLatin1Char(' ')))
            return {Kind::TrailingDotOrSpace, part};
    }
    return {};
}
