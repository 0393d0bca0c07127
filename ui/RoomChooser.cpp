// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RoomChooser.h"

#include "ui/Look.h"
#include "world/WorldMap.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

std::vector<QString> RoomHaystacks(const WorldMap& map) {
    std::vector<QString> haystacks;
    haystacks.reserve(map.rooms.size());
    for (const WorldRoom& room : map.rooms)
        haystacks.push_back(
            QStringLiteral("%1\t%2\t%3").arg(room.number).arg(room.name, room.area).toCaseFolded());
    return haystacks;
}

std::vector<int> RoomsMatching(const std::vector<QString>& haystacks, const WorldMap& map,
                               const QString& words) {
    const QStringList wanted = words.toCaseFolded().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<int> found;
    int whole = -1;
    for (const QString& word : wanted) {
        bool number = false;
        if (const int index = map.IndexOf(word.toInt(&number)); number && index >= 0)
            whole = index;
    }
    for (int k = 0; k < int(haystacks.size()); ++k)
        if (k != whole && std::all_of(wanted.begin(), wanted.end(), [&](const QString& word) {
                return haystacks[size_t(k)].contains(word);
            }))
            found.push_back(k);
    if (whole >= 0 && std::all_of(wanted.begin(), wanted.end(), [&](const QString& word) {
            return haystacks[size_t(whole)].contains(word);
        }))
        found.insert(found.begin(), whole);
    return found;
}

// The rooms shown, by number, name and area.
class RoomList : public QAbstractTableModel {
public:
    explicit RoomList(const WorldMap& map, QObject* parent)
        : QAbstractTableModel(parent), map_(map), haystacks_(RoomHaystacks(map)) {}

    void Narrow(const QString& words) {
        beginResetModel();
        shown_ = RoomsMatching(haystacks_, map_, words);
        endResetModel();
    }
    int RoomAt(int row) const {
        return row >= 0 && row < int(shown_.size()) ? shown_[size_t(row)] : -1;
    }
    int RowOf(int room) const {
        const auto at = std::find(shown_.begin(), shown_.end(), room);
        return at == shown_.end() ? -1 : int(at - shown_.begin());
    }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : int(shown_.size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
            return {};
        const WorldRoom& room = map_.rooms[size_t(RoomAt(index.row()))];
        switch (index.column()) {
        case 0:
            return QString::number(room.number);
        case 1:
            return room.name;
        default:
            return room.area;
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        //: The columns of the world map's rooms: a room's number, its name, and its area.
        const QString titles[] = {RoomChooser::tr("Number"), RoomChooser::tr("Name"),
                                  RoomChooser::tr("Area")};
        return titles[section];
    }

private:
    const WorldMap& map_;
    std::vector<QString> haystacks_;
    std::vector<int> shown_;
};

RoomChooser::RoomChooser(QWidget* parent, const WorldMap& map, int current)
    : QDialog(parent, DialogFrame | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmStartRoom"));
    //: The title of the dialog that chooses the room of the world map the script starts in.
    setWindowTitle(tr("Start Room"));
    find_ = new QLineEdit(this);
    find_->setObjectName(QStringLiteral("RoomFind"));
    //: The field that narrows the list of rooms to those with these words.
    auto* findLabel = new QLabel(tr("&Find a room by its number, name or area:"), this);
    findLabel->setBuddy(find_);
    rooms_ = new RoomList(map, this);
    view_ = new QTreeView(this);
    view_->setObjectName(QStringLiteral("RoomList"));
    view_->setRootIsDecorated(false);
    view_->setUniformRowHeights(true);
    view_->setAllColumnsShowFocus(true);
    view_->setModel(rooms_);
    view_->setAccessibleName(tr("Rooms"));
    view_->header()->setStretchLastSection(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(view_, &QTreeView::activated, this, &QDialog::accept);
    connect(find_, &QLineEdit::textEdited, this, &RoomChooser::Narrow);
    // The arrows typed in the find field move in the list, so the keyboard never leaves it.
    find_->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(findLabel);
    layout->addWidget(find_);
    layout->addWidget(view_);
    layout->addWidget(buttons);
    resize(520, 420);
    MakeRoomForTitle(this);

    Narrow(QString());
    if (const int row = rooms_->RowOf(current); row >= 0) {
        view_->setCurrentIndex(rooms_->index(row, 0));
        view_->scrollTo(view_->currentIndex(), QAbstractItemView::PositionAtCenter);
    }
    view_->resizeColumnToContents(0);
    find_->setFocus();
}

void RoomChooser::Narrow(const QString& words) {
    rooms_->Narrow(words);
    if (rooms_->rowCount({}) > 0)
        view_->setCurrentIndex(rooms_->index(0, 0));
    ok_->setEnabled(Chosen() >= 0);
}

int RoomChooser::Chosen() const {
    return view_->currentIndex().isValid() ? rooms_->RoomAt(view_->currentIndex().row()) : -1;
}

bool RoomChooser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == find_ && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            QCoreApplication::sendEvent(view_, event);
            ok_->setEnabled(Chosen() >= 0);
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}
