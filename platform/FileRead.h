// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

// Reads every byte of a file; fails with "Cannot open file" naming the path and the reason.
QByteArray ReadWholeFile(const QString& path);

// Reads an open descriptor (a pipe, a terminal, a device) to its end, waiting while it has
// nothing yet, so that a non-blocking one is read whole too. Stops once it holds more than
// `limit` bytes, so that endless input ends; the caller tells by the size. Each piece read goes
// to `piece` as it comes, which may stop the reading by throwing. A read error fails with "Cannot
// open file" naming `name` and the reason.
QByteArray ReadStream(int fd, const QString& name, qsizetype limit,
                      const std::function<void(QByteArrayView)>& piece = {});
