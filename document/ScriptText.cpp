#include "document/ScriptText.h"

#include <bit>

namespace {

constexpr int ChunkSize = 128;
constexpr int MaxChunkSize = 2 * ChunkSize;

const QString CrLf = QStringLiteral("\r\n");

QStringList SplitRuns(const QString& text) { return text.split(CrLf); }

} // namespace

ScriptText::ScriptText() { Assign({QString()}); }

ScriptText::ScriptText(const QString& crlfText) { Assign(SplitRuns(crlfText)); }

ScriptText ScriptText::FromRuns(QStringList runs) {
    ScriptText text;
    if (runs.isEmpty())
        runs << QString();
    text.Assign(std::move(runs));
    return text;
}

void ScriptText::Assign(QStringList runs) {
    chunks_.clear();
    runs_ = int(runs.size());
    for (qsizetype at = 0; at < runs.size(); at += ChunkSize) {
        const qsizetype end = std::min<qsizetype>(at + ChunkSize, runs.size());
        Chunk chunk;
        chunk.reserve(end - at);
        for (qsizetype i = at; i < end; ++i)
            chunk.push_back(std::move(runs[i]));
        chunks_.push_back(std::move(chunk));
    }
    RebuildIndex();
}

void ScriptText::RebuildIndex() {
    const int n = int(chunks_.size());
    index_.assign(n + 1, 0);
    for (int i = 1; i <= n; ++i) {
        index_[i] += int(chunks_[i - 1].size());
        const int parent = i + (i & -i);
        if (parent <= n)
            index_[parent] += index_[i];
    }
}

void ScriptText::AddToIndex(int chunk, int delta) {
    for (int i = chunk + 1; i < int(index_.size()); i += i & -i)
        index_[i] += delta;
}

ScriptText::Place ScriptText::Locate(int run) const {
    // Fenwick descent: the last chunk whose preceding runs number at most `run`.
    int chunk = 0;
    int remaining = run;
    const int n = int(chunks_.size());
    for (int step = int(std::bit_floor(unsigned(n))); step > 0; step >>= 1) {
        const int next = chunk + step;
        if (next <= n && index_[next] <= remaining) {
            chunk = next;
            remaining -= index_[next];
        }
    }
    if (chunk == n) // run == runs_: one past the end, at the end of the last chunk
        return {n - 1, int(chunks_.back().size())};
    return {chunk, remaining};
}

const QString& ScriptText::RunAt(int run) const {
    const Place place = Locate(run);
    return chunks_[place.chunk][place.offset];
}

int ScriptText::Count() const { return RunAt(runs_ - 1).isEmpty() ? runs_ - 1 : runs_; }

QString ScriptText::Line(int k) const {
    if (k < 0 || k >= runs_)
        return QString();
    return RunAt(k);
}

QString ScriptText::Get(int k) const { return Line(k).left(MaxGetLength); }

void ScriptText::Put(int k, const QString& s) {
    if (k < 0 || k >= runs_)
        return;
    const Place place = Locate(k);
    QString& run = chunks_[place.chunk][place.offset];
    if (!s.contains(CrLf)) {
        if (run == s)
            return;
        run = s;
    } else {
        // A break inside S splits the line, exactly as writing S into the text would.
        QStringList parts = SplitRuns(s);
        run = parts.takeFirst();
        InsertRuns(k + 1, parts);
    }
    Changed();
}

void ScriptText::Insert(int k, const QString& s) {
    if (k < 0 || k >= runs_)
        return;
    if (s.contains(CrLf))
        InsertRuns(k, SplitRuns(s));
    else
        InsertRun(k, s);
    Changed();
}

void ScriptText::InsertRuns(int run, const QStringList& parts) {
    for (const QString& part : parts)
        InsertRun(run++, part);
}

void ScriptText::InsertRun(int run, const QString& text) {
    const Place place = Locate(run);
    Chunk& chunk = chunks_[place.chunk];
    chunk.insert(chunk.begin() + place.offset, text);
    ++runs_;
    if (int(chunk.size()) > MaxChunkSize) {
        Chunk tail(std::make_move_iterator(chunk.begin() + ChunkSize),
                   std::make_move_iterator(chunk.end()));
        chunk.resize(ChunkSize);
        chunks_.insert(chunks_.begin() + place.chunk + 1, std::move(tail));
        RebuildIndex();
    } else {
        AddToIndex(place.chunk, 1);
    }
}

void ScriptText::Delete(int k) {
    if (k < 0 || k >= runs_)
        return;
    if (k == runs_ - 1) {
        // The last run has no break after it: only its characters go.
        const Place place = Locate(k);
        QString& run = chunks_[place.chunk][place.offset];
        if (run.isEmpty())
            return;
        run.clear();
    } else {
        EraseRun(k);
    }
    Changed();
}

void ScriptText::EraseRun(int run) {
    const Place place = Locate(run);
    Chunk& chunk = chunks_[place.chunk];
    chunk.erase(chunk.begin() + place.offset);
    --runs_;
    if (chunk.empty()) {
        chunks_.erase(chunks_.begin() + place.chunk);
        RebuildIndex();
    } else {
        AddToIndex(place.chunk, -1);
    }
}

void ScriptText::SetText(const QString& crlfText) {
    if (crlfText == Text())
        return;
    Assign(SplitRuns(crlfText));
    Changed();
}

QStringList ScriptText::Runs() const {
    QStringList runs;
    runs.reserve(runs_);
    for (const Chunk& chunk : chunks_)
        for (const QString& run : chunk)
            runs << run;
    return runs;
}

QString ScriptText::Text() const {
    // Sized once, then filled: no join of a copied list.
    qsizetype size = 2 * (qsizetype(runs_) - 1);
    for (const Chunk& chunk : chunks_)
        for (const QString& run : chunk)
            size += run.size();
    QString text;
    text.reserve(size);
    bool first = true;
    for (const Chunk& chunk : chunks_)
        for (const QString& run : chunk) {
            if (!first)
                text += CrLf;
            text += run;
            first = false;
        }
    return text;
}

QStringList ScriptText::TakeRuns() {
    QStringList runs;
    runs.reserve(runs_);
    for (Chunk& chunk : chunks_) {
        for (QString& run : chunk)
            runs << std::move(run);
        Chunk().swap(chunk);
    }
    Assign({QString()});
    return runs;
}

void ScriptText::ReplaceRuns(QStringList runs, bool changed) {
    if (runs.isEmpty())
        runs << QString();
    Assign(std::move(runs));
    if (changed)
        Changed();
}

void ScriptText::Changed() {
    if (listener_)
        listener_();
}
