// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SpeedwalkCommands.h"

#include "document/WayBackRules.h"
#include "files/SettingValues.h"
#include "platform/FileRead.h"
#include "ui/Guarded.h"
#include "ui/MainMenu.h"
#include "ui/ScriptBox.h"
#include "ui/SpeedwalkDialog.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>

SpeedwalkCommands::SpeedwalkCommands(QWidget* window, SettingValues& settings,
                                     const MainMenuItems& menu, ScriptBox* box,
                                     EditorQuestions& questions)
    : QObject(window), window_(window), settings_(settings), box_(box), questions_(questions) {
    connect(menu.PasteSpeedwalk1, &QAction::triggered, this, &SpeedwalkCommands::Paste);
    connect(menu.ImportSpeedwalk1, &QAction::triggered, this, &SpeedwalkCommands::Import);
    connect(menu.CopyAsSpeedwalk1, &QAction::triggered, this, &SpeedwalkCommands::Copy);
}

void SpeedwalkCommands::Paste() {
    //: The title of Edit > Paste Speedwalk's dialog.
    Insert(tr("Paste Speedwalk"), QGuiApplication::clipboard()->text());
}

void SpeedwalkCommands::Import() {
    //: The title of File > Import Speedwalk's dialogs.
    const QString title = tr("Import Speedwalk");
    QFileDialog dialog(window_, title, settings_.Text(Setting::Path));
    dialog.setObjectName(QStringLiteral("ImportSpeedwalkDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString speedwalk;
    if (Guarded(questions_, [&] {
            speedwalk = SpeedwalkFromBytes(ReadWholeFile(dialog.selectedFiles().constFirst()));
        }))
        Insert(title, speedwalk);
}

void SpeedwalkCommands::Insert(const QString& title, const QString& speedwalk) {
    SpeedwalkReadDialog dialog(window_, title, speedwalk, LastDialect());
    const bool accepted = dialog.exec() == QDialog::Accepted && dialog.Read();
    Remember(dialog.Dialect());
    box_->setFocus();
    if (!accepted)
        return;
    // Whole lines before the caret's, so that no line of the script is cut in two.
    const long line =
        long(box_->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, ulong(box_->Caret())));
    const qsizetype start =
        qsizetype(box_->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, ulong(line)));
    const QByteArray bytes = (dialog.Read()->lines.join(u'\n') + u'\n').toUtf8();
    if (!box_->Allows(start, start, bytes))
        return;
    box_->BeginUndoStep();
    box_->EditBytes(start, 0, bytes);
    box_->EndUndoStep();
    box_->SendScintilla(QsciScintilla::SCI_GOTOPOS, ulong(start + bytes.size()));
    TakePairs(dialog.Read()->pairs);
}

// The ways back the speedwalk names join the exit pairs, where the way back of these lines is
// looked up; a line the table pairs already keeps its own.
void SpeedwalkCommands::TakePairs(const std::vector<WayBackPair>& pairs) {
    const WayBackRules& rules = settings_.ExitRules();
    std::vector<ExitPair> merged = rules.Pairs();
    for (const WayBackPair& pair : pairs)
        if (rules.PairOf(pair.forward) == PairedAs::None &&
            rules.PairOf(pair.back) == PairedAs::None)
            merged.push_back({pair.forward, pair.back});
    if (merged.size() != rules.Pairs().size())
        settings_.SetExitRules(WayBackRules(std::move(merged), rules.Prepares()));
}

// The table's two-way pairs, for a dialect that writes a line's way back beside it.
std::vector<WayBackPair> SpeedwalkCommands::TwoWayPairs() const {
    std::vector<WayBackPair> pairs;
    for (const ExitPair& pair : settings_.ExitRules().Pairs())
        if (pair.TwoWay())
            pairs.push_back({pair.line, pair.back});
    return pairs;
}

void SpeedwalkCommands::Copy() {
    QStringList lines;
    const ScriptText script = box_->Script();
    for (int k = 0; k < script.Count(); ++k)
        lines << script.Line(k);
    SpeedwalkWriteDialog dialog(window_, lines, LastDialect(), TwoWayPairs());
    const bool accepted = dialog.exec() == QDialog::Accepted;
    Remember(dialog.Dialect());
    if (accepted)
        QGuiApplication::clipboard()->setText(dialog.Speedwalk());
    box_->setFocus();
}

SpeedwalkDialect SpeedwalkCommands::LastDialect() const {
    return DialectNamed(settings_.Text(Setting::SpeedwalkDialect))
        .value_or(SpeedwalkDialect::Mushclient);
}

void SpeedwalkCommands::Remember(SpeedwalkDialect dialect) {
    settings_.Set(Setting::SpeedwalkDialect, QLatin1String(NotationOf(dialect).name));
}
