// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Main.h"

#include "document/LineCapacity.h"
#include "document/ScriptFile.h"
#include "files/Settings.h"
#include "files/StartUp.h"
#include "platform/Failure.h"
#include "platform/FileName.h"
#include "platform/Messages.h"
#include "tools/ToolStep.h"
#include "ui/About.h"
#include "ui/Accessibility.h"
#include "ui/Artwork.h"
#include "ui/CommentBox.h"
#include "ui/DiskChangeBar.h"
#include "ui/EditCommands.h"
#include "ui/FileDrops.h"
#include "ui/FindBar.h"
#include "ui/GoToLine.h"
#include "ui/JournalKeeper.h"
#include "ui/KeptReport.h"
#include "ui/Look.h"
#include "ui/Manual.h"
#include "ui/MapPane.h"
#include "ui/Meter.h"
#include "ui/ScriptBox.h"
#include "ui/StatusPanels.h"
#include "ui/ViewOptions.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QSessionManager>
#include <QShortcut>
#include <QTimer>
#include <algorithm>

TFrmMain::TFrmMain(const QString& settingsPath, EditorQuestions* questions, QWidget* parent)
    : QMainWindow(parent), registry_(settingsPath), qtQuestions_(this),
      questions_(questions ? questions : &qtQuestions_),
      commands_(*this, *questions_, state_, document_), menu_(BuildMainMenu(menuBar(), this)) {
    setObjectName(QStringLiteral("FrmMain"));
    Accessibility::Install();
    setWindowTitle(FileCommands::Caption(QString()));
    setFont(SansFont());
    setWindowIcon(ProgramIcon());
    form_.SetupUi(this, document_);
    keptReport_ = new KeptReport(this, document_, form_.sBar->Kept(), form_.MemScript,
                                 menu_.NextKeptLine1, menu_.PreviousKeptLine1);
    journal_ =
        new JournalKeeper(this, JournalFolder(), document_, form_.MemScript, form_.MemComment);
    recovery_ =
        std::make_unique<Recovery>(*this, *questions_, commands_, document_, journal_->Journal());
    editCommands_ = new EditCommands(this, document_, form_.MemScript, form_.MemComment, menu_);
    viewOptions_ = new ViewOptions(this, settings_, document_, menu_, form_.MemScript,
                                   form_.MemComment, form_.ScriptAndMap, form_.Map);
    WireParts();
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
    // A window that goes without being closed, as in a test, leaves no journal.
    if (!keepJournal_)
        journal_->Rest(QString());
    for (QObject* sender : std::initializer_list<QObject*>{
             form_.MemScript, form_.MemComment, form_.Find, form_.Map, form_.DiskBar, qApp})
        disconnect(sender, nullptr, this, nullptr);
    disconnect(form_.MemScript, nullptr, form_.Map, nullptr);
}

