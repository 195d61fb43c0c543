// The title chooser inside the profile: which titles can be chosen, the string a choice
// writes, and paging through its six pages.
#include "account/profile.h"
#include "account/title_chooser.h"
#include "test_scene.h"

#include <gtest/gtest.h>

using testing_support::TestScene;

namespace {

account::Profile& profile(TestScene& s) {
    return s.find<account::Profile>("Canvas/Profile");
}
// The lookup goes by node name and does not depend on the page shown: DogLoverButton2 sits on the
// last page, yet a test presses it while the first is up.
engine::Button& titleButton(TestScene& s, const char* name) {
    return s.find<engine::Button>(QStringLiteral("Canvas/Profile/TitleList/") + name);
}

TEST(TitleChooser, ShowingTheListEnablesOwnedTitlesOnlyAndNeverDisablesOne) {
    TestScene s;
    account::Profile& p = profile(s);
    // Ownership is looked up under "The Tyrant King", while the title that choosing it writes
    // reads "The Tyrant", so the key and the shown text must not be taken for each other.
    s.root().Titles.insert("The Tyrant King", 1);
    EXPECT_FALSE(p.TitleList->visible());
    p.ChangeTitleButton->press();
    EXPECT_TRUE(p.TitleList->visible());
    EXPECT_EQ(p.ChangeTitleButton->text(), "Cancel");
    EXPECT_FALSE(titleButton(s, "TyrantKingButton").disabled());
    EXPECT_TRUE(titleButton(s, "MayorButton").disabled());

    // Earned while the list is up: chosen only once the list is shown again.
    s.root().Titles.insert("The Mayor", 1);
    // This overwrites the earlier 1, so the title is no longer owned when the list is next shown.
    // That pass only enables buttons, which is why the Tyrant King's stays enabled below.
    s.root().Titles.insert("The Tyrant King", 0);
    EXPECT_TRUE(titleButton(s, "MayorButton").disabled());
    p.ChangeTitleButton->press();
    EXPECT_FALSE(p.TitleList->visible());
    EXPECT_EQ(p.ChangeTitleButton->text(), "Change Title");
    p.ChangeTitleButton->press();
    EXPECT_FALSE(titleButton(s, "MayorButton").disabled());
    EXPECT_FALSE(titleButton(s, "TyrantKingButton").disabled()) << "never disabled again";

    // The menu's profile entry enables them too.
    s.root().Titles.insert("The Lucky", 1);
    // The list is already up at this point, so the button is enabled by the call itself and not by
    // showing the list again.
    p.EnableOwnedTitles();
    EXPECT_FALSE(titleButton(s, "LuckyButton").disabled());
}

TEST(TitleChooser, ChoosingWritesTheTitleStringAndTheCaptionAndSendsNothing) {
    struct Case {
        const char* button;
        QString title;
    };
    const Case cases[] = {
        {"TyrantKingButton", "[color=darkcyan]The Tyrant[/color]"},
        {"DogLoverButton2",
         "[color=cornflowerblue]The Doglover[img=25x25]assets/pets/timberwolf.png[/img][/color]"},
        {"DogLoverButton", "[color=cornflowerblue]The Doglover[img=25x25]assets/pets/temppets/"
                           "magmacorgi.png[/img][/color]"},
        {"GrindmasterButton",
         "[color=gold]The Grindmaster[img=25x25]assets/seasonal/birthda/cake.png[/img][/color]"},
        {"DeificButton",
         "[color=lightsteelblue]The Deific[img=25x25]assets/swordicon.png[/img][/color]"},
        {"menagerieButton", "[color=cornflowerblue]The Menagerie[/color]"},
    };
    TestScene s;
    // The name holds a bracket so that escaping shows: "Ann [b]" must come out as "Ann [lb]b]", or
    // its "[b]" would be read as a bold tag. The title's own tags go into the caption unescaped,
    // since they have to take effect.
    s.root().Username = "Ann [b]";
    account::Profile& p = profile(s);
    p.ChangeTitleButton->press();
    // All the choices run in one scene, so each must replace the previous title entirely; a
    // caption that was appended to would fail from the second case on.
    for (const Case& c : cases) {
        titleButton(s, c.button).press();
        EXPECT_EQ(s.root().ActiveTitle, c.title) << c.button;
        EXPECT_EQ(p.PlayerName->text(), "[center][font_size=30]Ann [lb]b], " + c.title) << c.button;
    }
    EXPECT_TRUE(p.TitleList->visible()) << "the list stays up";
    EXPECT_EQ(s.root().CurrentlySaving, 0);
}

TEST(TitleChooser, FiveNextsReachTheLastPageAndFivePrevsReturnToTheFirst) {
    TestScene s;
    account::TitleChooser& list = *profile(s).TitleList;
    // True only if each control on the asked page is visible and each control on the other pages
    // is hidden. Comparing visibility with (p == page) catches both a page left showing and a page
    // shown in part.
    auto onlyPageShown = [&](int page) {
        for (int p = 0; p < account::TitleChooser::kPages; ++p)
            for (engine::Control* c : list.TitlePages[p])
                if (c->visible() != (p == page)) return false;
        return true;
    };
    EXPECT_EQ(list.TitlePage, 0);
    EXPECT_TRUE(onlyPageShown(0));
    EXPECT_TRUE(list.PrevButton->disabled());
    for (int p = 1; p <= 5; ++p) {
        list.NextButton->click();
        EXPECT_EQ(list.TitlePage, p);
        EXPECT_TRUE(onlyPageShown(p)) << p;
        EXPECT_FALSE(list.PrevButton->disabled());
        EXPECT_EQ(list.NextButton->disabled(), p == 5);
    }
    // Next is disabled by now, so this calls press() rather than click(). The page number has to
    // stay at 5, because the loop below expects its first step back to land on 4.
    list.NextButton->press(); // a program press past the end changes nothing
    EXPECT_EQ(list.TitlePage, 5);
    for (int p = 4; p >= 0; --p) {
        list.PrevButton->click();
        EXPECT_EQ(list.TitlePage, p);
        EXPECT_TRUE(onlyPageShown(p)) << p;
        EXPECT_FALSE(list.NextButton->disabled());
        EXPECT_EQ(list.PrevButton->disabled(), p == 0);
    }

    // Pages keep their headings and spacers: page 5 ends on the completion title.
    const QList<engine::Control*>& last = list.TitlePages[5];
    // An assertion that ends the test, because the lines below index up to last[8] and would read
    // past the end of a shorter list.
    ASSERT_EQ(last.size(), 9);
    EXPECT_EQ(last[0]->name(), "DogLoverButton2");
    EXPECT_EQ(last[6]->name(), "GameCompletionTitle2");
    EXPECT_EQ(last[8]->name(), "ButtonSpacer4");
    // The cast gives null for a control that is not a button, so such a control adds 0 and a
    // button adds 1. The total catches a button dropped from the pages or listed twice.
    int buttons = 0;
    for (const auto& page : list.TitlePages)
        for (engine::Control* c : page)
            buttons += qobject_cast<engine::Button*>(c) != nullptr;
    EXPECT_EQ(buttons, 56);
}

} // namespace
