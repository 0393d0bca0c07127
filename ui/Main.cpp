// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Main.h"

#include "document/ScriptFile.h"
#include "files/Settings.h"
#include "files/StartUp.h"
#include "platform/Failure.h"
#include "platform/FileName.h"
#include "platform/Messages.h"
#include "tools/ScriptTools.h"
#include "tools/ToolStep.h"
#include "ui/About.h"
#include "ui/Accessibility.h"
#include "ui/Artwork.h"
#include "ui/CommentBox.h"
#include "ui/EditCommands.h"
#include "ui/FileDrops.h"
#include "ui/FindBar.h"
#include "ui/KeptPanel.h"
#include "ui/KeptReport.h"
#include "ui/Look.h"
#include "ui/MapPane.h"
#include "ui/Meter.h"
#include "ui/ScriptBox.h"
#include "ui/ViewOptions.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QInputDialog>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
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

// A box of a panel, disabled until a script is open.
template <typename Box> Box* AddBox(QFrame* panel, Box* box, const char* name) {
    box->setObjectName(QString::fromLatin1(name));
    // A disabled box keeps the window colour, as the picture over it does.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Disabled, QPalette::Base,
                     palette.color(QPalette::Active, QPalette::Base));
    box->setPalette(palette);
    box->setEnabled(false);
    panel->layout()->addWidget(box);
    return box;
}

CommentBox* MakeCommentBox(QFrame* panel) {
    auto* box = new CommentBox(panel);
    box->setFont(CourierFont(true));
    return AddBox(panel, box, "MemComment");
}

// The design height of the top and bottom panels, or what the style needs to show the content of
// that height whole.
void FitPanel(QFrame* panel, int contentHeight) {
    const QMargins margins = panel->layout()->contentsMargins();
    panel->setFixedHeight(
        std::max(26, contentHeight + margins.top() + margins.bottom() + 2 * panel->frameWidth()));
}

QString LineCountText(qsizetype count) {
    //: Status panel 1: how many lines the script has.
    return QCoreApplication::translate("TFrmMain", "Lines: %1").arg(count);
}

QString ModifiedText() {
    //: Status panel 2, while the script or its comment has changes not saved.
    return QCoreApplication::translate("TFrmMain", "Modified");
}

// The width a sunken status panel needs to show the text whole.
int FittingWidth(QWidget* bar, const QString& text) {
    QLabel probe(text, bar);
    probe.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return probe.sizeHint().width();
}

} // namespace

TFrmMain::TFrmMain(const QString& settingsPath, EditorQuestions* questions, QWidget* parent)
    : QMainWindow(parent), registry_(settingsPath), qtQuestions_(this),
      questions_(questions ? questions : &qtQuestions_), commands_(*this, *questions_, state_),
      menu_(BuildMainMenu(menuBar())) {
    setObjectName(QStringLiteral("FrmMain"));
    Accessibility::Install();
    setWindowTitle(FileCommands::Caption(QString()));
    setFont(SansFont());
    setWindowIcon(ProgramIcon());
    BuildLayout();
    editCommands_ = new EditCommands(this, MemScript, MemComment, menu_);
    viewOptions_ = new ViewOptions(this, state_, menu_, MemScript, scriptAndMap_, mapPane_);
    ConnectMenu();
    setGeometry(208, 171, 395, 266);
    AcceptFileDrops();
    setWindowState(Qt::WindowMaximized);
    FormCreate();
    FrmAbout = new TFrmAbout(this);
    FrmMeter = new TFrmMeter(this);
}

TFrmMain::~TFrmMain() {
    // The boxes go with the window's children, after this window has ceased to be one: nothing
    // they or the application report while going may reach its handlers or its parts.
    delete editCommands_;
    for (QObject* sender : std::initializer_list<QObject*>{
             MemScript, MemComment, findBar_, keptReport_, scriptAndMap_, mapPane_, qApp})
        disconnect(sender, nullptr, this, nullptr);
    disconnect(MemScript, nullptr, mapPane_, nullptr);
}

