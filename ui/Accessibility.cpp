// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

constexpr const char* Kind = "velkarAccessibleKind";
constexpr int Decorative = 1;
constexpr int Pane = 2;

// Present in the tree, as Qt needs, but invisible, which screen readers skip.
class DecorationAccessible : public QAccessibleWidget {
public:
    explicit DecorationAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::NoRole) {}
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

class PaneAccessible : public QAccessibleWidget {
public:
    explicit PaneAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Grouping) {}
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    switch (object->property(Kind).toInt()) {
    case Decorative:
        return new DecorationAccessible(widget);
    case Pane:
        return new PaneAccessible(widget);
    default:
        return nullptr;
    }
}

} // namespace

namespace Accessibility {

void Install() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    Q_UNUSED(installed);
}

// Qt makes a widget's interface at the first change it reports, a screen reader or not, often
// while the widget is being built; the interface made then gives way to the one of its kind.
template <typename Interface> void Mark(QObject* widget, int kind) {
    widget->setProperty(Kind, kind);
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    if (made && !dynamic_cast<Interface*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void MarkDecorative(QObject* widget) { Mark<DecorationAccessible>(widget, Decorative); }

void MarkPane(QObject* widget) { Mark<PaneAccessible>(widget, Pane); }

} // namespace Accessibility
