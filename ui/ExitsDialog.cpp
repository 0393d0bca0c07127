// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ExitsDialog.h"

#include "ui/ExitImportDialog.h"
#include "ui/Look.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

enum Column { LineColumn, BackColumn, TwoWayColumn };

QTableWidgetItem* TwoWayItem(bool twoWay) {
    auto* item = new QTableWidgetItem(ExitsDialog::tr("two-way"));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(twoWay ? Qt::Checked : Qt::Unchecked);
    return item;
}

} // namespace

ExitsDialog::ExitsDialog(QWidget* parent, const WayBackRules& rules)
    : QDialog(parent, DialogFrame | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmExits"));
    //: The title of Options > Exits...
    setWindowTitle(tr("Exits"));

    pairs_ = new QTableWidget(0, 3, this);
    pairs_->setObjectName(QStringLiteral("Pairs"));
    //: The columns of the exit pairs: a line of a script, what the way back turns it into, and
    //: whether it goes both ways.
    pairs_->setHorizontalHeaderLabels({tr("Line"), tr("Way back"), tr("Both ways")});
    pairs_->horizontalHeader()->setSectionResizeMode(LineColumn, QHeaderView::Stretch);
    pairs_->horizontalHeader()->setSectionResizeMode(BackColumn, QHeaderView::Stretch);
    pairs_->horizontalHeader()->setSectionResizeMode(TwoWayColumn, QHeaderView::ResizeToContents);
    pairs_->verticalHeader()->hide();
    pairs_->setSelectionBehavior(QAbstractItemView::SelectRows);
    pairs_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Typing into a cell edits it, F2 too; moving through the cells edits none.
    pairs_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    pairs_->setAccessibleName(tr("Exit pairs"));
    auto* pairsLabel = new QLabel(tr("Exit &pairs: a line and the line that leads back"), this);
    pairsLabel->setBuddy(pairs_);

    auto* add = new QPushButton(tr("&Add Pair"), this);
    add->setObjectName(QStringLiteral("AddPair"));
    remove_ = new QPushButton(tr("&Remove Pair"), this);
    remove_->setObjectName(QStringLiteral("RemovePair"));
    auto* import = new QPushButton(tr("&Import..."), this);
    import->setObjectName(QStringLiteral("ImportPairs"));
    for (QPushButton* button : {add, remove_, import})
        button->setAutoDefault(false);
    // On the press, as its access key animates a click whose end would come after the first
    // letters typed for the new row.
    connect(add, &QPushButton::pressed, this, &ExitsDialog::AddPair);
    connect(remove_, &QPushButton::clicked, this, &ExitsDialog::RemovePair);
    connect(import, &QPushButton::clicked, this, &ExitsDialog::Import);

    rules_ = new QPlainTextEdit(this);
    rules_->setObjectName(QStringLiteral("Prepares"));
    rules_->setTabChangesFocus(true);
    rules_->setLineWrapMode(QPlainTextEdit::NoWrap);
    rules_->setPlainText(rules.Prepares().join(QLatin1Char('\n')));
    rules_->setAccessibleName(tr("Lines that prepare a step"));
    //: (dir) stays as it is: it is the word a rule writes for a direction.
    auto* rulesLabel = new QLabel(
        tr("&Lines that prepare the next step, one a line; (dir) stands for a direction word, "
           "as in \"open (dir) door\":"),
        this);
    rulesLabel->setWordWrap(true);
    rulesLabel->setBuddy(rules_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* side = new QVBoxLayout;
    for (QPushButton* button : {add, remove_, import})
        side->addWidget(button);
    side->addStretch();
    auto* table = new QHBoxLayout;
    table->addWidget(pairs_);
    table->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pairsLabel);
    layout->addLayout(table, 3);
    layout->addWidget(rulesLabel);
    layout->addWidget(rules_, 1);
    layout->addWidget(buttons);

    for (const ExitPair& pair : rules.Pairs())
        AddRow(pair);
    const auto enable = [this] { remove_->setEnabled(pairs_->currentRow() >= 0); };
    connect(pairs_, &QTableWidget::currentCellChanged, this, enable);
    enable();
    resize(560, 420);
}

void ExitsDialog::AddRow(const ExitPair& pair) {
    const int row = pairs_->rowCount();
    pairs_->insertRow(row);
    pairs_->setItem(row, LineColumn, new QTableWidgetItem(pair.line));
    pairs_->setItem(row, BackColumn, new QTableWidgetItem(pair.back));
    pairs_->setItem(row, TwoWayColumn, TwoWayItem(pair.TwoWay() || pair.line.isEmpty()));
}

void ExitsDialog::AddPair() {
    AddRow({});
    const int row = pairs_->rowCount() - 1;
    pairs_->setFocus();
    pairs_->setCurrentCell(row, LineColumn);
    pairs_->editItem(pairs_->item(row, LineColumn));
}

void ExitsDialog::AddPairs(const std::vector<ExitPair>& pairs) {
    for (const ExitPair& pair : pairs)
        AddRow(pair);
}

void ExitsDialog::RemovePair() {
    const int row = pairs_->currentRow();
    if (row < 0)
        return;
    pairs_->removeRow(row);
    pairs_->setFocus();
}

void ExitsDialog::Import() {
    ExitImportDialog import(this, Pairs());
    if (import.exec() == QDialog::Accepted)
        AddPairs(import.Taken());
}

std::vector<ExitPair> ExitsDialog::Pairs() const {
    std::vector<ExitPair> pairs;
    for (int row = 0; row < pairs_->rowCount(); ++row) {
        const QString line = pairs_->item(row, LineColumn)->text().trimmed();
        const QString back = pairs_->item(row, BackColumn)->text().trimmed();
        const bool twoWay = pairs_->item(row, TwoWayColumn)->checkState() == Qt::Checked;
        // A tab would part the row where the settings store keeps it.
        if (line.isEmpty() || line.contains(QLatin1Char('\t')) || back.contains(QLatin1Char('\t')))
            continue;
        // Both ways without a way back is a one-way exit, as it leads nowhere back.
        pairs.push_back({line, twoWay ? back : QString()});
    }
    return pairs;
}

WayBackRules ExitsDialog::Rules() const {
    QStringList rules;
    for (const QString& rule : rules_->toPlainText().split(QLatin1Char('\n')))
        if (!rule.trimmed().isEmpty())
            rules << rule.trimmed();
    return WayBackRules(Pairs(), rules);
}
