/*
 * Drives the feature poll through its press handlers and its vote button. Picking a proposal fills
 * the panel and shows the button; clicking the button then records the vote and closes the panel.
 * Each check builds its own poll, so no vote carries over.
 */
#include "account/feature_poll.h"
#include "engine/button.h"
#include "engine/rich_label.h"

#include <gtest/gtest.h>

TEST(FeaturePoll, EachProposalFillsThePanelAndTheVoteRecordsTheLastPicked) {
    struct Case {
        // A pointer to the press handler lets one loop run the same checks for each proposal.
        void (account::FeaturePoll::*pick)();
        const char* feature;
        const char* voteText;
        const char* heading;
        const char* votedFor;
    };
    const Case cases[] = {
        {&account::FeaturePoll::_on_pet_battles_pressed, "Pet", "Vote For Pet Battles",
         "[color=cornflowerblue]", "Pet Battles"},
        {&account::FeaturePoll::_on_raid_bosses_pressed, "Boss", "Vote For Raid Bosses",
         "[color=orange]", "Raid Bosses"},
        {&account::FeaturePoll::_on_professions_pressed, "Jobs", "Vote For Proffesions",
         "[color=green]", "Professions"},
    };
    for (const Case& c : cases) {
        account::FeaturePoll poll(nullptr);
        poll.show();
        // Another proposal first: picking again replaces all of it.
        poll._on_raid_bosses_pressed();
        (poll.*c.pick)();
        EXPECT_EQ(poll.CurrentFeature, c.feature);
        EXPECT_EQ(poll.VoteButton->text(), c.voteText);
        EXPECT_TRUE(poll.VoteButton->visible());
        EXPECT_TRUE(poll.RichTextLabel->text().startsWith(QStringLiteral("[center]") + c.heading))
            << c.feature;
        // Picking alone must not count as a vote.
        EXPECT_EQ(poll.HasVoted, 0);
        poll.VoteButton->click();
        EXPECT_EQ(poll.HasVoted, 1);
        EXPECT_EQ(poll.VotedFor, c.votedFor);
        EXPECT_FALSE(poll.visible());
    }
}

TEST(FeaturePoll, NoVoteBeforeAProposalIsPicked) {
    account::FeaturePoll poll(nullptr);
    poll.show();
    EXPECT_FALSE(poll.VoteButton->visible());
    poll.VoteButton->click(); // hidden: the player's press does nothing
    EXPECT_EQ(poll.HasVoted, 0);
    EXPECT_EQ(poll.VotedFor, "");
    // Voting closes the panel, so a panel still open confirms that the click had no effect.
    EXPECT_TRUE(poll.visible());
}
