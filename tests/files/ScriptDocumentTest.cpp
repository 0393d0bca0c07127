// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ScriptDocument.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace {

// What the document tells, in order, as the parts that follow it hear it.
struct Heard {
    explicit Heard(ScriptDocument& document) {
        QObject::connect(&document, &ScriptDocument::Opened,
                         [this](const QString& path) { told << "opened " + path; });
        QObject::connect(&document, &ScriptDocument::Closed, [this] { told << "closed"; });
        QObject::connect(&document, &ScriptDocument::ModifiedChanged,
                         [this](bool modified) { told << (modified ? "modified" : "unmodified"); });
        QObject::connect(&document, &ScriptDocument::SavedOrRead,
                         [this](const QString& path) { told << "rests on " + path; });
    }
    QStringList told;
};

// The modified state is the script box's distance from its save point or a change no save point
// covers, told only when it changes; a rest ends both.
TEST(ScriptDocument, TellsEachChangeOfItsStateOnce) {
    const struct {
        const char* what;
        std::function<void(ScriptDocument&)> steps;
        QStringList told;
        bool modified;
    } rows[] = {
        {"opened and read",
         [](ScriptDocument& d) {
             d.Open("/s/a.vlk");
             d.Rest();
         },
         {"opened /s/a.vlk", "rests on /s/a.vlk"},
         false},
        {"typed, then undone to the save point",
         [](ScriptDocument& d) {
             d.Open("/s/a.vlk");
             d.Rest();
             d.ScriptMoved(true);
             d.ScriptMoved(true);
             d.ScriptMoved(false);
         },
         {"opened /s/a.vlk", "rests on /s/a.vlk", "modified", "unmodified"},
         false},
        {"the comment changed: no undo of the script takes it back",
         [](ScriptDocument& d) {
             d.Open("/s/a.vlk");
             d.Changed();
             d.ScriptMoved(true);
             d.ScriptMoved(false);
         },
         {"opened /s/a.vlk", "modified"},
         true},
        {"saved under another name",
         [](ScriptDocument& d) {
             d.Open("/s/a.vlk");
             d.ScriptMoved(true);
             d.Open("/s/b.vlk");
             d.Rest();
         },
         {"opened /s/a.vlk", "modified", "opened /s/b.vlk", "unmodified", "rests on /s/b.vlk"},
         false},
        {"closed: it rests on nothing",
         [](ScriptDocument& d) {
             d.Open("/s/a.vlk");
             d.Changed();
             d.Close();
             d.Rest();
             d.Close();
         },
         {"opened /s/a.vlk", "modified", "closed", "unmodified", "rests on "},
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ScriptDocument document;
        const Heard heard(document);
        row.steps(document);
        EXPECT_EQ(heard.told, row.told);
        EXPECT_EQ(document.IsModified(), row.modified);
    }
}

} // namespace
