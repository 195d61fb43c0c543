#pragma once

#include "engine/change.h"
#include "engine/control.h"

namespace engine {

// A label of marked-up text (see markup.h). Writers append; the view renders the tags.
class RichLabel : public Control {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int visibleCharacters READ visibleCharacters WRITE setVisibleCharacters NOTIFY
                   visibleCharactersChanged)
    Q_PROPERTY(bool scrollFollowing READ scrollFollowing WRITE setScrollFollowing NOTIFY
                   scrollFollowingChanged)
    Q_PROPERTY(int scrollRequest READ scrollRequest NOTIFY scrollRequestChanged)
public:
    using Control::Control;

    QString text() const { return text_; }
    void setText(const QString& t);
    // Adds marked-up text at the end; a tag left open stays open for later appends.
    void appendText(const QString& t);
    void clear() { setText(QString()); }

    // Lines of the text as the toolkit counts them: line breaks plus one, a wrapped line
    // counting once.
    int lineCount() const { return lines_; }

    // -1 shows every character; otherwise only the first N visible characters (tags skipped).
    int visibleCharacters() const { return visibleCharacters_; }
    void setVisibleCharacters(int n) {
        if (assignIfChanged(visibleCharacters_, n)) emit visibleCharactersChanged();
    }
    bool scrollFollowing() const { return scrollFollowing_; }
    void setScrollFollowing(bool f) {
        if (assignIfChanged(scrollFollowing_, f)) emit scrollFollowingChanged();
    }
    // Bumped by scrollToTop(); the view scrolls to its first line whenever it changes.
    int scrollRequest() const { return scrollRequest_; }
    Q_INVOKABLE void scrollToTop() {
        ++scrollRequest_;
        emit scrollRequestChanged();
    }

signals:
    void textChanged();
    void visibleCharactersChanged();
    void scrollFollowingChanged();
    void scrollRequestChanged();

private:
    QString text_;
    int lines_ = 1;
    int visibleCharacters_ = -1;
    bool scrollFollowing_ = false;
    int scrollRequest_ = 0;
};

} // namespace engine
