/*
 * Translates between the live game state and the JSON save record through a single table of keys.
 * buildKeys() makes the table, one row per saved key, with functions that reach into the game root
 * or one of its panels. Saving runs the rows' write functions, and loading runs their read
 * functions and puts the row's fallback in place of a value that is refused. The new-player record
 * and the legacy snapshot are cut from the same rows, so a field is described in one place for all
 * of them.
 */
#include "account/save_record.h"

#include "challenges/boss_roster.h"
#include "challenges/bosses.h"
#include "challenges/crucible.h"
#include "core/game_manager.h"
#include "core/loot_log_filtering.h"
#include "economy/wheel.h"
#include "economy/wheel_buy.h"
#include "engine/json_number.h"
#include "pets/pets_panel.h"
#include "pets/steeds.h"
#include "shell/settings.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>

namespace account {

namespace {

using core::GameManager;
using core::GameState;

// Limits for a whole number on load. A value outside them is refused and the key takes its
// fallback, except that a saturating range clamps at the upper end; below `lo` nothing is clamped.
struct Range {
    qint64 lo, hi;
    // A count beyond the largest exact number is kept at that number rather than lost.
    bool saturates = false;
};
constexpr qint64 kMax = engine::kJsonWholeLimit;
constexpr Range kAmount{0, kMax, true};
constexpr Range kFlag{0, 1};
// A town never holds more than 160 of a building; the token roll relies on it.
constexpr Range kBuildings{0, 160};
// Starts at 1, so a stored 0 is refused and the row's fallback is loaded: 1 for a gear slot, 4 for
// "DemandPower".
constexpr Range kGear{1, kMax};
constexpr Range kQuestStage{0, 3};
constexpr Range kMountState{0, 2};
constexpr Range kSteedLevel{0, 10};
// A target of 0 is refused too, and the steed then gets its fallback of 2000000.
constexpr Range kTargetXP{1, kMax, true};

struct RealRange {
    double lo, hi;
};
// A stored 3 or 11 is not clamped to the nearer limit; the tool goes back to its fallback of 10.
constexpr RealRange kTool{4, 10};
// Real values have no saturation, so one above the limit is refused, unlike an amount.
constexpr RealRange kReal{0, double(kMax)};

// The new-player record's value of a key, or the loader default of a key it lacks.
struct Start {
    // Used as the loader fallback in either case; `present` decides whether the new-player record
    // carries it as well.
    QJsonValue value;
    bool present;
};
// With is(0) the key is written as 0 for a new player and also falls back to 0.
Start is(QJsonValue v) {
    return {std::move(v), true};
}
// With absent(10) the new-player record leaves the key out, and a load without a usable value
// gives 10.
Start absent(QJsonValue loaderDefault) {
    return {std::move(loaderDefault), false};
}

// Finds the field anew from the manager passed in. The table is static and shared, so a row must
// not hold on to a field of one particular game.
template <class T> using Ref = std::function<T&(GameManager&)>;

// Applying a GameState member pointer to the manager works because GameManager derives from
// GameState.
template <class T> Ref<T> root(T GameState::*field) {
    return [field](GameManager& r) -> T& { return r.*field; };
}
// The panel is asked for at each access and not when the table is built, since no game is at hand
// at that point.
template <class P, class T> Ref<T> in(P& (GameManager::*panel)() const, T P::*field) {
    return [panel, field](GameManager& r) -> T& { return (r.*panel)().*field; };
}
// The name is captured by value because the function outlives the loop that supplies it.
Ref<qint64> slot(const QString& name) {
    return [name](GameManager& r) -> qint64& { return r.Slots[name]; };
}
Ref<double> tool(const QString& name) {
    return [name](GameManager& r) -> double& { return r.Tools[name]; };
}

// Fills the name and both defaults but leaves `read` and `write` empty; the caller has to set
// them.
SaveKey named(const char* name, const Start& start) {
    SaveKey key;
    key.name = QString::fromLatin1(name);
    if (start.present) key.newPlayer = start.value;
    key.fallback = start.value;
    return key;
}

// Row for a whole number. The read function returns false on a refused value and leaves the field
// as it was, which is the signal for loadRecord() to apply the fallback.
SaveKey whole(const char* name, Ref<qint64> ref, Range range, const Start& start) {
    SaveKey key = named(name, start);
    key.write = [ref](GameManager& r) { return QJsonValue(ref(r)); };
    key.read = [ref, range](GameManager& r, const QJsonValue& v) {
        std::optional<qint64> value = engine::jsonWhole(v, range.lo, range.hi);
        // Second chance for a number that is merely too large. For an amount, 1e300 is finite and
        // above the limit, so it loads as kMax; for a flag, 2 stays refused because kFlag does not
        // saturate. A negative amount is refused as well.
        if (!value && range.saturates && v.isDouble() && std::isfinite(v.toDouble()) &&
            v.toDouble() > double(range.hi))
            value = range.hi;
        if (value) ref(r) = *value;
        return value.has_value();
    };
    return key;
}

// Row for a number that may have a fraction. It works like whole() but has no clamping step, so a
// value out of range means the fallback.
SaveKey real(const char* name, Ref<double> ref, RealRange range, const Start& start) {
    SaveKey key = named(name, start);
    key.write = [ref](GameManager& r) { return QJsonValue(ref(r)); };
    key.read = [ref, range](GameManager& r, const QJsonValue& v) {
        const std::optional<double> value = engine::jsonReal(v, range.lo, range.hi);
        if (value) ref(r) = *value;
        return value.has_value();
    };
    return key;
}

SaveKey text(const char* name, Ref<QString> ref, const Start& start) {
    SaveKey key = named(name, start);
    key.write = [ref](GameManager& r) { return QJsonValue(ref(r)); };
    key.read = [ref](GameManager& r, const QJsonValue& v) {
        // A key missing from the record arrives as an undefined value, which is no string either,
        // so it takes the fallback as a wrong type does. An empty string is accepted.
        if (!v.isString()) return false;
        ref(r) = v.toString();
        return true;
    };
    return key;
}

// Written into every record, never loaded.
SaveKey writtenOnly(const char* name, std::function<QJsonValue(GameManager&)> write,
                    std::optional<QJsonValue> newPlayer) {
    // `read` stays empty, which is how loadRecord() knows to skip the row. Passing {} for
    // `newPlayer` also keeps the key out of the new-player record and the legacy snapshot.
    SaveKey key;
    key.name = QString::fromLatin1(name);
    key.write = std::move(write);
    key.newPlayer = std::move(newPlayer);
    return key;
}

QJsonObject titlesObject(const engine::OrderedMap<qint64>& titles) {
    QJsonObject object;
    for (const auto& [name, earned] : titles)
        object.insert(name, earned);
    return object;
}

// Every title of the game, each 0 or 1 from the record; a title the record lacks or holds
// malformed is not earned. Titles of an older layout that the game no longer names stay.
SaveKey titles() {
    // The fallback is itself a complete titles object, so a record whose "Titles" is missing or no
    // object still loads through the read function below.
    SaveKey key = named("Titles", is(titlesObject(GameState::startTitles())));
    key.write = [](GameManager& r) { return QJsonValue(titlesObject(r.Titles)); };
    key.read = [](GameManager& r, const QJsonValue& v) {
        if (!v.isObject()) return false;
        // Begins from the game's own list and lays the record over it. A title stored as 5 fails
        // the 0 to 1 check and keeps the value it has here.
        engine::OrderedMap<qint64> loaded = GameState::startTitles();
        // These two are added on top of the start list, so both have a value after a load even
        // when the record mentions neither.
        loaded.insert(QStringLiteral("DogLoverCorgi"), 0);
        loaded.insert(QStringLiteral("DogLoverWolf"), 0);
        const QJsonObject object = v.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            if (const std::optional<qint64> earned = engine::jsonWhole(*it, 0, 1))
                loaded.insert(it.key(), *earned);
        // Replaces the whole map, so titles left from a record loaded earlier do not carry over.
        r.Titles = std::move(loaded);
        return true;
    };
    return key;
}

// Five favourite slots, each a pet name or empty.
SaveKey favPets() {
    // Has the same shape as a stored value, because the fallback goes through the read function,
    // which refuses anything but an array.
    QJsonArray empty;
    for (int i = 0; i < pets::Pets::kFavouriteSlots; ++i)
        empty.append(QString());
    SaveKey key = named("FavPets", absent(empty));
    key.write = [](GameManager& r) {
        return QJsonValue(QJsonArray::fromStringList(r.pets().FavPets));
    };
    key.read = [](GameManager& r, const QJsonValue& v) {
        if (!v.isArray()) return false;
        const QJsonArray array = v.toArray();
        QStringList favourites;
        // Brings the list to exactly kFavouriteSlots entries: a short array is padded with empty
        // names, a longer one is cut, and an entry that is no string becomes empty without failing
        // the key.
        for (int i = 0; i < pets::Pets::kFavouriteSlots; ++i)
            favourites.append(i < array.size() && array[i].isString() ? array[i].toString()
                                                                      : QString());
        r.pets().FavPets = favourites;
        return true;
    };
    return key;
}

// Adds a group of root fields that share one range and one start value. A field that differs in
// either needs a row of its own.
void addRoot(QList<SaveKey>& keys,
             std::initializer_list<std::pair<const char*, qint64 GameState::*>> fields, Range range,
             const Start& start) {
    for (const auto& [name, field] : fields)
        keys.append(whole(name, root(field), range, start));
}

// The same for fields that live on a panel, with `panel` naming the getter on the manager that
// reaches it.
template <class P>
void addPanel(QList<SaveKey>& keys, P& (GameManager::*panel)() const,
              std::initializer_list<std::pair<const char*, qint64 P::*>> fields, Range range,
              const Start& start) {
    for (const auto& [name, field] : fields)
        keys.append(whole(name, in(panel, field), range, start));
}

// Lists all the rows. A name may appear once, since buildRecord() inserts by name and a second row
// would overwrite the first one's value. Rows are also loaded in this order, and loadRecord()
// reports refused keys in it.
QList<SaveKey> buildKeys() {
    using G = GameState;
    using S = shell::Settings;
    using B = challenges::Bosses;
    using St = pets::Steeds;
    QList<SaveKey> k;

    // Identity, time and counters.
    k.append(text("Username", root(&G::Username), is(QString())));
    // The value this row writes is replaced by the time of saving in buildRecord(); the row
    // matters for loading and for the new-player record.
    k.append(whole("TimeSince", root(&G::TimeSince), kAmount, is(0)));
    k.append(whole("DeificCount", root(&G::DeificCount), kAmount, is(0)));
    k.append(whole("BossKC", root(&G::BossKC), kAmount, absent(0)));
    // Tells migrateRecord() that the feed is already in the present unit; without it, a feed of
    // 500 would come back as 50 after a save and a migration. The new-player record has no marker,
    // which does no harm because its feed is 0.
    k.append(writtenOnly("SteedFeedFix", [](GameManager&) { return QJsonValue(1); }, {}));
    // Kept for another part of the game; this game has nothing to put there.
    k.append(writtenOnly("CESHDT", [](GameManager&) { return QJsonValue(0); }, {}));

    addRoot(k,
            {{"Gold", &G::Gold},
             {"Wood", &G::Wood},
             {"Herbs", &G::Herbs},
             {"Ore", &G::Ore},
             {"Mana", &G::Mana}},
            kAmount, is(0));

    // The Latin-1 buffer is a temporary that lives until the end of this statement. That is long
    // enough, as named() copies the text into its own string.
    for (const QString& name : GameState::SlotNames)
        k.append(whole(name.toLatin1().constData(), slot(name), kGear, is(1)));

    // Has its own row because a new player starts with 1 here and with 0 in the five below. A
    // damaged value therefore falls back to 1 too.
    k.append(whole("Hills", root(&G::Hills), kFlag, is(1)));
    addRoot(k,
            {{"Forest", &G::Forest},
             {"Lake", &G::Lake},
             {"Desert", &G::Desert},
             {"Volcano", &G::Volcano},
             {"Void", &G::Void}},
            kFlag, is(0));

    // Town: a new player's prices are 80, below the state's declared 100.
    addRoot(k, {{"Armories", &G::Armories}, {"Mills", &G::Mills}, {"Stockpiles", &G::Stockpiles}},
            kBuildings, is(0));
    // A price may hold a fraction after a cut, and comes back with it.
    for (const auto& [name, field] :
         {std::pair{"ArmoryCost", &G::ArmoryCost}, std::pair{"MillCost", &G::MillCost},
          std::pair{"StockpileCost", &G::StockpileCost}})
        k.append(real(name, root(field), kReal, is(80)));
    k.append(text("TownName", root(&G::TownName), absent(QString())));

    addRoot(k,
            {{"GoldCharms", &G::GoldCharms},
             {"WoodCharms", &G::WoodCharms},
             {"OreCharms", &G::OreCharms},
             {"HerbCharms", &G::HerbCharms},
             {"MGoldCharms", &G::MGoldCharms},
             {"MWoodCharms", &G::MWoodCharms},
             {"MOreCharms", &G::MOreCharms},
             {"MHerbCharms", &G::MHerbCharms}},
            kAmount, is(0));
    addRoot(k, {{"ManaCharms", &G::ManaCharms}, {"MManaCharms", &G::MManaCharms}}, kAmount,
            absent(0));

    for (const char* name : {"Axe", "Pickaxe", "Shovel", "Wand"})
        k.append(real(name, tool(QString::fromLatin1(name)), kTool, is(10)));
    // Separate from the other tools because the new-player record lacks it. The fallback of 10
    // equals what migrateRecord() writes for a record without "ManaCharms".
    k.append(real("Vessel", tool(QStringLiteral("Vessel")), kTool, absent(10)));

    addRoot(k,
            {{"TowerKeys", &G::TowerKeys},
             {"CitadelKeys", &G::CitadelKeys},
             {"SanctumKeys", &G::SanctumKeys},
             {"FrigidKeys", &G::FrigidKeys},
             {"NoxiousKeys", &G::NoxiousKeys},
             {"AncientKeys", &G::AncientKeys}},
            kAmount, is(0));

    // Pets.
    k.append(text("ActivePet", root(&G::ActivePet), is(QString())));
    addRoot(k,
            {{"Timberwolf", &G::Timberwolf},
             {"Treant", &G::Treant},
             {"Toad", &G::Toad},
             {"Scorpion", &G::Scorpion},
             {"FlamingCorgi", &G::FlamingCorgi},
             {"ArcaneWisp", &G::ArcaneWisp},
             {"Squirrel", &G::Squirrel},
             {"Beaver", &G::Beaver},
             {"RockGolem", &G::RockGolem},
             {"Imp", &G::Imp},
             {"EnchantedBook", &G::EnchantedBook},
             {"Phoenix", &G::Phoenix},
             {"IceRavager", &G::IceRavager},
             {"BaneBeetle", &G::BaneBeetle},
             {"TheLast", &G::TheLast},
             {"RockhopperPenguin", &G::RockhopperPenguin},
             {"ManaSprite", &G::ManaSprite},
             {"Leprechaun", &G::Leprechaun}},
            kFlag, is(0));
    addRoot(k,
            {{"Dragon", &G::Dragon},
             {"Goblin", &G::Goblin},
             {"Krampus", &G::Krampus},
             {"JackLantern", &G::JackLantern},
             {"Unicorn", &G::Unicorn},
             {"RaidLeader", &G::RaidLeader},
             {"Bunny", &G::Bunny},
             {"Warbler", &G::Warbler},
             {"Chronos", &G::Chronos},
             {"Stranger", &G::Stranger}},
            kFlag, absent(0));
    k.append(favPets());

    k.append(titles());

    // Steeds: the root holds feed, the active steed, quests, shards and mounts; the steeds
    // panel the levels and experience. A new player's targets are 2000000, twice the panel's.
    k.append(whole("SteedFeed", root(&G::SteedFeed), kAmount, is(0)));
    k.append(text("ActiveMount", root(&G::ActiveMount), is(QString())));
    // One row of record names with the member pointers they belong to. Names and pointers are
    // matched by position alone, and many share a type, so a swapped pair would compile and store
    // one value under another's name.
    struct Steed {
        const char* quest;
        const char* shards;
        const char* mount;
        const char* level;
        const char* target;
        const char* current;
        const char* multiplier;
        qint64 G::*questField;
        qint64 G::*shardsField;
        qint64 G::*mountField;
        qint64 St::*levelField;
        qint64 St::*targetField;
        qint64 St::*currentField;
        double St::*multiplierField;
        double startMultiplier;
    };
    // The last column is the starting multiplier, which is also the fallback: 10 for the Beastial
    // steed and 1 for the other three.
    const Steed steeds[] = {
        {"OmenQuest", "OmenShards", "OmenMount", "OmenLevel", "OmenTargetXP", "OmenCurrentXP",
         "OmenMultiplier", &G::OmenQuest, &G::OmenShards, &G::OmenMount, &St::OmenLevel,
         &St::OmenTargetXP, &St::OmenCurrentXP, &St::OmenMultiplier, 1},
        {"CelestialQuest", "CelestialShards", "CelestialMount", "CelestialLevel",
         "CelestialTargetXP", "CelestialCurrentXP", "CelestialMultiplier", &G::CelestialQuest,
         &G::CelestialShards, &G::CelestialMount, &St::CelestialLevel, &St::CelestialTargetXP,
         &St::CelestialCurrentXP, &St::CelestialMultiplier, 1},
        {"RadiantQuest", "RadiantShards", "RadiantMount", "RadiantLevel", "RadiantTargetXP",
         "RadiantCurrentXP", "RadiantMultiplier", &G::RadiantQuest, &G::RadiantShards,
         &G::RadiantMount, &St::RadiantLevel, &St::RadiantTargetXP, &St::RadiantCurrentXP,
         &St::RadiantMultiplier, 1},
        {"BeastialQuest", "BeastialShards", "BeastialMount", "BeastialLevel", "BeastialTargetXP",
         "BeastialCurrentXP", "BeastialMultiplier", &G::BeastialQuest, &G::BeastialShards,
         &G::BeastialMount, &St::BeastialLevel, &St::BeastialTargetXP, &St::BeastialCurrentXP,
         &St::BeastialMultiplier, 10},
    };
    // Each steed yields seven keys, so the four rows above make 28. Quest, shards and mount go to
    // the root, the other four to the steeds panel.
    for (const Steed& s : steeds) {
        k.append(whole(s.quest, root(s.questField), kQuestStage, is(0)));
        k.append(whole(s.shards, root(s.shardsField), kAmount, is(0)));
        k.append(whole(s.mount, root(s.mountField), kMountState, is(0)));
        k.append(whole(s.level, in(&GameManager::steeds, s.levelField), kSteedLevel, is(0)));
        // The start value doubles as fallback, so a refused target loads as 2000000 and not as the
        // panel's own declared number.
        k.append(whole(s.target, in(&GameManager::steeds, s.targetField), kTargetXP, is(2000000)));
        k.append(whole(s.current, in(&GameManager::steeds, s.currentField), kAmount, is(0)));
        k.append(real(s.multiplier, in(&GameManager::steeds, s.multiplierField), kReal,
                      is(s.startMultiplier)));
    }

    // Bosses.
    k.append(whole("Spawning", in(&GameManager::bosses, &B::Spawning), Range{0, 3}, is(0)));
    k.append(whole("CurrentBoss", in(&GameManager::bosses, &B::CurrentBoss), Range{0, 12}, is(0)));
    addPanel<B>(k, &GameManager::bosses,
                {{"BossHealth", &B::BossHealth}, {"BossMaxHealth", &B::BossMaxHealth}}, kAmount,
                is(0));
    // Only what a spawn sets: the kill pays Granted once per loot roll on the spot, so a
    // count beyond a spawn's would hold the game there.
    qint64 mostGranted = 0;
    qint64 topGearTier = 0;
    // Takes both limits from the roster, so a boss added there with a higher grant or gear tier
    // widens the ranges without a change here. With upper grants of 4 and 9, for example,
    // "Granted" would accept 0 to 9.
    for (const challenges::BossInfo& boss : challenges::bossRoster()) {
        mostGranted = std::max(mostGranted, boss.grantedHigh);
        topGearTier = std::max(topGearTier, boss.gearTier);
    }
    k.append(whole("Granted", in(&GameManager::bosses, &B::Granted), Range{0, mostGranted}, is(0)));
    // Capped by the panel's own constant. A larger stored count is refused and becomes 0, not the
    // cap.
    k.append(whole("LootRolls", in(&GameManager::bosses, &B::LootRolls), Range{0, B::kMaxLootRolls},
                   is(0)));
    k.append(
        whole("GearTier", in(&GameManager::bosses, &B::GearTier), Range{0, topGearTier}, is(0)));
    k.append(whole("NumberOfIcons", in(&GameManager::bosses, &B::NumberOfIcons), kAmount, is(0)));
    k.append(real("MaxBar", in(&GameManager::bosses, &B::MaxBar), kReal, is(0)));
    k.append(real("StartBar", in(&GameManager::bosses, &B::StartBar), kReal, is(0)));
    // The panel sets it from the clock while a boss spawns.
    k.append(writtenOnly(
        "CurrentBar", [](GameManager& r) { return QJsonValue(r.bosses().CurrentBar); }, 0));
    addPanel<B>(k, &GameManager::bosses,
                {{"SnorgTrophy", &B::SnorgTrophy},
                 {"SpindlerTrophy", &B::SpindlerTrophy},
                 {"LeviathanTrophy", &B::LeviathanTrophy},
                 {"DuneWormTrophy", &B::DuneWormTrophy},
                 {"MagcrashTrophy", &B::MagcrashTrophy},
                 {"FacelessTrophy", &B::FacelessTrophy},
                 {"NecrotisTrophy", &B::NecrotisTrophy},
                 {"TyrantKingTrophy", &B::TyrantKingTrophy},
                 {"ArmageddumTrophy", &B::ArmageddumTrophy},
                 {"IceQueenTrophy", &B::IceQueenTrophy},
                 {"ToxiconTrophy", &B::ToxiconTrophy},
                 {"TheFirstTrophy", &B::TheFirstTrophy}},
                kFlag, is(0));

    // Crucible.
    using C = challenges::Crucible;
    // Demands count from 1, so a stored 0 falls back to the first one. The upper limit is the
    // ascension demand itself.
    k.append(whole("WhichDemand", in(&GameManager::crucible, &C::WhichDemand),
                   Range{1, C::kAscendDemand}, is(1)));
    k.append(whole("DemandMax", in(&GameManager::crucible, &C::DemandMax), kAmount, is(5000)));
    k.append(whole("DemandCurrent", in(&GameManager::crucible, &C::DemandCurrent), kAmount, is(0)));
    k.append(whole("DemandPower", in(&GameManager::crucible, &C::DemandPower), kGear, is(4)));

    // Wheel and wheel shop.
    k.append(whole("WheelToken", in(&GameManager::theWheel, &economy::TheWheel::WheelToken),
                   kAmount, is(0)));
    using W = economy::WheelBuy;
    addPanel<W>(k, &GameManager::wheelBuy,
                {{"NormalUnlocked", &W::NormalUnlocked},
                 {"EasterUnlocked", &W::EasterUnlocked},
                 {"ChristmasUnlocked", &W::ChristmasUnlocked},
                 {"HalloweenUnlocked", &W::HalloweenUnlocked},
                 {"PrideUnlocked", &W::PrideUnlocked},
                 {"BirthdayUnlocked", &W::BirthdayUnlocked},
                 {"ChineseNYUnlocked", &W::ChineseNYUnlocked}},
                kFlag, absent(0));

    // Settings: a new player's aspect mode is 1, not the panel's declared 0.
    addPanel<S>(k, &GameManager::settings,
                {{"GearParticles", &S::GearParticles},
                 {"BonesParticles", &S::BonesParticles},
                 {"GearVib", &S::GearVib},
                 {"PetVib", &S::PetVib},
                 {"RitualVib", &S::RitualVib},
                 {"RandomEventVib", &S::RandomEventVib},
                 {"BossVib", &S::BossVib},
                 {"BonesVib", &S::BonesVib}},
                kFlag, is(1));
    // Takes three values, so it cannot share the flag range of the settings around it.
    k.append(whole("Aspect", in(&GameManager::settings, &S::Aspect), Range{0, 2}, is(1)));
    addPanel<S>(k, &GameManager::settings,
                {{"TrophyNotif", &S::TrophyNotif},
                 {"TitleNotif", &S::TitleNotif},
                 {"PetNotif", &S::PetNotif},
                 {"ToolNotif", &S::ToolNotif},
                 {"ShardNotif", &S::ShardNotif},
                 {"CrucNotif", &S::CrucNotif},
                 {"EventParts", &S::EventParts},
                 {"EventBG", &S::EventBG}},
                kFlag, absent(1));
    addRoot(k,
            {{"GearSound", &G::GearSound},
             {"PetSound", &G::PetSound},
             {"RandomEventSound", &G::RandomEventSound}},
            kFlag, is(1));

    // Loot-log filters.
    for (const core::LootLogFiltering::Filter& filter : core::LootLogFiltering::filters()) {
        // Copies the member pointer so that the function below captures a plain value and does not
        // depend on the loop's `filter` reference.
        const auto field = filter.flag;
        k.append(whole(
            filter.name, [field](GameManager& r) -> qint64& { return r.lootLogFiltering().*field; },
            kFlag, absent(1)));
    }
    return k;
}

// Common base of the save, ascension and legacy records. It reads the state without changing it.
QJsonObject buildRecord(GameManager& root, qint64 now) {
    QJsonObject record;
    // Calls `write` unchecked, so a row must have one: an empty std::function would throw here.
    for (const SaveKey& key : saveKeys())
        record.insert(key.name, key.write(root));
    // Overwrites what the "TimeSince" row has just inserted. It must come after the loop, or the
    // older time from the state would win.
    record.insert(QStringLiteral("TimeSince"), now);
    return record;
}

} // namespace

const QList<SaveKey>& saveKeys() {
    // Built on the first call and kept for the rest of the run, so callers may hold the reference.
    // The boss roster and the loot filters are read at that moment only.
    static const QList<SaveKey> keys = buildKeys();
    return keys;
}

// Contains just the rows declared with a new-player value. Keys such as "BossKC" or "TownName" are
// left out and get their fallback when the record is loaded.
QJsonObject newPlayerRecord() {
    QJsonObject record;
    for (const SaveKey& key : saveKeys())
        if (key.newPlayer) record.insert(key.name, *key.newPlayer);
    // Seasonal token counts of an earlier wheel; nothing reads them.
    for (const char* token : {"ChristmasToken", "EasterToken", "PrideToken", "ChineseNYToken",
                              "BirthdayToken", "HalloweenToken"})
        record.insert(QString::fromLatin1(token), 0);
    // The six token counts have to be added by hand: the record already holds "WheelToken", the
    // test key of that group in migrateRecord(), so a migration would not supply them.
    return record;
}

QJsonObject saveRecord(GameManager& root, qint64 now) {
    return buildRecord(root, now);
}

// An ordinary save with two differences, made on the record alone; the town name in the running
// game stays as it is.
QJsonObject ascensionRecord(GameManager& root, qint64 now) {
    QJsonObject record = buildRecord(root, now);
    record.remove(QStringLiteral("CESHDT"));
    record.insert(QStringLiteral("TownName"), QString());
    return record;
}

// Current values for the keys a new-player record has, minus the list below. "Gold" is included,
// "BossKC" is not because it has no new-player value, and "Aspect" is not because it is listed.
QJsonObject legacySaveSnapshot(GameManager& root, qint64 now) {
    static const QStringList left = {"WheelToken",     "Titles",  "GearParticles", "BonesParticles",
                                     "Aspect",         "GearVib", "PetVib",        "RitualVib",
                                     "RandomEventVib", "BossVib", "BonesVib"};
    QJsonObject snapshot;
    // Values are taken from a full record and not from the rows, so "TimeSince" is `now` here as
    // well.
    const QJsonObject record = buildRecord(root, now);
    for (const SaveKey& key : saveKeys())
        if (key.newPlayer && !left.contains(key.name))
            snapshot.insert(key.name, record.value(key.name));
    return snapshot;
}

// Applies the record key by key straight to the game and returns the names that took their
// fallback, whether missing or malformed. One bad key does not stop the rest. An amount clamped to
// its limit counts as read and is not reported, and names in the record that have no row are
// ignored.
QStringList loadRecord(GameManager& root, const QJsonObject& record) {
    QStringList fellBack;
    for (const SaveKey& key : saveKeys()) {
        if (!key.read) continue;
        // With "Hills" stored as 7, for instance, the flag range refuses it, the name is noted and
        // the fallback of 1 is loaded.
        if (key.read(root, record.value(key.name))) continue;
        fellBack.append(key.name);
        // The result is not checked, so a fallback has to satisfy its own row's type and range.
        // One that did not would leave the field at whatever it held before the load.
        key.read(root, key.fallback);
    }
    return fellBack;
}

} // namespace account
