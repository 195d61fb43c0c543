/*
 * Keeps a running line count beside the text: replacing recounts all, appending counts only the
 * added breaks.
 */
#include "engine/rich_label.h"

namespace engine {

void RichLabel::setText(const QString& t) {
    if (!assignIfChanged(text_, t)) return;
    lines_ = int(text_.count(u'\n')) + 1;
    emit textChanged();
}

void RichLabel::appendText(const QString& t) {
    if (t.isEmpty()) return;
    text_ += t;
    lines_ += int(t.count(u'\n'));
    emit textChanged();
}

} // namespace engine
