// The root's rules reaching the panels of the main scene.
#include "scene/main_scene_links.h"
#include "account/cloud_load.h"
#include "account/save_upload.h"
#include "challenges/bones.h"
#include "challenges/bosses.h"
#include "challenges/crucible.h"
#include "challenges/monolith.h"
#include "core/game_manager.h"
#include "economy/offers.h"
#include "economy/wheel.h"
#include "engine/control.h"
#include "events/quests.h"
#include "events/random_event.h"
#include "pets/steeds.h"
#include "shell/settings.h"

namespace scene {

namespace {
// Panels that slide in from the right; the start parks them there.
const char* const kParkedPanels[] = {
    "TheWheel", "Charms",   "Map",         "Quests",        "BattleArena", "Bones",
    "Store",    "Town",     "Professions", "LeaderboardUI", "Profile",     "Rituals",
    "Alchemy",  "Crucible", "Bosses",      "Pets",          "Steeds",      "Settings"};
} // namespace

// Finds each listed panel by name under the canvas and gives them all the same parking position. A
// panel must already be on the canvas under exactly its listed name when this runs.
void MainSceneLinks::parkPanels() {
    for (const char* name : kParkedPanels)
        root_.canvas()
            ->require<engine::Control>(QString::fromLatin1(name))
            ->setPosition(core::GameManager::kParking);
}

// Parks the panels first, then calls the wheel's _ready by hand, so the wheel already stands at
// its parking position when its setup runs.
void MainSceneLinks::beforeLoad() {
    parkPanels();
    root_.theWheel()._ready();
}

void MainSceneLinks::afterLoad() {
    root_.settings().showFlags();
}

// False means there is no upload object, so no load was tried. True says only that the load was
// run, not how it ended.
bool MainSceneLinks::loadCloudSave() {
    if (!root_.saveUpload()) return false;
    account::CloudLoad(root_.saveUpload()->saves(), root_);
    return true;
}

// Does nothing when the lookup yields no reward panel. The argument is the text "No", not a bool.
void MainSceneLinks::rollAscensionOffers() {
    if (auto* offers =
            root_.canvas()->require<economy::AscensionReward>(QStringLiteral("AscensionReward")))
        offers->RollOffers(QStringLiteral("No"));
}

// Without an upload object the request is dropped silently, and the caller gets no sign of it.
// AscendSave behaves the same way.
void MainSceneLinks::JsonSave(const QString& Ascended) {
    if (root_.saveUpload()) root_.saveUpload()->JsonSave(Ascended);
}

void MainSceneLinks::AscendSave() {
    if (root_.saveUpload()) root_.saveUpload()->AscendSave();
}

// Matches the type exactly, case included, so "Pet" reads PetNotif while "pet" or an unlisted type
// gives false.
bool MainSceneLinks::notificationOn(const QString& type) const {
    const shell::Settings& s = root_.settings();
    // The table is built on every call and copies the settings' present values, so a changed
    // setting counts from the next call.
    const std::pair<const char*, qint64> kinds[] = {
        {"Title", s.TitleNotif}, {"Pet", s.PetNotif},       {"Tool", s.ToolNotif},
        {"Shard", s.ShardNotif}, {"Crucible", s.CrucNotif}, {"Trophy", s.TrophyNotif}};
    // The first matching kind decides. Only the value 1 counts as on.
    for (const auto& [kind, on] : kinds)
        if (type == QLatin1String(kind)) return on == 1;
    return false;
}

// The setting is an integer flag, and as in the two methods below only exactly 1 means on.
bool MainSceneLinks::gearVibration() const {
    return root_.settings().GearVib == 1;
}

bool MainSceneLinks::petVibration() const {
    return root_.settings().PetVib == 1;
}

bool MainSceneLinks::gearParticles() const {
    return root_.settings().GearParticles == 1;
}

// This and the next two multipliers are read from the steeds panel on each call and not cached, so
// callers see a change at once.
double MainSceneLinks::omenMultiplier() const {
    return root_.steeds().OmenMultiplier;
}

double MainSceneLinks::radiantMultiplier() const {
    return root_.steeds().RadiantMultiplier;
}

double MainSceneLinks::beastialMultiplier() const {
    return root_.steeds().BeastialMultiplier;
}

void MainSceneLinks::TrainMount(qint64 Experience) {
    root_.steeds().TrainMount(Experience);
}

// Hands out the event panel's own timer, so whatever the caller does to it acts on the running
// event. The timer must exist before this is called.
engine::Timer& MainSceneLinks::randomEventTimer() {
    return *root_.randomEvent().RandomEventTimer;
}

bool MainSceneLinks::eventShown() const {
    return root_.randomEvent().eventShown();
}

void MainSceneLinks::RadiantQuestStart() {
    root_.randomEvent().RadiantQuestStart();
}

void MainSceneLinks::RadiantQuestFinish() {
    root_.randomEvent().RadiantQuestFinish();
}

void MainSceneLinks::BeastialQuestStart() {
    root_.randomEvent().BeastialQuestStart();
}

void MainSceneLinks::BeastialQuestFinish() {
    root_.randomEvent().BeastialQuestFinish();
}

// The limit is strict: with a maximum of 10, a count of 9 still wants a shard and 10 does not.
// Quest value 11 refuses shards whatever the count.
bool MainSceneLinks::commonShardWanted() const {
    return root_.quests().CommonShards < root_.quests().CommonShardsMax &&
           root_.quests().CommonQuest != 11;
}

// Adds without comparing to CommonShardsMax, so the limit holds only if the caller asks
// commonShardWanted first.
void MainSceneLinks::addCommonShard() {
    root_.quests().CommonShards += 1;
}

// Lowers the bar's target and leaves its progress alone: a MaxBar of 3600 becomes 3540 for 60
// seconds.
void MainSceneLinks::shortenBossSpawn(double seconds) {
    root_.bosses().MaxBar -= seconds;
}

void MainSceneLinks::DemandUp(qint64 value) {
    root_.crucible().DemandUp(value);
}

qint64 MainSceneLinks::windfallMultiplier() const {
    return root_.bonesGame().WindfallMultiplier;
}

QString MainSceneLinks::monolithLocation() const {
    return root_.monolith().CurrentLocation;
}

void MainSceneLinks::addWheelToken() {
    root_.theWheel().WheelToken += 1;
}

} // namespace scene
