// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/StatusPanels.h"

#include "document/ScriptFile.h"
#include "files/ScriptDocument.h"
#include "ui/KeptPanel.h"
#include "ui/KeptReport.h"
#include "ui/ScriptBox.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

QString LineCountText(qsizetype count) {
    //: Status panel 1: how many lines the script has.
    return QCoreApplication::translate("TFrmMain", "Lines: %1").arg(count);
}

QString CaretText(int line, int column) {
    //: The status bar's panel of the caret's place: its line and its column, both from 1.
    return QCoreApplication::translate("TFrmMain", "Ln %1, Col %2").arg(line).arg(column);
}

QString EncodingName(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case TextEncoding::Utf8WithMark:
        //: The status bar's name of a file in UTF-8 that begins with a byte-order mark.
        return QCoreApplication::translate("TFrmMain", "UTF-8 with mark");
    case TextEncoding::Latin1:
        return QStringLiteral("Latin-1");
    case TextEncoding::Latin1WithMark:
        //: The status bar's name of a file in Latin-1 that begins with a UTF-8 byte-order mark.
        return QCoreApplication::translate("TFrmMain", "Latin-1 with mark");
    case TextEncoding::Utf16LE:
        return QStringLiteral("UTF-16LE");
    case TextEncoding::Utf16BE:
        return QStringLiteral("UTF-16BE");
    }
    return QString();
}

QString ModifiedText() {
    //: Status panel 2, while the script or its comment has changes not saved.
    return QCoreApplication::translate("TFrmMain", "Modified");
}

// The size a sunken status panel needs to show the text whole.
QSize FittingSize(QWidget* bar, const QString& text) {
    QLabel probe(text, bar);
    probe.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return probe.sizeHint();
}

int FittingWidth(QWidget* bar, const QString& text) { return FittingSize(bar, text).width(); }

// A panel of a fixed size, so that a new text only repaints it: a label whose height may still
// change has the whole status bar laid out again, at every key for the caret's place.
void FixSize(QLabel* panel, int width) {
    panel->setFixedSize(width, FittingSize(panel->parentWidget(), QStringLiteral("0")).height());
}

} // namespace

StatusPanels::StatusPanels(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("sBar"));
    //: What a screen reader calls the status bar.
    setAccessibleName(QCoreApplication::translate("TFrmMain", "Status"));
    setSizeGripEnabled(false);
    // The panels grow from their design widths to hold their longest texts: the largest counts the
    // box can have, and Modified in the language shown.
    const int widths[3] = {std::max(65, FittingWidth(this, LineCountText(MemoCapacity))),
                           std::max(65, FittingWidth(this, ModifiedText())),
                           std::max(50, FittingWidth(this, KeptReport::LongestText()))};
    const Qt::Alignment alignments[3] = {Qt::AlignCenter, Qt::AlignCenter,
                                         Qt::AlignLeft | Qt::AlignVCenter};
    for (int k = 0; k < 3; ++k) {
        // The kept lines' panel takes a click to the first of them.
        QLabel* label = k == 2 ? new KeptPanel(this) : new QLabel(this);
        label->setObjectName(QStringLiteral("sBarPanel%1").arg(k));
        FixSize(label, widths[k]);
        label->setAlignment(alignments[k]);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        addWidget(label);
        panels_[size_t(k)] = label;
    }
    // The caret's place at the right end, as wide as a long line and a wide column need.
    caret_ = new QLabel(this);
    caret_->setObjectName(QStringLiteral("sBarCaret"));
    caret_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    caret_->setAlignment(Qt::AlignCenter);
    FixSize(caret_, FittingWidth(this, CaretText(MemoCapacity / 2, 99999)));
    addPermanentWidget(caret_);
    encoding_ = new QLabel(this);
    encoding_->setObjectName(QStringLiteral("sBarEncoding"));
    encoding_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    encoding_->setAlignment(Qt::AlignCenter);
    int widest = 0;
    for (const TextEncoding encoding :
         {TextEncoding::Utf8, TextEncoding::Utf8WithMark, TextEncoding::Latin1,
          TextEncoding::Latin1WithMark, TextEncoding::Utf16LE, TextEncoding::Utf16BE})
        widest = std::max(widest, FittingWidth(this, EncodingName(encoding)));
    FixSize(encoding_, widest);
    addPermanentWidget(encoding_);
    ShowLineCount(0);
}

void StatusPanels::Follow(const ScriptBox* box, const ScriptDocument& document) {
    const auto showCaret = [this, box, &document] {
        int line = 0, index = 0;
        box->getCursorPosition(&line, &index);
        ShowCaret(document.IsOpen() ? line + 1 : 0, box->CaretColumn() + 1);
    };
    connect(box, &PlainTextBox::CaretPlaced, this, showCaret);
    connect(&document, &ScriptDocument::Opened, this, showCaret);
    connect(&document, &ScriptDocument::Closed, this, showCaret);
    connect(box, &ScriptBox::Changed, this, [this, box] { ShowLineCount(box->LineCount()); });
    connect(&document, &ScriptDocument::ModifiedChanged, this, &StatusPanels::ShowModified);
}

void StatusPanels::ShowCaret(int line, int column) {
    caret_->setText(line > 0 ? CaretText(line, column) : QString());
}

void StatusPanels::ShowLineCount(qsizetype count) { panels_[0]->setText(LineCountText(count)); }

void StatusPanels::ShowModified(bool modified) {
    panels_[1]->setText(modified ? ModifiedText() : QString());
}

void StatusPanels::Say(const QString& text) {
    constexpr int Shown = 4000; // milliseconds
    if (text.isEmpty())
        clearMessage();
    else
        showMessage(text, Shown);
}

void StatusPanels::ShowTip(const QString& tip) {
    if (tip.isEmpty())
        clearMessage();
    else
        showMessage(tip);
}

void StatusPanels::ShowEncoding(std::optional<TextEncoding> encoding) {
    encoding_->setText(encoding ? EncodingName(*encoding) : QString());
}

KeptPanel* StatusPanels::Kept() const { return static_cast<KeptPanel*>(panels_[2]); }

QString StatusPanels::Text(int panel) const { return panels_.at(size_t(panel))->text(); }