void TFrmMain::BuildLayout() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    //: What a screen reader calls the panel that holds the script's comment line.
    Panel2 = RaisedPanel(central, "Panel2", tr("Comment panel"));
    MemComment = MakeCommentBox(Panel2);
    FitPanel(Panel2, MemComment->sizeHint().height());

    Panel1 = RaisedPanel(central, "Panel1", tr("Script panel"));
    MemScript = AddBox(Panel1, new ScriptBox(Panel1), "MemScript");
    // What a screen reader calls the two boxes.
    MemScript->setAccessibleName(tr("Script"));
    MemComment->setAccessibleName(tr("Comment"));

    BuildMapPane();
    BuildPicture();

    Panel3 = RaisedPanel(central, "Panel3", tr("Status panel"));
    BuildStatusBar();
    findBar_ = new FindBar(central, MemScript);

    layout->addWidget(Panel2);
    layout->addWidget(Panel1, 1);
    layout->addWidget(findBar_);
    layout->addWidget(Panel3);
    setCentralWidget(central);
    setTabOrder(MemScript, MemComment);

    connect(MemScript, &ScriptBox::Changed, this, &TFrmMain::MemScriptChange);
    connect(MemComment, &QLineEdit::textChanged, this, &TFrmMain::MemCommentChange);
}

void TFrmMain::BuildMapPane() {
    // The script box and the map side by side, the map's width the user's.
    scriptAndMap_ = new QSplitter(Qt::Horizontal, Panel1);
    scriptAndMap_->setObjectName(QStringLiteral("ScriptAndMap"));
    scriptAndMap_->setChildrenCollapsible(false);
    Panel1->layout()->removeWidget(MemScript);
    scriptAndMap_->addWidget(MemScript);
    mapPane_ = new MapPane(scriptAndMap_, [this] { return MemScript->Utf8Text(); });
    scriptAndMap_->addWidget(mapPane_);
    scriptAndMap_->setStretchFactor(0, 1);
    mapPane_->hide();
    Panel1->layout()->addWidget(scriptAndMap_);
    connect(MemScript, &ScriptBox::Changed, mapPane_, &MapPane::ScriptChanged);
    connect(MemScript, &QsciScintilla::cursorPositionChanged, mapPane_,
            [this](int line, int) { mapPane_->MarkLine(line + 1); });
    connect(mapPane_, &MapPane::LineClicked, this, &TFrmMain::GoToLine);
}

void TFrmMain::AcceptFileDrops() {
    // A file dropped anywhere on the window, the boxes included, opens as File > Open would,
    // once the drag is over, so that its prompt is not asked in the middle of it.
    setAcceptDrops(true);
    auto* drops = new FileDrops(this, [this](const QString& path) {
        QTimer::singleShot(0, this,
                           [this, path] { Guarded([this, &path] { commands_.OpenFile(path); }); });
    });
    installEventFilter(drops);
    MemScript->viewport()->installEventFilter(drops);
    MemComment->installEventFilter(drops);
}

void TFrmMain::BuildPicture() {
    PicVlk = new QFrame(Panel1);
    PicVlk->setObjectName(QStringLiteral("PicVlk"));
    Accessibility::MarkDecorative(PicVlk);
    PicVlk->setFixedSize(187, 197);
    PicVlk->setEnabled(false);
    PicVlk->setCursor(Qt::ArrowCursor);
    // The picture is the panel's background, over the window colour where it is transparent,
    // so that the disabled panel still shows it in its own colours.
    QPixmap picture(PicVlk->size());
    picture.fill(PicVlk->palette().color(QPalette::Active, QPalette::Base));
    QPainter(&picture).drawPixmap(0, 0, VelkarPicture());
    QPalette pictureColours = PicVlk->palette();
    pictureColours.setBrush(QPalette::All, QPalette::Window, QBrush(picture));
    PicVlk->setPalette(pictureColours);
    PicVlk->setAutoFillBackground(true);
    PicVlk->raise();
}

