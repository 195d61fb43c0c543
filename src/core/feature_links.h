#pragma once

#include <QString>
#include <QtGlobal>

namespace engine {
class Timer;
}

namespace core {

// What the root's own rules (the grind step, the loot roll, the town tick, the start-up)
// ask of the panels above core. Core includes no feature: the scene that builds those
// panels hands the root one of these (GameManager::setFeatureLinks) before its start-up,
// and every call below reaches a panel of that scene.
class FeatureLinks {
public:
    virtual ~FeatureLinks() = default;

    // Start-up, around the load of the record: the sliding panels parked and the wheel
    // readied before it, the settings' switches shown after it.
    virtual void beforeLoad() = 0;
    virtual void afterLoad() = 0;
    // The account's record loaded into the state; false in a scene without an account.
    virtual bool loadCloudSave() = 0;
    // A new record draws the next ascension's offers.
    virtual void rollAscensionOffers() = 0;
    // The account's saves; nothing happens in a scene without an account.
    virtual void JsonSave(const QString& Ascended) = 0;
    virtual void AscendSave() = 0;

    // The settings' switches: a pop-up kind ("Title", "Pet", ...), vibrations, particles.
    virtual bool notificationOn(const QString& type) const = 0;
    virtual bool gearVibration() const = 0;
    virtual bool petVibration() const = 0;
    virtual bool gearParticles() const = 0;

    // The steeds' multipliers, read at the moment of use, and their training by gear.
    virtual double omenMultiplier() const = 0;
    virtual double radiantMultiplier() const = 0;
    virtual double beastialMultiplier() const = 0;
    virtual void TrainMount(qint64 Experience) = 0;

    // The random events: the countdown the Book shortens and the quests the rolls advance.
    virtual engine::Timer& randomEventTimer() = 0;
    virtual bool eventShown() const = 0;
    virtual void RadiantQuestStart() = 0;
    virtual void RadiantQuestFinish() = 0;
    virtual void BeastialQuestStart() = 0;
    virtual void BeastialQuestFinish() = 0;
    // The first rarity quest's shards: room for one more, and one more taken.
    virtual bool commonShardWanted() const = 0;
    virtual void addCommonShard() = 0;

    // The challenges and the wheel the gear roll feeds.
    virtual void shortenBossSpawn(double seconds) = 0;
    virtual void DemandUp(qint64 value) = 0;
    virtual qint64 windfallMultiplier() const = 0;
    virtual QString monolithLocation() const = 0;
    virtual void addWheelToken() = 0;
};

} // namespace core
