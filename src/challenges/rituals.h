#pragma once

#include "engine/button.h"
#include "engine/control.h"
#include "engine/rich_label.h"

namespace core {
class GameManager;
}
namespace engine {
class Timer;
}

namespace challenges {

class RitualIndicator;
class RitualSigil;

// The rituals panel "Canvas/Rituals": chooses or stops the ritual that the sigil on the main
// screen serves, and previews soul imbuing: the soul counts and each tier's cost, release
// time and effect. The preview spends nothing.
class Rituals : public engine::Panel {
    Q_OBJECT
public:
    static constexpr double kRefreshPeriod = 1;

    Rituals(core::GameManager& root, engine::Node* canvas);

    QString SoulType; // "", "Ore", "Wood" or "Herbs"
    qint64 SoulTier = 0;

    void _on_gold_ritual_button_pressed() { choose(GoldRitualButton, QStringLiteral("Gold")); }
    void _on_wood_ritual_button_pressed() { choose(WoodRitualButton, QStringLiteral("Wood")); }
    void _on_herb_ritual_button_pressed() { choose(HerbRitualButton, QStringLiteral("Herb")); }
    void _on_ore_ritual_button_pressed() { choose(OreRitualButton, QStringLiteral("Ore")); }
    void _on_disable_ritual_button_pressed();

    void _on_refresh_rituals_timeout();
    void _on_terra_button_pressed() { chooseSoul(QStringLiteral("Ore")); }
    void _on_oaken_button_pressed() { chooseSoul(QStringLiteral("Wood")); }
    void _on_botanical_button_pressed() { chooseSoul(QStringLiteral("Herbs")); }
    void _on_tier_button_1_pressed() { chooseTier(1); }
    void _on_tier_button_2_pressed() { chooseTier(2); }
    void _on_tier_button_3_pressed() { chooseTier(3); }
    void CalibrateDetails();

    RitualSigil& sigil() const { return *sigil_; }
    RitualIndicator& indicator() const { return *indicator_; }

    engine::Button* GoldRitualButton;
    engine::Button* WoodRitualButton;
    engine::Button* HerbRitualButton;
    engine::Button* OreRitualButton;
    engine::Button* DisableRitualButton;
    engine::Control* NoMana;

    engine::Timer* RefreshRituals;
    engine::RichLabel* EmptySouls;
    engine::RichLabel* TerraSouls;
    engine::RichLabel* OakenSouls;
    engine::RichLabel* BotanicalSouls;
    engine::Button* TerraButton;
    engine::Button* OakenButton;
    engine::Button* BotanicalButton;
    engine::Control* TierChooser;
    engine::Button* TierButton1;
    engine::Button* TierButton2;
    engine::Button* TierButton3;
    engine::RichLabel* Details;

private:
    void choose(engine::Button* chosen, const QString& type);
    void chooseSoul(const QString& type);
    void chooseTier(qint64 tier);
    // The ritual buttons and the disable button act as one group: one of them is down.
    void holdDown(engine::Button* down);

    core::GameManager& root_;
    RitualSigil* sigil_;
    RitualIndicator* indicator_;
};

} // namespace challenges
