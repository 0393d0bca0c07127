// SPDX-License-Identifier: GPL-3.0-or-later
#include "OffscreenFonts.h"

#include <QCoreApplication>
#include <QFont>

void StandInForFontconfigAliases() {
    // The design's script face, and the application's own, which Qt names "Sans Serif".
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Sans Serif"), QStringLiteral("DejaVu Sans"));
}

Q_COREAPP_STARTUP_FUNCTION(StandInForFontconfigAliases)
