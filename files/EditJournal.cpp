// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/EditJournal.h"

#include "platform/Failure.h"
#include "platform/JournalFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QSysInfo>
#include <future>

EditJournal::EditJournal(QString folder, std::function<void(const Failure&)> failed)
    : folder_(std::move(folder)), failed_(std::move(failed)), worker_([this] { Work(); }) {
    // A folder that is not the user's alone is told at once, not at the first edit.
    Post([this] { CheckJournalFolder(folder_); });
}

EditJournal::~EditJournal() {
    Sync();
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void EditJournal::Post(std::function<void()> task) {
    {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void EditJournal::Work() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            if (tasks_.empty())
                return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        try {
            task();
        } catch (const Failure& failure) {
            if (!std::exchange(broken_, true))
                failed_(failure);
        }
    }
}

void EditJournal::Rest(const QString& path) {
    gathered_.clear();
    if (std::exchange(begun_, false))
        Post([this] {
            const std::lock_guard lock(mutex_);
            if (file_)
                file_->Remove();
            file_.reset();
        });
    script_ = path;
    stamp_ = path.isEmpty() ? FileStamp() : StampOf(path);
}

void EditJournal::TakeOver(std::unique_ptr<JournalFile> file) {
    // The edits the window told while they were put back are in the journal already.
    gathered_.clear();
    begun_ = true;
    Post([this, taken = std::shared_ptr<JournalFile>(std::move(file))]() mutable {
        const std::lock_guard lock(mutex_);
        if (file_)
            file_->Remove();
        file_ = std::make_unique<JournalFile>(std::move(*taken));
    });
}

void EditJournal::Add(const Journal::Edit& edit) {
    if (script_.isEmpty())
        return;
    gathered_ += Journal::EditRecord(edit);
}

QString JournalNamePrefix(const QString& script) {
    return QString::fromLatin1(
        QCryptographicHash::hash(script.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

void EditJournal::Sync() {
    if (gathered_.isEmpty())
        return;
    if (!std::exchange(begun_, true)) {
        // Named by the script and by this copy, so that two copies never share a journal.
        const QString name =
            JournalNamePrefix(script_) + QStringLiteral("-%1-%2.journal")
                                             .arg(QCoreApplication::applicationPid())
                                             .arg(QDateTime::currentMSecsSinceEpoch());
        Post([this, path = script_, stamp = stamp_, name] { Begin(path, stamp, name); });
    }
    Post([this, bytes = std::exchange(gathered_, {})] {
        if (file_ && !broken_)
            file_->Append(bytes);
    });
}

namespace {

// The bytes the edits began from, copied while the file is still the one the script was read
// from, hashed as they pass or else where they lie, then their record's line written over the one
// that no reader takes: a stop on the way leaves a journal whose edits begin from the file on the
// disk. A file that changed or cannot be read leaves the header alone.
void CopyBase(JournalFile& file, qint64 at, const QString& path, const FileStamp& stamp) {
    using Copied = JournalFile::Copied;
    Copied copied = Copied::Not;
    QByteArray hash;
    if (stamp.regular && StampOf(path) == stamp)
        hash = Journal::FileHash(
            [&](const auto& piece) { copied = file.AppendCopyOf(path, stamp.size, piece); });
    if (copied == Copied::Not || StampOf(path) != stamp) {
        file.CutTo(at);
        return;
    }
    file.Append("\n");
    const qint64 bytesAt = at + Journal::FileRecordLine(stamp.size).size();
    if (copied == Copied::BySystem)
        hash = Journal::FileHash(
            [&](const auto& piece) { file.ReadPieces(bytesAt, stamp.size, piece); });
    file.Overwrite(at, Journal::FileRecordLine(stamp.size, hash));
}

} // namespace

void EditJournal::Begin(const QString& path, const FileStamp& stamp, const QString& name) {
    if (broken_)
        return;
    const Journal::Identity identity{
        path, stamp, {}, QCoreApplication::applicationPid(), QSysInfo::machineHostName()};
    auto file = std::make_unique<JournalFile>(QDir(folder_).filePath(name));
    try {
        // A script not saved yet began from nothing.
        const QByteArray line = stamp.exists ? Journal::FileRecordLine(stamp.size) : QByteArray();
        const QByteArray header = Journal::HeaderRecord(
            identity, stamp.exists ? std::optional<qint64>(line.size()) : std::nullopt);
        file->Append(header + line);
        if (stamp.exists)
            CopyBase(*file, header.size(), path, stamp);
    } catch (const Failure&) {
        // A journal without its first record could only be told as unreadable at every start.
        file->Remove();
        throw;
    }
    const std::lock_guard lock(mutex_);
    file_ = std::move(file);
}

void EditJournal::SyncNow() {
    Sync();
    std::promise<void> done;
    Post([&done] { done.set_value(); });
    done.get_future().wait();
}

QString EditJournal::Path() const {
    const std::lock_guard lock(mutex_);
    return file_ ? file_->Path() : QString();
}

QString JournalFolder() { return UserJournalFolder(); }
