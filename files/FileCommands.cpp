// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileCommands.h"

#include "document/BoxFile.h"
#include "document/ScriptFile.h"
#include "files/EditJournal.h"
#include "files/OtherCopy.h"
#include "platform/Failure.h"
#include "platform/FileName.h"
#include "platform/Messages.h"
#include "platform/SaveLeftovers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The product's name, the same in every language.
const QString PlainCaption = QStringLiteral("Morvane's Script Velkar");

// Restores the default cursor however Save ends.
class WaitCursor {
public:
    explicit WaitCursor(EditorWindow& window) : window_(window) { window_.SetWaitCursor(true); }
    ~WaitCursor() { window_.SetWaitCursor(false); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    EditorWindow& window_;
};

} // namespace

FileCommands::FileCommands(EditorWindow& window, EditorQuestions& questions,
                           SettingValues& settings, ScriptDocument& document,
                           const EditJournal* journal)
    : window_(window), questions_(questions), settings_(settings), document_(document),
      journal_(journal) {}

QString FileCommands::Caption(const QString& path) {
    if (path.isEmpty())
        return PlainCaption;
    return PlainCaption + QStringLiteral(" - [") + ShownFileName(FileNameOf(path)) +
           QLatin1Char(']');
}

QString FileCommands::FolderOf(const QString& path) {
    // In the system's own form, as the settings have always held it: C:\folder\ on Windows.
    return QDir::toNativeSeparators(FolderOfFileName(path) + QLatin1Char('/'));
}

bool FileCommands::SavePrompt() {
    if (!document_.HoldsUnsaved())
        return true;
    const Answer answer = questions_.AskYesNoCancel(Messages::SaveYourChanges());
    if (answer == Answer::Yes) {
        // No to overwriting another program's changes calls the command off, as Cancel does, and
        // so does Cancel to a change of the file's encoding.
        if (!ConfirmOverwrite() || !ConfirmEncoding(document_.Path()))
            return false;
        WriteOpenFile(FirstLineOf(window_.Comment()));
    }
    return answer != Answer::Cancel;
}

bool FileCommands::ConfirmOverwrite() {
    const FileStamp& was = document_.Stamp();
    const FileStamp now = StampOf(document_.Path());
    // A FIFO or a device changes its stamp by itself; a file that has come where none was is
    // another program's.
    if (now == was || (was.exists && !was.regular))
        return true;
    const QString question = now.exists ? Messages::ChangedOnDisk() : Messages::RemovedOnDisk();
    return questions_.AskYesNo(question) == Answer::Yes;
}

bool FileCommands::ConfirmOtherCopy(const QString& path) {
    if (!journal_ || !EditedByAnotherCopy(journal_->Folder(), path, journal_->Path()))
        return true;
    return questions_.AskYesNo(
               //: Before a file is opened that another running copy holds unsaved changes to;
               //: %1 is the file's full name.
               QCoreApplication::translate("FileCommands",
                                           "Another copy of Script Velkar is editing %1, with "
                                           "unsaved changes. Open it here anyway?")
                   .arg(ShownFileName(QDir::toNativeSeparators(path)))) == Answer::Yes;
}

bool FileCommands::ConfirmEncoding(const QString& target) {
    const TextEncoding encoding = document_.Encoding();
    if (encoding != TextEncoding::Latin1 && encoding != TextEncoding::Latin1WithMark)
        return true;
    if (EncodingHolds(encoding, SaveHeader(window_.Comment(), target), window_.Script()))
        return true;
    return questions_.AskYesCancel(Messages::SaveAsUtf8()) == Answer::Yes;
}

void FileCommands::Write(const QString& header, const QString& target) {
    TextEncoding encoding = document_.Encoding();
    const BoxPieces pieces = [this](qsizetype from, qsizetype length) {
        return window_.ScriptBytes(from, length);
    };
    if (!ComposeFileFromBox(header, window_.ScriptSize(), pieces, target, encoding))
        ComposeFileText(header, window_.Script(), target, encoding);
    document_.SetEncoding(encoding);
    document_.SetStamp(StampOf(target));
    window_.ShowEncoding(encoding);
}

