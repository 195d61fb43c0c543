/*
 * Builds the settings panel and ties its check boxes to integer flags, some held here and three in
 * the game state. A player's tick reaches its flag through the connection made in addSwitch; after
 * a load, showFlags goes the other way and sets the boxes from the flags. The aspect mode leaves
 * through a callback that has to be set from outside, and closing goes through the side menu's
 * grind entry.
 */
#include "shell/settings.h"

#include "core/game_manager.h"
#include "core/loot_log_filtering.h"
#include "core/sound_player.h"
#include "shell/navigation.h"

namespace shell {

namespace {
engine::Control* group(const char* name, QObject* parent) {
    return new engine::Control(QString::fromLatin1(name), parent);
}
} // namespace

// Members are initialised in the order the header declares them, not in the order written here.
// EasterEggsContainer must stay declared before the three Pedro controls, which take it as their
// parent.
Settings::Settings(core::GameManager& root, QObject* parent)
    : engine::Panel(QStringLiteral("Settings"), parent),
      VisualsContainer(group("VisualsContainer", this)), VibContainer(group("VibContainer", this)),
      NotifContainer(group("NotifContainer", this)), AudioContainer(group("AudioContainer", this)),
      VibrationLabel(new engine::Label(QStringLiteral("VibrationLabel"), this)),
      Spacer5(group("Spacer5", this)),
      AspectOption(new OptionButton(
          QStringLiteral("OptionButton"),
          {QStringLiteral("Stretch"), QStringLiteral("Keep Aspect"), QStringLiteral("Keep Width")},
          0, this)),
      LootLogSettings(new engine::Button(QStringLiteral("LootLogSettings"), this)),
      LootLogFiltering(new core::LootLogFiltering(this)),
      Button(new engine::Button(QStringLiteral("Button"), this)),
      EasterEggsLabel(new engine::Label(QStringLiteral("EasterEggsLabel"), this)),
      EasterEggsContainer(group("EasterEggsContainer", this)),
      PedroVideo(new engine::CheckBox(QStringLiteral("PedroVideo"), EasterEggsContainer)),
      PedroVideoButton(new engine::Button(QStringLiteral("PedroVideoButton"), EasterEggsContainer)),
      PedroAudio(new engine::CheckBox(QStringLiteral("PedroAudio"), EasterEggsContainer)),
      CloseSettings(new engine::Button(QStringLiteral("CloseSettings"), this)), root_(root) {
    // The first name is the flag's, the fourth argument is the box's, and the two can differ:
    // BonesParticles sits on the box ToolSound. Looking a box up by its flag's name can therefore
    // miss.
    addSwitch("GearParticles", GearParticles, VisualsContainer, "GearUpgradeParticles",
              Style::Flip);
    addSwitch("BonesParticles", BonesParticles, VisualsContainer, "ToolSound", Style::Flip);
    addSwitch("EventParts", EventParts, VisualsContainer, "HolidayParts", Style::Copy);
    addSwitch("EventBG", EventBG, VisualsContainer, "HolidayBG", Style::Copy);
    addSwitch("GearVib", GearVib, VibContainer, "GearUpgradeVib", Style::Flip);
    addSwitch("PetVib", PetVib, VibContainer, "PetVib", Style::Flip);
    addSwitch("RitualVib", RitualVib, VibContainer, "RitualVib", Style::Flip);
    addSwitch("BossVib", BossVib, VibContainer, "BossVib", Style::Flip);
    addSwitch("BonesVib", BonesVib, VibContainer, "BonesVib", Style::Flip);
    addSwitch("RandomEventVib", RandomEventVib, VibContainer, "RandomEventVib", Style::Flip);
    addSwitch("TrophyNotif", TrophyNotif, NotifContainer, "TrophyNotif", Style::Copy);
    addSwitch("TitleNotif", TitleNotif, NotifContainer, "TitleNotif", Style::Copy);
    addSwitch("PetNotif", PetNotif, NotifContainer, "PetNotif", Style::Copy);
    addSwitch("CrucNotif", CrucNotif, NotifContainer, "CrucNotif", Style::Copy);
    addSwitch("ShardNotif", ShardNotif, NotifContainer, "ShardNotif", Style::Copy);
    addSwitch("ToolNotif", ToolNotif, NotifContainer, "ToolNotif", Style::Copy);
    // These three flags belong to the game state, and the switch keeps their addresses, so root
    // has to outlive this panel.
    addSwitch("GearSound", root.GearSound, AudioContainer, "GearUpgradeSound", Style::Flip);
    addSwitch("PetSound", root.PetSound, AudioContainer, "PetSound", Style::Flip);
    addSwitch("RandomEventSound", root.RandomEventSound, AudioContainer, "RandomEventSound",
              Style::Flip);

    // No vibration on the desktop: the opener shows this section on handhelds.
    VibrationLabel->hide();
    VibContainer->hide();
    Spacer5->hide();
    EasterEggsLabel->hide();
    EasterEggsContainer->hide();

    connect(AspectOption, &OptionButton::itemSelected, this,
            &Settings::_on_option_button_item_selected);
    connect(LootLogSettings, &engine::Button::pressed, this,
            &Settings::_on_loot_log_settings_pressed);
    connect(LootLogFiltering->Close, &engine::Button::pressed, this,
            &Settings::_on_loot_log_filtering_close_pressed);
    connect(Button, &engine::Button::pressed, this, &Settings::_on_button_pressed);
    connect(PedroVideo, &engine::CheckBox::toggled, this, &Settings::_on_pedro_video_toggled);
    connect(PedroVideoButton, &engine::Button::pressed, this, &Settings::_on_pedro_video_pressed);
    connect(PedroAudio, &engine::CheckBox::toggled, this, &Settings::_on_pedro_audio_toggled);
    connect(CloseSettings, &engine::Button::pressed, this, &Settings::_on_close_settings_pressed);
}

// The box is ticked before its signal is connected, so this first tick cannot touch the flag. The
// address of the flag is kept both in the connection and in switches_, so the flag must not move
// or die before the panel.
void Settings::addSwitch(const char* flagName, qint64& flag, engine::Control* container,
                         const char* boxName, Style style) {
    auto* box = new engine::CheckBox(QString::fromLatin1(boxName), container);
    box->setChecked(true);
    qint64* f = &flag;
    // Copy writes 1 or 0 from the tick itself. Flip ignores the tick and goes by the flag: 1
    // becomes 0, and 0 or any other value becomes 1. A Flip flag therefore agrees with its box
    // only if both started out in step.
    if (style == Style::Copy)
        connect(box, &engine::CheckBox::toggled, this, [f](bool on) { *f = on ? 1 : 0; });
    else
        connect(box, &engine::CheckBox::toggled, this, [f](bool) { *f = *f == 1 ? 0 : 1; });
    switches_.append({QString::fromLatin1(flagName), f, box, style});
}

void Settings::showFlags() {
    for (const Switch& s : switches_) {
        // The value is saved because setting the box can run the toggled handler. With a Flip flag
        // of 0 and a ticked box, unticking would turn the flag to 1; writing the saved 0 back
        // undoes that.
        const qint64 loaded = *s.flag;
        s.box->setChecked(loaded != 0);
        *s.flag = loaded;
    }
    // Done ahead of the aspect check, whose early return would otherwise skip the filters.
    LootLogFiltering->showFlags();
    // The loaded mode, in the window and on the choice; an out-of-range value keeps the
    // window's own.
    if (Aspect < 0 || Aspect >= AspectOption->items().size()) return;
    // setSelected raises no itemSelected, so the handler below does not run and the window has to
    // be told directly.
    AspectOption->setSelected(int(Aspect));
    // Calling an empty std::function throws, hence the test. setWindowAspect only stores the
    // callback, so it must be set before showFlags for the loaded mode to reach the window.
    if (windowAspect_) windowAspect_(int(Aspect));
}

void Settings::_on_option_button_item_selected(int index) {
    // select has already checked the index, so with three items this is 0 to 2. Picking the
    // current item again also arrives here and applies the mode once more.
    Aspect = index;
    if (windowAspect_) windowAspect_(index);
}

void Settings::_on_loot_log_settings_pressed() {
    LootLogFiltering->show();
}

void Settings::_on_loot_log_filtering_close_pressed() {
    LootLogFiltering->hide();
}

// One way only: nothing in this class hides the section again or brings the button back.
void Settings::_on_button_pressed() {
    Button->hide();
    EasterEggsLabel->show();
    EasterEggsContainer->show();
}

void Settings::showPedro(bool on) {
    root_.pedro().setVisible(on);
    root_.pedroBackground().setVisible(on);
}

void Settings::_on_pedro_video_toggled(bool on) {
    showPedro(on);
}

void Settings::_on_pedro_video_pressed() {
    // Goes by whether the picture is showing, not by the PedroVideo tick, which stays as it is.
    showPedro(!root_.pedro().visible());
}

void Settings::_on_pedro_audio_toggled(bool on) {
    if (on)
        root_.PedroMusic().play();
    else
        root_.PedroMusic().stop();
}

void Settings::_on_close_settings_pressed() {
    // Handing this panel to the switcher would leave it where it stands, open: the close
    // does what every panel's close button does instead.
    auto* nav = root_.canvas()->find<Navigation>(QStringLiteral("Navigation"));
    // Without a Navigation on the canvas the press does nothing and the panel stays open.
    if (!nav) return;
    nav->opened = 1;
    nav->GrindButton->press();
}

} // namespace shell
