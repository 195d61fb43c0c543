/*
 * Ties each loot log filter flag to a checkbox through one table of names and member pointers. The
 * constructor makes a box per row, a toggle writes 1 or 0 to the row's flag, and showFlags carries
 * the flags back to the boxes.
 */
#include "core/loot_log_filtering.h"

namespace core {

const QList<LootLogFiltering::Filter>& LootLogFiltering::filters() {
    using F = LootLogFiltering;
    // The name is also the box's object name and the key box() searches by, so it must be unique.
    static const QList<Filter> list{
        {"UpgradingGear", &F::UpgradingGear},
        {"SellingGear", &F::SellingGear},
        {"Gathering", &F::Gathering},
        {"GainingCharms", &F::GainingCharms},
        {"Alchemy", &F::Alchemy},
        {"NewPet", &F::NewPet},
        {"DuplicatePet", &F::DuplicatePet},
        {"PetActivation", &F::PetActivation},
        {"RandomEventRewards", &F::RandomEventRewards},
        {"GainTitle", &F::GainTitle},
        {"GainTrophy", &F::GainTrophy},
        {"BossDamage", &F::BossDamage},
        {"BossReport", &F::BossReport},
        {"QuestShards", &F::QuestShards},
        {"QuestHints", &F::QuestHints},
        {"WheelTokens", &F::WheelTokens},
        {"Trading", &F::Trading},
    };
    return list;
}

LootLogFiltering::LootLogFiltering(QObject* parent)
    : engine::Panel(QStringLiteral("LootLogFiltering"), parent),
      Options(new engine::Control(QStringLiteral("Options"), this)),
      Close(new engine::Button(QStringLiteral("Close"), this)) {
    hide();
    for (const Filter& f : filters()) {
        auto* box = new engine::CheckBox(QString::fromLatin1(f.name), Options);
        // Checked before the connection is made, so this first setting does not write the flag.
        box->setChecked(true);
        qint64 LootLogFiltering::*member = f.flag;
        connect(box, &engine::CheckBox::toggled, this,
                [this, member](bool on) { this->*member = on ? 1 : 0; });
    }
}

engine::CheckBox* LootLogFiltering::box(const Filter& f) const {
    return Options->findChild<engine::CheckBox*>(QString::fromLatin1(f.name),
                                                 Qt::FindDirectChildrenOnly);
}

void LootLogFiltering::showFlags() {
    for (const Filter& f : filters()) {
        // Setting the box can run the toggle handler, which writes 1 or 0. The kept value is put
        // back afterwards, so a loaded 2 shows as checked and stays 2.
        const qint64 loaded = flag(f);
        box(f)->setChecked(loaded != 0);
        flag(f) = loaded;
    }
}

} // namespace core
