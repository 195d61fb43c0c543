#pragma once

#include "core/developer_access.h"
#include "core/feature_links.h"
#include "core/game_state.h"
#include "core/holds.h"
#include "engine/node.h"
#include "engine/services.h"

#include <QPointer>

namespace engine {
class Button;
class Control;
class ProgressBar;
class RichLabel;
class Timer;
} // namespace engine
namespace shell {
class Settings;
}
namespace events {
class Quests;
class RandomEvent;
} // namespace events
namespace challenges {
class Bosses;
class BonesGame;
class Crucible;
class Monolith;
} // namespace challenges
namespace economy {
class TheWheel;
class WheelBuy;
class Town;
} // namespace economy
namespace pets {
class Pets;
class Steeds;
} // namespace pets
namespace account {
class SaveUpload;
}

namespace core {

class AutoGrinder;
class CharacterStats;
class Gathering;
class LootLog;
class LootLogFiltering;
class MusicPlayer;
class Notification;
class ParticleEmitter;
class SoundPlayer;

// The root of the main scene. It owns the game state (the public fields of GameState) for
// the life of the scene; every panel is an element below "Canvas" and reaches the state
// and the other panels through this root.
//
// The root builds only the elements of the main screen that are its own. The scene above
// the features (scene/main_scene.h) derives from it, builds the panels, fills the panel
// accessors below and hands over the FeatureLinks through which the root's rules reach
// those panels.
class GameManager : public engine::Node, public GameState {
    Q_OBJECT
public:
    static constexpr double kFirstTownPeriod = 30;
    static inline const QPointF kParking{1174, 188};

    ~GameManager() override;

    engine::Services& services() { return services_; }
    engine::FrameLoop& loop() { return services_.loop; }
    engine::RandomSource& rng() { return services_.rng; }
    engine::Platform& platform() { return services_.platform; }
    engine::Node* canvas() const { return canvas_; }
    // The holds that features take on the grind buttons, the menu, the shortcuts and the
    // timers of the scene.
    Holds& holds() { return holds_; }
    const Holds& holds() const { return holds_; }

    // Who may open the developer menu; nobody outside a developer build.
    DeveloperAccess developerAccess = DeveloperAccess::fromBuild();

    // Start-up: runs once after the scene is built, before its first frame.
    void _ready();
    // Fills the state from the fetched save record and sets Loading.
    void CloudLoad();
    // The frame update, 60 times a second.
    void _physics_process(double delta);

    // The account's save side (account/save_upload.h); null in a scene without an account,
    // where the saves below do nothing and the load keeps the start values.
    account::SaveUpload* saveUpload() const { return saveUpload_; }
    void setSaveUpload(account::SaveUpload* upload) { saveUpload_ = upload; }
    void JsonSave(const QString& Ascended) { links_->JsonSave(Ascended); }
    void AscendSave() { links_->AscendSave(); }

    // The grind button's press: one grind turn, at most one per frame.
    void _on_grind_button_pressed();
    // A grind turn: one step, or four when the Phoenix fires.
    void grindTurn();
    // One grind step.
    void grind();
    void RollLoot(qint64 MinRoll, qint64 MaxRoll, qint64 BossLoot, qint64 IsBoss);
    void RollUnicorn();
    void RollLantern();

    // The loot roll's side rolls, the town tick and what they reach (loot_roll.cpp,
    // rolls.cpp, town_tick.cpp).
    void RollPet();
    void PetTitle();
    void RollCharm(qint64 Chance);
    void CheckGearTitle();
    void RollChronos();
    void RollToken();
    void _on_scorpion_timer_timeout();
    void ResetLocation();
    void QuestShardRoll();
    void _on_town_timer_timeout();
    engine::Timer& ScorpionTimer() const { return *scorpionTimer_; }
    ParticleEmitter& gearParticles() const { return *gearParticles_; }
    challenges::Crucible& crucible() const { return *crucible_; }
    challenges::Monolith& monolith() const { return *monolith_; }
    challenges::BonesGame& bonesGame() const { return *bonesGame_; }
    economy::TheWheel& theWheel() const { return *theWheel_; }
    economy::WheelBuy& wheelBuy() const { return *wheelBuy_; }
    pets::Pets& pets() const { return *pets_; }
    economy::Town& town() const { return *town_; }
    events::Quests& quests() const { return *quests_; }
    // The trade partners ranked above and below the player, as the trade fetch lists them
    // ("name" or "name, title"); held here until that fetch exists.
    QStringList& higherPlayers() { return higherPlayers_; }
    QStringList& lowerPlayers() { return lowerPlayers_; }

    // Shows the pop-up of a kind ("Title", "Pet", "Tool", "Shard", "Crucible", "Trophy")
    // while that kind's settings switch is 1.
    void Notify(const QString& type, const QString& text);

    // A pet effect with factor k fires when a draw from 0 to 99 is at most
    // k x BeastialMultiplier.
    bool petChance(double k);

