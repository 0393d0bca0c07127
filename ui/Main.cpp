// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Main.h"

#include "document/LineCapacity.h"
#include "document/ScriptFile.h"
#include "platform/FileName.h"
#include "ui/About.h"
#include "ui/Accessibility.h"
#include "ui/Artwork.h"
#include "ui/CommentBox.h"
#include "ui/DiskChangeBar.h"
#include "ui/EditCommands.h"
#include "ui/ExitOptions.h"
#include "ui/FileDrops.h"
#include "ui/FindBar.h"
#include "ui/GoToLine.h"
#include "ui/HelpWindow.h"
#include "ui/JournalBar.h"
#include "ui/JournalKeeper.h"
#include "ui/KeptReport.h"
#include "ui/Look.h"
#include "ui/MapPane.h"
#include "ui/Meter.h"
#include "ui/ScriptBox.h"
#include "ui/SpeedwalkCommands.h"
#include "ui/StatusPanels.h"
#include "ui/ViewOptions.h"
#include "ui/WindowPlace.h"
#include "ui/WorldMapPart.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>

TFrmMain::TFrmMain(const QString& settingsPath, EditorQuestions* questions, QWidget* parent)
    : QMainWindow(parent), registry_(settingsPath), qtQuestions_(this),
      questions_(questions ? questions : &qtQuestions_), menu_(BuildMainMenu(menuBar(), this)) {
    setObjectName(QStringLiteral("FrmMain"));
    Accessibility::Install();
    setWindowTitle(FileCommands::Caption(QString()));
    setFont(SansFont());
    setWindowIcon(ProgramIcon());
    form_.SetupUi(this, document_);
    keptReport_ = new KeptReport(this, document_, form_.sBar->Kept(), form_.MemScript,
                                 menu_.NextKeptLine1, menu_.PreviousKeptLine1);
    surface_ = std::make_unique<FormSurface>(this, form_, document_, *keptReport_);
    journal_ = new JournalKeeper(this, JournalFolder(), document_, form_.MemScript,
                                 form_.MemComment, keptReport_);
    commands_ = std::make_unique<FileCommands>(*surface_, *questions_, settings_, document_,
                                               &journal_->Journal());
    recovery_ = std::make_unique<Recovery>(*surface_, *questions_, *commands_, document_,
                                           journal_->Journal(), journal_->Views());
    editCommands_ = new EditCommands(this, document_, form_.MemScript, form_.MemComment, menu_);
    new ViewOptions(this, settings_, document_, menu_, form_.MemScript, form_.MemComment,
                    form_.ScriptAndMap, form_.Map);
    WireParts();
    AcceptFileDrops();
    FormCreate();
    WindowPlace::Restore(*this, settings_);
    FrmAbout = new TFrmAbout(this);
    FrmMeter = new TFrmMeter(this);
    toolRun_ = std::make_unique<ToolRun>(form_.MemScript, form_.MemComment, *FrmMeter, *keptReport_,
                                         *journal_, form_.sBar);
    WireExitOptions(this, menu_.Exits1, settings_, *toolRun_, form_.MemScript, form_.Map);
    new SpeedwalkCommands(this, settings_, menu_, form_.MemScript, *questions_);
    new WorldMapPart(this, *questions_, settings_, document_, form_, *toolRun_, menu_);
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
    for (QObject* follower : std::initializer_list<QObject*>{form_.Map, form_.sBar})
        disconnect(form_.MemScript, nullptr, follower, nullptr);
}

void TFrmMain::WireParts() {
    connect(&document_, &ScriptDocument::Opened, this, [this] { ShowOpenState(true); });
    connect(&document_, &ScriptDocument::Closed, this, [this] { ShowOpenState(false); });
    connect(&document_, &ScriptDocument::ModifiedChanged, this, &TFrmMain::ShowSaveable);
    connect(&document_, &ScriptDocument::ChangedOnDisk, this, &TFrmMain::ShowSaveable);
    // At rest, the text as read or saved is the script box's save point, which its undo and redo
    // come back to.
    connect(&document_, &ScriptDocument::SavedOrRead, this, [this] {
        form_.MemScript->setModified(false);
        ShowSaveable();
    });
    connect(form_.MemScript, &ScriptBox::Changed, this, &TFrmMain::MemScriptChange);
    connect(form_.MemComment, &QLineEdit::textChanged, &document_, &ScriptDocument::Changed);
    connect(form_.Map, &MapPane::LineClicked, this, &TFrmMain::GoToLine);
    connect(form_.MemScript, &PlainTextBox::LineRefused, this,
            [this](int line) { Guarded([line] { throw LineTooLong(line + 1); }); });
    connect(form_.Find, &FindBar::Said, form_.sBar, &StatusPanels::Say);
    form_.Find->ConnectItems(menu_.Find1, menu_.Replace1, menu_.FindNext1, menu_.FindPrevious1);
    connect(&settings_, &SettingValues::Changed, this, [this](Setting setting) {
        if (RowOf(setting).type == SettingType::RecentFile)
            menu_.ShowRecentFiles(settings_.RecentFiles());
    });
    new JournalBar(form_.Panel1, *journal_);
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
        // Asked where the session lets the user answer; else the journal keeps the edits.
        if (session.allowsInteraction()) {
            bool goOn = false;
            Guarded([this, &goOn] { goOn = commands_->SavePrompt(); });
            if (!goOn)
                session.cancel();
            else if (document_.IsModified())
                document_.Rest(); // No: the changes are given up
        } else {
            journal_->SyncNow();
            keepJournal_ = true;
        }
        WriteSettings();
    });
    connect(form_.Find, &FindBar::Closed, this, [this] { surface_->FocusScript(); });
    connect(form_.DiskBar, &DiskChangeBar::ReloadAsked, this, [this] {
        Guarded([this] { commands_->Reload(); });
        surface_->FocusScript();
    });
}

