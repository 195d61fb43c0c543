#include "scene/main_scene.h"

#include "account/account_panels.h"
#include "account/feature_poll.h"
#include "account/legacy_windows.h"
#include "challenges/alchemy.h"
#include "challenges/bones.h"
#include "challenges/bosses.h"
#include "challenges/charms.h"
#include "challenges/crucible.h"
#include "challenges/monolith.h"
#include "challenges/rituals.h"
#include "core/gathering.h"
#include "core/particle_emitter.h"
#include "economy/ascension_cinematic.h"
#include "economy/defence.h"
#include "economy/ending.h"
#include "economy/offers.h"
#include "economy/store.h"
#include "economy/town.h"
#include "economy/wheel.h"
#include "engine/tab_container.h"
#include "events/quest_decorations.h"
#include "events/quests.h"
#include "events/random_event.h"
#include "pets/arena.h"
#include "pets/pet_description.h"
#include "pets/pets_panel.h"
#include "pets/steeds.h"
#include "pets/wandering_pets.h"
#include "shell/dev_menu.h"
#include "shell/help.h"
#include "shell/navigation.h"
#include "shell/settings.h"
#include "shell/world_map.h"

namespace scene {

namespace {
// The child of that name, made as a T when nobody has made it yet.
template <class T> T* childOrNew(engine::Node* parent, const QString& name) {
    if (T* found = parent->find<T>(name)) return found;
    return new T(name, parent);
}

} // namespace

MainScene::MainScene(engine::Services services, QObject* parent)
    : core::GameManager(services, parent), links_(*this) {
    setFeatureLinks(links_);
    buildPanels();
}

MainScene::~MainScene() {
    // The panels go while the root and its links are still whole.
    qDeleteAll(children());
}

void MainScene::buildPanels() {
    engine::Node* canvas = this->canvas();
    // Panels, one line each.
    new economy::Store(*this, canvas);
    new shell::WorldMap(*this, canvas);
    settings_ = new shell::Settings(*this, canvas);
    lootLogFiltering_ = settings_->LootLogFiltering;
    gathering_ = new core::Gathering(
        *this,
        childOrNew<engine::TabContainer>(childOrNew<engine::Panel>(canvas, QStringLiteral("Map")),
                                         QStringLiteral("LocationContainer")));
    randomEvent_ = new events::RandomEvent(*this, canvas);
    bosses_ = new challenges::Bosses(*this, canvas);
    crucible_ = new challenges::Crucible(*this, canvas);
    monolith_ = new challenges::Monolith(*this, canvas);
    new challenges::Charms(*this, canvas);
    new challenges::Alchemy(*this, canvas);
    new challenges::Rituals(*this, canvas);
    bonesGame_ = new challenges::BonesGame(*this, canvas);
    theWheel_ = new economy::TheWheel(*this, canvas);
    wheelBuy_ = &theWheel_->wheelBuy();
    town_ = new economy::Town(*this, canvas);
    new economy::Defence(canvas);
    quests_ = new events::Quests(*this, canvas);
    gearParticles_ = new core::ParticleEmitter(loop(), QStringLiteral("GearParticles"), canvas);
    steeds_ = new pets::Steeds(*this, canvas);
    pets_ = new pets::Pets(*this, canvas);
    new pets::PetDescription(*this, pets_);
    new pets::BattleArena(*this, canvas);
    new pets::PetDogs(*this, canvas);
    new economy::AscensionReward(*this, canvas);
    new economy::AscensionCinematic(*this, canvas);
    new economy::EndingButton(*this, canvas);
    account::buildAccountPanels(*this);
    // Made last: it wires the menu to the panels above and makes the ones still missing.
    new shell::Navigation(*this, canvas);
    // Hears the menu button once the menu has wired it.
    new pets::DogButtonRoll(*this, canvas);
    new shell::HelpHandler(*this, *new shell::HelpWindow(canvas));
    new shell::DevMenu(*this,
                       canvas->require<engine::Node>(QStringLiteral("Navigation/DebugMenu")));
    new account::FeaturePoll(canvas);
    new account::UsernameWindow(*this, canvas);
    new account::WelcomeBackScript(*this, canvas);
    placeDecorations(*canvas);
}

void MainScene::placeDecorations(engine::Node& canvas) {
    // Two blades turning in the empty corner of the bosses panel, below the list.
    auto* bosses = canvas.require<engine::Node>(QStringLiteral("Bosses"));
    const QPointF places[] = {{110, 690}, {610, 690}};
    for (int i = 0; i < 2; ++i) {
        auto* blade = new events::Blade(
            services(), i == 0 ? QStringLiteral("Blade") : QStringLiteral("Blade2"), bosses);
        blade->setTexture(QStringLiteral("assets/swordicon.png"));
        blade->setPosition(places[i]);
    }
    // A ball that bounces about the bones panel, behind the dice, until it comes to rest.
    auto* ball = new events::BounceyBall(services(), QStringLiteral("BounceyBall"),
                                         canvas.require<engine::Node>(QStringLiteral("Bones")));
    const QSizeF area(720, 844);
    ball->radius = 18;
    ball->walls = {QRectF(-100, 0, 100, area.height()), QRectF(area.width(), 0, 100, area.height()),
                   QRectF(0, -100, area.width(), 100), QRectF(0, area.height(), area.width(), 100)};
    ball->setPosition({600, 760});
}

} // namespace scene
