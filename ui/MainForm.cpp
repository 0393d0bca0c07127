// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainForm.h"

#include "files/ScriptDocument.h"
#include "ui/Accessibility.h"
#include "ui/Artwork.h"
#include "ui/CommentBox.h"
#include "ui/DiskChangeBar.h"
#include "ui/FindBar.h"
#include "ui/Look.h"
#include "ui/MapPane.h"
#include "ui/ScriptBox.h"
#include "ui/StatusPanels.h"

#include <QCoreApplication>
#include <QFrame>
#include <QMainWindow>
#include <QPainter>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QFrame* RaisedPanel(QWidget* parent, const char* name, const QString& spoken) {
    auto* panel = new QFrame(parent);
    Accessibility::MarkPane(panel);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setAccessibleName(spoken);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    return panel;
}

// A box disabled until a script is open, named and spoken of as given.
template <typename Box> Box* Boxed(Box* box, const char* name, const QString& spoken) {
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(spoken);
    // A disabled box keeps the window colour, as the picture over it does.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Disabled, QPalette::Base,
                     palette.color(QPalette::Active, QPalette::Base));
    box->setPalette(palette);
    box->setEnabled(false);
    return box;
}

// The design height of the bottom panel, or what the style needs to show the content of that height
// whole.
void FitPanel(QFrame* panel, int contentHeight) {
    const QMargins margins = panel->layout()->contentsMargins();
    panel->setFixedHeight(
        std::max(26, contentHeight + margins.top() + margins.bottom() + 2 * panel->frameWidth()));
}

QFrame* Picture(QWidget* parent) {
    auto* picture = new QFrame(parent);
    picture->setObjectName(QStringLiteral("PicVlk"));
    Accessibility::MarkDecorative(picture);
    picture->setFixedSize(187, 197);
    picture->setEnabled(false);
    picture->setCursor(Qt::ArrowCursor);
    // The picture is the panel's background, over the window colour where it is transparent,
    // so that the disabled panel still shows it in its own colours.
    QPixmap drawn(picture->size());
    drawn.fill(picture->palette().color(QPalette::Active, QPalette::Base));
    QPainter(&drawn).drawPixmap(0, 0, VelkarPicture());
    QPalette colours = picture->palette();
    colours.setBrush(QPalette::All, QPalette::Window, QBrush(drawn));
    picture->setPalette(colours);
    picture->setAutoFillBackground(true);
    picture->raise();
    return picture;
}

} // namespace

void MainForm::SetupUi(QMainWindow* window, const ScriptDocument& document) {
    auto* central = new QWidget(window);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    //: What a screen reader calls the panel that holds the script's comment line.
    Panel2 =
        RaisedPanel(central, "Panel2", QCoreApplication::translate("TFrmMain", "Comment panel"));
    //: What a screen reader calls the comment box.
    MemComment = Boxed(new CommentBox(Panel2), "MemComment",
                       QCoreApplication::translate("TFrmMain", "Comment"));
    MemComment->setFont(CourierFont(true));
    // A sighted user reads what the box is for while it is empty.
    MemComment->setPlaceholderText(MemComment->accessibleName());
    Panel2->layout()->addWidget(MemComment);
    // The comment panel's height follows its box, whose font the View items enlarge.
    Panel2->setMinimumHeight(26);
    Panel2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    Panel1 =
        RaisedPanel(central, "Panel1", QCoreApplication::translate("TFrmMain", "Script panel"));
    DiskBar = new DiskChangeBar(Panel1, document);
    Panel1->layout()->addWidget(DiskBar);
    // The script box and the map side by side, the map's width the user's.
    ScriptAndMap = new QSplitter(Qt::Horizontal, Panel1);
    ScriptAndMap->setObjectName(QStringLiteral("ScriptAndMap"));
    ScriptAndMap->setChildrenCollapsible(false);
    //: What a screen reader calls the script box.
    MemScript = Boxed(new ScriptBox(ScriptAndMap), "MemScript",
                      QCoreApplication::translate("TFrmMain", "Script"));
    ScriptAndMap->addWidget(MemScript);
    Map = new MapPane(ScriptAndMap, MemScript);
    ScriptAndMap->addWidget(Map);
    ScriptAndMap->setStretchFactor(0, 1);
    Map->hide();
    Panel1->layout()->addWidget(ScriptAndMap);
    PicVlk = Picture(Panel1);

    Panel3 =
        RaisedPanel(central, "Panel3", QCoreApplication::translate("TFrmMain", "Status panel"));
    sBar = new StatusPanels(Panel3);
    sBar->Follow(MemScript, document);
    Panel3->layout()->addWidget(sBar);
    FitPanel(Panel3, sBar->sizeHint().height());
    Find = new FindBar(central, MemScript);

    layout->addWidget(Panel2);
    layout->addWidget(Panel1, 1);
    layout->addWidget(Find);
    layout->addWidget(Panel3);
    window->setCentralWidget(central);
    QWidget::setTabOrder(MemScript, MemComment);
    SwitchBoxesByKey(window, document);
}

void MainForm::SwitchBoxesByKey(QMainWindow* window, const ScriptDocument& document) const {
    // Tab types a tab in the script box, so Ctrl+Tab and Ctrl+Shift+Tab go from either box to
    // the other.
    const auto other = [this, &document] {
        if (!document.IsOpen())
            return;
        QWidget* other = MemScript->hasFocus() ? static_cast<QWidget*>(MemComment) : MemScript;
        other->setFocus(Qt::TabFocusReason);
    };
    for (const QKeyCombination key : {Qt::CTRL | Qt::Key_Tab, Qt::CTRL | Qt::SHIFT | Qt::Key_Tab,
                                      Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab})
        QObject::connect(new QShortcut(QKeySequence(key), window), &QShortcut::activated, window,
                         other);
}

QPoint MainForm::PicturePlace(const QSize& screen) {
    return {screen.width() / 2 - 97, screen.height() / 2 - 159};
}
