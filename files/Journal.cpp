// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Journal.h"

#include "document/Utf8Script.h"
#include "platform/Failure.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QUrl>
#include <memory>
#include <new>

#define XXH_INLINE_ALL
#include <xxhash.h>

namespace Journal {

namespace {

constexpr char Version[] = "script-velkar journal 1";

// The record of the file's bytes, checked by a hash that keeps pace with the disk; an earlier
// version's 'B' is checked as every other record is.
constexpr char FileKind = 'F';
constexpr qsizetype FileCheckDigits = 32;

QByteArray Canonical(XXH128_hash_t hash) {
    XXH128_canonical_t canonical;
    XXH128_canonicalFromHash(&canonical, hash);
    return QByteArray(reinterpret_cast<const char*>(canonical.digest), sizeof canonical.digest);
}

// FNV-1a over the record's kind and payload: it tells a record cut short or spoilt, not a forgery.
quint64 Check(char kind, QByteArrayView payload) {
    quint64 hash = 0xcbf29ce484222325ULL;
    const auto take = [&hash](unsigned char byte) {
        hash ^= byte;
        hash *= 0x100000001b3ULL;
    };
    take(static_cast<unsigned char>(kind));
    for (const char byte : payload)
        take(static_cast<unsigned char>(byte));
    return hash;
}

// "<kind> <length> <check>\n<payload>\n"
QByteArray Record(char kind, QByteArrayView payload) {
    QByteArray record;
    record.reserve(payload.size() + 40);
    record += kind;
    record += ' ' + QByteArray::number(payload.size()) + ' ' +
              QByteArray::number(Check(kind, payload), 16) + '\n';
    record += payload;
    record += '\n';
    return record;
}

QByteArray Field(const char* name, const QByteArray& value) {
    return QByteArray(name) + ' ' + value + '\n';
}

QByteArray Encoded(const QString& text) { return QUrl::toPercentEncoding(text); }

QString Decoded(const QByteArray& value) { return QUrl::fromPercentEncoding(value); }

[[noreturn]] void Unreadable(const char* why) {
    throw Failure(QCoreApplication::translate("Journal", "This is no journal of unsaved changes"),
                  QString::fromLatin1(why));
}

struct RawRecord {
    char kind;
    QByteArrayView payload;
    QByteArray check;
};

// Whether the check word is the payload's: XXH3-128 for the file's bytes, which are long, FNV-1a
// for the rest.
bool Checks(char kind, const QByteArray& word, QByteArrayView payload) {
    if (kind == FileKind)
        return word.size() == FileCheckDigits &&
               word == Canonical(XXH3_128bits(payload.data(), size_t(payload.size()))).toHex();
    bool checked = false;
    const quint64 check = word.toULongLong(&checked, 16);
    return checked && Check(kind, payload) == check;
}

// The next whole record from `at`, which it moves past it; none at the end or where one is cut
// short or spoilt.
std::optional<RawRecord> Next(QByteArrayView bytes, qsizetype& at) {
    const qsizetype lineEnd = bytes.indexOf('\n', at);
    if (lineEnd < 0 || lineEnd - at > 64)
        return std::nullopt;
    const QList<QByteArray> words = bytes.sliced(at, lineEnd - at).toByteArray().split(' ');
    if (words.size() != 3 || words[0].size() != 1)
        return std::nullopt;
    bool sized = false;
    const qsizetype length = words[1].toLongLong(&sized);
    const qsizetype start = lineEnd + 1;
    if (!sized || length < 0 || length > bytes.size() - start - 1 || bytes[start + length] != '\n')
        return std::nullopt;
    const QByteArrayView payload = bytes.sliced(start, length);
    if (!Checks(words[0][0], words[2], payload))
        return std::nullopt;
    at = start + length + 1;
    return RawRecord{words[0][0], payload, words[2]};
}

Identity ReadHeader(QByteArrayView payload) {
    Identity identity;
    bool versioned = false;
    for (const QByteArray& line : payload.toByteArray().split('\n')) {
        const qsizetype space = line.indexOf(' ');
        const QByteArray name = line.left(space),
                         value = space < 0 ? QByteArray() : line.mid(space + 1);
        if (line == Version)
            versioned = true;
        else if (name == "path")
            identity.path = Decoded(value);
        else if (name == "exists")
            identity.stamp.exists = identity.stamp.regular = value == "1";
        else if (name == "device")
            identity.stamp.device = value.toULongLong();
        else if (name == "inode")
            identity.stamp.inode = value.toULongLong();
        else if (name == "size")
            identity.stamp.size = value.toLongLong();
        else if (name == "mtime")
            identity.stamp.modified = value.toLongLong();
        else if (name == "hash")
            identity.hash = QByteArray::fromHex(value);
        else if (name == "pid")
            identity.pid = value.toLongLong();
        else if (name == "host")
            identity.host = Decoded(value);
    }
    if (!versioned || identity.path.isEmpty())
        Unreadable("its header names no script");
    return identity;
}

} // namespace

QByteArray HeaderRecord(const Identity& identity, std::optional<qint64> followedBy) {
    const FileStamp& stamp = identity.stamp;
    const QByteArray fields =
        QByteArray(Version) + '\n' + Field("path", Encoded(identity.path)) +
        Field("exists", stamp.exists ? "1" : "0") +
        Field("device", QByteArray::number(stamp.device)) +
        Field("inode", QByteArray::number(stamp.inode)) +
        Field("size", QByteArray::number(stamp.size)) +
        Field("mtime", QByteArray::number(stamp.modified)) + Field("hash", identity.hash.toHex()) +
        Field("pid", QByteArray::number(identity.pid)) + Field("host", Encoded(identity.host));
    QByteArray record = Record('H', fields);
    // The padding may lengthen the record's length word too, which the next turn makes up for.
    for (qsizetype pad = 0; followedBy && (record.size() + *followedBy) % BlockSize != 0;) {
        pad += BlockSize - (record.size() + *followedBy) % BlockSize;
        record = Record('H', fields + Field("pad", QByteArray(pad, ' ')));
    }
    return record;
}

QByteArray BaseRecord(QByteArrayView fileBytes) { return Record('B', fileBytes); }

QByteArray FileRecordLine(qint64 size, const QByteArray& hash) {
    return FileKind + (' ' + QByteArray::number(size) + ' ') +
           (hash.isEmpty() ? QByteArray(FileCheckDigits, '-') : hash.toHex()) + '\n';
}

QByteArray FileHash(const std::function<void(const std::function<void(QByteArrayView)>&)>& pieces) {
    const std::unique_ptr<XXH3_state_t, decltype(&XXH3_freeState)> state(XXH3_createState(),
                                                                         XXH3_freeState);
    if (!state)
        throw std::bad_alloc();
    XXH3_128bits_reset(state.get());
    pieces([&state](QByteArrayView piece) {
        XXH3_128bits_update(state.get(), piece.data(), size_t(piece.size()));
    });
    return Canonical(XXH3_128bits_digest(state.get()));
}

QByteArray HashOf(QByteArrayView boxText) {
    return QCryptographicHash::hash(boxText, QCryptographicHash::Blake2b_256);
}

QByteArray HashOf(const ScriptText& script) {
    QCryptographicHash hash(QCryptographicHash::Blake2b_256);
    EncodeUtf8Script(script, [&hash](QByteArrayView chunk) { hash.addData(chunk); });
    return hash.result();
}

QByteArray KeptRecordText(const std::vector<KeptLine>& kept) {
    QByteArray text;
    for (const KeptLine& line : kept)
        text += QByteArray::number(line.line) + ' ' + line.text.toUtf8() + '\n';
    return text;
}

std::optional<std::vector<KeptLine>> KeptFromRecord(QByteArrayView text) {
    std::vector<KeptLine> kept;
    if (!text.isEmpty() && !text.endsWith('\n'))
        return std::nullopt;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype end = text.indexOf('\n', at);
        const QByteArrayView line = text.sliced(at, end - at);
        const qsizetype space = line.indexOf(' ');
        bool numbered = false;
        const int number = space < 0 ? 0 : line.first(space).toByteArray().toInt(&numbered);
        const QByteArrayView words = space < 0 ? QByteArrayView() : line.sliced(space + 1);
        if (!numbered || number < 1 || !words.isValidUtf8())
            return std::nullopt;
        kept.push_back({number, QString::fromUtf8(words)});
        at = end + 1;
    }
    return kept;
}

