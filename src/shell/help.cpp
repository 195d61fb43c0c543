/*
 * Puts a help button on each feature panel and shows the matching text in one shared window. The
 * handler's constructor walks a table of placements, creates the buttons and connects each to its
 * own method. Those methods end in show for fixed topics, in showQuest for quest logs, or in a
 * choice by map tab. The texts come from shell::help, and the window is reused, with its title and
 * description replaced for each topic.
 */
#include "shell/help.h"

#include "core/game_manager.h"
#include "engine/control.h"
#include "engine/rich_label.h"
#include "engine/tab_container.h"
#include "shell/help_texts.h"

namespace shell {

// Starts hidden but already filled with the welcome topic, so a plain show() is enough to greet a
// new account. The whole window is a button, and its own press closes it.
HelpWindow::HelpWindow(QObject* parent)
    : engine::Button(QStringLiteral("HelpWindow"), parent),
      Title(new engine::RichLabel(QStringLiteral("Title"), this)),
      Description(new engine::RichLabel(QStringLiteral("Description"), this)) {
    // What a new account sees when its first load opens the window.
    const help::Topic welcome = help::fixedTopic(QStringLiteral("Welcome"));
    Title->setText(welcome.title);
    Description->setText(welcome.text);
    hide();
    connect(this, &engine::Button::pressed, this, &HelpWindow::_on_pressed);
}

// After the first close the welcome text is gone, so showing the window again without setting a
// topic would give an empty page. Scrolling back keeps a long text from leaving the next one
// partly scrolled.
void HelpWindow::_on_pressed() {
    hide();
    Title->clear();
    Description->clear();
    Description->scrollToTop();
}

namespace {
// Where each help button stands: the panel whose feature its topic explains, and its
// caption. The four quest logs sit beside the quests panel's steed quests.
struct Placement {
    // A path below the canvas, which may go through several nodes, as in "Quests/QuestLogs".
    const char* panel;
    // The new button's node name. Names differ where a panel has several buttons, as the two on
    // "Dungeons" do.
    const char* button;
    const char* caption;
    // A pointer to the handler's method, passed straight to connect, so a row naming a method that
    // does not exist fails to compile.
    void (HelpHandler::*handler)();
};
using H = HelpHandler;
// To add a help button, add a row here and a handler that shows its topic. The panel has to exist
// when HelpHandler is constructed, or the row is skipped.
const Placement kHelpButtons[] = {
    {"Pets", "HelpButton", "?", &H::_on_button_pressed},
    {"Map", "HelpButton", "?", &H::_on_button_2_pressed},
    {"Dungeons", "HelpButton", "?", &H::_on_button_3_pressed},
    {"Rituals", "HelpButton", "?", &H::_on_button_4_pressed},
    {"Town", "HelpButton", "?", &H::_on_button_5_pressed},
    {"Crucible", "HelpButton", "?", &H::_on_button_6_pressed},
    {"Bosses", "HelpButton", "?", &H::_on_button_7_pressed},
    {"Gathering", "HelpButton", "?", &H::_on_button_8_pressed},
    {"Alchemy", "HelpButton", "?", &H::_on_button_9_pressed},
    {"Charms", "HelpButton", "?", &H::_on_button_10_pressed},
    {"Store", "HelpButton", "?", &H::_on_button_11_pressed},
    {"Navigation/VboxRight", "HelpButton", "Guide", &H::_on_button_12_pressed},
    {"Bones", "HelpButton", "?", &H::_on_button_bones_pressed},
    {"Settings", "CreditsButton", "Credits", &H::_on_credits_button_pressed},
    {"Dungeons", "DistantHelpButton", "Distant Lands", &H::_on_distant_help_button_pressed},
    {"Steeds", "HelpButton", "?", &H::_on_steed_button_pressed},
    {"TheWheel", "SeasonalInfo", "?", &H::_on_seasonal_info_pressed},
    {"Quests/QuestLogs", "OmenButton", "Log", &H::_on_omen_button_pressed},
    {"Quests/QuestLogs", "BeastialButton", "Log", &H::_on_beastial_button_pressed},
    {"Quests/QuestLogs", "CelestialButton", "Log", &H::_on_celestial_button_pressed},
    {"Quests/QuestLogs", "RadiantButton", "Log", &H::_on_radiant_button_pressed},
    {"BattleArena", "PetInfo", "?", &H::_on_pet_info_pressed},
    {"Quests", "Questinfob", "?", &H::_on_questinfob_pressed},
};
} // namespace

// Must run after the panels are on the canvas, since buttons are placed only here.
HelpHandler::HelpHandler(core::GameManager& root, HelpWindow& window)
    : engine::Node(QStringLiteral("HelpHandler"), &root), root_(root), window_(window) {
    // The quest logs' holder is created before the loop, because four rows look it up as their
    // panel. An existing one is kept.
    engine::Node* canvas = root.canvas();
    if (auto* quests = canvas->require<engine::Node>(QStringLiteral("Quests"));
        !quests->find(QStringLiteral("QuestLogs")))
        new engine::Control(QStringLiteral("QuestLogs"), quests);
    for (const Placement& p : kHelpButtons) {
        auto* panel = canvas->find<engine::Node>(QString::fromLatin1(p.panel));
        if (!panel) {
            // A missing panel costs only its own button: the loop warns and goes on with the next
            // row.
            qWarning("No panel Canvas/%s for its help button", p.panel);
            continue;
        }
        // The panel becomes the button's parent, while the handler receives its press.
        auto* button = new engine::Button(QString::fromLatin1(p.button), panel);
        button->setText(QString::fromLatin1(p.caption));
        connect(button, &engine::Button::pressed, this, p.handler);
    }
}

// The name is a key of the fixed topics and must match exactly. An unknown name opens the window
// with empty title and text.
void HelpHandler::show(const QString& name) {
    const help::Topic t = help::fixedTopic(name);
    window_.show();
    window_.Title->setText(t.title);
    window_.Description->setText(t.text);
}

// The quest arrives as an int and is cast back to help::Quest, so callers pass one of its
// enumerators. Stage and shards are only read to choose and fill the text.
void HelpHandler::showQuest(int quest, qint64 stage, qint64 shards) {
    const auto q = static_cast<help::Quest>(quest);
    window_.show();
    window_.Title->setText(help::questTitle(q));
    // A stage without a log shows the title over an empty page, never the last topic's.
    const auto log = help::questLog(q, stage, shards);
    window_.Description->setText(log ? *log : QString());
}

void HelpHandler::_on_button_pressed() {
    show(QStringLiteral("Pets"));
}
void HelpHandler::_on_button_2_pressed() {
    auto* tabs =
        root_.canvas()->require<engine::TabContainer>(QStringLiteral("Map/LocationContainer"));
    // The topic follows the open map tab: 1 gives dungeons, 2 gathering, and the rest the map. If
    // the container is not found, tab 0 is assumed.
    const help::Topic t = help::mapTopic(tabs ? tabs->currentTab() : 0);
    window_.show();
    window_.Title->setText(t.title);
    window_.Description->setText(t.text);
}
void HelpHandler::_on_button_3_pressed() {
    show(QStringLiteral("Dungeons"));
}
void HelpHandler::_on_button_4_pressed() {
    show(QStringLiteral("Rituals"));
}
void HelpHandler::_on_button_5_pressed() {
    show(QStringLiteral("Town"));
}
void HelpHandler::_on_button_6_pressed() {
    show(QStringLiteral("Crucible"));
}
void HelpHandler::_on_button_7_pressed() {
    show(QStringLiteral("Bosses"));
}
void HelpHandler::_on_button_8_pressed() {
    show(QStringLiteral("Gathering"));
}
void HelpHandler::_on_button_9_pressed() {
    show(QStringLiteral("Alchemy"));
}
void HelpHandler::_on_button_10_pressed() {
    show(QStringLiteral("Charms"));
}
void HelpHandler::_on_button_11_pressed() {
    show(QStringLiteral("Store"));
}
// Reopens the welcome topic, which the window drops when it is first closed.
void HelpHandler::_on_button_12_pressed() {
    show(QStringLiteral("Welcome"));
}
void HelpHandler::_on_button_bones_pressed() {
    show(QStringLiteral("Bones"));
}
void HelpHandler::_on_credits_button_pressed() {
    show(QStringLiteral("Credits"));
}
void HelpHandler::_on_distant_help_button_pressed() {
    show(QStringLiteral("Distant Lands"));
}
void HelpHandler::_on_steed_button_pressed() {
    show(QStringLiteral("Steeds"));
}
// The key is "The Wheel" with a space, unlike the panel's name "TheWheel".
void HelpHandler::_on_seasonal_info_pressed() {
    show(QStringLiteral("The Wheel"));
}
void HelpHandler::_on_pet_info_pressed() {
    show(QStringLiteral("Pet Arena"));
}
void HelpHandler::_on_questinfob_pressed() {
    show(QStringLiteral("Quests"));
}

// Stage and shard count are read at the moment of the press, so the log matches the present
// progress. The three handlers below do the same for their quests.
void HelpHandler::_on_omen_button_pressed() {
    showQuest(int(help::Quest::Omen), root_.OmenQuest, root_.OmenShards);
}
void HelpHandler::_on_beastial_button_pressed() {
    showQuest(int(help::Quest::Beast), root_.BeastialQuest, root_.BeastialShards);
}
void HelpHandler::_on_celestial_button_pressed() {
    showQuest(int(help::Quest::Celestial), root_.CelestialQuest, root_.CelestialShards);
}
void HelpHandler::_on_radiant_button_pressed() {
    showQuest(int(help::Quest::Radiant), root_.RadiantQuest, root_.RadiantShards);
}

} // namespace shell
