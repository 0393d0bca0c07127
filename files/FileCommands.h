// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/EditorWindow.h"
#include "files/ScriptDocument.h"
#include "files/SettingValues.h"

#include <QByteArray>
#include <optional>

class EditJournal;
struct ScriptFileHead;

// New, Open, Reopen, Close, Save, Save As and the save prompt. Each step runs in the order the
// user relies on; a failure ends the command where it happened, as a thrown Failure. The folder
// last used and the recent files are the settings' Path and Reopen values.
class FileCommands {
public:
    // With the journal given, a file another copy of the editor holds unsaved edits to is opened
    // only when the user says so.
    FileCommands(EditorWindow& window, EditorQuestions& questions, SettingValues& settings,
                 ScriptDocument& document, const EditJournal* journal = nullptr);

    void New();
    void Open();
    // Open with the path chosen already, as from a drop.
    void OpenFile(const QString& path);
    // A file named on the command line: opened, or when nothing is at its name, started as a new
    // script under it as New starts one, but written only by its first save. True when it started
    // a new script.
    bool OpenOrStart(const QString& path);
    void Reopen(int slot); // 1 to 5
    // Opens the script as it was when its unsaved edits began, for them to be put back: from the
    // bytes the file held then, or as Open reads it when they are not known; empty with its name
    // as comment for a script never saved, and empty for one whose file is gone. The file keeps
    // the stamp it had then, so that a save over another program's change asks first, and
    // nothing is written.
    void OpenAsItWas(const QString& path, const std::optional<QByteArray>& bytes,
                     const FileStamp& was);
    // Reads the open file again, after another program changed it: the script one undo step
    // away from the box's text, the comment and encoding as read.
    void Reload();
    void Close();
    void Save();
    void SaveAs();
    // Asks "Save your changes?" when the script is modified or its file was removed by another
    // program; Yes writes it to the current file.
    // False when the user cancels, and the command that asked is then called off.
    bool SavePrompt();

    static QString Caption(const QString& path);
    static QString FolderOf(const QString& path);

private:
    // New with the path chosen.
    void NewFile(const QString& path);
    // The boxes hold a new script under path, empty with its name as comment, at rest.
    void StandNew(const QString& path, TextEncoding encoding);
    void EnterOpenState(const QString& path);
    // The script read into the boxes stands open under path, at rest: the folder and the recent
    // files take it, the script box the focus.
    void StandOpened(const QString& path);
    // The boxes emptied and the commands of the open state off, as after Close.
    void LeaveWithoutFile();
    // Reads the file into the boxes: anew, or as one undo step from what they hold.
    enum class Fill { Anew, AsUndoStep };
    void ReadInto(const QString& path, Fill fill = Fill::Anew);
    // Fills the boxes anew from a file's bytes, as ReadInto reads them.
    void FillFrom(const QByteArray& bytes, const QString& path);
    void ShowHead(const ScriptFileHead& head);
    QString HeaderFor(const QString& target);
    // Asks before the current file is written when another program changed or removed it since
    // it was read or written here; false when the user says No.
    bool ConfirmOverwrite();
    // Asks before a file another copy of the editor is editing is opened here too; false when the
    // user says No.
    bool ConfirmOtherCopy(const QString& path);
    // Asks before a file in Latin-1 is saved as UTF-8, since Latin-1 cannot hold its text; false
    // when the user cancels.
    bool ConfirmEncoding(const QString& target);
    // Writes the script to the target in the script's encoding, which it may change, and
    // remembers the file as written.
    void Write(const QString& header, const QString& target);
    // Writes the script to its own file.
    void WriteOpenFile(const QString& header);
    void TakeFolderOf(const QString& path);
    QString LastFolder() const;
    void RecordRecentFile(const QString& path);
    // Says where the old text is kept when the last save of the file did not finish.
    void TellOfSaveLeftovers(const QString& path);

    EditorWindow& window_;
    EditorQuestions& questions_;
    SettingValues& settings_;
    ScriptDocument& document_;
    const EditJournal* journal_;
};
