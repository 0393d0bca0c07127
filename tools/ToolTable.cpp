// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/ToolTable.h"

#include "tools/LineTools.h"
#include "tools/ReverseScript.h"
#include "tools/TurboScripting.h"
#include "tools/WalkTools.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

template <ScriptTool id> void Line(ScriptText& script, ProgressMeter& meter, const WayBackRules&) {
    RunLineTool(id, script, meter);
}

template <int interval> void Turbo(ScriptText& script, ProgressMeter& meter, const WayBackRules&) {
    TurboScripting(script, meter, interval);
}

// Each row's texts stand in its menu's translation context, as MenuContexts names it.
constexpr ToolRow Rows[] = {
    //: Rewrites the script as the way back: the last step first, each one turned round.
    {ScriptTool::Reverse, "reverse", "ReverseScript1", ToolMenu::Tools, 1,
     QT_TRANSLATE_NOOP("ToolsMenu", "&Reverse Script"),
     QT_TRANSLATE_NOOP("ToolsMenu", "Rewrites the script as the way back: the last step first, "
                                    "each one turned round"),
     ReverseScriptWith},
    //: The prefix "put ": a script's own word, which may stay as it is.
    {ScriptTool::InsertPut, "insert-put", "InsertPut1", ToolMenu::Insert, 1,
     QT_TRANSLATE_NOOP("InsertMenu", "&Put"),
     QT_TRANSLATE_NOOP("InsertMenu", "Puts \"put \" before every line"),
     Line<ScriptTool::InsertPut>},
    //: The prefix "move ": a script's own word, which may stay as it is.
    {ScriptTool::InsertMove, "insert-move", "InsertMove1", ToolMenu::Insert, 2,
     QT_TRANSLATE_NOOP("InsertMenu", "&Move"),
     QT_TRANSLATE_NOOP("InsertMenu", "Puts \"move \" before every line"),
     Line<ScriptTool::InsertMove>},
    //: The prefix "move sneak ": a script's own words, which may stay as they are.
    {ScriptTool::InsertMoveSneak, "insert-move-sneak", "InsertMoveSneak1", ToolMenu::Insert, 3,
     QT_TRANSLATE_NOOP("InsertMenu", "Move &Sneak"),
     QT_TRANSLATE_NOOP("InsertMenu", "Puts \"move sneak \" before every line"),
     Line<ScriptTool::InsertMoveSneak>},
    //: The prefix "put ": a script's own word, which may stay as it is.
    {ScriptTool::DeletePut, "delete-put", "DeletePut1", ToolMenu::Delete, 1,
     QT_TRANSLATE_NOOP("DeleteMenu", "&Put"),
     QT_TRANSLATE_NOOP("DeleteMenu", "Takes \"put \" from the start of every line"),
     Line<ScriptTool::DeletePut>},
    //: The prefix "move ": a script's own word, which may stay as it is.
    {ScriptTool::DeleteMove, "delete-move", "DeleteMove1", ToolMenu::Delete, 2,
     QT_TRANSLATE_NOOP("DeleteMenu", "&Move"),
     QT_TRANSLATE_NOOP("DeleteMenu", "Takes \"move \" from the start of every line"),
     Line<ScriptTool::DeleteMove>},
    //: The prefix "sneak ": a script's own word, which may stay as it is.
    {ScriptTool::DeleteSneak, "delete-sneak", "DeleteSneak1", ToolMenu::Delete, 3,
     QT_TRANSLATE_NOOP("DeleteMenu", "&Sneak"),
     QT_TRANSLATE_NOOP("DeleteMenu", "Takes \"sneak \" from the start of every line"),
     Line<ScriptTool::DeleteSneak>},
    //: The prefix "move sneak ": a script's own words, which may stay as they are.
    {ScriptTool::DeleteMoveSneak, "delete-move-sneak", "DeleteMoveSneak1", ToolMenu::Delete, 4,
     QT_TRANSLATE_NOOP("DeleteMenu", "Move S&neak"),
     QT_TRANSLATE_NOOP("DeleteMenu", "Takes \"move sneak \" from the start of every line"),
     Line<ScriptTool::DeleteMoveSneak>},
    //: Removes the empty line between each two lines.
    {ScriptTool::DeleteDoubleSpacing, "delete-double-spacing", "DeleteDoubleSpacing1",
     ToolMenu::Delete, 5, QT_TRANSLATE_NOOP("DeleteMenu", "&Double Spacing"),
     QT_TRANSLATE_NOOP("DeleteMenu", "Removes the empty line between each two lines"),
     Line<ScriptTool::DeleteDoubleSpacing>},
    //: Changes "put" at the start of every line to "move".
    {ScriptTool::PutToMove, "put-to-move", "ChangePutToMove1", ToolMenu::Change, 1,
     QT_TRANSLATE_NOOP("ChangeMenu", "&Put To Move"),
     QT_TRANSLATE_NOOP("ChangeMenu", "Changes \"put\" at the start of every line to \"move\""),
     Line<ScriptTool::PutToMove>},
    //: Changes "move" at the start of every line to "put".
    {ScriptTool::MoveToPut, "move-to-put", "ChangeMoveToPut1", ToolMenu::Change, 2,
     QT_TRANSLATE_NOOP("ChangeMenu", "&Move To Put"),
     QT_TRANSLATE_NOOP("ChangeMenu", "Changes \"move\" at the start of every line to \"put\""),
     Line<ScriptTool::MoveToPut>},
    {ScriptTool::Fast, "fast", "Fast1", ToolMenu::TurboScripting, 1,
     QT_TRANSLATE_NOOP("TurboMenu", "&Fast"),
     QT_TRANSLATE_NOOP("TurboMenu", "Turns every fourth move into a put"),
     Turbo<TurboInterval::Fast>},
    //: Spelt so on purpose, as users know it; the meaning is "Really Fast".
    {ScriptTool::RealyFast, "realy-fast", "RealyFast1", ToolMenu::TurboScripting, 2,
     QT_TRANSLATE_NOOP("TurboMenu", "&Realy Fast"),
     QT_TRANSLATE_NOOP("TurboMenu", "Turns every third move into a put"),
     Turbo<TurboInterval::RealyFast>},
    {ScriptTool::ExtremelyFast, "extremely-fast", "ExtremelyFast1", ToolMenu::TurboScripting, 3,
     QT_TRANSLATE_NOOP("TurboMenu", "&Extremely Fast!"),
     QT_TRANSLATE_NOOP("TurboMenu", "Turns every second move into a put"),
     Turbo<TurboInterval::ExtremelyFast>},
    //: Cuts the detours out of the walk, so that it visits no room twice.
    {ScriptTool::ShortenWalk, "shorten", "ShortenWalk1", ToolMenu::Tools, 2,
     QT_TRANSLATE_NOOP("ToolsMenu", "&Shorten Walk"),
     QT_TRANSLATE_NOOP("ToolsMenu",
                       "Cuts every detour out of the walk, so that it visits no room twice"),
     ShortenWalkWith},
    //: Puts the way back after the script, so that it walks there and back.
    {ScriptTool::AddWayBack, "add-way-back", "AddWayBack1", ToolMenu::Tools, 3,
     QT_TRANSLATE_NOOP("ToolsMenu", "&Add Way Back"),
     QT_TRANSLATE_NOOP("ToolsMenu",
                       "Puts the way back after the script, so that it walks there and back"),
     AddWayBackWith},
};
static_assert(std::size(Rows) == ScriptToolCount);

