#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The script as lines. Line k is the run of characters after the k-th CR LF of the text, up to the
// next one or the end; an empty last run is not counted as a line. Runs are held in chunks with a
// Fenwick index over the chunk sizes, so every line operation costs O(log N) plus a small constant.
class ScriptText {
public:
    static constexpr int MaxGetLength = 4096;

    ScriptText();
    explicit ScriptText(const QString& crlfText);
    // Builds from runs that hold no line break themselves (the blocks of a text box, say).
    static ScriptText FromRuns(QStringList runs);

    int Count() const;
    // The first MaxGetLength characters of line k; empty for a line that does not exist.
    QString Get(int k) const;
    // The whole of line k; empty for a line that does not exist.
    QString Line(int k) const;

    void Put(int k, const QString& s);
    void Insert(int k, const QString& s);
    void Delete(int k);
    void SetText(const QString& crlfText);

    QString Text() const;
    QStringList Runs() const;
    // Moves every run out, leaving the empty text without a notification: for a whole-script
    // tool that gives them back by ReplaceRuns, so that no copy of them is ever made.
    QStringList TakeRuns();
    // Replaces every run at once, as the result of a whole-script tool: one notification when
    // `changed` says the text is not what it was.
    void ReplaceRuns(QStringList runs, bool changed);

    // Called once for every operation that changes the text.
    void SetChangeListener(std::function<void()> listener) { listener_ = std::move(listener); }

private:
    using Chunk = std::vector<QString>;

    struct Place {
        int chunk;
        int offset;
    };

    Place Locate(int run) const;
    const QString& RunAt(int run) const;
    void InsertRuns(int run, const QStringList& parts);
    void InsertRun(int run, const QString& text);
    void EraseRun(int run);
    void Assign(QStringList runs);
    void RebuildIndex();
    void AddToIndex(int chunk, int delta);
    void Changed();

    std::vector<Chunk> chunks_;
    std::vector<int> index_; // Fenwick tree over chunk sizes, 1-based
    int runs_ = 0;
    std::function<void()> listener_;
};
