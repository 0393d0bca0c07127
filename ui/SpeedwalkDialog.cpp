// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SpeedwalkDialog.h"

#include "platform/Failure.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPlainTextEdit* TextBox(QWidget* parent, const char* name, const QString& accessible,
                        bool readOnly) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setTabChangesFocus(true);
    box->setReadOnly(readOnly);
    if (readOnly)
        box->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    box->setAccessibleName(accessible);
    return box;
}

QLabel* LabelFor(QWidget* parent, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

QComboBox* DialectChooser(QWidget* parent, SpeedwalkDialect chosen) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("SpeedwalkDialect"));
    for (const SpeedwalkNotation& notation : SpeedwalkNotations)
        //: %1 is a MUD client's name, %2 a speedwalk in its notation.
        box->addItem(SpeedwalkReadDialog::tr("%1: %2").arg(QLatin1String(notation.title),
                                                           QLatin1String(notation.example)));
    box->setCurrentIndex(int(chosen));
    box->setAccessibleName(SpeedwalkReadDialog::tr("Dialect"));
    return box;
}

SpeedwalkReadDialog::SpeedwalkReadDialog(QWidget* parent, const QString& title,
                                         const QString& speedwalk, SpeedwalkDialect dialect)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FrmSpeedwalkRead"));
    setWindowTitle(title);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    dialect_ = DialectChooser(this, dialect);
    text_ = TextBox(this, "SpeedwalkText", tr("Speedwalk"), false);
    text_->setPlainText(speedwalk);
    lines_ = TextBox(this, "SpeedwalkLines", tr("Lines"), true);
    said_ = new QLabel(this);
    said_->setObjectName(QStringLiteral("SpeedwalkSaid"));
    said_->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    //: Puts the speedwalk's lines in the script.
    insert_ = buttons->addButton(tr("&Insert"), QDialogButtonBox::AcceptRole);
    insert_->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(LabelFor(this, tr("&Dialect:"), dialect_), dialect_);
    form->addRow(LabelFor(this, tr("&Speedwalk:"), text_), text_);
    form->addRow(LabelFor(this, tr("&Lines:"), lines_), lines_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form, 1);
    layout->addWidget(said_);
    layout->addWidget(buttons);
    connect(dialect_, &QComboBox::currentIndexChanged, this, &SpeedwalkReadDialog::ShowLines);
    connect(text_, &QPlainTextEdit::textChanged, this, &SpeedwalkReadDialog::ShowLines);
    ShowLines();
    text_->setFocus();
    resize(560, 420);
}

SpeedwalkDialect SpeedwalkReadDialog::Dialect() const {
    return SpeedwalkDialect(dialect_->currentIndex());
}

void SpeedwalkReadDialog::ShowLines() {
    try {
        read_ = ReadSpeedwalk(Dialect(), text_->toPlainText());
        lines_->setPlainText(read_->lines.join(u'\n'));
        QStringList backs;
        for (const WayBackPair& pair : read_->pairs)
            backs << tr("\"%1\" back \"%2\"").arg(pair.forward, pair.back);
        //: Under the lines: %1 is their number.
        QString said = tr("Lines read: %1").arg(read_->lines.size());
        if (!backs.isEmpty())
            //: %1 lists the ways back the speedwalk names, which the exits table may hold.
            said += QLatin1Char('\n') + tr("Ways back it names: %1").arg(backs.join(u", "));
        said_->setText(said);
    } catch (const Failure& failure) {
        read_.reset();
        lines_->clear();
        said_->setText(failure.OneLine());
    }
    insert_->setEnabled(read_.has_value());
}

SpeedwalkWriteDialog::SpeedwalkWriteDialog(QWidget* parent, const QStringList& lines,
                                           SpeedwalkDialect dialect, std::vector<WayBackPair> pairs)
    : QDialog(parent), lines_(lines), pairs_(std::move(pairs)) {
    setObjectName(QStringLiteral("FrmSpeedwalkWrite"));
    //: The title of Edit > Copy as Speedwalk's dialog.
    setWindowTitle(tr("Copy as Speedwalk"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    dialect_ = DialectChooser(this, dialect);
    text_ = TextBox(this, "SpeedwalkText", tr("Speedwalk"), true);
    unheld_ = TextBox(this, "SpeedwalkUnheld", tr("Lines left out"), true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    //: Puts the speedwalk on the clipboard.
    copy_ = buttons->addButton(tr("&Copy"), QDialogButtonBox::AcceptRole);
    copy_->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(LabelFor(this, tr("&Dialect:"), dialect_), dialect_);
    form->addRow(LabelFor(this, tr("&Speedwalk:"), text_), text_);
    //: The lines of the script the dialect has no notation for.
    form->addRow(LabelFor(this, tr("Lines &left out:"), unheld_), unheld_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form, 1);
    layout->addWidget(buttons);
    connect(dialect_, &QComboBox::currentIndexChanged, this, &SpeedwalkWriteDialog::ShowSpeedwalk);
    ShowSpeedwalk();
    dialect_->setFocus();
    resize(560, 420);
}

SpeedwalkDialect SpeedwalkWriteDialog::Dialect() const {
    return SpeedwalkDialect(dialect_->currentIndex());
}

void SpeedwalkWriteDialog::ShowSpeedwalk() {
    written_ = WriteSpeedwalk(Dialect(), lines_, pairs_);
    text_->setPlainText(written_.text);
    QStringList unheld;
    for (int k : written_.unheld)
        unheld << QStringLiteral("%1: %2").arg(k + 1).arg(lines_[k]);
    //: In the box of the lines left out, when there are none.
    unheld_->setPlainText(unheld.isEmpty() ? tr("None") : unheld.join(u'\n'));
    copy_->setEnabled(written_.unheld.size() < size_t(lines_.size()));
}
