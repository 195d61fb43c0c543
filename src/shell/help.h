#pragma once

#include "engine/button.h"
#include "engine/node.h"

namespace engine {
class RichLabel;
}
namespace core {
class GameManager;
}

namespace shell {

// The help window "Canvas/HelpWindow": one topic's title and guide text over the main
// screen. Pressing anywhere on it closes it.
class HelpWindow : public engine::Button {
    Q_OBJECT
public:
    explicit HelpWindow(QObject* parent);

    // Hides the window and empties both texts; the next topic shows from its first line.
    Q_INVOKABLE void _on_pressed();

    engine::RichLabel* Title;
    engine::RichLabel* Description;
};

// "HelpHandler", beside "Canvas" under the main scene root: one handler per help button
// across the panels, each opening its topic in the help window.
class HelpHandler : public engine::Node {
    Q_OBJECT
public:
    HelpHandler(core::GameManager& root, HelpWindow& window);

    Q_INVOKABLE void _on_button_pressed();
    Q_INVOKABLE void _on_button_2_pressed();
    Q_INVOKABLE void _on_button_3_pressed();
    Q_INVOKABLE void _on_button_4_pressed();
    Q_INVOKABLE void _on_button_5_pressed();
    Q_INVOKABLE void _on_button_6_pressed();
    Q_INVOKABLE void _on_button_7_pressed();
    Q_INVOKABLE void _on_button_8_pressed();
    Q_INVOKABLE void _on_button_9_pressed();
    Q_INVOKABLE void _on_button_10_pressed();
    Q_INVOKABLE void _on_button_11_pressed();
    Q_INVOKABLE void _on_button_12_pressed();
    Q_INVOKABLE void _on_button_bones_pressed();
    Q_INVOKABLE void _on_credits_button_pressed();
    Q_INVOKABLE void _on_distant_help_button_pressed();
    Q_INVOKABLE void _on_steed_button_pressed();
    Q_INVOKABLE void _on_seasonal_info_pressed();
    Q_INVOKABLE void _on_omen_button_pressed();
    Q_INVOKABLE void _on_beastial_button_pressed();
    Q_INVOKABLE void _on_celestial_button_pressed();
    Q_INVOKABLE void _on_radiant_button_pressed();
    Q_INVOKABLE void _on_pet_info_pressed();
    Q_INVOKABLE void _on_questinfob_pressed();

private:
    void show(const QString& topic);
    void showQuest(int quest, qint64 stage, qint64 shards);

    core::GameManager& root_;
    HelpWindow& window_;
};

} // namespace shell
