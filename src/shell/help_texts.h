#pragma once

#include <QString>
#include <optional>

namespace shell::help {

// One help topic: its title and its guide text, both in the game's inline markup.
struct Topic {
    QString title;
    QString text;
};

// The fixed topics, by the name in their title ("Pets", "Dungeons", ... "Credits").
// An unknown name gives an empty topic.
Topic fixedTopic(const QString& name);

// The map panel's topic for its open tab: 0 the map itself, 1 the dungeons, 2 gathering.
Topic mapTopic(int tab);

// The four steed quests.
enum class Quest { Omen, Beast, Celestial, Radiant };

QString questTitle(Quest quest);
// The quest log for a stage and shard count; nothing at a stage the log does not cover, in
// which case the window keeps what it holds.
std::optional<QString> questLog(Quest quest, qint64 stage, qint64 shards);

} // namespace shell::help