void FileCommands::WriteOpenFile(const QString& header) {
    const bool first = document_.IsUnwritten();
    Write(header, document_.Path());
    // A script started under a name enters the recent files as New's does, once it is a file.
    if (first)
        RecordRecentFile(document_.Path());
}

void FileCommands::TakeFolderOf(const QString& path) {
    settings_.Set(Setting::Path, FolderOf(path));
}

QString FileCommands::LastFolder() const { return settings_.Text(Setting::Path); }

void FileCommands::RecordRecentFile(const QString& path) {
    RecentFileList recent = settings_.RecentFiles();
    if (RecordRecent(recent, QDir::toNativeSeparators(path)))
        settings_.SetRecentFiles(recent);
}

void FileCommands::TellOfSaveLeftovers(const QString& path) {
    for (const QString& note : SaveLeftoverNotes(path))
        questions_.Tell(note);
}

void FileCommands::New() {
    const std::optional<QString> path =
        //: The title of the save dialog of File > New, which names the new script.
        questions_.AskSavePath(QCoreApplication::translate("FileCommands", "New Script"),
                               LastFolder());
    if (path && SavePrompt())
        NewFile(*path);
}

void FileCommands::NewFile(const QString& path) {
    // The new file is written before the boxes change, so a failed write leaves the editor, and
    // the file it had open, exactly as they were.
    TextEncoding encoding = TextEncoding::Utf8;
    ComposeFileText(NameAsComment(path), QString(), path, encoding);
    StandNew(path, encoding);
    RecordRecentFile(path);
}

void FileCommands::StandNew(const QString& path, TextEncoding encoding) {
    document_.SetStamp(StampOf(path));
    window_.SetScript(ScriptText());
    window_.SetComment(NameAsComment(path));
    document_.SetEncoding(encoding);
    window_.ShowEncoding(encoding);
    EnterOpenState(path);
    window_.FocusScript();
    document_.Rest();
}

bool FileCommands::OpenOrStart(const QString& path) {
    if (StampOf(path).exists) {
        OpenFile(path);
        return false;
    }
    if (!SavePrompt())
        return false;
    // Nothing is written until the script is saved: a mistyped name leaves no file behind.
    StandNew(path, TextEncoding::Utf8);
    return true;
}

void FileCommands::ReadInto(const QString& path, Fill fill) {
    // Taken before reading, so that a change made while the file is read shows at the next save.
    const FileStamp stamp = StampOf(path);
    ScriptFileHead head;
    if (fill == Fill::AsUndoStep) {
        ScriptFile file = ReadScriptFile(path);
        CheckLineLengths(file.script, file.headerLines + 1, LineCapacity, path);
        window_.ReplaceScript(file.script);
        head = {file.comment, file.encoding, file.headerLines};
    } else {
        // The bytes go straight into the box as they are read.
        bool filled = false;
        try {
            window_.FillScript(
                [&](const auto& put) {
                    head = ReadScriptFileForBox(path, [&](QByteArrayView bytes) {
                        filled = true;
                        put(bytes);
                    });
                },
                QFileInfo(path).size());
        } catch (...) {
            // A file that changed while it was read leaves part of it in the box, which must not
            // be saved as the file that was open: the window is left without a file.
            if (filled)
                LeaveWithoutFile();
            throw;
        }
    }
    document_.SetStamp(stamp);
    ShowHead(head);
}

void FileCommands::ShowHead(const ScriptFileHead& head) {
    window_.SetComment(head.comment);
    document_.SetEncoding(head.encoding);
    window_.ShowEncoding(head.encoding);
}

void FileCommands::FillFrom(const QByteArray& bytes, const QString& path) {
    if (Utf16MarkOf(bytes)) {
        const ScriptFile file = ScriptFileFromBytes(bytes, path);
        window_.SetScript(file.script);
        ShowHead({file.comment, file.encoding, file.headerLines});
        return;
    }
    ScriptFileHead head;
    window_.FillScript(
        [&](const auto& put) {
            head = ScriptPiecesForBox([&bytes](const auto& piece) { piece(bytes); }, path, put);
        },
        bytes.size());
    ShowHead(head);
}