QByteArray EditRecord(const Edit& edit) {
    switch (edit.kind) {
    case Edit::Comment:
        return Record(edit.kind, edit.inserted);
    case Edit::Tool:
        return Record(edit.kind, edit.hash.isEmpty() ? edit.inserted
                                                     : edit.inserted + '\n' + edit.hash.toHex());
    case Edit::Result:
        return Record(edit.kind, edit.hash.toHex() + '\n' + edit.inserted);
    case Edit::Undo:
    case Edit::Redo:
        return Record(edit.kind, edit.hash.toHex());
    case Edit::Caret:
        return Record(edit.kind, QByteArray::number(edit.position));
    case Edit::Kept:
        return Record(edit.kind, edit.inserted);
    case Edit::Text:
        break;
    }
    return Record('E', QByteArray::number(edit.position) + ' ' +
                           QByteArray::number(edit.removed.size()) + '\n' + edit.removed +
                           edit.inserted);
}

namespace {

Identity FirstRecord(QByteArrayView bytes, qsizetype& at) {
    const std::optional<RawRecord> header = Next(bytes, at);
    if (!header || header->kind != 'H')
        Unreadable("it does not begin with a whole header");
    return ReadHeader(header->payload);
}

} // namespace

Identity ReadIdentity(QByteArrayView head) {
    qsizetype at = 0;
    return FirstRecord(head, at);
}

