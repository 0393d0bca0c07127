// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MenuChords.h"

#include <QKeyEvent>

// Tests modifier and text together, so Alt pressed alone gives false.
bool IsMenuChord(const QKeyEvent* event) {
    return (event->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) && !event->text().isEmpty();
}
