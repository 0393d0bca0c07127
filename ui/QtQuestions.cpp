// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtQuestions.h"

#include "platform/FileName.h"
#include "ui/Look.h"
#include "ui/MessageBox.h"
#include "ui/NameOnlyIcons.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>

namespace {

// The description is shown as it stands (details hidden); the last parenthesis holds the patterns
// Qt filters by, since it would take "*.vlk," with its comma for a pattern.
QString NameFilter(const QString& description, const QString& patterns) {
    return description + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

// The extension a name typed without one receives: the first pattern of the chosen file type.
QString SuffixOf(const QString& nameFilter) {
    static const QRegularExpression firstPattern(QStringLiteral("\\(\\*\\.(\\w+)[^()]*\\)$"));
    const QRegularExpressionMatch match = firstPattern.match(nameFilter);
    return match.hasMatch() ? match.captured(1) : QStringLiteral("vlk");
}

struct DialogKind {
    const char* name;
    QFileDialog::AcceptMode mode;
    QStringList filters;
};

// Made for each dialog, in the language loaded then.
DialogKind OpenKind() {
    //: The file type of the Open dialog; the patterns in parentheses stay as they are.
    return {"OpenDialog1",
            QFileDialog::AcceptOpen,
            {NameFilter(QCoreApplication::translate("QtQuestions", "Velkar Files (*.vlk, *.cmd)"),
                        QStringLiteral("*.vlk *.cmd"))}};
}

DialogKind SaveKind() {
    return {"SaveDialog1",
            QFileDialog::AcceptSave,
            //: A file type of the Save dialogs; the pattern in parentheses stays as it is.
            {NameFilter(QCoreApplication::translate("QtQuestions", "Velkar Script File (*.vlk)"),
                        QStringLiteral("*.vlk")),
             //: A file type of the Save dialogs; the pattern in parentheses stays as it is.
             NameFilter(QCoreApplication::translate("QtQuestions", "Velkar Command File (*.cmd)"),
                        QStringLiteral("*.cmd"))}};
}

// Once the dialog shows, the offered path is selected in a focused name field, so that typing
// replaces it.
void SelectNameOnShow(QFileDialog& dialog) {
    QTimer::singleShot(0, &dialog, [&dialog] {
        if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            name->setFocus(Qt::OtherFocusReason);
            name->selectAll();
        }
    });
}

// Room for the columns of the detail view whole, names, sizes, types and dates, at the font in use,
// within the screen.
QSize RoomFor(const QFileDialog& dialog) {
    const QFontMetrics metrics(dialog.font());
    QSize room(metrics.horizontalAdvance(QLatin1Char('x')) * 110, metrics.height() * 30);
    if (const QScreen* screen = dialog.screen())
        room = room.boundedTo(screen->availableSize() * 9 / 10);
    return room.expandedTo(dialog.sizeHint());
}

std::optional<QString> RunDialog(QWidget* window, const DialogKind& kind, const QString& title,
                                 const QString& folder, QtQuestions::DialogMemory& memory) {
    QFileDialog dialog(window, title);
    NameOnlyIcons icons;
    dialog.setIconProvider(&icons);
    dialog.setObjectName(QString::fromLatin1(kind.name));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(kind.mode);
    // A typed name of a file that does not exist is taken; reading it then reports the error.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(kind.filters);
    if (!memory.nameFilter.isEmpty())
        dialog.selectNameFilter(memory.nameFilter);
    dialog.setDefaultSuffix(SuffixOf(dialog.selectedNameFilter()));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& filter) { dialog.setDefaultSuffix(SuffixOf(filter)); });
    if (!folder.isEmpty())
        dialog.setDirectory(folder);
    if (!memory.path.isEmpty())
        dialog.selectFile(memory.path);
    SelectNameOnShow(dialog);
    dialog.resize(memory.size.isValid() ? memory.size : RoomFor(dialog));
    MakeRoomForTitle(&dialog);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    memory.size = dialog.size();
    if (!accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // Qt's dialog shows a name that is not UTF-8 with U+FFFD: the file's own bytes are found again.
    memory.path = RecoveredFileName(dialog.selectedFiles().constFirst());
    memory.nameFilter = dialog.selectedNameFilter();
    return memory.path;
}

} // namespace

QtQuestions::QtQuestions(QWidget* window) : window_(window) {}

std::optional<QString> QtQuestions::AskOpenPath(const QString& folder) {
    //: The title of File > Open's dialog.
    return RunDialog(window_, OpenKind(), QCoreApplication::translate("QtQuestions", "Open Script"),
                     folder, OpenDialog1);
}

std::optional<QString> QtQuestions::AskSavePath(const QString& title, const QString& folder) {
    return RunDialog(window_, SaveKind(), title, folder, SaveDialog1);
}

namespace {

// What a box of Yes, No and Cancel was answered with; its close box and Escape are Cancel.
Answer AnswerOf(MessageBox& box) {
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

} // namespace

Answer QtQuestions::AskYesNoCancel(const QString& question) {
    MessageBox box(MessageBox::Kind::YesNoCancel, question, window_);
    return AnswerOf(box);
}

Answer QtQuestions::AskYesNo(const QString& question) {
    MessageBox box(MessageBox::Kind::YesNo, question, window_);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

Answer QtQuestions::AskYesCancel(const QString& question) {
    MessageBox box(MessageBox::Kind::YesCancel, question, window_);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::Cancel;
}

Answer QtQuestions::AskRecover(const QString& question) {
    MessageBox box(MessageBox::Kind::YesNoCancel, question, window_);
    //: The button that puts the unsaved changes of a stopped run back into the window.
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("QtQuestions", "&Recover"));
    //: The button that throws the unsaved changes of a stopped run away.
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("QtQuestions", "&Discard"));
    //: The button that keeps the unsaved changes of a stopped run for the next start.
    box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("QtQuestions", "&Later"));
    box.setDefaultButton(QMessageBox::Yes);
    return AnswerOf(box);
}

void QtQuestions::ShowError(const QString& message, const QString& detail) {
    MessageBox box(MessageBox::Kind::Error, message, window_, detail);
    box.exec();
}

void QtQuestions::Tell(const QString& message) {
    MessageBox box(MessageBox::Kind::Warning, message, window_);
    box.exec();
}
