// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QObject;

// What a screen reader gets of the windows beyond Qt's own: the panels are groups, not frames,
// and decoration (the picture, the About box's icon and its title's shadow) is hidden, so that
// only what the user reads or works with is spoken.
namespace Accessibility {

// Installs the factory that gives those widgets their interfaces; once is enough.
void Install();
// Marks a widget as decoration, to be hidden from screen readers.
void MarkDecorative(QObject* widget);
// Marks a frame as a panel that groups the controls inside it.
void MarkPane(QObject* widget);

} // namespace Accessibility
