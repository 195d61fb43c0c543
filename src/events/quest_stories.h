#pragma once

#include <QString>

// The story texts of the eight steed quest events, shared by the events themselves and by
// the quest log's transcripts, which repeat them word for word.
namespace events::stories {

// Opens every story: the size the body is set at.
inline const QString kStorySize = QStringLiteral("[font_size=25]");

QString omenStart();
QString omenFinish();
QString beastStart();
QString beastFinish();
QString radiantStart();
QString radiantFinish();
QString celestialStart();
QString celestialFinish();

} // namespace events::stories