void TFrmMain::AcceptFileDrops() {
    // A file dropped anywhere on the window, the boxes included, opens as File > Open would,
    // once the drag is over, so that its prompt is not asked in the middle of it.
    new FileDrops(this, {form_.MemScript->viewport(), form_.MemComment},
                  [this](const QString& path) {
                      QTimer::singleShot(0, this, [this, path] {
                          Opening([this, &path] { commands_->OpenFile(path); });
                      });
                  });
}

void TFrmMain::FormCreate() {
    form_.PicVlk->move(PicturePlace(QGuiApplication::primaryScreen()->size()));
    Guarded([this] { settings_.Read(registry_); });
    menu_.ShowRecentFiles(settings_.RecentFiles());
    // A store that cannot be reached was said now; the run goes on without it.
    storeReached_ = registry_.Problem().isEmpty();
}

void TFrmMain::WriteSettings() {
    WindowPlace::Keep(*this, settings_);
    if (storeReached_)
        Guarded([this] { settings_.Write(registry_); });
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
                           [this] { return Guarded([this] { commands_->Open(); }); },
                           [this] { return Guarded([this] { commands_->New(); }); },
                           {}};
    if (!fileAtStart_.isEmpty())
        actions.openFileAtStart = [this, path = std::exchange(fileAtStart_, QString())] {
            Guarded([this, &path] {
                if (commands_->OpenOrStart(path))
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
    WriteSettings();
    QCoreApplication::exit(0);
}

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
    if (!Guarded([this, &goOn] { goOn = commands_->SavePrompt(); }) || !goOn)
        return false;
    // Settings that cannot be written are said once, and the window closes all the same: kept
    // open, it would leave no way out.
    WriteSettings();
    // Saved or given up: nothing is left to recover.
    journal_->Rest(QString());
    return true;
}

void TFrmMain::MemScriptChange() { document_.ScriptMoved(form_.MemScript->AwayFromSavePoint()); }

// A script whose file is not written yet, or was removed, can be saved as it stands.
void TFrmMain::ShowSaveable() {
    menu_.Save1->setEnabled(document_.HoldsUnsaved() || document_.IsUnwritten());
}

void TFrmMain::ShowOpenState(bool open) {
    form_.MemScript->setEnabled(open);
    form_.MemComment->setEnabled(open);
    menu_.SetOpen(open);
    if (!open)
        form_.Find->hide();
    FormResize();
}

QString TFrmMain::StatusText(int panel) const { return form_.sBar->Text(panel); }

void TFrmMain::RunTool(ScriptTool tool) {
    toolRunning_ = true;
    Guarded([this, tool] { toolRun_->Run(tool); });
    toolRunning_ = false;
    surface_->FocusScript();
    FormActivate();
    if (std::exchange(closeWaiting_, false))
        QTimer::singleShot(0, this, &QWidget::close);
}

void TFrmMain::New1Click() {
    Guarded([this] { commands_->New(); });
}
void TFrmMain::Open1Click() {
    Opening([this] { commands_->Open(); });
}
void TFrmMain::ReopenClick(int slot) {
    Opening([this, slot] { commands_->Reopen(slot); });
}
void TFrmMain::Close1Click() {
    Guarded([this] { commands_->Close(); });
}
void TFrmMain::Save1Click() {
    Guarded([this] { commands_->Save(); });
}
void TFrmMain::SaveAs1Click() {
    Guarded([this] { commands_->SaveAs(); });
}

void TFrmMain::ChooseStartUp(qint32 mode) {
    menu_.CheckStartUp(mode);
    settings_.Set(Setting::StartUp, mode);
}

void TFrmMain::GoToLine1Click() {
    if (const int line = AskLineToGoTo(this, *form_.MemScript))
        GoToLine(line);
}

void TFrmMain::GoToLine(int line) {
    form_.MemScript->GoToLine(line - 1);
    surface_->FocusScript();
}

void TFrmMain::Contents1Click() { HelpWindow::ShowFor(this); }

void TFrmMain::About1Click() {
    FrmAbout->ShowModal();
    surface_->FocusScript();
    FormActivate();
}
