// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/EditorState.h"
#include "files/EditorWindow.h"
#include "files/FileCommands.h"
#include "files/Recovery.h"
#include "files/ScriptDocument.h"
#include "files/SettingValues.h"
#include "platform/RegistryKey.h"
#include "tools/ScriptTools.h"
#include "ui/MainForm.h"
#include "ui/MainMenu.h"
#include "ui/QtQuestions.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class EditCommands;
class JournalKeeper;
class KeptReport;
class MapPane;
class TFrmAbout;
class TFrmMeter;
class ViewOptions;

// The editor's window: it owns the editor's state, the settings store, the file commands, the form
// and the parts that act on it, and wires them. Its handlers are one-liners into the part that
// owns each concern.
class TFrmMain : public QMainWindow, public EditorWindow {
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

    static QPoint PicturePlace(const QSize& screen) { return MainForm::PicturePlace(screen); }

    ScriptText Script() const override;
    void SetScript(const ScriptText& script) override;
    void FillScript(const BoxFill& fill, qsizetype expected) override;
    void ReplaceScript(const ScriptText& script) override;
    qsizetype ScriptSize() const override;
    QByteArray ScriptBytes(qsizetype from, qsizetype length) const override;
    void EditScript(qsizetype position, qsizetype removed, QByteArrayView inserted) override;
    void BeginUndoStep() override;
    void EndUndoStep() override;
    QString Comment() const override;
    void SetComment(const QString& text) override;
    void SetCaption(const QString& caption) override;
    void FocusScript() override;
    void SetWaitCursor(bool waiting) override;
    void ShowRecentFiles(const RecentFileList& recent) override;
    void ShowEncoding(std::optional<TextEncoding> encoding) override;

    QString StatusText(int panel) const;

    void New1Click();
    void Open1Click();
    void Reopen1Click();
    void Reopen2Click();
    void Reopen3Click();
    void Reopen4Click();
    void Reopen5Click();
    void Close1Click();
    void Save1Click();
    void SaveAs1Click();
    void Exit1Click();
    void NoDialog1Click();
    void ShowOpenFileDialog1Click();
    void ShowNewFileDialog1Click();
    // Every item of the Tools menu: the tool as one undo step, its kept lines reported.
    void RunTool(ScriptTool tool);
    void Contents1Click();
    void About1Click();
    void Undo1Click();
    void Redo1Click();
    void Cut1Click();
    void Copy1Click();
    void Paste1Click();
    void DeleteText1Click();
    void SelectAll1Click();
    void Find1Click();
    void FindNext1Click();
    void FindPrevious1Click();
    void Replace1Click();
    void GoToLine1Click();
    void NextKeptLine1Click();
    void PreviousKeptLine1Click();
    void LineNumbers1Click();
    void ShowCommands1Click();
    void ShowSpaces1Click();
    void Map1Click();
    void HighlightLine1Click();
    void ZoomIn1Click();
    void ZoomOut1Click();
    void ResetZoom1Click();
    void Font1Click();
    MapPane* Map() const { return form_.Map; }
    // The caret at the start of line k (from 1), scrolled into view, as Go to Line leaves it.
    void GoToLine(int line);

    void FormActivate();
    // Opens the file, made absolute, at the first activation instead of the start-up dialog.
    void OpenAtStart(const QString& path);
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
    void FocusOtherBox();
    // The caret's line and column in the status bar, while a script is open.
    void ShowCaret();
    void AcceptFileDrops();
    void ReopenClick(int slot);
    void FormCreate();
    void FormResize();
    bool FormCloseQuery();
    void MemScriptChange();
    void MemCommentChange();
    // The boxes and the commands of the open state, and the picture.
    void ShowOpenState(bool open);
    void ShowModified(bool modified);
    void ChooseStartUp(qint32 mode);
    // Runs a command; a failure is shown in the error box and ends it. True when it ran through.
    bool Guarded(const std::function<void()>& command);
    // Runs a command that may open a file, then offers the unsaved changes a stopped run left of
    // the file it opened.
    void Opening(const std::function<void()>& command);

    EditorState state_;
    ScriptDocument document_;
    SettingValues settings_;
    RegistryKey registry_;
    QtQuestions qtQuestions_;
    EditorQuestions* questions_;
    FileCommands commands_;
    MainMenuItems menu_;
    MainForm form_;
    KeptReport* keptReport_ = nullptr;
    JournalKeeper* journal_ = nullptr;
    std::unique_ptr<Recovery> recovery_;
    // Set when the program ends with the edits kept in their journal.
    bool keepJournal_ = false;
    EditCommands* editCommands_ = nullptr;
    ViewOptions* viewOptions_ = nullptr;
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