void FileCommands::EnterOpenState(const QString& path) {
    window_.SetCaption(Caption(path));
    document_.Open(path);
}

void FileCommands::Open() {
    const std::optional<QString> path = questions_.AskOpenPath(LastFolder());
    if (path)
        OpenFile(*path);
}

void FileCommands::OpenFile(const QString& path) {
    if (!ConfirmOtherCopy(path) || !SavePrompt())
        return;
    ReadInto(path);
    StandOpened(path);
    TellOfSaveLeftovers(path);
}

void FileCommands::StandOpened(const QString& path) {
    EnterOpenState(path);
    TakeFolderOf(path);
    // A script never saved enters the recent files once it is written.
    if (!document_.IsUnwritten())
        RecordRecentFile(path);
    window_.FocusScript();
    document_.Rest();
}

void FileCommands::OpenAsItWas(const QString& path, const std::optional<QByteArray>& bytes,
                               const FileStamp& was) {
    if (!was.exists) {
        // Never saved: the edits began on a new script, empty, with its name as its comment.
        window_.SetScript(ScriptText());
        ShowHead({NameAsComment(path), TextEncoding::Utf8, 0});
        document_.SetStamp(was);
    } else if (bytes) {
        FillFrom(*bytes, path);
        document_.SetStamp(was);
    } else if (StampOf(path).exists) {
        // Read as Open reads it, but for a FIFO or a device, which would hold the window.
        if (!StampOf(path).regular)
            throw Failure(Messages::CannotOpenFile(path), Messages::NotARegularFile(),
                          AbsoluteFileName(path));
        ReadInto(path);
    } else {
        // Gone with the text the edits began from: they are put back on nothing.
        window_.SetScript(ScriptText());
        ShowHead({QString(), TextEncoding::Utf8, 0});
        document_.SetStamp(was);
    }
    StandOpened(path);
}

void FileCommands::Reopen(int slot) {
    // Held in the system's own form.
    const QString path =
        QDir::fromNativeSeparators(settings_.RecentFiles().paths.at(size_t(slot - 1)));
    if (path.isEmpty() || !ConfirmOtherCopy(path) || !SavePrompt())
        return;
    ReadInto(path);
    EnterOpenState(path);
    TakeFolderOf(path);
    document_.Rest();
    window_.FocusScript();
    TellOfSaveLeftovers(path);
}

void FileCommands::Reload() {
    // The script and the comment read again are one undo step, which takes both back.
    window_.BeginUndoStep();
    try {
        ReadInto(document_.Path(), Fill::AsUndoStep);
    } catch (...) {
        window_.EndUndoStep();
        throw;
    }
    window_.EndUndoStep();
    document_.Rest();
    window_.FocusScript();
}

void FileCommands::Close() {
    if (SavePrompt())
        LeaveWithoutFile();
}

void FileCommands::LeaveWithoutFile() {
    window_.SetScript(ScriptText());
    window_.SetComment(QString());
    document_.Close();
    window_.ShowEncoding(std::nullopt);
    document_.Rest();
    window_.SetCaption(PlainCaption);
}

QString FileCommands::HeaderFor(const QString& target) {
    const QString comment = window_.Comment();
    const QString header = SaveHeader(comment, target);
    if (comment.isEmpty())
        window_.SetComment(header);
    return header;
}

void FileCommands::Save() {
    if (ConfirmOverwrite() && ConfirmEncoding(document_.Path())) {
        WaitCursor wait(window_);
        WriteOpenFile(HeaderFor(document_.Path()));
        document_.Rest();
    }
    window_.FocusScript();
}

void FileCommands::SaveAs() {
    const std::optional<QString> path =
        //: The title of the save dialog of File > Save As.
        questions_.AskSavePath(QCoreApplication::translate("FileCommands", "Save Script As"),
                               LastFolder());
    if (path && ConfirmEncoding(*path)) {
        Write(HeaderFor(*path), *path);
        window_.SetCaption(Caption(*path));
        document_.Open(*path);
        document_.Rest();
        TakeFolderOf(*path);
        RecordRecentFile(*path);
    }
    window_.FocusScript();
}
