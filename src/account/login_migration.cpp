/*
 * Fills gaps in a save record in place: one marker key stands for each group, and its absence
 * brings in the group's default values. Since every row also writes its own marker, a second run
 * changes nothing.
 */
#include "account/login_migration.h"

#include <QString>

namespace account {

namespace {
bool missing(const QJsonObject& record, const char* key) {
    return !record.contains(QLatin1String(key));
}
// Insert replaces a value already stored, so writing a group also resets any of its keys the
// record held.
void set(QJsonObject& record, const QString& key, const QJsonValue& value) {
    record.insert(key, value);
}
} // namespace

void migrateOlderSave(QJsonObject& record) {
    if (missing(record, "Leprechaun")) set(record, QStringLiteral("Leprechaun"), 0);
    if (missing(record, "Axe")) {
        for (const char* tool : {"Axe", "Shovel", "Wand", "Pickaxe"})
            set(record, QLatin1String(tool), 10);
        set(record, QStringLiteral("Stockpiles"), 0);
        set(record, QStringLiteral("StockpileCost"), 10000);
    }
    // Takes effect only for a record that has Axe but lacks Stockpiles, because the row above
    // writes both.
    if (missing(record, "Stockpiles")) {
        set(record, QStringLiteral("Stockpiles"), 0);
        set(record, QStringLiteral("StockpileCost"), 10000);
    }
    if (missing(record, "GearParticles")) {
        for (const char* flag :
             {"GearParticles", "BonesParticles", "Aspect", "UpgradeAudio", "UpgradeTool",
              "PetAudio", "BossAudio", "JackpotSound", "RandomEventSound", "NoKeySound", "GearVib",
              "PetVib", "RitualVib", "RandomEventVib", "BossVib", "BonesVib"})
            set(record, QLatin1String(flag), 1);
    }
    if (missing(record, "ActiveMount")) {
        set(record, QStringLiteral("ActiveMount"), QString());
        // Each steed gets seven keys, name plus suffix: OmenQuest to OmenCurrentXP at 0,
        // OmenTargetXP at 2000000 and OmenMultiplier at 1, or 10 for Beastial.
        for (const char* steed : {"Omen", "Celestial", "Radiant", "Beastial"}) {
            const QString name = QLatin1String(steed);
            for (const char* suffix : {"Quest", "Shards", "Mount", "Level", "CurrentXP"})
                set(record, name + QLatin1String(suffix), 0);
            set(record, name + QStringLiteral("TargetXP"), 2000000);
            set(record, name + QStringLiteral("Multiplier"), name == u"Beastial" ? 10 : 1);
        }
        for (const char* sound : {"RandomEventSound", "PetSound", "GearSound"})
            set(record, QLatin1String(sound), 1);
        set(record, QStringLiteral("SteedFeed"), 0);
    }
}

} // namespace account
