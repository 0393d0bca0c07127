// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ExitImportDialog.h"

#include "platform/Failure.h"
#include "platform/FileRead.h"
#include "ui/Look.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// A file's text as the editor reads one: UTF-8 when it is, otherwise a character a byte.
QString TextOf(const QByteArray& bytes) {
    QStringDecoder utf8(QStringConverter::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

} // namespace

QString VerdictText(const ImportedRow& row) {
    switch (row.verdict) {
    case ImportVerdict::Taken:
        //: What becomes of an imported pair: it is added.
        return row.pair.TwoWay() ? ExitImportDialog::tr("taken")
                                 //: An imported exit with no way back, added.
                                 : ExitImportDialog::tr("taken, one-way");
    case ImportVerdict::Duplicate:
        //: An imported pair that the table or a row before it holds already.
        return ExitImportDialog::tr("duplicate, left out");
    case ImportVerdict::Clash:
        //: %1 is the line that the exit is paired with already.
        return ExitImportDialog::tr("clash: paired with \"%1\" already, left out").arg(row.with);
    case ImportVerdict::Unmatched:
        //: %1 is a zMUD direction letter that no line defines.
        return ExitImportDialog::tr("its way back \"%1\" is defined nowhere, left out")
            .arg(row.with);
    case ImportVerdict::Unreadable:
        break;
    }
    //: A client's command whose arguments could not be read.
    return ExitImportDialog::tr("unreadable, left out");
}

ExitImportDialog::ExitImportDialog(QWidget* parent, std::vector<ExitPair> table)
    : QDialog(parent, DialogFrame | Qt::WindowCloseButtonHint), table_(std::move(table)) {
    setObjectName(QStringLiteral("FrmExitImport"));
    setWindowTitle(tr("Import Exit Pairs"));

    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("ImportText"));
    text_->setTabChangesFocus(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setAccessibleName(tr("Pairs to import"));
    auto* textLabel = new QLabel(tr("&Paste TinTin++ #pathdir or #path ins lines, zMUD or CMUD "
                                    "#DIR lines, or a Mudlet custom_exits table:"),
                                 this);
    textLabel->setWordWrap(true);
    textLabel->setBuddy(text_);
    auto* open = new QPushButton(tr("&Open File..."), this);
    open->setObjectName(QStringLiteral("ImportFile"));
    open->setAutoDefault(false);
    connect(open, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, tr("Import Exit Pairs"));
        if (!path.isEmpty())
            OpenFile(path);
    });

    preview_ = new QTreeWidget(this);
    preview_->setObjectName(QStringLiteral("ImportPreview"));
    preview_->setRootIsDecorated(false);
    //: The preview's columns: the row's place in the text, the pair, and what becomes of it.
    preview_->setHeaderLabels({tr("Row"), tr("Line"), tr("Way back"), tr("Becomes")});
    preview_->setAccessibleName(tr("Rows found"));
    auto* previewLabel = new QLabel(tr("&Rows found:"), this);
    previewLabel->setBuddy(preview_);
    said_ = new QLabel(this);
    said_->setObjectName(QStringLiteral("ImportSaid"));
    said_->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    //: Adds the imported pairs marked "taken" to the table.
    take_ = buttons->addButton(tr("&Take Pairs"), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textLabel);
    layout->addWidget(text_, 1);
    layout->addWidget(open, 0, Qt::AlignLeft);
    layout->addWidget(previewLabel);
    layout->addWidget(preview_, 1);
    layout->addWidget(said_);
    layout->addWidget(buttons);
    connect(text_, &QPlainTextEdit::textChanged, this, &ExitImportDialog::ShowRows);
    ShowRows();
    resize(600, 480);
}

void ExitImportDialog::SetText(const QString& text) { text_->setPlainText(text); }

void ExitImportDialog::OpenFile(const QString& path) {
    try {
        SetText(TextOf(ReadWholeFile(path)));
    } catch (const Failure& failure) {
        said_->setText(failure.OneLine());
    }
}

void ExitImportDialog::ShowRows() {
    rows_ = ImportExitPairs(text_->toPlainText(), table_);
    preview_->clear();
    for (const ImportedRow& row : rows_)
        preview_->addTopLevelItem(new QTreeWidgetItem(
            {QString::number(row.line), row.pair.line, row.pair.back, VerdictText(row)}));
    preview_->header()->resizeSections(QHeaderView::ResizeToContents);
    const size_t taken = Taken().size();
    //: Under the preview: how many of the rows found are added.
    said_->setText(tr("%1 of %2 rows taken").arg(taken).arg(rows_.size()));
    take_->setEnabled(taken > 0);
}
