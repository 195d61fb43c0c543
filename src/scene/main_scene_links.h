/*
 * Lets code that knows only core::FeatureLinks question and drive the panels of the main scene.
 * Each call goes through the root to the panel concerned and keeps no copy, so answers follow the
 * panel's present state. beforeLoad prepares the panels and afterLoad refreshes the settings'
 * flags, one on each side of a load.
 */
#pragma once

#include "core/feature_links.h"

namespace core {
class GameManager;
}

namespace scene {

// The root's FeatureLinks in the main scene: each answer comes from a panel the scene
// built, reached through the root's accessors.
class MainSceneLinks final : public core::FeatureLinks {
public:
    explicit MainSceneLinks(core::GameManager& root) : root_(root) {}

    void beforeLoad() override;
    void afterLoad() override;
    bool loadCloudSave() override;
    void rollAscensionOffers() override;
    void JsonSave(const QString& Ascended) override;
    void AscendSave() override;
    bool notificationOn(const QString& type) const override;
    bool gearVibration() const override;
    bool petVibration() const override;
    bool gearParticles() const override;
    double omenMultiplier() const override;
    double radiantMultiplier() const override;
    double beastialMultiplier() const override;
    void TrainMount(qint64 Experience) override;
    engine::Timer& randomEventTimer() override;
    bool eventShown() const override;
    void RadiantQuestStart() override;
    void RadiantQuestFinish() override;
    void BeastialQuestStart() override;
    void BeastialQuestFinish() override;
    bool commonShardWanted() const override;
    void addCommonShard() override;
    void shortenBossSpawn(double seconds) override;
    void DemandUp(qint64 value) override;
    qint64 windfallMultiplier() const override;
    QString monolithLocation() const override;
    void addWheelToken() override;

private:
    // Part of beforeLoad, so the panels must be on the canvas by then.
    void parkPanels();

    // Borrowed, not owned: the root must outlive this object.
    core::GameManager& root_;
};

} // namespace scene
