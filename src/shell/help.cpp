#include "shell/help.h"

#include "core/game_manager.h"
#include "engine/rich_label.h"
#include "engine/tab_container.h"
#include "shell/help_texts.h"

namespace shell {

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

void HelpWindow::_on_pressed() {
    hide();
    Title->clear();
    Description->clear();
    Description->scrollToTop();
}

HelpHandler::HelpHandler(core::GameManager& root, HelpWindow& window)
    : engine::Node(QStringLiteral("HelpHandler"), &root), root_(root), window_(window) {}

void HelpHandler::show(const QString& name) {
    const help::Topic t = help::fixedTopic(name);
    window_.show();
    window_.Title->setText(t.title);
    window_.Description->setText(t.text);
}

void HelpHandler::showQuest(int quest, qint64 stage, qint64 shards) {
    const auto q = static_cast<help::Quest>(quest);
    window_.show();
    window_.Title->setText(help::questTitle(q));
    if (const auto log = help::questLog(q, stage, shards)) window_.Description->setText(*log);
}

void HelpHandler::_on_button_pressed() {
    show(QStringLiteral("Pets"));
}
void HelpHandler::_on_button_2_pressed() {
    auto* tabs =
        root_.canvas()->require<engine::TabContainer>(QStringLiteral("Map/LocationContainer"));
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
void HelpHandler::_on_seasonal_info_pressed() {
    show(QStringLiteral("The Wheel"));
}
void HelpHandler::_on_pet_info_pressed() {
    show(QStringLiteral("Pet Arena"));
}
void HelpHandler::_on_questinfob_pressed() {
    show(QStringLiteral("Quests"));
}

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
