// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Look.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace {

QFont PixelFont(const char* family, QFont::StyleHint hint) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(11);
    font.setStyleHint(hint);
    return font;
}

} // namespace

QFont SansFont() {
#ifdef Q_OS_WIN
    // Windows keeps "MS Sans Serif" as a bitmap face of a few sizes that does not scale: the
    // system's own dialog font, as Qt takes it from the system, stands for it at the design's size.
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    return font;
#else
    return PixelFont("MS Sans Serif", QFont::SansSerif);
#endif
}

QFont CourierFont(bool italic) {
    QFont font = PixelFont("Courier", QFont::TypeWriter);
    // Courier's metric twin first: Windows has it as a scalable face where Courier is a bitmap
    // one, and fontconfig gives it as a hinted face (Liberation Mono) where plain Courier
    // resolves to a thin Type 1 one.
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Courier")});
    font.setItalic(italic);
    return font;
}

qreal PointsOf(const QFont& font, const QWidget* widget) {
    if (font.pixelSize() > 0)
        return font.pixelSize() * 72.0 / widget->logicalDpiY();
    return font.pointSizeF();
}

void MakeRoomForTitle(QWidget* dialog) {
    // The title bar's font is the window manager's; the application's in bold is near it, and
    // the icon and the buttons take about six lines' height.
    QFont title = dialog->font();
    title.setBold(true);
    const QFontMetrics metrics(title);
    dialog->setMinimumWidth(
        std::max(dialog->minimumWidth(),
                 metrics.horizontalAdvance(dialog->windowTitle()) + 6 * metrics.height()));
}

void FirstShowCentring::Place(QWidget* window) {
    if (placed_)
        return;
    window->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(),
                                            QGuiApplication::primaryScreen()->geometry()));
    placed_ = true;
}
