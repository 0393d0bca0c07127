#include "ui/QtQuestions.h"

#include "platform/Messages.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {

// The description is shown as it stands (details hidden); the last parenthesis holds the patterns
// Qt filters by, since it would take "*.vlk," with its comma for a pattern.
QString NameFilter(const QString& description, const QString& patterns) {
    return description + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

QFileDialog* MakeDialog(QWidget* parent, const char* name, QFileDialog::AcceptMode mode,
                        const QStringList& filters) {
    auto* dialog = new QFileDialog(parent);
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setAcceptMode(mode);
    dialog->setNameFilters(filters);
    dialog->setDefaultSuffix(QStringLiteral("vlk"));
    return dialog;
}

} // namespace

QtQuestions::QtQuestions(QWidget* window)
    : window_(window),
      OpenDialog1(MakeDialog(window, "OpenDialog1", QFileDialog::AcceptOpen,
                             {NameFilter(QStringLiteral("Velkar Files (*.vlk, *.cmd)"),
                                         QStringLiteral("*.vlk *.cmd"))})),
      SaveDialog1(MakeDialog(
          window, "SaveDialog1", QFileDialog::AcceptSave,
          {NameFilter(QStringLiteral("Velkar Script File (*.vlk)"), QStringLiteral("*.vlk")),
           NameFilter(QStringLiteral("Velkar Command File (*.cmd)"), QStringLiteral("*.cmd"))})) {
    OpenDialog1->setWindowTitle(QStringLiteral("Open Script"));
    // A typed name of a file that does not exist is taken; reading it then reports the error.
    OpenDialog1->setFileMode(QFileDialog::AnyFile);
    SaveDialog1->setFileMode(QFileDialog::AnyFile);
}

std::optional<QString> QtQuestions::Run(QFileDialog* dialog, const QString& folder,
                                        QString& lastPath) {
    if (!folder.isEmpty())
        dialog->setDirectory(folder);
    if (!lastPath.isEmpty())
        dialog->selectFile(lastPath);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    lastPath = dialog->selectedFiles().constFirst();
    return lastPath;
}

std::optional<QString> QtQuestions::AskOpenPath(const QString& folder) {
    return Run(OpenDialog1, folder, lastOpenPath_);
}

std::optional<QString> QtQuestions::AskSavePath(const QString& title, const QString& folder) {
    SaveDialog1->setWindowTitle(title);
    return Run(SaveDialog1, folder, lastSavePath_);
}

bool QtQuestions::AskYesNo(const QString& question) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(Messages::AppTitle), question,
                    QMessageBox::Yes | QMessageBox::No, window_);
    return box.exec() == QMessageBox::Yes;
}

void QtQuestions::ShowError(const QString& message) {
    QMessageBox::critical(window_, QString::fromLatin1(Messages::AppTitle), message,
                          QMessageBox::Ok);
}
