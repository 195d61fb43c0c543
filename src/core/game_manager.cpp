/*
 * Holds the game's state and runs its central rules. _ready looks up the panels built by others,
 * loads or starts a record and so lets the frame update pass its Loading check. From then on
 * _physics_process derives Power and TownDelay from the state each frame and writes the captions.
 * Grinding runs from a button or the auto-grinder through grindTurn to grind, which fills Progress
 * with Power and rolls loot when Workload is reached. Rules that need other features go through
 * links_.
 */
#include "core/game_manager.h"

#include "core/auto_grinder.h"
#include "core/character_stats.h"
#include "core/gathering.h"
#include "core/gear_callout.h"
#include "core/gear_icon.h"
#include "core/loot_log.h"
#include "core/loot_log_filtering.h"
#include "core/notification.h"
#include "core/particle_emitter.h"
#include "core/places.h"
#include "core/sound_player.h"
#include "engine/button.h"
#include "engine/label.h"
#include "engine/number_format.h"
#include "engine/progress_bar.h"
#include "engine/rich_label.h"
#include "engine/timer.h"

#include <algorithm>

namespace core {

namespace {
// Accepts either label type, since the callouts are held as plain controls. An element of another
// type is left alone.
void setCaption(QObject* element, const QString& text) {
    if (auto* rich = qobject_cast<engine::RichLabel*>(element))
        rich->setText(text);
    else if (auto* label = qobject_cast<engine::Label*>(element))
        label->setText(text);
}

} // namespace

// The frame callback is registered before buildMainScreen because the AutoGrinder built there
// registers its own. The town timer and the stats panel must both exist before the first frame,
// which uses them even while nothing is loaded.
GameManager::GameManager(engine::Services services, QObject* parent)
    : engine::Node(QStringLiteral("GameManager"), parent), services_(services),
      canvas_(new engine::Node(QStringLiteral("Canvas"), this)) {
    // The root's frame update comes before every panel's in each frame.
    loop().onFrame(this, [this](double delta) { _physics_process(delta); });
    townTimer_ =
        new engine::Timer(loop(), QStringLiteral("TownTimer"), this, kFirstTownPeriod, false, true);
    upgradeGear_ = new SoundPlayer(platform(), QStringLiteral("UpgradeGear"),
                                   QStringLiteral("upgrade_gear"), this);
    newPet_ =
        new SoundPlayer(platform(), QStringLiteral("NewPet"), QStringLiteral("new_pet"), this);
    crucibleDemand_ = new SoundPlayer(platform(), QStringLiteral("CrucibleDemand"),
                                      QStringLiteral("crucible_demand"), this);
    randomEventSound_ = new SoundPlayer(platform(), QStringLiteral("RandomEvent"),
                                        QStringLiteral("random_event"), this);
    pedroMusic_ = new MusicPlayer(QStringLiteral("PedroMusic"),
                                  QStringLiteral("qrc:/assets/music/easter_egg.ogg"), this);
    scorpionTimer_ = new engine::Timer(loop(), QStringLiteral("ScorpionTimer"), this, 30, true);
    connect(scorpionTimer_, &engine::Timer::timeout, this,
            &GameManager::_on_scorpion_timer_timeout);
    connect(townTimer_, &engine::Timer::timeout, this, &GameManager::_on_town_timer_timeout);
    holds_.attach(Held::TownTimer, townTimer_);

    buildMainScreen();
}

GameManager::~GameManager() = default;

void GameManager::buildMainScreen() {
    characterStats_ = new CharacterStats(canvas_);
    keyButton_ = new engine::Button(QStringLiteral("KeyButton"), canvas_);
    keyButton_->hide();

    auto* bar = new engine::Control(QStringLiteral("ProgressBar"), canvas_);
    progressBar_ = new engine::ProgressBar(QStringLiteral("ProgressBar"), bar);
    progressLabel_ = new engine::RichLabel(QStringLiteral("ProgressLabel"), progressBar_);

    auto* grindBox = new engine::Control(QStringLiteral("GrindBox"), canvas_);
    grindButton_ = new engine::Button(QStringLiteral("GrindButton"), grindBox);
    grindButton_->setText(QStringLiteral("Grind"));
    autoGrinder_ = new AutoGrinder(*this, grindBox);
    // Slides the auto-grinder settings up and away; the side menu wires it.
    (new engine::Button(QStringLiteral("AutoGrinderSettings"), grindBox))
        ->setText(QStringLiteral("Settings"));
    grindButton2_ = new engine::Button(QStringLiteral("GrindButton2"), canvas_);
    // Both grind buttons share one handler, and so share its limit on clicks.
    connect(grindButton_, &engine::Button::pressed, this, &GameManager::_on_grind_button_pressed);
    connect(grindButton2_, &engine::Button::pressed, this, &GameManager::_on_grind_button_pressed);
    holds_.attach(Held::GrindButtons, grindButton_);
    holds_.attach(Held::GrindButtons, grindButton2_);
    holds_.attach(Held::AutoGrinder, autoGrinder_);

    auto* equipment = new engine::Control(QStringLiteral("Equipment"), canvas_);
    // Each slot name gets a callout and an icon, both owned by the equipment control.
    for (const QString& slot : SlotNames) {
        new GearCallout(*this, slot, equipment);
        new core::GearIcon(*this, slot, equipment);
    }

    logButton_ = new engine::Button(QStringLiteral("LogButton"), canvas_);
    logButton_->setPosition({280, 960});
    auto* tempText = new engine::Label(QStringLiteral("TempText"), logButton_);
    tempText->hide();
    lootLog_ = new LootLog(*tempText, logButton_);

    notification_ = new Notification(canvas_);
    pedroBackground_ = new engine::Control(QStringLiteral("PedroBackground"), canvas_);
    pedro_ = new engine::Control(QStringLiteral("Pedro"), canvas_);
    pedroBackground_->hide();
    pedro_->hide();
}

// Looks the panels up by path, so it must run after they are built. One that is not found leaves a
// null pointer, which the frame update tests for before use.
void GameManager::findOtherPanels() {
    currencyCallout_ = canvas_->find<engine::RichLabel>(QStringLiteral("Store/CurrencyCallout"));
    armoriesCallout_ = canvas_->find<engine::Control>(QStringLiteral("Town/ArmoriesCallout"));
    millCallout_ = canvas_->find<engine::Control>(QStringLiteral("Town/MillCallout"));
    petsButton_ = canvas_->find<engine::Control>(QStringLiteral("Navigation/VboxLeft/PetsButton"));
}

// Needs links_ and gathering_ to be set beforehand, as both are used without a test. The calls
// around CloudLoad keep the order that FeatureLinks describes.
void GameManager::_ready() {
    findOtherPanels();
    links_->beforeLoad();
    CloudLoad();
    gathering_->InitializeTools();
    // Set after the load, so it replaces whatever Workload held until then.
    Workload = 100;
    links_->afterLoad();
}

// When the links report a loaded record, nothing further happens here. Otherwise the start values
// become the record, and Loading = 1 opens the rest of the frame update.
void GameManager::CloudLoad() {
    if (links_->loadCloudSave()) return;
    // A new account's record: the start values as they stand.
    qint64 sum = 0;
    for (const auto& slot : Slots)
        sum += slot.second;
    // A plain sum without the DeificCount bonus; the first full frame works it out again with the
    // bonus.
    Power = sum;
    // Every load draws the next ascension's offers, a new account's too.
    links_->rollAscensionOffers();
    Loading = 1;
}

// Order matters in here: some captions are put together before the values they show are refreshed,
// and so lag by one frame.
void GameManager::_physics_process(double) {
    if (OmenMount == 2) OmenMount = 1;
    // Counts frames since the last grind step. grind() sets it to 0 and the button handler wants
    // at least 1, so clicks give at most one turn per frame.
    AutoClickLimiter += 1;
    // Each stockpile adds 0.3125 points, so 8 of them show 2.5%.
    characterStats_->TownCrit->setText(QStringLiteral("[font_size=25]Town Crit: ") +
                                       engine::roundedRealText(Stockpiles * 0.3125, 4) + u'%');
    // A shortened period takes effect at once (one frame after it was set below).
    if (townTimer_->timeLeft() > townTimer_->waitTime()) townTimer_->start(townTimer_->waitTime());
    // Until a record is in place, Power, the town period and the remaining captions are left
    // untouched.
    if (Loading != 1) return;

    refreshDungeonKeys();
    const CharacterStats& stats = *characterStats_;
    // Joins the resource captions written at the end of the previous frame. Their colour tags stay
    // open, hence the white set again before each slash.
    if (currencyCallout_)
        currencyCallout_->setText(QStringLiteral("[center][font_size=25]") + stats.Gold->text() +
                                  QStringLiteral("[color=white]/ ") + stats.Wood->text() + u'\n' +
                                  stats.Herbs->text() + QStringLiteral("[color=white] / ") +
                                  stats.Ore->text());
    // Each mill takes 0.17 s off the 30 s period: 100 mills give 13 s. From 174 mills on, the
    // floor of 0.5 s holds and keeps the period from reaching zero.
    TownDelay = std::max(30 - 0.17 * double(Mills), 0.5);
    townTimer_->setWaitTime(TownDelay);
    refreshTown();

    // Once the button is visible the scan is skipped. A single pet whose value is exactly 1 is
    // enough to show it.
    if (petsButton_ && !petsButton_->visible()) {
        for (qint64 owned : {Timberwolf, Treant, Toad, Scorpion, ArcaneWisp, FlamingCorgi, Squirrel,
                             RockGolem, Beaver, Imp, EnchantedBook, Phoenix, BaneBeetle, IceRavager,
                             TheLast, RockhopperPenguin, ManaSprite})
            if (owned == 1) {
                petsButton_->show();
                break;
            }
    }

    // Written from the previous frame's Power, which is recomputed just below.
    QString gear = QStringLiteral("[center][font_size=30]Power: ") + QString::number(Power);
    if (DeificCount > 0)
        gear += QStringLiteral("  ([img=30x30]assets/prestigestar.png[/img] ") +
                QString::number(DeificCount) + u')';
    stats.Gear->setText(gear);

    // Multiplying before dividing keeps the bonus: slots summing to 45 with a DeificCount of 3
    // give 45 x 13 = 585, then 58. Dividing first would turn 13 / 10 into 1.
    qint64 sum = 0;
    for (const auto& slot : Slots)
        sum += slot.second;
    // The whole part of sum x (1 + 0.1 x DeificCount), in exact whole numbers.
    Power = sum * (10 + DeificCount) / 10;

    progressLabel_->setText(QStringLiteral("[center]") + Location);
    progressBar_->setMaxValue(Workload);
    progressBar_->setValue(Progress);

    stats.Souls->setText(QStringLiteral("[color=mediumpurple]Fragments: ") +
                         engine::shortNumber(Souls.value(QStringLiteral("Empty"))));
    stats.Mana->setText(QStringLiteral("[color=lightskyblue]Mana: ") + engine::shortNumber(Mana));
    stats.Gold->setText(QStringLiteral("[color=yellow]Gold: ") + engine::shortNumber(Gold));
    stats.Wood->setText(QStringLiteral("[color=brown]Wood: ") + engine::shortNumber(Wood));
    stats.Herbs->setText(QStringLiteral("[color=green]Herbs: ") + engine::shortNumber(Herbs));
    stats.Ore->setText(QStringLiteral("[color=lightgray]Ore: ") + engine::shortNumber(Ore));
}

// Shows the key button and key count while the player is in a dungeon. A location missing from the
// table is treated like a place that is no dungeon.
void GameManager::refreshDungeonKeys() {
    engine::RichLabel& callout = *characterStats_->DungeonKeyCallout;
    const Place* here = placeNamed(Location);
    if (!here || !here->isDungeon()) {
        keyButton_->hide();
        callout.hide();
        return;
    }
    keyButton_->show();
    callout.show();
    // The place's gate is a pointer to a member, so the table itself says which of this object's
    // counters is shown.
    callout.setText(QStringLiteral("[center][font_size=30][color=") + here->keyColour + u']' +
                    here->keyName + QStringLiteral(":\n") + QString::number(this->*here->gate));
}

// Runs after TownDelay is set in the same frame, so the texts show the new period. Each armory
// adds a quarter point to the base share: 40 armories give 20%.
void GameManager::refreshTown() {
    const QString delay = engine::roundedRealText(TownDelay, 4);
    const QString share = engine::roundedRealText(10 + 0.25 * double(Armories), 4);
    characterStats_->TownPower->setText(QStringLiteral("[font_size=25]Town Power: ") + share +
                                        u'%');
    // The cast drops the fraction, so 12.9 s left reads as 12.
    characterStats_->TownRate->setText(QStringLiteral("[font_size=25]Town Timer: ") +
                                       QString::number(qint64(townTimer_->timeLeft())) + u'/' +
                                       delay);
    if (armoriesCallout_)
        setCaption(armoriesCallout_,
                   QStringLiteral("Your town contributes ") + share + QStringLiteral("% progress"));
    if (millCallout_)
        setCaption(millCallout_,
                   QStringLiteral("once every ") + delay + QStringLiteral(" seconds."));
}

// The limit applies to clicks alone; the auto-grinder calls grindTurn directly and keeps its own
// pace.
void GameManager::_on_grind_button_pressed() {
    if (AutoClickLimiter >= 1) grindTurn();
}

// The pet is compared first, so no random number is drawn unless the Phoenix is active. A lucky
// turn makes four full grind steps, each able to finish a workload and roll loot.
void GameManager::grindTurn() {
    const int steps = ActivePet == u"Phoenix" && petChance(0.5) ? 4 : 1;
    for (int i = 0; i < steps; ++i)
        grind();
}

// Adds one step of progress and, when the workload is full, pays out. With a Workload of 100, a
// step that brings Progress to 250 still gives one roll and starts again from 0.
void GameManager::grind() {
    Progress += double(Power) * double(ScorpionFrenzy) * omenMultiplier();
    AutoClickLimiter = 0;
    if (Progress < Workload) return;
    // The excess is dropped: one step never rolls loot twice.
    Progress = 0;
    const Place* here = placeNamed(Location);
    // An unknown location still gives the Book a cut of 0.25 s but gives the Ice Ravager none.
    const double bookCut = here ? here->bookCut : 0.25;
    const double ravagerCut = here ? here->ravagerCut : 0;
    engine::Timer& eventTimer = links_->randomEventTimer();
    // The countdown is restarted from its shortened remainder: 20 s left with a cut of 0.25
    // becomes 19.75 s. With 7 s or less left it is not touched, and no random number is drawn.
    if (ActivePet == u"Book" && eventTimer.timeLeft() > 7 && petChance(1)) {
        eventTimer.start(eventTimer.timeLeft() - bookCut);
        lootLog_->appendIf(lootLogFiltering().PetActivation,
                           QStringLiteral("\nTome looks for a quest"));
    }
    RollLoot(1, MaxRarityRoll, 0, 0);
    // The chance is drawn before the cut is tested, so a draw is used up even where the cut is 0.
    // Swapping the two would shift the later results of the shared generator.
    if (ActivePet == u"Ice Ravager" && petChance(1) && ravagerCut > 0) {
        links_->shortenBossSpawn(ravagerCut);
        lootLog_->appendIf(lootLogFiltering().PetActivation,
                           QStringLiteral("\nIce Ravager speeds up Boss Spawn by ") +
                               QString::number(ravagerCut) + u's');
    }
}

// Grants a tenth of Power, rounded down, to one of four resources: a Power of 45 gives 4, and
// below 10 it gives 0.
void GameManager::RollUnicorn() {
    if (!petChance(2.5)) return;
    static const char* const lines[] = {"\nUnicorn granted you Herbs", "\nUnicorn granted you Ore",
                                        "\nUnicorn granted you Wood", "\nUnicorn granted you Mana"};
    // Same order as the lines above, since one draw picks both the message and the resource.
    qint64* resources[] = {&Herbs, &Ore, &Wood, &Mana};
    const qint64 draw = rng().randi_range(0, 3);
    *resources[draw] += Power / 10;
    lootLog_->appendIf(lootLogFiltering().PetActivation, QString::fromLatin1(lines[draw]));
}

// Changes one random resource by a drawn amount plus a tenth of Power. With a Power of 300 the
// draw runs from -60 to 100, so the resource changes by -30 to 130.
void GameManager::RollLantern() {
    if (!petChance(1.5)) return;
    static const char* const names[] = {"Herbs", "Ore", "Wood", "Mana"};
    qint64* resources[] = {&Herbs, &Ore, &Wood, &Mana};
    const qint64 which = rng().randi_range(0, 3);
    const qint64 amount = rng().randi_range(-(Power / 5), Power / 3);
    *resources[which] += amount + Power / 10;
    lootLog_->appendIf(lootLogFiltering().PetActivation,
                       QStringLiteral("\nJack The Lantern ") +
                           (amount > 0 ? QStringLiteral("treated") : QStringLiteral("tricked")) +
                           u' ' + QString::number(amount) + u' ' +
                           QString::fromLatin1(names[which]));
    // A loss may be larger than the stock, so the resources are brought back to at least 0.
    for (qint64* r : resources)
        *r = std::max<qint64>(*r, 0);
}

// The text is set before the animation starts, so a pop-up does not slide in with the previous
// message. A kind switched off in the settings leaves the notification as it is.
void GameManager::Notify(const QString& type, const QString& text) {
    if (!links_->notificationOn(type)) return;
    notification_->Text->setText(text);
    notification_->play(QStringLiteral("In"));
}

// Draws a whole number from 0 to 99 and compares inclusively, so 0 counts as a hit. With a
// multiplier of 1, a k of 0.5 wins on 0 alone, 1 in 100, and a k of 2.5 wins on 0, 1 and 2, 3 in
// 100. Each call uses up one draw.
bool GameManager::petChance(double k) {
    return double(rng().randi_range(0, 99)) <= k * beastialMultiplier();
}

} // namespace core
