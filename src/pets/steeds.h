#pragma once

#include "engine/button.h"
#include "engine/control.h"
#include "engine/progress_bar.h"
#include "engine/rich_label.h"

#include <QList>

namespace core {
class GameManager;
class LootLogFiltering;
} // namespace core

namespace pets {

// The steeds panel, "Canvas/Steeds": the four mounts with their levels, experience and
// multipliers, the feed shop and the choice of the active steed. Its multipliers are read
// by the grind, the gathering yields, the time away and every pet chance.
class Steeds : public engine::Panel {
    Q_OBJECT
    // The steed being ridden, for the view to mark its card.
    Q_PROPERTY(QString activeMount READ activeMount NOTIFY activeMountChanged)
public:
    Steeds(core::GameManager& root, engine::Node* parent);

    qint64 OmenLevel = 0;
    qint64 OmenCurrentXP = 0;
    qint64 OmenTargetXP = 1000000;
    double OmenMultiplier = 1;
    qint64 RadiantLevel = 0;
    qint64 RadiantCurrentXP = 0;
    qint64 RadiantTargetXP = 1000000;
    double RadiantMultiplier = 1;
    qint64 CelestialLevel = 0;
    qint64 CelestialCurrentXP = 0;
    qint64 CelestialTargetXP = 1000000;
    double CelestialMultiplier = 1.6;
    qint64 BeastialLevel = 0;
    qint64 BeastialCurrentXP = 0;
    qint64 BeastialTargetXP = 1000000;
    double BeastialMultiplier = 10;

    static constexpr qint64 kMaxLevel = 10;

    // Select buttons, experience bars and captions of the four steeds (hidden until the
    // menu's opener shows the owned ones).
    engine::Control* GridContainer;
    engine::Button* OmenSteedButton;
    engine::Button* RadiantSteedButton;
    engine::Button* CelestialSteedButton;
    engine::Button* BeastialSteedButton;
    engine::Control* SteedFrameUpper;
    engine::ProgressBar* OmenProgressBar;
    engine::ProgressBar* RadiantProgressBar;
    engine::ProgressBar* CelestialProgressBar;
    engine::ProgressBar* BeastialProgressBar;
    engine::RichLabel* OmenCallout;
    engine::RichLabel* RadiantCallout;
    engine::RichLabel* CelestialCallout;
    engine::RichLabel* BeastCallout;
    // The mana held, the active steed, the feed held and the experience callout.
    engine::RichLabel* ManaCallout;
    engine::RichLabel* ActiveSteed;
    engine::RichLabel* FeedCallout;
    engine::RichLabel* XPCallout;
    engine::Button* XPCalloutButton;
    engine::Button* UnequipButton;
    // Feed packs of 10, 100, 1k, 10k, 100k and 1m feed.
    engine::Button* Buy1Button;
    engine::Button* Buy100Button;
    engine::Button* Buy1000Button;
    engine::Button* Buy100KButton;
    engine::Button* Buy1MButton;
    engine::Button* Buy10MButton;

    // Trains the active steed with the value of a gear piece just upgraded or sold.
    void TrainMount(qint64 Experience);

    // What the load does once the levels are in: three multipliers follow from the levels
    // (the Omen multiplier is kept as stored).
    void applyLevelMultipliers();
    // A new run after an ascension: every steed back to level 0 with no experience, and
    // the multipliers at a new run's values.
    void resetForAscension();
    // The menu's opener shows the select button, bar and caption of every owned steed.
    void showOwnedSteeds();

    void frameUpdate();

    QString activeMount() const { return activeMount_; }

signals:
    void activeMountChanged();

public:
    void _on_omen_steed_button_pressed();
    void _on_radiant_steed_button_pressed();
    void _on_celestial_steed_button_pressed();
    void _on_beastial_steed_button_pressed();
    void _on_unequip_button_pressed();
    void _on_x_pcalloutbutton_pressed();
    void _on_buy_1_button_pressed();
    void _on_buy_100_button_pressed();
    void _on_buy_1000_button_pressed();
    void _on_buy_100_kbutton_pressed();
    void _on_buy_1m_button_pressed();
    void _on_buy_10m_button_pressed();

private:
    struct Steed;
    struct FeedPack;
    static const QList<Steed>& steeds();
    static const QList<FeedPack>& feedPacks();
    const Steed* activeSteed() const;
    bool ownsSteed(const Steed& s) const;
    void buyFeed(const FeedPack& pack);
    void grantTitleAtMaxLevel(const Steed& s);
    void levelUp(const Steed& s);
    QString steedCaption(const Steed& s) const;
    QString experienceText() const;
    void logIf(qint64 core::LootLogFiltering::*filter, const QString& line);

    core::GameManager& root_;
    QString activeMount_;
};

// The active steed's badge on the main screen, "Canvas/SteedIcon": tinted in the steed's
// colour, hidden while no steed is ridden; a tap opens the steeds panel.
class SteedIcon : public engine::Control {
    Q_OBJECT
public:
    SteedIcon(core::GameManager& root, engine::Node* parent);

    engine::Button* Button;

    void frameUpdate();
    void _on_button_pressed();

private:
    core::GameManager& root_;
};

} // namespace pets