void TFrmMain::WireParts() {
    connect(&document_, &ScriptDocument::Opened, this, [this] { ShowOpenState(true); });
    connect(&document_, &ScriptDocument::Closed, this, [this] { ShowOpenState(false); });
    connect(&document_, &ScriptDocument::ModifiedChanged, this, &TFrmMain::ShowModified);
    // At rest, the text as read or saved is the script box's save point, which its undo and redo
    // come back to.
    connect(&document_, &ScriptDocument::SavedOrRead, this,
            [this] { form_.MemScript->setModified(false); });
    connect(form_.MemScript, &ScriptBox::Changed, this, &TFrmMain::MemScriptChange);
    connect(form_.MemComment, &QLineEdit::textChanged, this, &TFrmMain::MemCommentChange);
    connect(form_.MemScript, &ScriptBox::LinesEdited, form_.Map, &MapPane::LinesEdited);
    connect(form_.MemScript, &ScriptBox::Changed, form_.Map, &MapPane::ScriptChanged);
    connect(form_.MemScript, &PlainTextBox::CaretPlaced, form_.Map,
            [map = form_.Map](int line, int) { map->MarkLine(line + 1); });
    connect(form_.Map, &MapPane::LineClicked, this, &TFrmMain::GoToLine);
    connect(form_.MemScript, &PlainTextBox::CaretPlaced, this, &TFrmMain::ShowCaret);
    connect(form_.MemScript, &PlainTextBox::LineRefused, this,
            [this](int line) { Guarded([line] { throw LineTooLong(line + 1); }); });
    connect(form_.Find, &FindBar::Said, form_.sBar, &StatusPanels::Say);
    connect(
        journal_, &JournalKeeper::Failed, this,
        [this](const QString& message, const QString& detail) {
            questions_->ShowError(
                //: After the journal of unsaved changes could not be written; %1 says what failed.
                tr("Unsaved changes will not outlive a crash in this run: %1").arg(message),
                detail);
        });
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
        // Asked where the session lets the user answer; else the journal keeps the edits.
        if (session.allowsInteraction()) {
            bool goOn = false;
            Guarded([this, &goOn] { goOn = commands_.SavePrompt(); });
            if (!goOn)
                session.cancel();
            else if (document_.IsModified())
                document_.Rest(); // No: the changes are given up
        } else {
            journal_->SyncNow();
            keepJournal_ = true;
        }
        if (storeReached_)
            Guarded([this] { WriteSettings(registry_, settings_, state_); });
    });
    connect(form_.Find, &FindBar::Closed, this, &TFrmMain::FocusScript);
    connect(form_.DiskBar, &DiskChangeBar::ReloadAsked, this, [this] {
        Guarded([this] { commands_.Reload(); });
        FocusScript();
    });
    // Tab types a tab in the script box, so Ctrl+Tab and Ctrl+Shift+Tab go from either box to
    // the other.
    for (const QKeyCombination key : {Qt::CTRL | Qt::Key_Tab, Qt::CTRL | Qt::SHIFT | Qt::Key_Tab,
                                      Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this,
                &TFrmMain::FocusOtherBox);
}

void TFrmMain::ShowCaret() {
    int line = 0, index = 0;
    form_.MemScript->getCursorPosition(&line, &index);
    form_.sBar->ShowCaret(document_.IsOpen() ? line + 1 : 0, form_.MemScript->CaretColumn() + 1);
}

void TFrmMain::FocusOtherBox() {
    if (!document_.IsOpen())
        return;
    QWidget* other =
        form_.MemScript->hasFocus() ? static_cast<QWidget*>(form_.MemComment) : form_.MemScript;
    other->setFocus(Qt::TabFocusReason);
}

void TFrmMain::AcceptFileDrops() {
    // A file dropped anywhere on the window, the boxes included, opens as File > Open would,
    // once the drag is over, so that its prompt is not asked in the middle of it.
    setAcceptDrops(true);
    auto* drops = new FileDrops(this, [this](const QString& path) {
        QTimer::singleShot(0, this,
                           [this, path] { Opening([this, &path] { commands_.OpenFile(path); }); });
    });
    installEventFilter(drops);
    form_.MemScript->viewport()->installEventFilter(drops);
    form_.MemComment->installEventFilter(drops);
}

void TFrmMain::FormCreate() {
    form_.PicVlk->move(PicturePlace(QGuiApplication::primaryScreen()->size()));
    Guarded([this] {
        ReadSettings(registry_, settings_, state_);
        ShowRecentFiles(state_.RecentFiles);
    });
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
    StartUpActions actions{[this](qint32 mode) { menu_.CheckStartUp(mode); },
                           [this] { return Guarded([this] { commands_.Open(); }); },
                           [this] { return Guarded([this] { commands_.New(); }); },
                           {}};
    if (!fileAtStart_.isEmpty())
        actions.openFileAtStart = [this, path = std::exchange(fileAtStart_, QString())] {
            Guarded([this, &path] {
                if (commands_.OpenOrStart(path))
                    //: In the status bar when the file named on the command line was not there;
                    //: %1 is its name.
                    form_.sBar->Say(tr("There was no %1: it is a new script")
                                        .arg(ShownFileName(FileNameOf(path))));
            });
        };
    FirstActivation(state_, settings_.Number(Setting::StartUp), actions);
    Guarded([this] { recovery_->OfferAtStart(); });
}

void TFrmMain::Opening(const std::function<void()>& command) {
    const QString before = document_.IsOpen() ? document_.Path() : QString();
    if (Guarded(command) && document_.IsOpen() && document_.Path() != before)
        Guarded([this] { recovery_->Offer(document_.Path()); });
}

void TFrmMain::EndKeepingEdits() {
    journal_->SyncNow();
    keepJournal_ = true;
    if (storeReached_)
        Guarded([this] { WriteSettings(registry_, settings_, state_); });
    QCoreApplication::exit(0);
}

