#pragma once

#include "engine/control.h"

namespace engine {
class Button;
class RichLabel;
} // namespace engine

namespace account {

// The feature poll "ingamepoll": three proposed features and a vote for one. The vote lives
// in this panel only, for the life of the main scene; nothing saves or sends it. Hidden
// until the layout puts it on show; a vote hides it again.
class FeaturePoll : public engine::Control {
    Q_OBJECT
public:
    explicit FeaturePoll(QObject* parent);

    void _on_pet_battles_pressed();
    void _on_raid_bosses_pressed();
    void _on_professions_pressed();
    void _on_vote_button_pressed();

    qint64 HasVoted = 0;
    QString VotedFor;
    QString CurrentFeature;

    engine::Button* PetBattles;
    engine::Button* RaidBosses;
    engine::Button* Professions;
    engine::Control* InfoPanel;
    engine::RichLabel* RichTextLabel;
    engine::Button* VoteButton;

private:
    void pick(const QString& feature, const QString& voteText, const QString& proposal);
};

} // namespace account