void TFrmMain::BuildStatusBar() {
    auto* bar = statusBar_ = new QStatusBar(Panel3);
    bar->setObjectName(QStringLiteral("sBar"));
    //: What a screen reader calls the status bar.
    bar->setAccessibleName(tr("Status"));
    bar->setSizeGripEnabled(false);
    // The panels grow from their design widths to hold their longest texts: the largest counts the
    // box can have, and Modified in the language shown.
    const int widths[3] = {std::max(65, FittingWidth(bar, LineCountText(MemoCapacity))),
                           std::max(65, FittingWidth(bar, ModifiedText())),
                           std::max(50, FittingWidth(bar, KeptReport::LongestText()))};
    const Qt::Alignment alignments[3] = {Qt::AlignCenter, Qt::AlignCenter,
                                         Qt::AlignLeft | Qt::AlignVCenter};
    // The kept lines' panel takes a click to the first of them.
    auto* keptPanel = new KeptPanel(bar);
    for (int k = 0; k < 3; ++k) {
        QLabel* label = k == 2 ? keptPanel : new QLabel(bar);
        label->setObjectName(QStringLiteral("sBarPanel%1").arg(k));
        label->setFixedWidth(widths[k]);
        label->setAlignment(alignments[k]);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        bar->addWidget(label);
        sBar[size_t(k)] = label;
    }
    sBar[0]->setText(LineCountText(0));
    keptReport_ = new KeptReport(this, keptPanel, MemScript);
    Panel3->layout()->addWidget(bar);
    FitPanel(Panel3, bar->sizeHint().height());
}

void TFrmMain::ConnectMenu() {
    const std::pair<QAction*, void (TFrmMain::*)()> handlers[] = {
        {menu_.New1, &TFrmMain::New1Click},
        {menu_.Open1, &TFrmMain::Open1Click},
        {menu_.Close1, &TFrmMain::Close1Click},
        {menu_.Save1, &TFrmMain::Save1Click},
        {menu_.SaveAs1, &TFrmMain::SaveAs1Click},
        {menu_.Exit1, &TFrmMain::Exit1Click},
        {menu_.NoDialog1, &TFrmMain::NoDialog1Click},
        {menu_.ShowOpenFileDialog1, &TFrmMain::ShowOpenFileDialog1Click},
        {menu_.ShowNewFileDialog1, &TFrmMain::ShowNewFileDialog1Click},
        {menu_.ReverseScript1, &TFrmMain::ReverseScript1Click},
        {menu_.InsertPut1, &TFrmMain::InsertPut1Click},
        {menu_.InsertMove1, &TFrmMain::InsertMove1Click},
        {menu_.InsertMoveSneak1, &TFrmMain::InsertMoveSneak1Click},
        {menu_.DeletePut1, &TFrmMain::DeletePut1Click},
        {menu_.DeleteMove1, &TFrmMain::DeleteMove1Click},
        {menu_.DeleteSneak1, &TFrmMain::DeleteSneak1Click},
        {menu_.DeleteMoveSneak1, &TFrmMain::DeleteMoveSneak1Click},
        {menu_.DeleteDoubleSpacing1, &TFrmMain::DeleteDoubleSpacing1Click},
        {menu_.ChangePutToMove1, &TFrmMain::PutMove1Click},
        {menu_.ChangeMoveToPut1, &TFrmMain::ChangeMoveToPut1Click},
        {menu_.Fast1, &TFrmMain::Fast1Click},
        {menu_.RealyFast1, &TFrmMain::RealyFast1Click},
        {menu_.ExtremelyFast1, &TFrmMain::ExtremelyFast1Click},
        {menu_.About1, &TFrmMain::About1Click},
        {menu_.Undo1, &TFrmMain::Undo1Click},
        {menu_.Redo1, &TFrmMain::Redo1Click},
        {menu_.Cut1, &TFrmMain::Cut1Click},
        {menu_.Copy1, &TFrmMain::Copy1Click},
        {menu_.Paste1, &TFrmMain::Paste1Click},
        {menu_.DeleteText1, &TFrmMain::DeleteText1Click},
        {menu_.SelectAll1, &TFrmMain::SelectAll1Click},
        {menu_.Find1, &TFrmMain::Find1Click},
        {menu_.FindNext1, &TFrmMain::FindNext1Click},
        {menu_.FindPrevious1, &TFrmMain::FindPrevious1Click},
        {menu_.Replace1, &TFrmMain::Replace1Click},
        {menu_.GoToLine1, &TFrmMain::GoToLine1Click},
        {menu_.NextKeptLine1, &TFrmMain::NextKeptLine1Click},
        {menu_.PreviousKeptLine1, &TFrmMain::PreviousKeptLine1Click},
        {menu_.LineNumbers1, &TFrmMain::LineNumbers1Click},
        {menu_.ShowCommands1, &TFrmMain::ShowCommands1Click},
        {menu_.ShowSpaces1, &TFrmMain::ShowSpaces1Click},
        {menu_.Map1, &TFrmMain::Map1Click},
    };
    for (const auto& [action, handler] : handlers)
        connect(action, &QAction::triggered, this, handler);
    const std::array<void (TFrmMain::*)(), 5> reopen = {
        &TFrmMain::Reopen1Click, &TFrmMain::Reopen2Click, &TFrmMain::Reopen3Click,
        &TFrmMain::Reopen4Click, &TFrmMain::Reopen5Click};
    for (size_t k = 0; k < reopen.size(); ++k)
        connect(menu_.ReopenItems[k], &QAction::triggered, this, reopen[k]);
    ConnectEditItems();
}

