#include "app/crafting_scenes.h"

#include "app/app_host.h"
#include "app/picture_scene.h"
#include "challenges/alchemy.h"
#include "challenges/charms.h"
#include "challenges/monolith.h"
#include "challenges/ritual_indicator.h"
#include "challenges/ritual_sigil.h"
#include "challenges/rituals.h"
#include "core/game_manager.h"

namespace app {

namespace {

// A main scene some way into a run, with the panel `name` standing open.
std::unique_ptr<core::GameManager> openOn(AppHost& host, const QString& name) {
    auto root = startedScene(host);
    root->canvas()->require<engine::Control>(name)->setPosition({0, 180});
    return root;
}

// Charms found and partly converted, with one row still short of ten.
std::unique_ptr<QObject> charmsScene(AppHost& host) {
    auto root = openOn(host, QStringLiteral("Charms"));
    core::GameManager& g = *root;
    g.GoldCharms = 27;
    g.WoodCharms = 14;
    g.HerbCharms = 6;
    g.OreCharms = 31;
    g.ManaCharms = 10;
    g.MGoldCharms = 3;
    g.MWoodCharms = 1;
    g.MOreCharms = 5;
    g.MManaCharms = 2;
    g.canvas()->find<challenges::Charms>(QStringLiteral("Charms"))->CalibrateButtons();
    return root;
}

// The charms' info window over the panel.
std::unique_ptr<QObject> charmsInfoScene(AppHost& host) {
    auto root = charmsScene(host);
    auto* g = static_cast<core::GameManager*>(root.get());
    g->canvas()->find<challenges::Charms>(QStringLiteral("Charms"))->CharmInfoButton2->press();
    return root;
}

// Herbs chosen, a part of them in the amount box.
std::unique_ptr<QObject> alchemyScene(AppHost& host) {
    auto root = openOn(host, QStringLiteral("Alchemy"));
    core::GameManager& g = *root;
    g.Wood = 1840000;
    g.Herbs = 926500;
    g.Ore = 73200;
    g.Gold = 5120000;
    g.Mana = 650000;
    auto* alchemy = g.canvas()->find<challenges::Alchemy>(QStringLiteral("Alchemy"));
    alchemy->_on_herb_a_button_pressed();
    alchemy->_on_button_11_pressed();
    alchemy->_on_button_11_pressed();
    return root;
}

// The herbs ritual running with its sigil on screen, and a soul tier chosen in the preview.
std::unique_ptr<QObject> ritualsScene(AppHost& host) {
    auto root = openOn(host, QStringLiteral("Rituals"));
    core::GameManager& g = *root;
    g.Mana = 4200;
    g.Souls[QStringLiteral("Empty")] = 36;
    auto* rituals = g.canvas()->find<challenges::Rituals>(QStringLiteral("Rituals"));
    rituals->_on_herb_ritual_button_pressed();
    rituals->_on_refresh_rituals_timeout();
    rituals->_on_oaken_button_pressed();
    rituals->_on_tier_button_2_pressed();
    challenges::RitualSigil& sigil = rituals->sigil();
    sigil.Shown = 2;
    sigil.CurrentType = QStringLiteral("Herb");
    sigil.setTexture(QStringLiteral("assets/herbicon.png"));
    sigil.setPosition({590, 440});
    sigil.setModulate(Qt::white);
    return root;
}

// The main screen of a player past the Desert: the monolith glowing while the player grinds
// where it points, the herbs ritual marked on its resource and one of its sigils up.
std::unique_ptr<QObject> ritualOnMainScene(AppHost& host) {
    auto root = startedScene(host);
    core::GameManager& g = *root;
    g.Forest = g.Lake = g.Desert = 1;
    g.Mana = 4200;
    g.Gold = 96000;
    g.Herbs = 31500;
    challenges::Monolith& monolith = g.monolith();
    monolith.Calibrate();
    // Stand where it points, as its double tap would take the player.
    monolith.LocationListening = 1;
    monolith._on_button_pressed();
    auto* rituals = g.canvas()->find<challenges::Rituals>(QStringLiteral("Rituals"));
    rituals->_on_herb_ritual_button_pressed();
    rituals->indicator()._on_timer_timeout();
    challenges::RitualSigil& sigil = rituals->sigil();
    sigil.Shown = 2;
    sigil.CurrentType = QStringLiteral("Herb");
    sigil.setTexture(QStringLiteral("assets/herbicon.png"));
    sigil.setPosition({470, 880});
    sigil.setModulate(Qt::white);
    return root;
}

} // namespace

void registerCraftingScenes(AppHost& host) {
    host.scenes().registerScene(QStringLiteral("charms"),
                                QStringLiteral("challenges/CharmsScene.qml"),
                                [&host] { return charmsScene(host); });
    host.scenes().registerScene(QStringLiteral("charms-info"),
                                QStringLiteral("challenges/CharmsScene.qml"),
                                [&host] { return charmsInfoScene(host); });
    host.scenes().registerScene(QStringLiteral("alchemy"),
                                QStringLiteral("challenges/AlchemyScene.qml"),
                                [&host] { return alchemyScene(host); });
    host.scenes().registerScene(QStringLiteral("rituals"),
                                QStringLiteral("challenges/RitualsScene.qml"),
                                [&host] { return ritualsScene(host); });
    host.scenes().registerScene(QStringLiteral("ritual-main"), QStringLiteral("core/MainScene.qml"),
                                [&host] { return ritualOnMainScene(host); });
}

} // namespace app