Contents Read(QByteArrayView bytes) {
    qsizetype at = 0;
    Contents contents;
    contents.identity = FirstRecord(bytes, at);
    contents.startEnd = at;
    while (at < bytes.size()) {
        const std::optional<RawRecord> record = Next(bytes, at);
        if (!record) {
            contents.cutShort = true;
            break;
        }
        const QByteArrayView payload = record->payload;
        switch (record->kind) {
        case FileKind:
            contents.identity.hash = QByteArray::fromHex(record->check);
            [[fallthrough]];
        case 'B':
            contents.base = payload.toByteArray();
            if (contents.edits.empty())
                contents.startEnd = at;
            continue;
        case 'C':
            contents.edits.push_back({Edit::Comment, 0, {}, payload.toByteArray(), {}});
            contents.editEnds.push_back(at);
            continue;
        case 'T': {
            // A tool of an earlier version's journal comes without the hash of its result.
            const qsizetype lineEnd = payload.indexOf('\n');
            contents.edits.push_back(
                {Edit::Tool,
                 0,
                 {},
                 payload.first(lineEnd < 0 ? payload.size() : lineEnd).toByteArray(),
                 lineEnd < 0 ? QByteArray()
                             : QByteArray::fromHex(payload.sliced(lineEnd + 1).toByteArray())});
            contents.editEnds.push_back(at);
            continue;
        }
        case 'W': {
            const qsizetype lineEnd = payload.indexOf('\n');
            if (lineEnd < 0) {
                contents.cutShort = true;
                return contents;
            }
            contents.edits.push_back({Edit::Result,
                                      0,
                                      {},
                                      payload.sliced(lineEnd + 1).toByteArray(),
                                      QByteArray::fromHex(payload.first(lineEnd).toByteArray())});
            contents.editEnds.push_back(at);
            continue;
        }
        case 'U':
        case 'R':
            contents.edits.push_back(
                {Edit::Kind(record->kind), 0, {}, {}, QByteArray::fromHex(payload.toByteArray())});
            contents.editEnds.push_back(at);
            continue;
        case 'P': {
            bool placed = false;
            const qsizetype position = payload.toByteArray().toLongLong(&placed);
            if (!placed || position < 0) {
                contents.cutShort = true;
                return contents;
            }
            contents.edits.push_back({Edit::Caret, position});
            contents.editEnds.push_back(at);
            continue;
        }
        case 'K':
            if (!KeptFromRecord(payload)) {
                contents.cutShort = true;
                return contents;
            }
            contents.edits.push_back({Edit::Kept, 0, {}, payload.toByteArray()});
            contents.editEnds.push_back(at);
            continue;
        case 'E': {
            const qsizetype lineEnd = payload.indexOf('\n');
            const QList<QByteArray> numbers =
                payload.first(std::max<qsizetype>(lineEnd, 0)).toByteArray().split(' ');
            bool placed = false, sized = false;
            const qsizetype position = numbers.value(0).toLongLong(&placed);
            const qsizetype removed = numbers.value(1).toLongLong(&sized);
            const QByteArrayView rest = payload.sliced(lineEnd + 1);
            if (lineEnd < 0 || numbers.size() != 2 || !placed || !sized || position < 0 ||
                removed < 0 || removed > rest.size()) {
                contents.cutShort = true;
                return contents;
            }
            contents.edits.push_back({Edit::Text,
                                      position,
                                      rest.first(removed).toByteArray(),
                                      rest.sliced(removed).toByteArray(),
                                      {}});
            contents.editEnds.push_back(at);
            continue;
        }
        }
        contents.cutShort = true; // a kind this version does not know
        break;
    }
    return contents;
}

} // namespace Journal