void TFrmMain::OpenAtStart(const QString& path) { fileAtStart_ = path; }

bool TFrmMain::event(QEvent* event) {
    // What a menu item does, in the status bar while it is highlighted.
    if (event->type() == QEvent::StatusTip) {
        form_.sBar->ShowTip(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TFrmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        FormResize();
}

// The picture stands over the script box, so it shows only while no script is there to hide.
void TFrmMain::FormResize() { form_.PicVlk->setVisible(isMaximized() && !document_.IsOpen()); }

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
    // The session ends with the edits in the journal and the settings written already.
    if (keepJournal_)
        return true;
    bool goOn = false;
    if (!Guarded([this, &goOn] { goOn = commands_.SavePrompt(); }) || !goOn)
        return false;
    // Settings that cannot be written are said once, and the window closes all the same: kept
    // open, it would leave no way out.
    if (storeReached_)
        Guarded([this] { WriteSettings(registry_, settings_, state_); });
    // Saved or given up: nothing is left to recover.
    journal_->Rest(QString());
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
    form_.sBar->ShowLineCount(form_.MemScript->LineCount());
    document_.ScriptMoved(form_.MemScript->AwayFromSavePoint());
}

void TFrmMain::MemCommentChange() { document_.Changed(); }

ScriptText TFrmMain::Script() const { return form_.MemScript->Script(); }

void TFrmMain::SetScript(const ScriptText& script) { form_.MemScript->SetScript(script); }

void TFrmMain::FillScript(const BoxFill& fill, qsizetype expected) {
    form_.MemScript->FillScript(fill, expected);
}

void TFrmMain::ReplaceScript(const ScriptText& script) {
    // The text read again from disk ends what was told of the lines the last tool kept.
    keptReport_->Clear();
    form_.MemScript->ReplaceScript(script);
}

qsizetype TFrmMain::ScriptSize() const { return form_.MemScript->ByteCount(); }

QByteArray TFrmMain::ScriptBytes(qsizetype from, qsizetype length) const {
    return form_.MemScript->BytesFrom(from, length);
}

void TFrmMain::EditScript(qsizetype position, qsizetype removed, QByteArrayView inserted) {
    form_.MemScript->EditBytes(position, removed, inserted);
}

void TFrmMain::BeginUndoStep() { form_.MemScript->BeginUndoStep(); }

void TFrmMain::EndUndoStep() { form_.MemScript->EndUndoStep(); }

QString TFrmMain::Comment() const { return form_.MemComment->text(); }

void TFrmMain::SetComment(const QString& text) { form_.MemComment->setText(text); }

void TFrmMain::ShowModified(bool modified) {
    menu_.Save1->setEnabled(modified);
    form_.sBar->ShowModified(modified);
}

void TFrmMain::ShowOpenState(bool open) {
    form_.MemScript->setEnabled(open);
    form_.MemComment->setEnabled(open);
    menu_.SetOpen(open);
    if (!open)
        form_.Find->hide();
    ShowCaret();
    FormResize();
}

void TFrmMain::SetCaption(const QString& caption) { setWindowTitle(caption); }

QString TFrmMain::StatusText(int panel) const { return form_.sBar->Text(panel); }

void TFrmMain::FocusScript() {
    if (document_.IsOpen())
        form_.MemScript->setFocus();
}

void TFrmMain::SetWaitCursor(bool waiting) {
    if (waiting)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TFrmMain::ShowRecentFiles(const RecentFileList& recent) { menu_.ShowRecentFiles(recent); }

void TFrmMain::ShowEncoding(std::optional<TextEncoding> encoding) {
    form_.sBar->ShowEncoding(encoding);
}

void TFrmMain::RunTool(ScriptTool tool) {
    const qsizetype caret = form_.MemScript->Caret();
    toolRunning_ = true;
    // Another tool's run ends what was told of the lines the last one kept.
    keptReport_->Clear();
    Guarded([&] {
        TFrmMeter::Hold hold(*FrmMeter);
        ScriptText script = form_.MemScript->Script();
        const ToolStep step = RunToolStep(tool, script, *FrmMeter, Comment());
        if (step.changed) {
            // The box holds no line longer than a file it opens may have.
            CheckLineLengths(script, 1);
            form_.MemScript->ReplaceScript(script, ScriptBox::Step::Tool);
            journal_->ToolRan(ToolName(tool));
        }
        keptReport_->Show(step.kept);
        if (tool == ScriptTool::ShortenWalk)
            form_.sBar->Say(
                step.linesGone == 1
                    //: The status bar after Tools > Shorten Walk cut one line.
                    ? tr("Shortened: 1 line")
                    //: The status bar after Tools > Shorten Walk; %1 is 0 or more than 1.
                    : tr("Shortened: %1 lines").arg(step.linesGone));
    });
    toolRunning_ = false;
    // The user goes on typing where the caret stood before the tool.
    form_.MemScript->PutCaretNear(caret);
    FocusScript();
    FormActivate();
    if (std::exchange(closeWaiting_, false))
        QTimer::singleShot(0, this, &QWidget::close);
}

void TFrmMain::New1Click() {
    Guarded([this] { commands_.New(); });
}
void TFrmMain::Open1Click() {
    Opening([this] { commands_.Open(); });
}
void TFrmMain::ReopenClick(int slot) {
    Opening([this, slot] { commands_.Reopen(slot); });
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

void TFrmMain::ChooseStartUp(qint32 mode) {
    menu_.CheckStartUp(mode);
    settings_.Set(Setting::StartUp, mode);
}
void TFrmMain::NoDialog1Click() { ChooseStartUp(StartUpModes::NoDialog); }
void TFrmMain::ShowOpenFileDialog1Click() { ChooseStartUp(StartUpModes::OpenFileDialog); }
void TFrmMain::ShowNewFileDialog1Click() { ChooseStartUp(StartUpModes::NewFileDialog); }

// The Edit items act on the box that has the focus; a tool's undo is the script box's own.
void TFrmMain::Undo1Click() { editCommands_->Undo(); }
void TFrmMain::Redo1Click() { editCommands_->Redo(); }
void TFrmMain::Cut1Click() { editCommands_->Cut(); }
void TFrmMain::Copy1Click() { editCommands_->Copy(); }
void TFrmMain::Paste1Click() { editCommands_->Paste(); }
void TFrmMain::DeleteText1Click() { editCommands_->Delete(); }
void TFrmMain::SelectAll1Click() { editCommands_->SelectAll(); }

void TFrmMain::Find1Click() { form_.Find->Open(false); }
void TFrmMain::Replace1Click() { form_.Find->Open(true); }
void TFrmMain::FindNext1Click() { form_.Find->FindAgain(true); }
void TFrmMain::FindPrevious1Click() { form_.Find->FindAgain(false); }

void TFrmMain::GoToLine1Click() {
    if (const int line = AskLineToGoTo(this, *form_.MemScript))
        GoToLine(line);
}

void TFrmMain::GoToLine(int line) {
    form_.MemScript->GoToLine(line - 1);
    FocusScript();
}

void TFrmMain::NextKeptLine1Click() { keptReport_->GoToKeptLine(true); }
void TFrmMain::PreviousKeptLine1Click() { keptReport_->GoToKeptLine(false); }

void TFrmMain::LineNumbers1Click() {
    viewOptions_->Checked(menu_.LineNumbers1, Setting::LineNumbers);
}
void TFrmMain::ShowCommands1Click() {
    viewOptions_->Checked(menu_.ShowCommands1, Setting::ShowCommands);
}
void TFrmMain::ShowSpaces1Click() { viewOptions_->Checked(menu_.ShowSpaces1, Setting::ShowSpaces); }
void TFrmMain::Map1Click() { viewOptions_->Checked(menu_.Map1, Setting::Map); }
void TFrmMain::ZoomIn1Click() { viewOptions_->Zoom(+1); }
void TFrmMain::ZoomOut1Click() { viewOptions_->Zoom(-1); }
void TFrmMain::ResetZoom1Click() { viewOptions_->ResetZoom(); }
void TFrmMain::Font1Click() { viewOptions_->ChooseFont(this); }
void TFrmMain::HighlightLine1Click() {
    viewOptions_->Checked(menu_.HighlightLine1, Setting::HighlightLine);
}

void TFrmMain::Contents1Click() { ShowManual(*questions_); }

void TFrmMain::About1Click() {
    FrmAbout->ShowModal();
    FocusScript();
    FormActivate();
}
