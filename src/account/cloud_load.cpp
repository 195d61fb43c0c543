#include "account/cloud_load.h"

#include "account/offline_progress.h"
#include "account/save_manager.h"
#include "account/save_migrations.h"
#include "account/save_record.h"
#include "challenges/bosses.h"
#include "core/game_manager.h"
#include "core/loot_log.h"
#include "core/title_strings.h"
#include "engine/line_edit.h"
#include "pets/steeds.h"

#include <QMetaObject>

namespace account {

namespace {

// Deific gear and the developer tier do not outlast a load.
constexpr qint64 kGearCap = 67108864;

const QString kDeific = QStringLiteral("The Deific");

QString titleText(const QString& key) {
    for (const core::TitleString& title : core::titleStrings())
        if (title.key == key) return title.text();
    return {};
}

void repairLoaded(core::GameManager& root) {
    // A mount that its finished quest has already granted.
    if (root.RadiantQuest == 2 && root.RadiantMount == 0) root.RadiantMount = 1;
    if (root.OmenQuest == 3 && root.OmenMount == 0) root.OmenMount = 1;
    // A Celestial finish left unanswered when the game closed had granted its steed on opening.
    if (root.CelestialQuest == 2 && root.CelestialMount == 1) root.CelestialQuest = 3;
    // A fight cut off by leaving: the boss waits to be fought again.
    if (root.bosses().Spawning == 3) root.bosses().Spawning = 2;
    root.bosses().repairLoadedSpawn();

    for (auto& slot : root.Slots)
        if (slot.second >= kGearCap) slot.second = 1;

    pets::Steeds& steeds = root.steeds();
    steeds.RadiantMultiplier = 1 + double(steeds.RadiantLevel) / 10;
    steeds.CelestialMultiplier = 1 + double(steeds.CelestialLevel) / 10;
    steeds.BeastialMultiplier = double(steeds.BeastialLevel) + 10;
}

// The Deific title is held only with both the pets it asks for.
void checkDeific(core::GameManager& root) {
    if ((root.Chronos != 0 && root.Warbler != 0) || root.Titles.value(kDeific) != 1) return;
    root.Titles.insert(kDeific, 0);
    if (root.ActiveTitle == titleText(kDeific))
        root.ActiveTitle = QStringLiteral("[color=white]The Traveller[/color]");
    root.lootLog().appendText(QStringLiteral(
        "\nYou have slipped from godhood\n[color=lightsteelblue]The Deific[/color] must be "
        "re-earned"));
}

} // namespace

void CloudLoad(SaveManager& saves, core::GameManager& root) {
    migrateRecord(saves.FetchedData);
    loadRecord(root, saves.FetchedData);
    root.ActiveTitle = saves.ActiveTitle;
    if (auto* name =
            root.canvas()->require<engine::LineEdit>(QStringLiteral("Town/NameTown/LineEdit")))
        name->setText(root.TownName);
    repairLoaded(root);

    const qint64 now = root.services().clock.unixTime();
    if (root.TimeSince == 0) root.TimeSince = now;
    qint64 power = 0;
    for (const auto& slot : root.Slots)
        power += slot.second;
    root.Power = power;
    grantOfflineProgress(root, root.TimeSince, now, power);

    if (power == 10 && root.DeificCount == 0)
        if (auto* help = root.canvas()->require<engine::Control>(QStringLiteral("HelpWindow")))
            help->show();
    checkDeific(root);

    root.JsonSave(QStringLiteral("No"));
    QMetaObject::invokeMethod(root.canvas()->require<QObject>(QStringLiteral("AscensionReward")),
                              "RollOffers", Q_ARG(QString, QStringLiteral("No")));
    root.Loading = 1;
}

} // namespace account
