/*
 * A dice game for gold: the player stakes an amount, throws nine dice, and may cash out or throw
 * again those that did not land on gold. Each die runs on its own timer and reports to counters in
 * the game. The game's frame callback compares these counters and decides when a throw is over,
 * bust or a jackpot. CanRoll is 0 while a game can go on and 1 once it is decided, which makes
 * each outcome happen once. ResetGame() clears this state for the next stake. A jackpot may also
 * start a windfall, which outlasts the game on a timer of its own.
 */
#include "challenges/bones.h"

#include "core/character_stats.h"
#include "core/game_manager.h"
#include "core/loot_log.h"
#include "core/loot_log_filtering.h"
#include "core/particle_emitter.h"
#include "core/sound_player.h"
#include "shell/settings.h"

#include <algorithm>
#include <cmath>

namespace challenges {

namespace {

// winnings() pays a fifth of the pot for each gold die, so all nine together bring nine fifths.
constexpr int kDice = 9;
constexpr double kFaceTime = 0.15;
// One minute in seconds, since WindfallReminderLength counts minutes.
constexpr double kReminderPeriod = 60;
const QColor kRed = QColor::fromRgbF(0.9f, 0.1f, 0.1f);
const QColor kGreen = QColor::fromRgbF(0.1f, 0.9f, 0.1f);

// Gold twice, blank once, red three times.
const QString& face(qint64 index) {
    // One entry for each side, so a die shows gold with a chance of 1/3, blank with 1/6 and red
    // with 1/2. The index is not checked and must be 0 to 5.
    static const QString faces[] = {BonesSigil::kGold, BonesSigil::kGold, BonesSigil::kBlank,
                                    BonesSigil::kRed,  BonesSigil::kRed,  BonesSigil::kRed};
    return faces[index];
}

// The first bound above the amount wins, so the steps must stay in rising order. A stake of 999
// gives 1 percent, 1000 gives 5, and ten billion or more falls through to 25.
qint64 windfallChanceFor(qint64 amount) {
    static const struct {
        qint64 below, chance;
    } steps[] = {{1000, 1},      {10000, 5},      {100000, 7},      {1000000, 9},
                 {10000000, 12}, {100000000, 15}, {1000000000, 18}, {10000000000, 20}};
    for (const auto& s : steps)
        if (amount < s.below) return s.chance;
    return 25;
}

} // namespace

// The game passes itself in while its own constructor is still running, so only the reference is
// stored here and nothing is called on it.
BonesSigil::BonesSigil(const QString& name, core::GameManager& root, BonesGame& game,
                       QObject* parent)
    : engine::Sprite(name, parent),
      RollTimer(new engine::Timer(root.loop(), QStringLiteral("Timer"), this, kFaceTime, true)),
      root_(root), game_(game) {
    setTexture(kBlank);
    connect(RollTimer, &engine::Timer::timeout, this, &BonesSigil::_on_timer_timeout);
}

// Serves both to begin a throw and to carry on with it: throwDice() calls it with NumberOfRolls at
// 0, the timer handler with the steps that remain.
void BonesSigil::RollSigil() {
    // A locked die is dimmed and left out of DiceRolling. It will not report as finished either,
    // so the two counters can still meet.
    if (Locked == 1) {
        setModulate(QColor::fromRgbF(1, 1, 1, 0.2f));
        return;
    }
    setModulate(Qt::white);
    // Zero marks a new throw, so the die is counted once and not again at every step.
    if (NumberOfRolls == 0) {
        game_.DiceRolling += 1;
        NumberOfRolls = root_.rng().randi_range(5, 25);
    }
    RollTimer->start();
}

void BonesSigil::_on_timer_timeout() {
    // Each step but the last draws a new face. With 5 steps that is four faces, then one more
    // timeout that settles the die on the fourth.
    if (NumberOfRolls != 1) {
        setTexture(face(root_.rng().randi_range(0, 5)));
        NumberOfRolls -= 1;
        RollSigil();
        return;
    }
    NumberOfRolls = 0;
    // The texture is the result; no separate value is kept. A gold die stays locked for later
    // throws, so GoldDice grows by one for each die at most once a game.
    if (texture() == kGold) {
        Locked = 1;
        emit lockChanged();
        game_.GoldDice += 1;
    } else if (texture() == kRed) {
        game_.DiceRed += 1;
    }
    // Raised after the colour counters, so that when it reaches DiceRolling the red and gold
    // counts are complete.
    game_.DiceFinished += 1;
}

// Frees the die for the next game. Stopping the timer matters for a die still rolling: a late
// timeout would add to the counters of a game that has already been cleared.
void BonesSigil::unlock() {
    NumberOfRolls = 0;
    RollTimer->stop();
    setModulate(Qt::white);
    // The signal is sent only for a real change, so a die that was not locked stays silent.
    if (Locked == 0) return;
    Locked = 0;
    emit lockChanged();
}

BonesGame::BonesGame(core::GameManager& root, engine::Node* canvas)
    : engine::Panel(QStringLiteral("BonesGame"),
                    new engine::Panel(QStringLiteral("Bones"), canvas)),
      BuyIn(new engine::Control(QStringLiteral("BuyIn"), this)),
      SpinBox(new engine::SpinBox(QStringLiteral("SpinBox"), BuyIn)),
      Button(new engine::Button(QStringLiteral("Button"), BuyIn)),
      WindfallChanceLabel(new engine::RichLabel(QStringLiteral("WindfallChance"), BuyIn)),
      GoldCallout(new engine::RichLabel(QStringLiteral("GoldCallout"), BuyIn)),
      Game(new engine::Control(QStringLiteral("Game"), this)),
      PotLabel(new engine::RichLabel(QStringLiteral("PotLabel"), Game)),
      WinningsLabel(new engine::RichLabel(QStringLiteral("WinningsLabel"), Game)),
      RollAgainButton(new engine::Button(QStringLiteral("RollAgainButton"), Game)),
      CashOutButton(new engine::Button(QStringLiteral("CashOutButton"), Game)),
      EndGameButton(new engine::Button(QStringLiteral("EndGameButton"), Game)),
      WindfallReminder(new engine::Timer(root.loop(), QStringLiteral("WindfallReminder"), this,
                                         kReminderPeriod, true)),
      root_(root) {
    auto* grid = new engine::Control(QStringLiteral("Dice"), Game);
    for (int i = 1; i <= kDice; ++i)
        dice.append(new BonesSigil(QStringLiteral("BonesSigil%1").arg(i), root, *this, grid));
    for (int i = 1; i <= 3; ++i)
        particles.append(
            new core::ParticleEmitter(root.loop(), QStringLiteral("Particles%1").arg(i), Game));
    SpinBox->setStep(1);
    RollAgainButton->setText(QStringLiteral("Roll Again"));
    CashOutButton->setText(QStringLiteral("Cash Out"));
    EndGameButton->setText(QStringLiteral("End Game"));
    EndGameButton->hide();
    Game->hide();
    WinningsLabel->setModulate(kRed);
    // Called by hand because the signal is connected further down: it fills the label and sets the
    // chance for an empty stake, 1 percent.
    _on_spin_box_value_changed(0);

    const struct {
        const char* name;
        void (BonesGame::*handler)();
        const char* caption;
    } amounts[] = {{"Button2", &BonesGame::_on_button_2_pressed, "Max"},
                   {"Button4", &BonesGame::_on_button_4_pressed, "+10k"},
                   {"Button5", &BonesGame::_on_button_5_pressed, "+100k"},
                   {"Button9", &BonesGame::_on_button_9_pressed, "+1m"},
                   {"Button3", &BonesGame::_on_button_3_pressed, "+10m"},
                   {"Button6", &BonesGame::_on_button_6_pressed, "+100m"},
                   {"Button8", &BonesGame::_on_button_8_pressed, "+1b"},
                   {"Button7", &BonesGame::_on_button_7_pressed, "+10b"}};
    for (const auto& a : amounts) {
        auto* b = new engine::Button(QLatin1String(a.name), BuyIn);
        b->setText(QLatin1String(a.caption));
        connect(b, &engine::Button::pressed, this, a.handler);
    }
    connect(Button, &engine::Button::pressed, this, &BonesGame::_on_button_pressed);
    connect(RollAgainButton, &engine::Button::pressed, this,
            &BonesGame::_on_roll_again_button_pressed);
    connect(CashOutButton, &engine::Button::pressed, this, &BonesGame::_on_cash_out_button_pressed);
    connect(EndGameButton, &engine::Button::pressed, this, &BonesGame::_on_end_game_button_pressed);
    connect(SpinBox, &engine::SpinBox::valueChanged, this, &BonesGame::_on_spin_box_value_changed);
    connect(WindfallReminder, &engine::Timer::timeout, this,
            &BonesGame::_on_windfall_reminder_timeout);
    root.loop().onFrame(this, [this](double) { frameUpdate(); });
}

// Keeps the chance in step with the box. A running game uses the copy in WindfallChanceTemp
// instead.
void BonesGame::_on_spin_box_value_changed(double value) {
    WindfallChance = windfallChanceFor(qint64(value));
    WindfallChanceLabel->setText(
        QStringLiteral("[center][color=gold][font_size=30]Windfall Chance:\n ") +
        QString::number(WindfallChance) + u'%');
}

// The sum may exceed what can be staked; the box's maximum brings it back down.
void BonesGame::addToAmount(double amount) {
    SpinBox->setValue(SpinBox->value() + amount);
}

void BonesGame::_on_button_2_pressed() {
    // Far more than is meant to be staked: the box cuts it to its maximum.
    SpinBox->setValue(9999999999999.0);
}
void BonesGame::_on_button_4_pressed() {
    addToAmount(10000);
}
void BonesGame::_on_button_5_pressed() {
    addToAmount(100000);
}
void BonesGame::_on_button_9_pressed() {
    addToAmount(1000000);
}
void BonesGame::_on_button_3_pressed() {
    addToAmount(10000000);
}
void BonesGame::_on_button_6_pressed() {
    addToAmount(100000000);
}
void BonesGame::_on_button_8_pressed() {
    addToAmount(1000000000);
}
void BonesGame::_on_button_7_pressed() {
    addToAmount(10000000000.0);
}

// True from the stake until bust() or jackpot() sets CanRoll. The roll and cash-out handlers both
// ask this, as hiding or disabling a button does not stop a program press.
bool BonesGame::gameGoesOn() const {
    return Game->visible() && CanRoll == 0;
}

void BonesGame::_on_button_pressed() {
    const qint64 amount = qint64(SpinBox->value());
    // A program press runs on the disabled button too: no stake, or one the gold no longer
    // covers, starts no game; nor does a second press while a game is under way, which
    // would take a second stake and drop the first pot.
    if (Game->visible() || amount <= 0 || amount > root_.Gold) return;
    // The chance is fixed with the stake. Taking the gold can lower the box's maximum at the next
    // frame, and with it the box and WindfallChance: staking all of 1000 gold earns 5 percent,
    // while the emptied box would give 1.
    WindfallChanceTemp = WindfallChance;
    root_.Gold -= amount;
    // With at least 5 in the pot, a single gold die is worth at least 1 gold. A stake of 3 plays
    // for a pot of 5.
    Pot = std::max<qint64>(amount, 5);
    PotLabel->setText(QStringLiteral("Pot: ") + QString::number(Pot));
    WinningsLabel->setText(QStringLiteral("Current Winnings: 0"));
    BuyIn->hide();
    Game->show();
    throwDice();
}

void BonesGame::_on_roll_again_button_pressed() {
    // Dice thrown outside a game would lock for the next one before its stake.
    if (gameGoesOn()) throwDice();
}

void BonesGame::throwDice() {
    // GoldDice is left out on purpose of the rules: locked dice keep their worth from throw to
    // throw, while these three describe the current throw only.
    DiceRed = DiceRolling = DiceFinished = 0;
    // Every die must stand at 0 before it is rolled, or RollSigil() would take it for one in
    // mid-throw and not count it.
    for (BonesSigil* die : dice)
        die->NumberOfRolls = 0;
    for (BonesSigil* die : dice)
        die->RollSigil();
}

// Multiplies before dividing, which loses less to rounding: a pot of 7 with three gold dice gives
// 21 / 5 = 4, where 7 / 5 * 3 would give 3.
qint64 BonesGame::winnings() const {
    return Pot * GoldDice / 5;
}

void BonesGame::_on_cash_out_button_pressed() {
    // Once a game: a second press after the first has ended it pays and saves nothing.
    if (!gameGoesOn()) return;
    // A Leprechaun as active pet may double the payout.
    qint64 factor = 1;
    if (root_.ActivePet == u"Leprechaun" && root_.petChance(2)) {
        factor = 2;
        root_.lootLog().appendIf(
            root_.lootLogFiltering().PetActivation,
            QStringLiteral("\nYour Leprechaun swipes some extra Gold for you."));
    }
    if (root_.settings().BonesParticles == 1) particles[0]->start();
    root_.lootLog().appendText(QStringLiteral("\nCashed out"));
    if (GoldDice > 0)
        root_.lootLog().appendText(QStringLiteral("\nWon ") + QString::number(winnings()) +
                                   QStringLiteral("[color=yellow] Gold![/color]"));
    // Must come before ResetGame(), which clears the Pot and GoldDice that winnings() reads. The
    // stake is not returned on top, so five gold dice just win back the pot and no gold dice pay
    // nothing.
    root_.Gold += winnings() * factor;
    ResetGame();
}

// Puts the panel back to the buy-in. The save comes last, so it records the gold already paid and
// not a half-cleared game.
void BonesGame::ResetGame() {
    WinningsLabel->setText(QStringLiteral("Current Winnings: 0"));
    WinningsLabel->setModulate(kRed);
    EndGameButton->hide();
    RollAgainButton->show();
    CashOutButton->show();
    CanRoll = Pot = DiceRolling = DiceRed = DiceFinished = GoldDice = 0;
    // Unlocking follows the clearing of GoldDice; a die left locked would sit out the next game's
    // throws.
    for (BonesSigil* die : dice)
        die->unlock();
    Game->hide();
    BuyIn->show();
    root_.JsonSave(QStringLiteral("No"));
}

// Refreshes the buy-in and, during a game, looks for its outcome. The dice only count; the
// judgement is made here, at the first frame after the last die has settled.
void BonesGame::frameUpdate() {
    const core::CharacterStats& stats = root_.characterStats();
    GoldCallout->setText(QStringLiteral("[center][font_size=40]") + stats.Gold->text());
    // A stake is limited by the gold held and by ten times Power: 5000 gold with a Power of 200
    // allows 2000.
    SpinBox->setMaxValue(double(std::min(root_.Gold, root_.Power * 10)));
    // A lower maximum pulls the amount down with it.
    SpinBox->setValue(SpinBox->value());
    const bool stake = SpinBox->value() > 0;
    Button->setDisabled(!stake);
    Button->setText(stake ? QStringLiteral("Roll The Bones") : QStringLiteral("Enter Buy-in"));

    if (!Game->visible()) return;
    // Each rolling die adds one to DiceRolling at the start and one to DiceFinished at the end, so
    // the throw is over when they are equal.
    const bool rolling = DiceRolling != DiceFinished;
    RollAgainButton->setDisabled(rolling);
    CashOutButton->setDisabled(rolling);
    if (!rolling && CanRoll == 0) {
        WinningsLabel->setText(QStringLiteral("Current Winnings: ") + QString::number(winnings()));
        // Up to five gold dice the winnings do not exceed the pot and stay red; green means a real
        // gain.
        WinningsLabel->setModulate(winnings() <= Pot ? kRed : kGreen);
    }
    // Only the dice thrown this time count. With six locked and the other three all red, the game
    // is lost, including what the six were worth; a single blank among them prevents it. The test
    // for DiceRolling keeps 0 == 0 from passing as a bust.
    if (CanRoll == 0 && DiceRolling > 0 && !rolling && DiceFinished == DiceRed) bust();
    if (CanRoll == 0 &&
        std::all_of(dice.begin(), dice.end(), [](const BonesSigil* d) { return d->Locked == 1; }))
        jackpot();
}

// A finished game leaves only the way back to the buy-in.
void BonesGame::showEndOnly() {
    EndGameButton->show();
    RollAgainButton->hide();
    CashOutButton->hide();
}

void BonesGame::bust() {
    // Set at once, because the frame callback would otherwise find the same counters and go bust
    // again at every frame. No gold is taken here: the stake left with the buy-in.
    CanRoll = 1;
    WinningsLabel->setModulate(kRed);
    WinningsLabel->setText(QStringLiteral("Lost it all!"));
    PotLabel->setText(QStringLiteral("Bust!"));
    root_.lootLog().appendText(QStringLiteral("\n[color=red]Bust! Lost it all![/color]"));
    showEndOnly();
    RollGambler();
}

void BonesGame::jackpot() {
    // Closes the game first, so that the next frame does not pay a second time.
    CanRoll = 1;
    if (root_.settings().BonesParticles == 1)
        for (core::ParticleEmitter* p : particles)
            p->start();
    PotLabel->setText(QStringLiteral("Jackpot!"));
    // Gold is whole: a pot that a fifth does not divide pays the whole part of its winnings.
    const qint64 won = Pot + winnings();
    WinningsLabel->setText(QStringLiteral("Won: ") + QString::number(won));
    WinningsLabel->setModulate(kGreen);
    showEndOnly();
    // Unlike a cash-out, this returns the pot as well: a pot of 100 pays 100 + 180 = 280.
    root_.Gold += won;
    root_.lootLog().appendText(
        QStringLiteral("\n[color=green]J[/color][color=white]A[/color][color=green]C[/color]"
                       "[color=white]K[/color][color=green]P[/color][color=white]O[/color]"
                       "[color=green]T[/color]\nPot Refunded! ([color=yellow]") +
        QString::number(Pot) + QStringLiteral(" Gold)[/color]"));
    RollLucky();
    rollpet();
    // A multiplier of 1 means that no windfall is running; one in progress is neither restarted
    // nor replaced.
    if (WindfallMultiplier == 1) rollWindfall();
    if (root_.settings().BonesVib == 1) root_.platform().vibrate(100);
    // Still the full nine fifths, since GoldDice and Pot stay as they are until ResetGame().
    root_.lootLog().appendText(QStringLiteral("\nWon ") + QString::number(winnings()) +
                               QStringLiteral("[color=yellow] Gold![/color]"));
}

// Shared by bust and jackpot. A title already owned ends it before the roll; otherwise the chance
// is 1 in 501, as both ends of the range can come up.
void BonesGame::rollTitle(const QString& title) {
    if (root_.Titles.value(title) == 1) return;
    if (root_.rng().randi_range(0, 500) != 0) return;
    root_.Titles[title] = 1;
    root_.Notify(QStringLiteral("Title"), QStringLiteral("[center][color=lawngreen]\n") + title +
                                              QStringLiteral("[/color]\nTitle Earned!"));
    root_.lootLog().appendText(QStringLiteral("\nGained [color=lawngreen]") + title +
                               QStringLiteral("[/color] Title"));
}

void BonesGame::RollGambler() {
    rollTitle(QStringLiteral("The Gambler"));
}

void BonesGame::RollLucky() {
    rollTitle(QStringLiteral("The Lucky"));
}

void BonesGame::rollpet() {
    // Both ends count, so the chance is 1 in 1001. One time in ten an active Magma Corgi improves
    // it to 1 in 901.
    qint64 top = 1000;
    if (root_.ActivePet == u"Magma Corgi" && root_.rng().randi_range(0, 9) == 0) {
        root_.lootLog().appendText(QStringLiteral("\nMagma Corgi looks for a pet for you"));
        top = 900;
    }
    if (root_.rng().randi_range(0, top) != 0) return;
    const core::LootLogFiltering& filters = root_.lootLogFiltering();
    // The first find sets the flag and returns; from then on each find is turned into gold
    // instead.
    if (root_.Leprechaun != 1) {
        if (root_.PetSound == 1) root_.NewPet().play();
        root_.lootLog().appendIf(
            filters.NewPet,
            QStringLiteral("\nYou found a rare [color=cornflowerblue]Leprechaun[/color]"));
        root_.Leprechaun = 1;
        root_.Notify(
            QStringLiteral("Pet"),
            QStringLiteral("[center][color=cornflowerblue]\nLeprechaun[/color]\nPet Earned!"));
        return;
    }
    root_.lootLog().appendIf(filters.DuplicatePet,
                             QStringLiteral("\nSold a [color=cornflowerblue]Leprechaun[/color] "
                                            "for [color=yellow]1000000 gold[/color]"));
    root_.Gold += 1000000;
    if (root_.PetSound == 1) root_.NewPet().play();
}

void BonesGame::rollWindfall() {
    // The roll runs from 0 to 99, so a chance of 5 passes on 0 to 4, exactly 5 in 100.
    if (root_.rng().randi_range(0, 99) >= WindfallChanceTemp) return;
    // Besides being the multiplier, any value other than 1 tells jackpot() that a windfall is
    // under way.
    WindfallMultiplier = 4;
    const qint64 minutes = root_.rng().randi_range(5, 20);
    root_.lootLog().appendText(QStringLiteral("\n[color=gold]Started a Windfall for ") +
                               QString::number(minutes) + QStringLiteral(" minutes![/color]"));
    WindfallReminderLength = minutes;
    WindfallReminder->start();
}

void BonesGame::_on_windfall_reminder_timeout() {
    // The end leaves the timer stopped and sets the multiplier back to 1, which lets a later
    // jackpot start a new windfall.
    if (WindfallReminderLength == 0) {
        root_.lootLog().appendText(QStringLiteral("\n[color=gold]Windfall ended[/color]"));
        WindfallMultiplier = 1;
        return;
    }
    if (root_.ActivePet == u"Leprechaun" &&
        double(root_.rng().randi_range(0, 99)) < root_.beastialMultiplier()) {
        root_.lootLog().appendText(
            QStringLiteral("\n[color=gold]Your Leprechaun extends your Windfall![/color]"));
        // Balances the subtraction below, so the remaining time stands still for this minute.
        WindfallReminderLength += 1;
    }
    WindfallReminderLength -= 1;
    root_.lootLog().appendText(QStringLiteral("\n[color=gold]") +
                               QString::number(WindfallReminderLength) +
                               QStringLiteral(" minutes left of Windfall![/color]"));
    // The handler starts the timer anew for each further minute; without this the windfall would
    // never reach its end.
    WindfallReminder->start();
}

} // namespace challenges