void TFrmMain::ConnectEditItems() {
    connect(findBar_, &FindBar::Said, this, &TFrmMain::SayFound);
    connect(findBar_, &FindBar::Closed, this, &TFrmMain::FocusScript);
    connect(keptReport_, &KeptReport::Changed, this, &TFrmMain::UpdateEditItems);
}

void TFrmMain::UpdateEditItems() {
    editCommands_->Update();
    // The open state, also while a tool's meter holds the window disabled.
    const bool open = MemScript->isEnabledTo(this);
    for (QAction* item :
         {menu_.Find1, menu_.FindNext1, menu_.FindPrevious1, menu_.Replace1, menu_.GoToLine1})
        item->setEnabled(open);
    const bool kept = open && keptReport_->Shown();
    menu_.NextKeptLine1->setEnabled(kept);
    menu_.PreviousKeptLine1->setEnabled(kept);
}

QPoint TFrmMain::PicturePlace(const QSize& screen) {
    return {screen.width() / 2 - 97, screen.height() / 2 - 159};
}

void TFrmMain::FormCreate() {
    PicVlk->move(PicturePlace(QGuiApplication::primaryScreen()->size()));
    Guarded([this] {
        ReadSettings(registry_, state_);
        ShowRecentFiles(state_.RecentFiles);
    });
    viewOptions_->Show();
    // A store that cannot be reached was said now; the run goes on without it.
    storeReached_ = registry_.Problem().isEmpty();
    state_.StartUpDone = false;
}

void TFrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    FormResize();
    if (!shown_) {
        shown_ = true;
        // The first activation runs once the window is up and the event loop turns.
        QTimer::singleShot(0, this, &TFrmMain::FormActivate);
    }
}

void TFrmMain::FormActivate() {
    StartUpActions actions{[this](qint32 mode) { CheckStartUpItem(mode); },
                           [this] { return Guarded([this] { commands_.Open(); }); },
                           [this] { return Guarded([this] { commands_.New(); }); },
                           {}};
    if (!fileAtStart_.isEmpty())
        actions.openFileAtStart = [this, path = std::exchange(fileAtStart_, QString())] {
            Guarded([this, &path] { commands_.OpenFile(path); });
        };
    FirstActivation(state_, actions);
}

void TFrmMain::OpenAtStart(const QString& path) { fileAtStart_ = path; }

void TFrmMain::CheckStartUpItem(qint32 mode) {
    QAction* items[] = {menu_.NoDialog1, menu_.ShowOpenFileDialog1, menu_.ShowNewFileDialog1};
    items[mode]->setChecked(true);
}

void TFrmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        FormResize();
}

// The picture stands over the script box, so it shows only while no script is there to hide.
void TFrmMain::FormResize() { PicVlk->setVisible(isMaximized() && !MemScript->isEnabled()); }

