/*
 * Picks the seasonal event from the month in the world record and dresses the game for it.
 * _ready() reads the date once, marks a pending founder title if the date fits and calls
 * SetEvent(), which shows one decoration group and relabels the navigation entry. Two kinds of
 * frame callback do the rest: each EventHider follows its display setting, and Seasonal hands out
 * the pending title.
 */
#include "economy/seasons.h"

#include "account/save_manager.h"
#include "account/save_upload.h"
#include "core/game_manager.h"
#include "core/loot_log.h"
#include "core/loot_log_filtering.h"
#include "engine/button.h"
#include "shell/settings.h"

namespace economy {

namespace {
// The group is a pointer to member, so one static table can serve whichever Seasonal object
// applies it.
struct Holiday {
    const char* month;
    const char* event;
    engine::Control* Seasonal::*group;
    const char* entryText;
};
// Months are unique here, so at most one row applies. The event name and the entry text are
// separate: "Easter" is shown as "Easter Event".
const Holiday kHolidays[] = {
    {"April", "Easter", &Seasonal::Easter, "Easter Event"},
    {"June", "Pride", &Seasonal::Pride, "Pride Event"},
    {"August", "Birthday", &Seasonal::Birthday, "Birthday Event"},
    {"October", "Halloween", &Seasonal::Halloween, "Halloween Event"},
    {"December", "Christmas", &Seasonal::Christmas, "Christmas"},
    {"February", "Chinese NY", &Seasonal::Chinese, "Chinese NY"},
};

// A decoration group: a background and a particle effect, each hidden by its own setting.
engine::Control* decoration(core::GameManager& root, const QString& name, engine::Node* parent) {
    auto* group = new engine::Control(name, parent);
    // Groups start hidden; SetEvent() shows the one whose month matches.
    group->hide();
    new EventHider(root, QStringLiteral("Backdrop"), QStringLiteral("BG"), group);
    new EventHider(root, QStringLiteral("Particles"), QStringLiteral("Parts"), group);
    return group;
}
} // namespace

EventHider::EventHider(core::GameManager& root, const QString& name, const QString& type,
                       engine::Node* parent)
    : engine::Control(name, parent), Type(type), root_(root) {
    root.loop().onFrame(this, [this](double) { frameUpdate(); });
}

void EventHider::frameUpdate() {
    const shell::Settings& s = root_.settings();
    // Tested on every frame, so switching a setting off takes effect while the game runs. Only
    // this part is hidden, not its group, and the other part keeps to its own setting.
    if ((Type == u"BG" && s.EventBG == 0) || (Type == u"Parts" && s.EventParts == 0)) hide();
}

Seasonal::Seasonal(core::GameManager& root, engine::Node* canvas)
    : engine::Node(QStringLiteral("Seasonal"), canvas),
      Easter(decoration(root, QStringLiteral("Easter"), this)),
      Pride(decoration(root, QStringLiteral("Pride"), this)),
      Birthday(decoration(root, QStringLiteral("Birthday"), this)),
      Halloween(decoration(root, QStringLiteral("Halloween"), this)),
      Christmas(decoration(root, QStringLiteral("Christmas"), this)),
      Chinese(decoration(root, QStringLiteral("Chinese"), this)), root_(root) {
    root.loop().onFrame(this, [this](double) { frameUpdate(); });
}

QJsonObject Seasonal::world() const {
    // The server's time is preferred; WorldRecord serves when there is no upload object. If
    // ServerTime holds no JSON object, toObject() gives an empty one, month() and year() are then
    // empty strings, and no holiday matches.
    if (account::SaveUpload* upload = root_.saveUpload())
        return upload->saves().ServerTime.toObject();
    return WorldRecord;
}

QString Seasonal::month() const {
    return world().value(QStringLiteral("month")).toString();
}

QString Seasonal::year() const {
    return world().value(QStringLiteral("year")).toString();
}

void Seasonal::_ready() {
    const QString m = month();
    // Only notes that the title is due; frameUpdate() grants it.
    if (year() == u"2024" && (m == u"July" || m == u"August")) HoldFounder = 1;
    SetEvent();
}

void Seasonal::SetEvent() {
    auto* entry = root_.canvas()->require<engine::Button>(
        QStringLiteral("Navigation/VboxLeft2/SeasonalButton"));
    // Defaults for a month without a holiday: "May" leaves "None" and "The Wheel", while
    // "December" gives "Christmas" for both and changes the icon as well.
    Event = QStringLiteral("None");
    QString entryText = QStringLiteral("The Wheel");
    const QString m = month();
    for (const Holiday& h : kHolidays) {
        // An exact comparison, so the record must carry the full English month name.
        if (m != QLatin1String(h.month)) continue;
        Event = QLatin1String(h.event);
        (this->*h.group)->show();
        entryText = QLatin1String(h.entryText);
        if (entry && h.group == &Seasonal::Christmas)
            entry->setIcon(QStringLiteral("assets/seasonal/christmas/gift.png"));
        break;
    }
    if (entry) entry->setText(entryText);
    // Outside the loop on purpose of order: the switch button is shown in every month, holiday or
    // not.
    if (auto* switchWheel =
            root_.canvas()->require<engine::Control>(QStringLiteral("TheWheel/SwitchWheelButton")))
        switchWheel->show();
}

void Seasonal::frameUpdate() {
    static const QString founder = QStringLiteral("The Founder");
    // A title missing from the map reads as 0, so only a player without it gets past this line.
    if (HoldFounder != 1 || root_.Titles.value(founder) != 0) return;
    root_.Titles[founder] = 1;
    // The title is already set by now, so the filter setting bears only on the message. Clearing
    // HoldFounder afterwards ends the matter for this session.
    root_.lootLog().appendIf(root_.lootLogFiltering().GainTitle,
                             QStringLiteral("\nEarned [color=lightsteelblue]The Founder[/color] "
                                            "Title for logging in during launch month!"));
    HoldFounder = 0;
}

} // namespace economy
