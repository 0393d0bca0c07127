// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/ScriptTools.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString SourceText(const char* path) {
    QFile file(QStringLiteral(VELKAR_SOURCE_DIR "/") + QLatin1String(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QString::fromUtf8(file.readAll());
}

// The words the pattern's first group matches in the text after `from`, up to the first `to`.
QStringList NamesBetween(const QString& text, const QString& from, const QString& to,
                         const QRegularExpression& name) {
    const qsizetype start = text.indexOf(from);
    if (start < 0)
        return {};
    const qsizetype end = text.indexOf(to, start + from.size());
    const QString list = text.mid(start + from.size(), end < 0 ? -1 : end - start - from.size());
    QStringList names;
    for (const QRegularExpressionMatch& match : name.globalMatch(list))
        names << match.captured(1);
    return names;
}

} // namespace

// The pages that tell the user the names of --apply's tools list them all, in the order of --help.
TEST(ToolTable, EveryPageListsTheToolsByTheirNames) {
    const struct {
        const char* path;
        const char* from;
        const char* to;
        const char* name;
    } pages[] = {
        {"desktop/script-velkar.1.in", "is one of\n", " .\n", R"(^\.BR? (\S+))"},
        {"README.md", "The tools are ", ".", "`([^`]+)`"},
    };
    for (const auto& page : pages) {
        const QStringList names = NamesBetween(
            SourceText(page.path), QString::fromLatin1(page.from), QString::fromLatin1(page.to),
            QRegularExpression(QString::fromLatin1(page.name),
                               QRegularExpression::MultilineOption));
        EXPECT_EQ(names.join(u' ').toStdString(), ToolNames().join(u' ').toStdString())
            << page.path;
    }
}
