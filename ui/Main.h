// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/EditorState.h"
#include "files/FileCommands.h"
#include "files/Recovery.h"
#include "files/ScriptDocument.h"
#include "files/SettingValues.h"
#include "files/StartUp.h"
#include "platform/RegistryKey.h"
#include "tools/ScriptTools.h"
#include "ui/FormSurface.h"
#include "ui/Guarded.h"
#include "ui/MainForm.h"
#include "ui/MainMenu.h"
#include "ui/QtQuestions.h"
#include "ui/ToolRun.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class EditCommands;
class JournalKeeper;
class KeptReport;
class MapPane;
class TFrmAbout;
class TFrmMeter;

// The editor's window: it owns the editor's state, the settings store, the file commands, the form
// and the parts that act on it, and wires them. Its handlers are one-liners into the part that
// owns each concern; the parts that own the Edit and View items connect them themselves.
class TFrmMain : public QMainWindow {
    Q_OBJECT
public:
    // Without questions given, the window asks with Qt's dialogs; tests answer by script.
    explicit TFrmMain(const QString& settingsPath, EditorQuestions* questions = nullptr,
                      QWidget* parent = nullptr);
    ~TFrmMain() override;

    const EditorState& State() const { return state_; }
    const ScriptDocument& Document() const { return document_; }
    bool IsModified() const { return document_.IsModified(); }
    const SettingValues& Settings() const { return settings_; }
    TFrmMeter* Meter() const { return FrmMeter; }
    TFrmAbout* About() const { return FrmAbout; }
    MapPane* Map() const { return form_.Map; }
    ScriptText Script() const { return surface_->Script(); }
    QString Comment() const { return surface_->Comment(); }
    QString StatusText(int panel) const;

    static QPoint PicturePlace(const QSize& screen) { return MainForm::PicturePlace(screen); }

    void New1Click();
    void Open1Click();
    void Reopen1Click() { ReopenClick(1); }
    void Reopen2Click() { ReopenClick(2); }
    void Reopen3Click() { ReopenClick(3); }
    void Reopen4Click() { ReopenClick(4); }
    void Reopen5Click() { ReopenClick(5); }
    void Close1Click();
    void Save1Click();
    void SaveAs1Click();
    void Exit1Click() { close(); }
    void NoDialog1Click() { ChooseStartUp(StartUpModes::NoDialog); }
    void ShowOpenFileDialog1Click() { ChooseStartUp(StartUpModes::OpenFileDialog); }
    void ShowNewFileDialog1Click() { ChooseStartUp(StartUpModes::NewFileDialog); }
    // Every item of the Tools menu: the tool as one undo step, its kept lines reported.
    void RunTool(ScriptTool tool);
    void GoToLine1Click();
    void Contents1Click();
    void About1Click();
    // The caret at the start of line k (from 1), scrolled into view, as Go to Line leaves it.
    void GoToLine(int line);

    void FormActivate();
    // Opens the file, made absolute, at the first activation instead of the start-up dialog.
    void OpenAtStart(const QString& path) { fileAtStart_ = path; }
    // The end of the session or a signal to stop: the journal and the settings are written, the
    // edits kept in the journal for the next start, and the program ends without asking.
    void EndKeepingEdits();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void WireParts();
    void AcceptFileDrops();
    void ReopenClick(int slot);
    void FormCreate();
    void FormResize();
    bool FormCloseQuery();
    void MemScriptChange();
    // The boxes and the commands of the open state, and the picture.
    void ShowOpenState(bool open);
    void ShowSaveable();
    void ChooseStartUp(qint32 mode);
    // Keeps the window's place in the settings and writes them, unless the store could not be
    // reached at start.
    void WriteSettings();
    // Runs a command; a failure is shown in the error box and ends it. True when it ran through.
    bool Guarded(const std::function<void()>& command) { return ::Guarded(*questions_, command); }
    // Runs a command that may open a file, then offers the unsaved changes a stopped run left of
    // the file it opened.
    void Opening(const std::function<void()>& command);

    EditorState state_;
    ScriptDocument document_;
    SettingValues settings_;
    RegistryKey registry_;
    QtQuestions qtQuestions_;
    EditorQuestions* questions_;
    MainMenuItems menu_;
    MainForm form_;
    KeptReport* keptReport_ = nullptr;
    std::unique_ptr<FormSurface> surface_;
    std::unique_ptr<FileCommands> commands_;
    JournalKeeper* journal_ = nullptr;
    std::unique_ptr<Recovery> recovery_;
    EditCommands* editCommands_ = nullptr;
    std::unique_ptr<ToolRun> toolRun_;
    // Set when the program ends with the edits kept in their journal.
    bool keepJournal_ = false;
    TFrmAbout* FrmAbout = nullptr;
    TFrmMeter* FrmMeter = nullptr;
    bool shown_ = false;
    // Whether the settings store was reached at start; when it was not, that was said then and
    // nothing is written at exit.
    bool storeReached_ = true;
    // While a tool runs, and whether the window was asked to close meanwhile.
    bool toolRunning_ = false;
    bool closeWaiting_ = false;
    QString fileAtStart_;
};
