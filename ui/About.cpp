// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/About.h"

#include "ui/Accessibility.h"
#include "ui/Artwork.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

namespace {

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, QRect place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    return label;
}

// Labels size themselves to their text, from where they stand, as fonts differ between systems.
void FitToText(QLabel* label) { label->resize(label->sizeHint().expandedTo(label->size())); }

QLabel* AddTitle(QWidget* parent, const char* name, QRect place, const QColor& color) {
    QLabel* label = AddLabel(parent, name, QStringLiteral("Script Velkar"), place);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(24);
    font.setBold(true);
    font.setStyleHint(QFont::Serif);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    FitToText(label);
    return label;
}

} // namespace

TFrmAbout::TFrmAbout(QWidget* parent)
    : QDialog(parent, DialogFrame | Qt::WindowCloseButtonHint), client_(new QWidget(this)) {
    setObjectName(QStringLiteral("FrmAbout"));
    setWindowIcon(ProgramIcon());
    //: The About box's title; the box is 262 pixels wide, so a long title is cut short.
    setWindowTitle(tr("About Script Velkar"));
    setFont(SansFont());
    setFixedSize(262, 145);
    client_->setGeometry(0, 0, 262, 145);
    QWidget* area = client_;

    auto* bevel = new QFrame(area);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bevel->setGeometry(4, 5, 254, 92);

    // The black copy, drawn first, shows as a shadow at the white one's upper left.
    Accessibility::MarkDecorative(AddTitle(area, "Label1", QRect(58, 20, 144, 26), Qt::black));
    AddTitle(area, "Label2", QRect(60, 22, 144, 26), Qt::white);

    auto* icon = new QLabel(area);
    icon->setObjectName(QStringLiteral("Image1"));
    Accessibility::MarkDecorative(icon);
    icon->setGeometry(16, 17, 32, 32);
    icon->setPixmap(VelkarIcon());

    FitToText(AddLabel(area, "Label5", QStringLiteral("Morvane's"), QRect(99, 8, 63, 13)));
    FitToText(AddLabel(area, "Label4", QStringLiteral("v1.0"), QRect(120, 51, 21, 13)));
    QLabel* notice =
        //: The licence line of the About box: the program is free software under the GNU GPL,
        //: version 3 or any later version. Keep it short; the box is 254 pixels wide.
        AddLabel(area, "Label3", tr("Free to pass on under GPL 3 or later."),
                 QRect(45, 72, 172, 13));
    notice->setAlignment(Qt::AlignCenter);
    // Centred on the box, as wide as its text needs within the bevel.
    const int noticeWidth = std::min(254, std::max(172, notice->sizeHint().width()));
    notice->setGeometry((262 - noticeWidth) / 2, 72, noticeWidth,
                        std::max(13, notice->sizeHint().height()));

    auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), area);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setIconSize(QSize(18, 18));
    ok->setGeometry(94, 110, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TFrmAbout::ShowModal() {
    centring_.Place(this);
    exec();
}
