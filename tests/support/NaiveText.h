// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

inline const QString CrLf = QStringLiteral("\r\n");

// The line operations applied to one CR LF string, straight from their definitions: the
// reference ScriptText is checked against, in the tests and by the fuzzer.
class NaiveText {
public:
    QString text;

    QList<qsizetype> RunStarts() const {
        QList<qsizetype> starts{0};
        for (qsizetype at = text.indexOf(CrLf); at >= 0; at = text.indexOf(CrLf, at + 2))
            starts << at + 2;
        return starts;
    }
    int Runs() const { return int(RunStarts().size()); }
    qsizetype RunEnd(int k) const {
        const qsizetype next = text.indexOf(CrLf, RunStarts()[k]);
        return next < 0 ? text.size() : next;
    }
    QString Run(int k) const {
        if (k < 0 || k >= Runs())
            return QString();
        const qsizetype start = RunStarts()[k];
        return text.mid(start, RunEnd(k) - start);
    }
    int Count() const { return Run(Runs() - 1).isEmpty() ? Runs() - 1 : Runs(); }
    void Put(int k, const QString& s) {
        if (k >= 0 && k < Runs())
            text.replace(RunStarts()[k], RunEnd(k) - RunStarts()[k], s);
    }
    void Insert(int k, const QString& s) {
        if (k >= 0 && k < Runs())
            text.insert(RunStarts()[k], s + CrLf);
    }
    void Delete(int k) {
        if (k < 0 || k >= Runs())
            return;
        const qsizetype start = RunStarts()[k];
        const qsizetype end = k == Runs() - 1 ? RunEnd(k) : RunEnd(k) + 2;
        text.remove(start, end - start);
    }
};
