/*
 * Builds the title buttons, deals them out to pages and lets the player page through them and pick
 * one. One row index ties everything together: the button names, the game's title table and
 * TitleButtons must keep the same order. A press writes the row's title into the game manager and
 * then signals the choice. Paging goes through showPage(), with the two handlers keeping Previous
 * and Next disabled at the ends.
 */
#include "account/title_chooser.h"

#include "core/game_manager.h"
#include "core/title_strings.h"
#include "engine/label.h"

namespace account {

namespace {

// The buttons' names, row by row in the order of the game's title table.
const char* const kButtonNames[] = {
    "TravellerButton",   "GrovekeeperButton", "NavigatorButton",    "WormRiderButton",
    "DormantButton",     "SojournerButton",   "CryptkeeperButton",  "KingslayerButton",
    "WorldWardenButton", "BorealButton",      "CleanserButton",     "ColossusButton",
    "ShellbearerButton", "GelatinousButton",  "DeepButton",         "MakerButton",
    "MoltenButton",      "UnspokenButton",    "ArchlichButton",     "TyrantKingButton",
    "ApocalypseButton",  "IceborneButton",    "PestilentButton",    "EldestButton",
    "BloodiedButton",    "SlayerButton",      "WrathbringerButton", "VanquisherButton",
    "ConquerorButton",   "HarbingerButton",   "MayorButton",        "GovernerButton",
    "LordButton",        "CollectorButton",   "ZookeeperButton",    "menagerieButton",
    "BeastTamerButton",  "BeastKingButton",   "LuckyButton",        "GamblerButton",
    "DizzyButton",       "ProphecisedButton", "DruidicButton",      "CelestialButton",
    "JudgementButton",   "DragonTitle",       "SweetButton",        "ProudButton",
    "GrindmasterButton", "SpookyButton",      "FestiveButton",      "DogLoverButton2",
    "DogLoverButton",    "ContributorButton", "FounderButton",      "DeificButton"};

// One element of a page: a heading (with its text), a spacer, or a run of title rows.
struct PageItem {
    // The kind decides which fields count: a heading uses name and text, a spacer only name, and a
    // run of rows only first and last.
    enum Kind { Heading, Spacer, Rows } kind;
    const char* name = nullptr;
    const char* text = nullptr;
    int first = 0; // rows, counted from 1
    int last = 0;
};

// Taken together the runs cover rows 1 to 56 once each. A row left out would have a button on no
// page, which showPage() would neither hide nor show; a row listed twice would be hidden or shown
// with the wrong page. Runs are split where something stands between rows: on the third page row
// 31 comes before a spacer, and rows 32 and 33 after it.
const QList<PageItem> kPageItems[TitleChooser::kPages] = {
    {{PageItem::Heading, "GearTitles", "Gear Titles"}, {PageItem::Rows, nullptr, nullptr, 1, 12}},
    {{PageItem::Heading, "BossTitles", "Boss Titles"}, {PageItem::Rows, nullptr, nullptr, 13, 24}},
    {{PageItem::Heading, "BossKCTitle", "Boss Kill Titles"},
     {PageItem::Rows, nullptr, nullptr, 25, 30},
     {PageItem::Heading, "TownTitles", "Town Titles"},
     {PageItem::Rows, nullptr, nullptr, 31, 31},
     {PageItem::Spacer, "ButtonSpacer5"},
     {PageItem::Rows, nullptr, nullptr, 32, 33},
     {PageItem::Spacer, "ButtonSpacer"}},
    {{PageItem::Spacer, "ButtonSpacer6"},
     {PageItem::Heading, "PetTitles", "Pet Titles"},
     {PageItem::Rows, nullptr, nullptr, 34, 38},
     {PageItem::Heading, "GamblingTitles", "Gambling Titles"},
     {PageItem::Rows, nullptr, nullptr, 39, 41},
     {PageItem::Spacer, "ButtonSpacer2"}},
    {{PageItem::Spacer, "ButtonSpacer7"},
     {PageItem::Heading, "SteedTitles", "Steed Titles"},
     {PageItem::Rows, nullptr, nullptr, 42, 45},
     {PageItem::Heading, "SeasonalTitle", "Seasonal Titles"},
     {PageItem::Rows, nullptr, nullptr, 46, 51},
     {PageItem::Spacer, "ButtonSpacer3"}},
    {{PageItem::Rows, nullptr, nullptr, 52, 53},
     {PageItem::Spacer, "ButtonSpacer8"},
     {PageItem::Heading, "ExclusiveTitle", "Exclusive Titles"},
     {PageItem::Rows, nullptr, nullptr, 54, 55},
     {PageItem::Heading, "GameCompletionTitle2", "Completion Title"},
     {PageItem::Rows, nullptr, nullptr, 56, 56},
     {PageItem::Spacer, "ButtonSpacer4"}},
};

} // namespace

// Creates all buttons first, because the page lists built afterwards point into TitleButtons, and
// ends with showPage(0), which hides the elements of the other pages.
TitleChooser::TitleChooser(core::GameManager& root, engine::Node* parent)
    : engine::Control(QStringLiteral("TitleList"), parent), root_(root) {
    const QList<core::TitleString>& titles = core::titleStrings();
    static_assert(std::size(kButtonNames) == 56);
    // The loop below runs over the title table but also indexes kButtonNames, so a title added to
    // the game needs a name here and a place in kPageItems.
    Q_ASSERT(titles.size() == qsizetype(std::size(kButtonNames)));
    for (int row = 0; row < titles.size(); ++row) {
        auto* button = new engine::Button(QString::fromLatin1(kButtonNames[row]), this);
        button->setText(titles[row].text());
        // Every button starts disabled; EnableOwnedTitles() opens the owned ones.
        button->setDisabled(true);
        // row is captured by value, so each button keeps its own index after the loop has moved
        // on.
        connect(button, &engine::Button::pressed, this,
                [this, row] { _on_title_button_pressed(row); });
        TitleButtons.append(button);
    }
    for (int page = 0; page < kPages; ++page) {
        for (const PageItem& item : kPageItems[page]) {
            switch (item.kind) {
            case PageItem::Heading: {
                auto* heading = new engine::Label(QString::fromLatin1(item.name), this);
                heading->setText(QString::fromLatin1(item.text));
                TitlePages[page].append(heading);
                break;
            }
            case PageItem::Spacer:
                TitlePages[page].append(new engine::Control(QString::fromLatin1(item.name), this));
                break;
            case PageItem::Rows:
                // Table rows count from 1 and both ends are included: 13 to 24 takes
                // TitleButtons[12] to TitleButtons[23].
                for (int row = item.first; row <= item.last; ++row)
                    TitlePages[page].append(TitleButtons[row - 1]);
                break;
            }
        }
    }

    // Previous and Next sit under their own control and on no page, so changing the page never
    // hides them.
    auto* buttons = new engine::Control(QStringLiteral("Buttons"), this);
    PrevButton = new engine::Button(QStringLiteral("PrevButton"), buttons);
    PrevButton->setText(QStringLiteral("Previous"));
    NextButton = new engine::Button(QStringLiteral("NextButton"), buttons);
    NextButton->setText(QStringLiteral("Next"));
    connect(PrevButton, &engine::Button::pressed, this, &TitleChooser::_on_prev_button_pressed);
    connect(NextButton, &engine::Button::pressed, this, &TitleChooser::_on_next_button_pressed);
    PrevButton->setDisabled(true);
    showPage(0);
}

// Flattens the pages in display order, hidden pages included: "GearTitles" comes first, then
// "TravellerButton".
QStringList TitleChooser::elementNames() const {
    QStringList names;
    for (const auto& page : TitlePages)
        for (const engine::Control* c : page)
            names.append(c->name());
    return names;
}

// Reads the owned titles at the moment of the call, so it has to run again after a title is
// gained.
void TitleChooser::EnableOwnedTitles() {
    const QList<core::TitleString>& titles = core::titleStrings();
    for (int row = 0; row < titles.size(); ++row)
        if (root_.Titles.value(titles[row].key) == 1) TitleButtons[row]->setDisabled(false);
}

void TitleChooser::_on_title_button_pressed(int row) {
    // Stored before the signal, so a listener that reads ActiveTitle gets the new title. The
    // marked-up text is stored, not the key that Titles uses.
    root_.ActiveTitle = core::titleStrings().at(row).text();
    emit titleChosen();
}

// Does no range check: page must be 0 to kPages - 1, which the handlers ensure by returning early
// at either end. It leaves the Previous and Next buttons to them.
void TitleChooser::showPage(int page) {
    for (int p = 0; p < kPages; ++p)
        if (p != page)
            for (engine::Control* c : TitlePages[p])
                c->hide();
    for (engine::Control* c : TitlePages[page])
        c->show();
    TitlePage = page;
}

void TitleChooser::_on_next_button_pressed() {
    if (TitlePage >= kPages - 1) return;
    // Tested before the page changes, since leaving the first page is what makes Previous usable
    // again.
    if (TitlePage == 0) PrevButton->setDisabled(false);
    showPage(TitlePage + 1);
    // showPage() has updated TitlePage by now: a press on page 4 arrives at 5, the last page, and
    // disables Next.
    if (TitlePage == kPages - 1) NextButton->setDisabled(true);
}

void TitleChooser::_on_prev_button_pressed() {
    if (TitlePage <= 0) return;
    // The mirror of the next handler: leaving page 5 enables Next, and arriving at page 0 disables
    // Previous.
    if (TitlePage == kPages - 1) NextButton->setDisabled(false);
    showPage(TitlePage - 1);
    if (TitlePage == 0) PrevButton->setDisabled(true);
}

} // namespace account
