// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeptReport.h"

#include "document/ScriptFile.h"
#include "ui/KeptPanel.h"
#include "ui/ScriptBox.h"

#include <QAction>
#include <QTextDocument>

namespace {

QString KeptText(qsizetype count) {
    //: Status panel 3 after Reverse Script: how many lines it could not turn round and kept.
    return KeptReport::tr("Kept: %1").arg(count);
}

// How many kept lines the tooltip lists.
constexpr size_t KeptListed = 20;

// A line's text with its trailing spaces made visible, since one is all that keeps "move n ".
QString WithTrailingSpacesShown(QString text) {
    for (qsizetype at = text.size() - 1; at >= 0 && text[at] == QLatin1Char(' '); --at)
        text[at] = QChar(0x00B7);
    return text;
}

QString KeptLines(const std::vector<KeptLine>& kept) {
    QStringList lines;
    for (size_t k = 0; k < kept.size() && k < KeptListed; ++k)
        lines << QStringLiteral("%1: %2")
                     .arg(kept[k].line)
                     .arg(WithTrailingSpacesShown(kept[k].text));
    const size_t more = kept.size() > KeptListed ? kept.size() - KeptListed : 0;
    if (more > 0)
        //: The last line of the kept lines' tooltip, after the first twenty.
        lines << KeptReport::tr("and %1 more").arg(more);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

KeptReport::KeptReport(QObject* parent, KeptPanel* panel, ScriptBox* box, QAction* next,
                       QAction* previous)
    : QObject(parent), panel_(panel), box_(box), next_(next), previous_(previous) {
    // A click on the panel goes to the first kept line: from the top, the one after.
    connect(panel_, &KeptPanel::Clicked, this, [this] {
        if (!Shown() || !box_->isEnabled())
            return;
        box_->GoToLine(0);
        GoToKeptLine(true);
    });
}

QString KeptReport::LongestText() { return KeptText(MemoCapacity); }

void KeptReport::Show(const std::vector<KeptLine>& kept) {
    if (kept.empty())
        return;
    panel_->setText(KeptText(qsizetype(kept.size())));
    panel_->setToolTip(Qt::convertFromPlainText(KeptLines(kept), Qt::WhiteSpaceNoWrap));
    // A screen reader reads the list as plain lines, not as the tooltip's markup.
    panel_->setAccessibleDescription(KeptLines(kept));
    std::vector<int> lines;
    lines.reserve(kept.size());
    for (const KeptLine& line : kept)
        lines.push_back(line.line - 1);
    box_->Decorations().MarkKept(std::move(lines));
    EnableItems();
}

void KeptReport::Clear() {
    panel_->clear();
    panel_->setToolTip(QString());
    panel_->setAccessibleDescription(QString());
    box_->Decorations().ClearKept();
    EnableItems();
}

void KeptReport::EnableItems() {
    next_->setEnabled(Shown());
    previous_->setEnabled(Shown());
}

bool KeptReport::Shown() const { return !panel_->text().isEmpty(); }

void KeptReport::GoToKeptLine(bool forward) {
    const int line = box_->Decorations().KeptLineFrom(forward);
    if (line < 0)
        return;
    box_->GoToLine(line);
    if (box_->isEnabled())
        box_->setFocus();
}
