// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeptReport.h"

#include "document/ScriptFile.h"
#include "files/ScriptDocument.h"
#include "ui/KeptPanel.h"
#include "ui/ScriptBox.h"
#include "world/WorldWayBack.h"

#include <QAction>
#include <QTextDocument>
#include <limits>
#include <type_traits>

namespace {

QString KeptText(qsizetype count) {
    //: Status panel 3 after Reverse Script: how many lines it could not turn round and kept.
    return KeptReport::tr("Kept: %1").arg(count);
}

// How many kept lines the tooltip lists.
constexpr size_t KeptListed = 20;

// A kept line's why beyond the tools' own, from here on, holds the steps a way round took.
constexpr int RoundWhys = 16;

QString WhyText(KeptWhy why) {
    if (const int steps = int(why) - RoundWhys; steps >= 0)
        return RoundText(steps);
    return KeptWhyText(why);
}

// A line's text with its trailing spaces made visible, since one is all that keeps "move n ".
QString WithTrailingSpacesShown(QString text) {
    for (qsizetype at = text.size() - 1; at >= 0 && text[at] == QLatin1Char(' '); --at)
        text[at] = QChar(0x00B7);
    return text;
}

QString KeptLines(const std::vector<KeptLine>& first, int count) {
    QStringList lines;
    for (const KeptLine& line : first) {
        QString text =
            QStringLiteral("%1: %2").arg(line.line).arg(WithTrailingSpacesShown(line.text));
        if (const QString why = WhyText(line.why); !why.isEmpty())
            text += QStringLiteral(" (%1)").arg(why);
        lines << text;
    }
    const int more = count - int(first.size());
    if (more > 0)
        //: The last line of the kept lines' tooltip, after the first twenty.
        lines << KeptReport::tr("and %1 more").arg(more);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

KeptReport::KeptReport(QObject* parent, const ScriptDocument& document, KeptPanel* panel,
                       ScriptBox* box, QAction* next, QAction* previous)
    : QObject(parent), document_(document), panel_(panel), box_(box), next_(next),
      previous_(previous) {
    // A script closed takes what was told of its kept lines with it.
    connect(&document_, &ScriptDocument::Closed, this, &KeptReport::Clear);
    connect(next_, &QAction::triggered, this, [this] { GoToKeptLine(true); });
    connect(previous_, &QAction::triggered, this, [this] { GoToKeptLine(false); });
    connect(box_, &ScriptBox::KeptChanged, this, &KeptReport::ShowWhatIsLeft);
    connect(box_, &ScriptBox::Changed, this, [this] {
        if (box_->Decorations().HoldsKept())
            ShowWhatIsLeft();
    });
    // A click on the panel goes to the first kept line: from the top, the one after.
    connect(panel_, &KeptPanel::Clicked, this, [this] {
        if (!Shown() || !document_.IsOpen())
            return;
        box_->GoToLine(0);
        GoToKeptLine(true);
    });
}

QString KeptReport::LongestText() { return KeptText(MemoCapacity); }

KeptWhy KeptReport::TakenRound(int steps) {
    constexpr int Most = std::numeric_limits<std::underlying_type_t<KeptWhy>>::max() - RoundWhys;
    return steps <= Most ? KeptWhy(RoundWhys + steps) : KeptWhy::OneWay;
}

void KeptReport::Show(const std::vector<KeptLine>& kept) {
    emit Told(kept);
    if (kept.empty()) {
        Clear();
        return;
    }
    box_->Decorations().MarkKept(kept);
    ShowWhatIsLeft();
}

void KeptReport::ShowWhatIsLeft() {
    const int count = box_->Decorations().KeptCount();
    const QString lines =
        count == 0 ? QString() : KeptLines(box_->Decorations().FirstKept(KeptListed), count);
    // Told again after every change, as lines typed above move the kept ones; only what differs
    // reaches a screen reader.
    if (lines != told_) {
        told_ = lines;
        panel_->setText(count == 0 ? QString() : KeptText(count));
        panel_->setToolTip(count == 0 ? QString()
                                      : Qt::convertFromPlainText(lines, Qt::WhiteSpaceNoWrap));
        // A screen reader reads the list as plain lines, not as the tooltip's markup.
        panel_->setAccessibleDescription(lines);
    }
    EnableItems();
}

void KeptReport::Clear() {
    box_->EndKeptReport();
    ShowWhatIsLeft();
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
    if (document_.IsOpen())
        box_->setFocus();
}
