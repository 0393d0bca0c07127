// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/ReadWorld.h"

#include "platform/FileRead.h"
#include "world/MudletMap.h"
#include "world/TinTinMap.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace {

QString TextOf(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

} // namespace

WorldMap ReadWorldBytes(const QByteArray& bytes) {
    if (IsMudletMap(bytes))
        return ReadMudletMap(bytes);
    const QString text = TextOf(bytes);
    if (IsTinTinMap(text))
        return ReadTinTinMap(text);
    throw MapFailure(
        1, QCoreApplication::translate("World", "neither a TinTin++ map nor a Mudlet JSON map"));
}

WorldMap ReadWorldFile(const QString& path) {
    const QByteArray bytes = ReadWholeFile(path);
    try {
        return ReadWorldBytes(bytes);
    } catch (const Failure& failure) {
        //: %1 is a map file's name; its line and what is wrong follow.
        throw Failure(QCoreApplication::translate("World", "Cannot read map %1").arg(path),
                      failure.Message(), path);
    }
}
