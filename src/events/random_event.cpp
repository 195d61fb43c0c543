#include "events/random_event.h"

#include "challenges/dungeon_table.h"
#include "core/game_manager.h"
#include "core/loot_log.h"
#include "core/loot_log_filtering.h"
#include "core/sound_player.h"
#include "engine/frame_loop.h"
#include "engine/platform.h"
#include "shell/settings.h"

namespace events {

namespace {

const QString kAutoPickStart = QStringLiteral("[center][font_size=25]Auto-Selecting Option ");

} // namespace

RandomEvent::RandomEvent(core::GameManager& root, QObject* parent)
    : engine::Panel(QStringLiteral("RandomEvent"), parent),
      Title(new engine::RichLabel(QStringLiteral("Title"), this)),
      Body(new engine::RichLabel(QStringLiteral("Body"), this)),
      Option1(new engine::Button(QStringLiteral("Option1"), this)),
      Option2(new engine::Button(QStringLiteral("Option2"), this)),
      Option3(new engine::Button(QStringLiteral("Option3"), this)),
      SkipButton(new engine::Button(QStringLiteral("Button"), this)),
      PauseButton(new engine::Button(QStringLiteral("Button2"), this)),
      AutoPickText(new engine::RichLabel(QStringLiteral("AutoPickText"), this)),
      AutoPickBar(new engine::ProgressBar(QStringLiteral("AutoPickBar"), this)),
      RandomEventTimer(
          new engine::Timer(root.loop(), QStringLiteral("RandomEventTimer"), this, 300, true)),
      RandomEventDespawn(new engine::Timer(root.loop(), QStringLiteral("RandomEventDespawn"), this,
                                           kAutoPickSeconds, true)),
      root_(root) {
    setPosition(kParked);
    SkipButton->setText(QStringLiteral("Skip"));
    PauseButton->setText(QStringLiteral("Pause Timer"));
    // The options show only once an event's story is typed.
    for (engine::Control* c :
         {static_cast<engine::Control*>(SkipButton), static_cast<engine::Control*>(PauseButton),
          static_cast<engine::Control*>(AutoPickText), static_cast<engine::Control*>(AutoPickBar),
          static_cast<engine::Control*>(Option1), static_cast<engine::Control*>(Option2),
          static_cast<engine::Control*>(Option3)})
        c->hide();

    // The store is built before this panel; a scene without it never draws a dungeon event.
    for (const challenges::DungeonInfo& d : challenges::dungeonTable())
        keyButtons_.append(root.require<engine::Control>(
            QStringLiteral("Canvas/Store/DungeonUnlocks/") + d.storeButton));

    // A boss fight holds the event timer while it lasts.
    root.holds().attach(core::Held::EventTimer, RandomEventTimer);
    connect(RandomEventTimer, &engine::Timer::timeout, this,
            &RandomEvent::_on_random_event_timer_timeout);
    connect(RandomEventDespawn, &engine::Timer::timeout, this,
            &RandomEvent::_on_random_event_despawn_timeout);
    connect(SkipButton, &engine::Button::pressed, this, &RandomEvent::_on_button_pressed);
    connect(PauseButton, &engine::Button::pressed, this, &RandomEvent::_on_button_2_pressed);
    connect(Option1, &engine::Button::pressed, this, &RandomEvent::_on_option_1_pressed);
    connect(Option2, &engine::Button::pressed, this, &RandomEvent::_on_option_2_pressed);
    connect(Option3, &engine::Button::pressed, this, &RandomEvent::_on_option_3_pressed);
    root.loop().onFrame(this, [this](double) { frameUpdate(); });
    startEventTimer();
}

void RandomEvent::startEventTimer() {
    RandomEventTimer->start(double(root_.rng().randi_range(kShortestWait, kLongestWait)));
}

void RandomEvent::SetUpEvent(const EventSetUp& event) {
    if (!open_) {
        showEvent(event);
        return;
    }
    // The same event asked for again while it is still offered (a pet hit after the fifth
    // Beastial shard) is that one offer, not a second.
    if (event.title == shownTitle_) return;
    for (const EventSetUp& w : waiting_)
        if (w.title == event.title) return;
    waiting_.append(event);
}

void RandomEvent::showEvent(const EventSetUp& event) {
    open_ = true;
    shownTitle_ = event.title;
    if (root_.RandomEventSound == 1) root_.RandomEventSoundPlayer().play();
    root_.holds().take(core::HoldOwner::RandomEvent,
                       {core::Held::GrindButtons, core::Held::TownTimer});
    Title->setText(event.title);
    root_.loop().slidePosition(this, kShown, engine::Easing::InOut);
    Body->setVisibleCharacters(0);
    Body->setText(event.story);
    QString* kinds[] = {&Option1Resource, &Option2Resource, &Option3Resource};
    double* amounts[] = {&Option1Amount, &Option2Amount, &Option3Amount};
    engine::Button* buttons[] = {Option1, Option2, Option3};
    for (int i = 0; i < 3; ++i) {
        buttons[i]->setText(event.labels[i]);
        // Hidden until the story is typed, so a press meant for the event before cannot land
        // on this one.
        buttons[i]->hide();
        *kinds[i] = event.kinds[i];
        *amounts[i] = event.amounts[i];
    }
}

RandomEvent::EventSetUp RandomEvent::questEvent(const QString& title, const QString& story,
                                                const QString& label, const QString& kind) {
    EventSetUp event{title, story, {label, label, label}, {kind, kind, kind}, {1, 1, 1}};
    return event;
}

void RandomEvent::_on_random_event_timer_timeout() {
    // A quest event opened from elsewhere is waiting for the player: the timed event is left
    // out, and closing the quest event draws a new wait.
    if (open_) return;

    RandomButton = root_.rng().randi_range(1, 3);
    AutoPickText->setText(kAutoPickStart + QString::number(RandomButton) +
                          QStringLiteral(" when bar empties"));
    EventRunning = 1;
    SkipButton->show();
    if (root_.settings().RandomEventVib == 1) root_.platform().vibrate(200);

    PenguinBoost = 1;
    if (root_.ActivePet == u"Penguin" && root_.petChance(5)) {
        PenguinBoost = 2;
        root_.lootLog().appendIf(root_.lootLogFiltering().PetActivation,
                                 QStringLiteral("\nPenguin doubles your rewards!"));
    }

    // A Celestial finish still owed (the stage at 2 with no finish on screen or waiting)
    // comes back like the Omen finish, on the next timed opening, without an index draw.
    const bool celestialFinish = root_.OmenQuest != 2 && root_.CelestialQuest == 2;
    const qint64 index = celestialFinish ? 0 : pickEvent();
    RandomEventDespawn->start();
    RandomEventDespawn->setPaused(false);
    if (celestialFinish)
        CelestialQuestFinish();
    else
        dispatchEvent(index);
}

qint64 RandomEvent::pickEvent() {
    if (root_.OmenQuest == 2) return 23;
    // The furthest dungeon whose key offer shows widens the range to its own event.
    for (qsizetype i = keyButtons_.size() - 1; i >= 0; --i)
        if (keyButtons_[i] && keyButtons_[i]->visible())
            return root_.rng().randi_range(-7, 17 + qint64(i));
    const qint64 last = root_.Void == 1 && root_.OmenQuest == 0 ? 16 : 15;
    return root_.rng().randi_range(-7, last);
}

void RandomEvent::dispatchEvent(qint64 index) {
    using Setup = void (RandomEvent::*)();
    static const Setup table[] = {
        &RandomEvent::AChillRace,
        &RandomEvent::SnorgForge,
        &RandomEvent::CrownDispute,
        &RandomEvent::GhostShip,
        &RandomEvent::DragonTower,
        &RandomEvent::DiscardedPack,
        &RandomEvent::WheelOfLuck,
        &RandomEvent::AGameOfCards,
        &RandomEvent::TrinketSalesman,
        &RandomEvent::FountainOfPower,
        &RandomEvent::TaleOfTwins,
        &RandomEvent::OakenSprite,
        &RandomEvent::MixingMixup,
        &RandomEvent::UnsteadyQuarry,
        &RandomEvent::TheGatheringGatherer,
        &RandomEvent::ToolsForSale,
        &RandomEvent::DamselInDistress,
        &RandomEvent::MucinCharge,
        &RandomEvent::WoodenDancer,
        &RandomEvent::Watcher,
        &RandomEvent::Rumbles,
        &RandomEvent::GodOfFire,
        &RandomEvent::InfiniteNothing,
        nullptr, // 16: the Omen start or the card game
        &RandomEvent::UnendingStaircase,
        &RandomEvent::PalaceOfMalice,
        &RandomEvent::TheEndOfItAll,
        &RandomEvent::TheQueensGambit,
        &RandomEvent::BubonicWave,
        &RandomEvent::RiseOfTheAncients,
        &RandomEvent::VoidQuestFinish,
    };
    if (index < -7 || index > 23) return;
    if (index == 16) {
        if (root_.OmenQuest == 0)
            VoidQuestStart();
        else
            AGameOfCards();
        return;
    }
    (this->*table[index + 7])();
}

void RandomEvent::frameUpdate() {
    engine::Button* options[] = {Option1, Option2, Option3};
    if (Body->visibleCharacters() < Body->text().size()) {
        Body->setVisibleCharacters(Body->visibleCharacters() + 1);
        for (engine::Button* b : options)
            b->hide();
        return;
    }
    if (EventRunning == 1) {
        AutoPickBar->setMaxValue(RandomEventDespawn->timeLeft());
        EventRunning = 2;
        AutoPickText->show();
        AutoPickBar->show();
        PauseButton->show();
    }
    if (EventRunning == 2) AutoPickBar->setValue(RandomEventDespawn->timeLeft());
    SkipButton->hide();
    // A closed event's options stay hidden: their kinds and amounts are still set, and a
    // press on them would pay the reward again.
    if (!open_) return;
    for (engine::Button* b : options)
        b->show();
}

void RandomEvent::_on_button_pressed() {
    Body->setVisibleCharacters(9999);
    SkipButton->hide();
}

void RandomEvent::_on_button_2_pressed() {
    RandomEventDespawn->setPaused(true);
    PauseButton->setDisabled(true);
    PauseButton->setText(QStringLiteral("Timer Paused"));
    AutoPickText->setText(
        QStringLiteral("[center][font_size=25]Timer paused. Manually select option."));
}

void RandomEvent::_on_random_event_despawn_timeout() {
    engine::Button* options[] = {Option1, Option2, Option3};
    if (RandomButton >= 1 && RandomButton <= 3) options[RandomButton - 1]->press();
}

void RandomEvent::endAutoPick() {
    EventRunning = 0;
    AutoPickText->hide();
    AutoPickBar->hide();
    PauseButton->setDisabled(false);
    PauseButton->hide();
    PauseButton->setText(QStringLiteral("Pause Timer"));
    RandomEventDespawn->stop();
}

void RandomEvent::ResetRandomEvent() {
    open_ = false;
    shownTitle_.clear();
    endAutoPick();
    for (engine::Button* b : {Option1, Option2, Option3})
        b->hide();
    Body->clear();
    // Only the event's own hold: a freeze, the update window or a nameless town keep theirs.
    root_.holds().releaseAll(core::HoldOwner::RandomEvent);
    startEventTimer();
    setPosition(kParked);
    // An option taken while the slide in still runs: that slide would carry the panel back on
    // screen, so a standing slide at the parking place, as long and newer, has the last word.
    if (sliding()) root_.loop().slidePosition(this, kParked, engine::Easing::InOut);
    // The next event asked for meanwhile comes in as this one goes.
    if (!waiting_.isEmpty()) showEvent(waiting_.takeFirst());
}

} // namespace events
