/*
 * Builds a quest panel that picks one quest by day of the month, shows its title, description and
 * rewards, and then walks the player through its rooms. The constructor creates the widgets and
 * fixes the quest index, while a per-frame callback refreshes the energy text and reveals the body
 * gradually. Pressing the begin button runs the quest function, which uses CurrentRoom to decide
 * which text comes next and which buttons are visible.
 */
#include "events/quest_daily.h"

namespace events {

namespace {

// Opening tag put in front of body text; it is never closed, so it applies until a later size tag
// takes over.
const QString kSize = QStringLiteral("[font_size=25]");

const QString kSnorgDescription = QStringLiteral(
    "Deep beneath the hills lies the Gastropalace, a glistening fortress of slime and shell. "
    "There Snorg, Emperor of the Giga-Snails, sits upon his throne of ooze and dreams of a "
    "world that moves at his pace. His scheme is simple and terrible: to cover every field "
    "and every road in mucin, until the whole land is his to crawl across.");

const QString kRoomCouncil = QStringLiteral(
    "The town council meets in the great hall, and for once nobody argues. Reports have come "
    "in from every farm beyond the hills: fields turned to slime overnight, fences dissolved, "
    "cattle stuck fast in glistening trails.\n\n"
    "The eldest councillor rises and points at you. \"You have fought the creatures of the "
    "hills before. You know the ground. Go to the Gastropalace and put an end to Snorg's "
    "scheme before it reaches our walls.\"\n\n"
    "The hall falls silent. Every eye is on you.");

const QString kRoomScouts = QStringLiteral(
    "The road to the Gastropalace winds through the hills, and the further you go the "
    "slicker it becomes. By midday your boots squelch with every step, and the air smells of "
    "wet stone.\n\n"
    "At the crest of the last hill you stop. Below, where the path narrows between two "
    "rocks, a scouting party of Giga-Snails has made camp. Their shells are taller than you, "
    "and their eye-stalks turn slowly, watching the road.\n\n"
    "There is no other way through. You will have to get past them.");

} // namespace

QuestOptionButton::QuestOptionButton(const QString& name, QObject* parent, qint64 position)
    : engine::Button(name, parent), ButtonPosition(position) {}

DailyQuests::DailyQuests(engine::Services services, QObject* parent)
    : engine::Panel(QStringLiteral("quests"), parent) {
    // Pads the list with empty entries so that the quest lands exactly at index kSnorgsDay. If
    // that constant were 4, indexes 0 to 3 would be empty and the quest would sit at 4, shown on
    // the 5th of the month.
    for (int day = 0; day < kSnorgsDay; ++day)
        QuestList.append(std::nullopt);
    QuestList.append(QuestEntry{QStringLiteral("[center][font_size=60]Snorg's Scheme"),
                                kSnorgDescription,
                                {0, 1, 2, 3, 4, 5},
                                {QStringLiteral("[color=brown]Increased Wood"),
                                 QStringLiteral("[color=green]Increased Herbs")}});

    auto* module = new engine::Control(QStringLiteral("QuestModule"), this);
    Title = new engine::RichLabel(QStringLiteral("Title"), module);
    Body = new engine::RichLabel(QStringLiteral("Body"), module);
    // Starts with nothing visible; update() then uncovers the text.
    Body->setVisibleCharacters(0);
    EnergyLabel = new engine::Label(QStringLiteral("Label"), module);
    BeginButton = new engine::Button(QStringLiteral("BeginButton"), module);
    BeginButton->setText(QStringLiteral("Begin"));
    connect(BeginButton, &engine::Button::pressed, this, &DailyQuests::_on_begin_button_pressed);
    Buttons = new engine::Control(QStringLiteral("Buttons"), module);
    Buttons->hide();
    // Positions run from 1 to 4, while indexes into options run from 0 to 3, so options[0] is
    // Button1.
    for (qint64 i = 1; i <= 4; ++i)
        options.append(new QuestOptionButton(QStringLiteral("Button%1").arg(i), Buttons, i));

    CheckDay = services.clock.localDate();
    // Days of the month start at 1 and list indexes at 0, hence the subtraction.
    DailyQuest = CheckDay.day() - 1;
    if (const QuestEntry* quest = today()) {
        Title->setText(quest->Name);
        QString body = kSize + quest->Description;
        // Each reward string opens its own colour tag, and the closing tag is added here. The
        // first becomes "[font_size=30][color=brown]Increased Wood[/color]" on a new line.
        for (const QString& reward : quest->Rewards)
            body += QStringLiteral("\n[font_size=30]") + reward + QStringLiteral("[/color]");
        Body->setText(body);
    } else {
        // No quest is written for this day: say so rather than read an empty entry.
        Title->setText(QStringLiteral("[center][font_size=60]No Quest Today"));
        Body->setText(kSize + QStringLiteral("Come back another day for a new quest."));
        BeginButton->hide();
    }

    services.loop.onFrame(this, [this](double) { update(); });
}

// Returns null when the index is outside the list or the entry is empty. The range test must come
// first, because the list ends at the last written quest and later days would index past it. The
// pointer refers into QuestList, so changing the list can invalidate it.
const DailyQuests::QuestEntry* DailyQuests::today() const {
    if (DailyQuest < 0 || DailyQuest >= QuestList.size() || !QuestList[DailyQuest]) return nullptr;
    return &*QuestList[DailyQuest];
}

void DailyQuests::update() {
    EnergyLabel->setText(QStringLiteral("Energy: ") + QString::number(Energy));
    // Reveals one more character per call, so the speed follows the frame rate. It stops once the
    // count reaches the text size.
    if (Body->visibleCharacters() < Body->text().size())
        Body->setVisibleCharacters(Body->visibleCharacters() + 1);
}

void DailyQuests::_on_begin_button_pressed() {
    // Other days have no quest steps to run, so a press does nothing.
    if (DailyQuest == kSnorgsDay) SnorgsScheme();
}

void DailyQuests::SnorgsScheme(const QString& Stat, qint64 DC, const QString& Outcome,
                               qint64 Success, qint64 Fail, const QString& Option,
                               const QString& TextInput) {
    Q_UNUSED(Stat);
    Q_UNUSED(DC);
    Q_UNUSED(Outcome);
    Q_UNUSED(Success);
    Q_UNUSED(Fail);
    Q_UNUSED(Option);
    Q_UNUSED(TextInput);
    Body->scrollToTop();
    // Restarts the gradual reveal for the new room's text; without this, the old count would show
    // much of it at once.
    Body->setVisibleCharacters(0);
    if (CurrentRoom == 0) {
        Body->setText(kSize + kRoomCouncil);
        BeginButton->setText(QStringLiteral("To the Gastropalace!"));
        // Makes the next press take the scouts branch.
        CurrentRoom = 1;
    } else if (CurrentRoom == 1) {
        Body->setText(kSize + kRoomScouts);
        // From here the choice buttons replace the begin button, and CurrentRoom stays at 1.
        BeginButton->hide();
        Buttons->show();
        const QString labels[] = {
            QStringLiteral("Hide (AGI:25)\n\nPass: -5 Energy\nFail: -20 Energy"),
            QStringLiteral("Fight (STR:25)\n\nPass: -10 Energy\nFail: -15 Energy"),
            QStringLiteral("Disguise yourself\n\n(Giga-Snail shell)"),
        };
        for (int i = 0; i < 3; ++i) {
            options[i]->setText(labels[i]);
            options[i]->show();
        }
        // This room offers three choices, so the fourth button is hidden.
        options[3]->hide();
    }
}

} // namespace events
