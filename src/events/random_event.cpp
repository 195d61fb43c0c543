#include "events/random_event.h"

#include "core/game_manager.h"
#include "core/sound_player.h"

namespace events {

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
    PauseButton->setText(QStringLiteral("Pause Timer"));
    for (engine::Control* c :
         {static_cast<engine::Control*>(SkipButton), static_cast<engine::Control*>(PauseButton),
          static_cast<engine::Control*>(AutoPickText), static_cast<engine::Control*>(AutoPickBar)})
        c->hide();
    startEventTimer();
}

void RandomEvent::startEventTimer() {
    RandomEventTimer->start(double(root_.rng().randi_range(kShortestWait, kLongestWait)));
}

void RandomEvent::SetUpEvent(const QString& title, const QString& story,
                             const QStringList& options) {
    if (root_.RandomEventSound == 1) root_.RandomEventSoundPlayer().play();
    root_.townTimer().setPaused(true);
    root_.grindButton().setDisabled(true);
    root_.grindButton2().setDisabled(true);
    Title->setText(title);
    root_.loop().slidePosition(this, kShown, engine::Easing::InOut);
    Body->setVisibleCharacters(0);
    Body->setText(story);
    engine::Button* buttons[] = {Option1, Option2, Option3};
    for (int i = 0; i < 3 && i < options.size(); ++i)
        buttons[i]->setText(options.at(i));
}

void RandomEvent::ResetRandomEvent() {
    EventRunning = 0;
    AutoPickText->hide();
    AutoPickBar->hide();
    PauseButton->setDisabled(false);
    PauseButton->hide();
    PauseButton->setText(QStringLiteral("Pause Timer"));
    RandomEventDespawn->stop();
    Body->clear();
    root_.townTimer().setPaused(false);
    root_.grindButton().setDisabled(false);
    root_.grindButton2().setDisabled(false);
    startEventTimer();
    setPosition(kParked);
}

} // namespace events
