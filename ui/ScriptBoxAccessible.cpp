// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScriptBoxAccessible.h"

#include "ui/ScriptBox.h"

#include <QTextBoundaryFinder>

namespace {

QAccessibleInterface* ScriptBoxFactory(const QString& className, QObject* object) {
    // Qt asks with the most derived class first, so this comes before QScintilla's own.
    if (className == QLatin1String("ScriptBox") && object && object->isWidgetType())
        return new ScriptBoxAccessible(static_cast<ScriptBox*>(object));
    return nullptr;
}

} // namespace

ScriptBoxAccessible::ScriptBoxAccessible(ScriptBox* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

void ScriptBoxAccessible::Install() {
    static const bool installed = [] {
        QAccessible::installFactory(ScriptBoxFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

ScriptBox* ScriptBoxAccessible::Box() const { return static_cast<ScriptBox*>(widget()); }

void* ScriptBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State ScriptBoxAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.multiLine = true;
    state.selectableText = true;
    state.readOnly = !Box()->isEnabled();
    return state;
}

QString ScriptBoxAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Value)
        return text(0, characterCount());
    return QAccessibleWidget::text(type);
}

void ScriptBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || selectionCount() == 0)
        return;
    *startOffset = Box()->OffsetAt(Box()->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART));
    *endOffset = Box()->OffsetAt(Box()->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND));
}

int ScriptBoxAccessible::selectionCount() const {
    return Box()->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEMPTY) ? 0 : 1;
}

void ScriptBoxAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void ScriptBoxAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        Box()->SendScintilla(QsciScintillaBase::SCI_SETEMPTYSELECTION,
                             Box()->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
}

void ScriptBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0)
        Box()->SendScintilla(QsciScintillaBase::SCI_SETSEL, ulong(Box()->PositionAt(startOffset)),
                             long(Box()->PositionAt(endOffset)));
}

int ScriptBoxAccessible::cursorPosition() const {
    return Box()->OffsetAt(Box()->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
}

void ScriptBoxAccessible::setCursorPosition(int position) {
    Box()->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, ulong(Box()->PositionAt(position)));
}

QString ScriptBoxAccessible::text(int startOffset, int endOffset) const {
    return Box()->TextBetween(Box()->PositionAt(startOffset), Box()->PositionAt(endOffset));
}

int ScriptBoxAccessible::characterCount() const { return Box()->OffsetLength(); }

ScriptBoxAccessible::Segment
ScriptBoxAccessible::SegmentAt(int offset, QAccessible::TextBoundaryType type) const {
    const int count = characterCount();
    if (offset < 0 || offset > count || count == 0)
        return {};
    if (type == QAccessible::NoBoundary)
        return {0, count};
    const ScriptBox* box = Box();
    const qsizetype position = box->PositionAt(offset);
    if (type == QAccessible::CharBoundary) {
        const qsizetype after =
            box->SendScintilla(QsciScintillaBase::SCI_POSITIONAFTER, ulong(position));
        return {offset, box->OffsetAt(after)};
    }
    // Words, sentences and paragraphs are taken within their line, the line with its break.
    const long line = box->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, ulong(position));
    const int lineStart =
        box->OffsetAt(box->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line));
    const int lineEnd =
        box->OffsetAt(box->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line + 1));
    if (type != QAccessible::WordBoundary || lineStart == lineEnd)
        return {lineStart, lineEnd};
    const QString lineText = text(lineStart, lineEnd);
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, lineText);
    words.setPosition(std::min(offset - lineStart, int(lineText.size())));
    int start = words.isAtBoundary() ? words.position() : int(words.toPreviousBoundary());
    if (start < 0)
        start = 0;
    words.setPosition(start);
    int end = int(words.toNextBoundary());
    if (end < 0)
        end = int(lineText.size());
    return {lineStart + start, lineStart + end};
}

QString ScriptBoxAccessible::Text(Segment segment, int* startOffset, int* endOffset) const {
    *startOffset = segment.start;
    *endOffset = segment.end;
    if (segment.start < 0)
        return QString();
    return text(segment.start, segment.end);
}

QString ScriptBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const {
    if (offset == -1)
        offset = characterCount();
    return Text(SegmentAt(offset, boundaryType), startOffset, endOffset);
}

QString ScriptBoxAccessible::textBeforeOffset(int offset,
                                              QAccessible::TextBoundaryType boundaryType,
                                              int* startOffset, int* endOffset) const {
    if (offset == -1)
        offset = characterCount();
    const Segment at = SegmentAt(offset, boundaryType);
    if (at.start <= 0)
        return Text({}, startOffset, endOffset);
    return Text(SegmentAt(at.start - 1, boundaryType), startOffset, endOffset);
}

QString ScriptBoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
    if (offset == -1)
        offset = characterCount();
    const Segment at = SegmentAt(offset, boundaryType);
    if (at.start < 0 || at.end >= characterCount())
        return Text({}, startOffset, endOffset);
    return Text(SegmentAt(at.end, boundaryType), startOffset, endOffset);
}

QRect ScriptBoxAccessible::characterRect(int offset) const {
    const ScriptBox* box = Box();
    const qsizetype position = box->PositionAt(offset);
    const int x =
        int(box->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, long(position)));
    const int y =
        int(box->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, long(position)));
    const qsizetype after =
        box->SendScintilla(QsciScintillaBase::SCI_POSITIONAFTER, ulong(position));
    const int next =
        int(box->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, long(after)));
    const int height = int(box->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL));
    const QRect rect(x, y, std::max(1, next - x), height);
    return QRect(box->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

int ScriptBoxAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = Box()->viewport()->mapFromGlobal(point);
    const long position = Box()->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMPOINTCLOSE,
                                               ulong(local.x()), long(local.y()));
    return position < 0 ? -1 : Box()->OffsetAt(position);
}

void ScriptBoxAccessible::scrollToSubstring(int startIndex, int endIndex) {
    Box()->SendScintilla(QsciScintillaBase::SCI_SCROLLRANGE, ulong(Box()->PositionAt(endIndex)),
                         long(Box()->PositionAt(startIndex)));
}

QString ScriptBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One look for the whole text: nothing to tell.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

void ScriptBoxAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void ScriptBoxAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void ScriptBoxAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    ScriptBox* box = Box();
    if (!box->isEnabled())
        return;
    const qsizetype from = box->PositionAt(startOffset);
    const qsizetype to = box->PositionAt(endOffset);
    const QByteArray utf8 = text.toUtf8();
    // An edit a screen reader makes is the user's, held to the length of a line as a key is.
    if (!box->Allows(from, to, utf8))
        return;
    box->SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, ulong(from), long(to));
    box->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, uintptr_t(utf8.size()), utf8.constData());
}