constexpr bool KeyedByTool() {
    for (size_t k = 0; k < std::size(Rows); ++k)
        if (Rows[k].tool != ScriptTool(k))
            return false;
    return true;
}
static_assert(KeyedByTool(), "row k is the tool k");

// A name shared would find only the first of its tools, a place shared would order them by chance.
constexpr bool EachHasItsOwnNamesAndPlace() {
    for (size_t k = 0; k < std::size(Rows); ++k)
        for (size_t j = 0; j < k; ++j)
            if (std::string_view(Rows[j].name) == Rows[k].name ||
                std::string_view(Rows[j].item) == Rows[k].item ||
                (Rows[j].menu == Rows[k].menu && Rows[j].place == Rows[k].place))
                return false;
    return true;
}
static_assert(EachHasItsOwnNamesAndPlace());

// The translation context of each menu's tools.
constexpr const char* MenuContexts[] = {"ToolsMenu", "InsertMenu", "DeleteMenu", "ChangeMenu",
                                        "TurboMenu"};
static_assert(std::size(MenuContexts) == ToolMenuCount);

QString Translated(const ToolRow& row, const char* text) {
    return QCoreApplication::translate(MenuContexts[size_t(row.menu)], text);
}

} // namespace

std::span<const ToolRow> ToolRows() { return Rows; }

const ToolRow& RowOf(ScriptTool tool) { return Rows[size_t(tool)]; }

std::vector<const ToolRow*> ToolsIn(ToolMenu menu) {
    std::vector<const ToolRow*> tools;
    for (const ToolRow& row : Rows)
        if (row.menu == menu)
            tools.push_back(&row);
    std::sort(tools.begin(), tools.end(),
              [](const ToolRow* a, const ToolRow* b) { return a->place < b->place; });
    return tools;
}

QString ToolCaption(const ToolRow& row) { return Translated(row, row.caption); }

QString ToolStatusTip(const ToolRow& row) { return Translated(row, row.statusTip); }
