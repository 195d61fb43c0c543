#pragma once

#include "engine/button.h"
#include "engine/control.h"
#include "engine/rich_label.h"

#include <QStringList>

namespace core {
class GameManager;
}

namespace events {

// The quests panel "Canvas/Quests": the log of each steed quest at its current stage, read
// from the game state, and the rarity quest lines, of which the first (the Common line)
// counts shards. Every button replaces the whole log area; the panel grants nothing.
class Quests : public engine::Panel {
    Q_OBJECT
public:
    Quests(core::GameManager& root, engine::Node* canvas);

    static inline const QStringList QuestRoman = {
        QStringLiteral("0"),    QStringLiteral("I"),  QStringLiteral("II"), QStringLiteral("III"),
        QStringLiteral("IV"),   QStringLiteral("V"),  QStringLiteral("VI"), QStringLiteral("VII"),
        QStringLiteral("VIII"), QStringLiteral("IX"), QStringLiteral("X")};
    static constexpr qint64 kTopLevel = 10;

    // The rarity quest lines, one per tier: level, shards at this level, shards needed.
    // They start afresh with every main scene and are not saved.
    qint64 CommonQuest = 1, CommonShards = 0, CommonShardsMax = 5;
    qint64 UncommonQuest = 1, UncommonShards = 0, UncommonShardsMax = 5;
    qint64 RareQuest = 1, RareShards = 0, RareShardsMax = 5;
    qint64 EpicQuest = 1, EpicShards = 0, EpicShardsMax = 5;
    qint64 LegendaryQuest = 1, LegendaryShards = 0, LegendaryShardsMax = 5;
    qint64 MythicalQuest = 1, MythicalShards = 0, MythicalShardsMax = 5;
    qint64 ShroudedQuest = 1, ShroudedShards = 0, ShroudedShardsMax = 5;
    qint64 RoyalQuest = 1, RoyalShards = 0, RoyalShardsMax = 5;
    qint64 GleamingQuest = 1, GleamingShards = 0, GleamingShardsMax = 5;
    qint64 GlacialQuest = 1, GlacialShards = 0, GlacialShardsMax = 5;
    qint64 BanefulQuest = 1, BanefulShards = 0, BanefulShardsMax = 5;
    qint64 ImmaculateQuest = 1, ImmaculateShards = 0, ImmaculateShardsMax = 5;

    engine::RichLabel* QuestInfo;
    engine::Button* OmenButton;
    engine::Button* BeastialButton;
    engine::Button* CelestialButton;
    engine::Button* RadiantButton;
    // The six written rarity lines, Common first.
    engine::Button* CommonQuestButton;
    engine::Button* UncommonQuestButton;
    engine::Button* RareQuestButton;
    engine::Button* EpicQuestButton;
    engine::Button* LegendaryQuestButton;
    engine::Button* MythicalQuestButton;

    // The Common line's caption; the menu calls it each time it opens the panel.
    void SetQuests();

    void _on_omen_pressed();
    void _on_beastial_pressed();
    void _on_celestial_pressed();
    void _on_radiant_pressed();
    void _on_common_quest_pressed();
    void _on_uncommon_quest_pressed();
    void _on_rare_quest_pressed();
    void _on_epic_quest_pressed();
    void _on_legendary_quest_pressed();
    void _on_mythical_quest_pressed();

private:
    // Shows a rarity line's introduction while the line stands at its first level.
    void showIntroduction(qint64 level, const QString& introduction);

    core::GameManager& root_;
};

} // namespace events
