// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WorldMapPart.h"

#include "files/ScriptDocument.h"
#include "files/SettingValues.h"
#include "files/WorldChoices.h"
#include "platform/Failure.h"
#include "platform/FileName.h"
#include "ui/Guarded.h"
#include "ui/KeptReport.h"
#include "ui/Look.h"
#include "ui/MainForm.h"
#include "ui/MainMenu.h"
#include "ui/MapPane.h"
#include "ui/RoomChooser.h"
#include "ui/ScriptBox.h"
#include "ui/StatusPanels.h"
#include "ui/ToolRun.h"
#include "ui/WorldCheck.h"
#include "ui/WorldOverlay.h"
#include "world/ReadWorld.h"
#include "world/WorldWayBack.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>

namespace {

std::optional<QString> AskMapFile(QWidget* window, const QString& folder) {
    //: The title of the dialog of View > World Map... that opens a map file.
    QFileDialog dialog(window, WorldMapPart::tr("Open World Map"), folder);
    dialog.setObjectName(QStringLiteral("WorldMapDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    //: The file types of the world map's dialog; the patterns in parentheses stay as they are.
    dialog.setNameFilters({WorldMapPart::tr("World maps (*.tt *.map *.json *.txt)"),
                           WorldMapPart::tr("All files (*)")});
    MakeRoomForTitle(&dialog);
    // The name field has the focus, so that a path can be typed at once.
    QTimer::singleShot(0, &dialog, [&dialog] {
        if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setFocus(Qt::OtherFocusReason);
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return RecoveredFileName(dialog.selectedFiles().constFirst());
}

} // namespace

WorldMapPart::WorldMapPart(QWidget* window, EditorQuestions& questions, SettingValues& settings,
                           const ScriptDocument& document, const MainForm& form, ToolRun& run,
                           const MainMenuItems& items)
    : QObject(window), window_(window), questions_(questions), settings_(settings),
      document_(document), box_(form.MemScript), status_(form.sBar), run_(run),
      drop_(items.NoWorldMap1), wayBack_(items.WorldWayBack1),
      check_(new WorldCheck(this, form.MemScript, form.sBar)) {
    setObjectName(QStringLiteral("WorldMapPart"));
    askMap_ = [window](const QString& folder) { return AskMapFile(window, folder); };
    connect(items.WorldMap1, &QAction::triggered, this, &WorldMapPart::Choose);
    connect(drop_, &QAction::triggered, this, &WorldMapPart::Drop);
    connect(wayBack_, &QAction::triggered, this, &WorldMapPart::WayBack);
    // The map pane names the rooms of the walk and marks its failing step.
    new WorldOverlay(this, *check_, form.Map->View());
    connect(&document, &ScriptDocument::Opened, this, &WorldMapPart::Restore);
    connect(&document, &ScriptDocument::Closed, this, [this] {
        check_->Stop();
        Enable();
    });
    // Told through the window, which stops hearing the box before the box goes.
    connect(box_, &ScriptBox::ToolStepTaken, window, [this] { FollowStep(); });
    Enable();
}

void WorldMapPart::Enable() {
    drop_->setEnabled(check_->Checking());
    wayBack_->setEnabled(check_->Checking() && document_.IsOpen());
}

void WorldMapPart::Use(std::shared_ptr<const WorldMap> map, const QString& path, int start) {
    const int number = map->rooms[size_t(start)].number;
    check_->Check(std::move(map), start);
    mapPath_ = path;
    KeepWorldChoice(settings_, {document_.Path(), path, number});
    Enable();
}

void WorldMapPart::Choose() {
    const QString folder =
        QFileInfo(mapPath_.isEmpty() ? document_.Path() : mapPath_).absolutePath();
    const std::optional<QString> path = askMap_(folder);
    if (!path)
        return;
    ::Guarded(questions_, [this, &path] {
        auto map = std::make_shared<const WorldMap>(ReadWorldFile(*path));
        // The room it started in before, where it is the same map.
        const std::optional<WorldChoice> kept = WorldChoiceFor(settings_, document_.Path());
        const int current = check_->Checking() && *path == mapPath_ ? check_->Start()
                            : kept && kept->map == *path            ? map->IndexOf(kept->room)
                                                                    : -1;
        RoomChooser chooser(window_, *map, current);
        if (chooser.exec() != QDialog::Accepted || chooser.Chosen() < 0)
            return;
        starts_.clear();
        Use(map, *path, chooser.Chosen());
        //: The status bar once a world map is loaded; %1 is the start room's number and name.
        status_->Say(
            tr("Checked against the world map from %1").arg(map->RoomText(check_->Start())));
    });
}

void WorldMapPart::Drop() {
    check_->Stop();
    starts_.clear();
    mapPath_.clear();
    ForgetWorldChoice(settings_, document_.Path());
    Enable();
}

void WorldMapPart::Restore(const QString& script) {
    check_->Stop();
    starts_.clear();
    mapPath_.clear();
    Enable();
    const std::optional<WorldChoice> kept = WorldChoiceFor(settings_, script);
    if (!kept)
        return;
    ::Guarded(questions_, [this, &kept] {
        auto map = std::make_shared<const WorldMap>(ReadWorldFile(kept->map));
        const int start = map->IndexOf(kept->room);
        if (start < 0)
            //: A world map kept for the script no longer holds its start room; %1 the map's file,
            //: %2 the room's number.
            throw Failure(
                tr("The world map %1 has no room %2").arg(ShownFileName(kept->map)).arg(kept->room),
                QString(), kept->map);
        Use(map, kept->map, start);
    });
}

void WorldMapPart::WayBack() {
    if (!check_->Checking())
        return;
    ::Guarded(questions_, [this] {
        check_->Finish();
        const WorldMap& map = check_->Map();
        const int start = check_->Start();
        const WorldWayBack back = MakeWorldWayBack(map, start, box_->Script());
        const int lines = box_->BoxLines();
        const int end = lines > 0 ? check_->RoomAfter(lines - 1) : start;
        std::vector<KeptLine> kept;
        for (const WorldWayBackNote& note : back.notes)
            kept.push_back(
                {note.line, back.script.Line(note.line - 1),
                 note.roundSteps > 0 ? KeptReport::TakenRound(note.roundSteps) : KeptWhy::Kept});
        const QByteArray before = box_->Hash();
        run_.Put(back.script, kept);
        // The way back starts where the walk ended, and ends in the room the walk started in.
        starts_.push_back({before, start});
        starts_.push_back({box_->Hash(), end});
        Use(check_->MapShared(), mapPath_, end);
        check_->Finish();
        //: The status bar after Tools > Way Back from the World Map; %1 is the room's number and
        //: name.
        status_->Say(
            check_->RoomAfter(box_->BoxLines() - 1) == start
                ? tr("The way back ends in %1, where the script started").arg(map.RoomText(start))
                : check_->FailureText());
    });
}

void WorldMapPart::FollowStep() {
    if (!check_->Checking() || starts_.empty())
        return;
    const QByteArray hash = box_->Hash();
    for (const auto& [held, start] : starts_)
        if (held == hash && start != check_->Start())
            return Use(check_->MapShared(), mapPath_, start);
}