void TFrmMain::closeEvent(QCloseEvent* event) {
    // A close asked for while a tool runs, when the input given meanwhile is still being
    // dropped, would ask its question where no key or click reaches it: it waits for the tool.
    if (toolRunning_) {
        closeWaiting_ = true;
        event->ignore();
        return;
    }
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

bool TFrmMain::FormCloseQuery() {
    bool goOn = false;
    if (!Guarded([this, &goOn] { goOn = commands_.SavePrompt(); }) || !goOn)
        return false;
    // Settings that cannot be written are said once, and the window closes all the same: kept
    // open, it would leave no way out.
    if (storeReached_)
        Guarded([this] { WriteSettings(registry_, state_); });
    return true;
}

bool TFrmMain::Guarded(const std::function<void()>& command) {
    try {
        command();
        return true;
    } catch (const Failure& failure) {
        questions_->ShowError(Messages::WithFullStop(failure.Message()), failure.Detail());
    } catch (const std::exception& failure) {
        questions_->ShowError(Messages::WithFullStop(QString::fromLocal8Bit(failure.what())),
                              QString());
    }
    return false;
}

void TFrmMain::MemScriptChange() {
    keptReport_->Clear();
    sBar[0]->setText(LineCountText(MemScript->LineCount()));
    SetModified(true);
}

void TFrmMain::MemCommentChange() { SetModified(true); }

ScriptText TFrmMain::Script() const { return MemScript->Script(); }

void TFrmMain::SetScript(const ScriptText& script) { MemScript->SetScript(script); }

QString TFrmMain::Comment() const { return MemComment->text(); }

void TFrmMain::SetComment(const QString& text) { MemComment->setText(text); }

bool TFrmMain::IsModified() const { return menu_.Save1->isEnabled(); }

void TFrmMain::SetModified(bool modified) {
    menu_.Save1->setEnabled(modified);
    sBar[1]->setText(modified ? ModifiedText() : QString());
}

void TFrmMain::SetOpenState(bool open) {
    MemScript->setEnabled(open);
    MemComment->setEnabled(open);
    for (QAction* item : {menu_.SaveAs1, menu_.Close1, menu_.ReverseScript1, menu_.Insert1,
                          menu_.Delete1, menu_.Change1, menu_.TurboScripting1})
        item->setEnabled(open);
    if (!open)
        findBar_->hide();
    UpdateEditItems();
    viewOptions_->ShowMapPane();
    FormResize();
}

void TFrmMain::SetCaption(const QString& caption) { setWindowTitle(caption); }

QString TFrmMain::StatusText(int panel) const { return sBar.at(size_t(panel))->text(); }

void TFrmMain::FocusScript() {
    if (MemScript->isEnabled())
        MemScript->setFocus();
}

void TFrmMain::SetWaitCursor(bool waiting) {
    if (waiting)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TFrmMain::ShowRecentFiles(const RecentFileList& recent) {
    for (int k = 0; k < RecentFileList::SlotCount; ++k) {
        QAction* item = menu_.ReopenItems[size_t(k)];
        const QString& path = recent.paths[size_t(k)];
        item->setVisible(!path.isEmpty());
        item->setText(RecentCaption(k + 1, ShownFileName(path)));
    }
}

void TFrmMain::RunTool(ScriptTool tool) {
    const qsizetype caret = MemScript->Caret();
    toolRunning_ = true;
    Guarded([&] {
        TFrmMeter::Hold hold(*FrmMeter);
        ScriptText script = MemScript->Script();
        const ToolStep step = RunToolStep(tool, script, *FrmMeter, FirstLineOf(Comment()));
        if (step.changed)
            MemScript->ReplaceScript(script);
        keptReport_->Show(step.kept);
    });
    toolRunning_ = false;
    // The user goes on typing where the caret stood before the tool.
    MemScript->PutCaretNear(caret);
    FocusScript();
    FormActivate();
    if (std::exchange(closeWaiting_, false))
        QTimer::singleShot(0, this, &QWidget::close);
}

void TFrmMain::New1Click() {
    Guarded([this] { commands_.New(); });
}
void TFrmMain::Open1Click() {
    Guarded([this] { commands_.Open(); });
}
void TFrmMain::ReopenClick(int slot) {
    Guarded([this, slot] { commands_.Reopen(slot); });
}
void TFrmMain::Reopen1Click() { ReopenClick(1); }
void TFrmMain::Reopen2Click() { ReopenClick(2); }
void TFrmMain::Reopen3Click() { ReopenClick(3); }
void TFrmMain::Reopen4Click() { ReopenClick(4); }
void TFrmMain::Reopen5Click() { ReopenClick(5); }
void TFrmMain::Close1Click() {
    Guarded([this] { commands_.Close(); });
}
void TFrmMain::Save1Click() {
    Guarded([this] { commands_.Save(); });
}
void TFrmMain::SaveAs1Click() {
    Guarded([this] { commands_.SaveAs(); });
}
void TFrmMain::Exit1Click() { close(); }

void TFrmMain::NoDialog1Click() {
    CheckStartUpItem(StartUpModes::NoDialog);
    SetStartUpMode(state_, StartUpModes::NoDialog);
}

void TFrmMain::ShowOpenFileDialog1Click() {
    CheckStartUpItem(StartUpModes::OpenFileDialog);
    SetStartUpMode(state_, StartUpModes::OpenFileDialog);
}

void TFrmMain::ShowNewFileDialog1Click() {
    CheckStartUpItem(StartUpModes::NewFileDialog);
    SetStartUpMode(state_, StartUpModes::NewFileDialog);
}

void TFrmMain::ReverseScript1Click() { RunTool(ScriptTool::Reverse); }
void TFrmMain::InsertPut1Click() { RunTool(ScriptTool::InsertPut); }
void TFrmMain::InsertMove1Click() { RunTool(ScriptTool::InsertMove); }
void TFrmMain::InsertMoveSneak1Click() { RunTool(ScriptTool::InsertMoveSneak); }
void TFrmMain::DeletePut1Click() { RunTool(ScriptTool::DeletePut); }
void TFrmMain::DeleteMove1Click() { RunTool(ScriptTool::DeleteMove); }
void TFrmMain::DeleteSneak1Click() { RunTool(ScriptTool::DeleteSneak); }
void TFrmMain::DeleteMoveSneak1Click() { RunTool(ScriptTool::DeleteMoveSneak); }
void TFrmMain::DeleteDoubleSpacing1Click() { RunTool(ScriptTool::DeleteDoubleSpacing); }
void TFrmMain::PutMove1Click() { RunTool(ScriptTool::PutToMove); }
void TFrmMain::ChangeMoveToPut1Click() { RunTool(ScriptTool::MoveToPut); }
void TFrmMain::Fast1Click() { RunTool(ScriptTool::Fast); }
void TFrmMain::RealyFast1Click() { RunTool(ScriptTool::RealyFast); }
void TFrmMain::ExtremelyFast1Click() { RunTool(ScriptTool::ExtremelyFast); }

// The Edit items act on the box that has the focus; a tool's undo is the script box's own.
void TFrmMain::Undo1Click() { editCommands_->Undo(); }
void TFrmMain::Redo1Click() { editCommands_->Redo(); }
void TFrmMain::Cut1Click() { editCommands_->Cut(); }
void TFrmMain::Copy1Click() { editCommands_->Copy(); }
void TFrmMain::Paste1Click() { editCommands_->Paste(); }
void TFrmMain::DeleteText1Click() { editCommands_->Delete(); }
void TFrmMain::SelectAll1Click() { editCommands_->SelectAll(); }

void TFrmMain::Find1Click() { findBar_->Open(false); }
void TFrmMain::Replace1Click() { findBar_->Open(true); }
void TFrmMain::FindNext1Click() { findBar_->FindAgain(true); }
void TFrmMain::FindPrevious1Click() { findBar_->FindAgain(false); }

void TFrmMain::SayFound(const QString& text) {
    constexpr int Shown = 4000; // milliseconds
    if (text.isEmpty())
        statusBar_->clearMessage();
    else
        statusBar_->showMessage(text, Shown);
}

void TFrmMain::GoToLine1Click() {
    const int lines = std::max(MemScript->LineCount(), 1);
    int line = 0, index = 0;
    MemScript->getCursorPosition(&line, &index);
    bool ok = false;
    const int chosen = QInputDialog::getInt(
        //: The title of Edit > Go to Line's dialog.
        this, tr("Go to Line"),
        //: %1 is the script's number of lines.
        tr("&Line (1 to %1):").arg(lines), std::min(line + 1, lines), 1, lines, 1, &ok,
        DialogFrame | Qt::WindowCloseButtonHint);
    if (ok)
        GoToLine(chosen);
}

void TFrmMain::GoToLine(int line) {
    MemScript->GoToLine(line - 1);
    FocusScript();
}

void TFrmMain::NextKeptLine1Click() { keptReport_->GoToKeptLine(true); }
void TFrmMain::PreviousKeptLine1Click() { keptReport_->GoToKeptLine(false); }

void TFrmMain::LineNumbers1Click() {
    viewOptions_->Checked(menu_.LineNumbers1, SettingNames::LineNumbers);
}
void TFrmMain::ShowCommands1Click() {
    viewOptions_->Checked(menu_.ShowCommands1, SettingNames::ShowCommands);
}
void TFrmMain::ShowSpaces1Click() {
    viewOptions_->Checked(menu_.ShowSpaces1, SettingNames::ShowSpaces);
}
void TFrmMain::Map1Click() { viewOptions_->Checked(menu_.Map1, SettingNames::Map); }

void TFrmMain::About1Click() {
    FrmAbout->ShowModal();
    FocusScript();
    FormActivate();
}
