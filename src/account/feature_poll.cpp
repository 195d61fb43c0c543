/*
 * Shows one of three feature proposals and records a vote for it in the panel's own fields. Each
 * feature button goes through pick, which stores a short key, fills the info panel and brings up
 * the vote button. The vote handler then turns that key into the feature's full name and hides the
 * panel.
 */
#include "account/feature_poll.h"

#include "engine/button.h"
#include "engine/rich_label.h"

namespace account {

namespace {

const QString kPetProposal = QStringLiteral(
    "[center][color=cornflowerblue][font_size=40]Pet Battles[/font_size][/color]\n\n"
    "Build a team of three pets and send it against the teams of other players. Battles play "
    "out on their own: your pets act by their speed, their power and their type.\n\n"
    "Pets gain levels from their wins, carry items into battle and each belong to a type that "
    "is strong against some and weak against others.\n\n"
    "New titles to earn, and a leaderboard of the best teams.");
const QString kBossProposal = QStringLiteral(
    "[center][color=orange][font_size=40]Global Raid Bosses[/font_size][/color]\n\n"
    "At set times a raid boss appears for every player at once. Every grind you make while it "
    "stands damages it.\n\n"
    "When it falls, everyone who fought it is rewarded by their share of the damage dealt.");
const QString kJobsProposal = QStringLiteral(
    "[center][color=green][font_size=40]Proffesions[/font_size][/color]\n\n"
    "Learn three professions that refine what you gather:\n\n"
    "[color=green]Herbalism[/color] refines herbs, [color=brown]Carpentry[/color] refines wood "
    "and [color=lightgray]Smithing[/color] refines ore.\n\n"
    "Refined goods open new ways to grow your power.");

} // namespace

// The last two children hang under InfoPanel, so InfoPanel must be initialised before them.
// Members are initialised in the order the class declares them, not in the order of this list.
FeaturePoll::FeaturePoll(QObject* parent)
    : engine::Control(QStringLiteral("ingamepoll"), parent),
      PetBattles(new engine::Button(QStringLiteral("PetBattles"), this)),
      RaidBosses(new engine::Button(QStringLiteral("RaidBosses"), this)),
      Professions(new engine::Button(QStringLiteral("Professions"), this)),
      InfoPanel(new engine::Control(QStringLiteral("InfoPanel"), this)),
      RichTextLabel(new engine::RichLabel(QStringLiteral("RichTextLabel"), InfoPanel)),
      VoteButton(new engine::Button(QStringLiteral("VoteButton"), InfoPanel)) {
    PetBattles->setText(QStringLiteral("Pet Battles"));
    RaidBosses->setText(QStringLiteral("Raid Bosses"));
    Professions->setText(QStringLiteral("Professions"));
    // Stays hidden until pick has set CurrentFeature, so the player cannot vote before choosing a
    // feature.
    VoteButton->hide();
    hide();
    connect(PetBattles, &engine::Button::pressed, this, &FeaturePoll::_on_pet_battles_pressed);
    connect(RaidBosses, &engine::Button::pressed, this, &FeaturePoll::_on_raid_bosses_pressed);
    connect(Professions, &engine::Button::pressed, this, &FeaturePoll::_on_professions_pressed);
    connect(VoteButton, &engine::Button::pressed, this, &FeaturePoll::_on_vote_button_pressed);
}

// Can run any number of times before the vote; the last feature picked is the one that counts.
void FeaturePoll::pick(const QString& feature, const QString& voteText, const QString& proposal) {
    CurrentFeature = feature;
    VoteButton->setText(voteText);
    VoteButton->show();
    RichTextLabel->setText(proposal);
}

void FeaturePoll::_on_pet_battles_pressed() {
    // The key must match the one compared in _on_vote_button_pressed. Pet, for example, becomes
    // Pet Battles there, while a key without a branch would leave VotedFor as it was.
    pick(QStringLiteral("Pet"), QStringLiteral("Vote For Pet Battles"), kPetProposal);
}
void FeaturePoll::_on_raid_bosses_pressed() {
    pick(QStringLiteral("Boss"), QStringLiteral("Vote For Raid Bosses"), kBossProposal);
}
void FeaturePoll::_on_professions_pressed() {
    pick(QStringLiteral("Jobs"), QStringLiteral("Vote For Proffesions"), kJobsProposal);
}

// CurrentFeature is kept after the vote, so if the panel is shown again the vote button still
// stands for the last pick.
void FeaturePoll::_on_vote_button_pressed() {
    HasVoted = 1;
    if (CurrentFeature == u"Pet")
        VotedFor = QStringLiteral("Pet Battles");
    else if (CurrentFeature == u"Boss")
        VotedFor = QStringLiteral("Raid Bosses");
    else if (CurrentFeature == u"Jobs")
        VotedFor = QStringLiteral("Professions");
    hide();
}

} // namespace account