    // The steeds' multipliers, read at the moment of use.
    double omenMultiplier() const { return links_->omenMultiplier(); }
    double radiantMultiplier() const { return links_->radiantMultiplier(); }
    double beastialMultiplier() const { return links_->beastialMultiplier(); }

    // Elements of the main screen.
    CharacterStats& characterStats() const { return *characterStats_; }
    engine::Button& grindButton() const { return *grindButton_; }
    engine::Button& grindButton2() const { return *grindButton2_; }
    AutoGrinder& autoGrinder() const { return *autoGrinder_; }
    engine::Button& keyButton() const { return *keyButton_; }
    engine::ProgressBar& progressBar() const { return *progressBar_; }
    engine::RichLabel& progressLabel() const { return *progressLabel_; }
    engine::Button& logButton() const { return *logButton_; }
    LootLog& lootLog() const { return *lootLog_; }
    Notification& notification() const { return *notification_; }
    engine::Control& pedro() const { return *pedro_; }
    engine::Control& pedroBackground() const { return *pedroBackground_; }
    engine::Timer& townTimer() const { return *townTimer_; }

    // Panels.
    shell::Settings& settings() const { return *settings_; }
    LootLogFiltering& lootLogFiltering() const { return *lootLogFiltering_; }
    Gathering& gathering() const { return *gathering_; }
    events::RandomEvent& randomEvent() const { return *randomEvent_; }
    challenges::Bosses& bosses() const { return *bosses_; }
    pets::Steeds& steeds() const { return *steeds_; }

    // Sound players of the root.
    SoundPlayer& UpgradeGear() const { return *upgradeGear_; }
    SoundPlayer& NewPet() const { return *newPet_; }
    SoundPlayer& CrucibleDemand() const { return *crucibleDemand_; }
    SoundPlayer& RandomEventSoundPlayer() const { return *randomEventSound_; }
    MusicPlayer& PedroMusic() const { return *pedroMusic_; }

protected:
    // Only the scene that builds the panels makes a root.
    explicit GameManager(engine::Services services, QObject* parent = nullptr);
    // The panels' side of the root's rules; the scene hands it over before its start-up.
    void setFeatureLinks(FeatureLinks& links) { links_ = &links; }

private:
    void buildMainScreen();
    void findOtherPanels();
    void refreshDungeonKeys();
    void refreshTown();
    void rollGear(qint64 MinRoll, qint64 MaxRoll, qint64 BossLoot, qint64 IsBoss);
    void afterSaleOrRefinement(qint64 value);
    void gatherYield(qint64 amount);
    void payCharmIncome(qint64 base);
    static QString tradePartnerText(const QString& entry);

    engine::Services services_;
    engine::Node* canvas_;
    Holds holds_;

    CharacterStats* characterStats_ = nullptr;
    engine::Button* keyButton_ = nullptr;
    engine::ProgressBar* progressBar_ = nullptr;
    engine::RichLabel* progressLabel_ = nullptr;
    engine::Button* grindButton_ = nullptr;
    engine::Button* grindButton2_ = nullptr;
    AutoGrinder* autoGrinder_ = nullptr;
    engine::Button* logButton_ = nullptr;
    LootLog* lootLog_ = nullptr;
    Notification* notification_ = nullptr;
    engine::Control* pedro_ = nullptr;
    engine::Control* pedroBackground_ = nullptr;
    engine::Timer* townTimer_ = nullptr;
    SoundPlayer* upgradeGear_ = nullptr;
    SoundPlayer* newPet_ = nullptr;
    SoundPlayer* crucibleDemand_ = nullptr;
    SoundPlayer* randomEventSound_ = nullptr;
    MusicPlayer* pedroMusic_ = nullptr;
    engine::Timer* scorpionTimer_ = nullptr;

    FeatureLinks* links_ = nullptr;
    QStringList higherPlayers_;
    QStringList lowerPlayers_;
    account::SaveUpload* saveUpload_ = nullptr;

    // Elements of other panels that the frame update writes; absent until those panels exist.
    QPointer<engine::RichLabel> currencyCallout_;
    QPointer<engine::Control> armoriesCallout_;
    QPointer<engine::Control> millCallout_;
    QPointer<engine::Control> petsButton_;

protected:
    // The panels and elements below the root that the scene builds; the accessors above
    // return them.
    shell::Settings* settings_ = nullptr;
    LootLogFiltering* lootLogFiltering_ = nullptr;
    Gathering* gathering_ = nullptr;
    events::RandomEvent* randomEvent_ = nullptr;
    challenges::Bosses* bosses_ = nullptr;
    ParticleEmitter* gearParticles_ = nullptr;
    challenges::Crucible* crucible_ = nullptr;
    challenges::Monolith* monolith_ = nullptr;
    challenges::BonesGame* bonesGame_ = nullptr;
    economy::TheWheel* theWheel_ = nullptr;
    economy::WheelBuy* wheelBuy_ = nullptr;
    economy::Town* town_ = nullptr;
    events::Quests* quests_ = nullptr;
    pets::Steeds* steeds_ = nullptr;
    pets::Pets* pets_ = nullptr;
};

} // namespace core
