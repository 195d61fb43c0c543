/*
 * Keeps the tab titles, the current tab and the list of hidden tabs, each with its own signal. The
 * titles decide which tab numbers exist, so they have to be set before a tab is chosen. With no
 * titles, setCurrentTab() refuses every number and the current tab stays 0.
 */
#pragma once

#include "engine/change.h"
#include "engine/control.h"

#include <QStringList>

namespace engine {

class TabContainer : public Control {
    Q_OBJECT
    Q_PROPERTY(int currentTab READ currentTab WRITE setCurrentTab NOTIFY currentTabChanged)
    Q_PROPERTY(QStringList titles READ titles WRITE setTitles NOTIFY titlesChanged)
    Q_PROPERTY(QList<int> hiddenTabs READ hiddenTabs NOTIFY hiddenTabsChanged)
public:
    using Control::Control;
    int currentTab() const { return current_; }
    Q_INVOKABLE void setCurrentTab(int t) {
        if (t < 0 || t >= titles_.size()) return;
        if (assignIfChanged(current_, t)) emit currentTabChanged(current_);
    }
    QStringList titles() const { return titles_; }
    void setTitles(const QStringList& t) {
        if (assignIfChanged(titles_, t)) emit titlesChanged();
    }
    int tabCount() const { return int(titles_.size()); }
    QList<int> hiddenTabs() const { return hidden_; }
    bool tabHidden(int t) const { return hidden_.contains(t); }
    void setTabHidden(int t, bool hidden) {
        // This early return also keeps hidden_ free of duplicates. Numbers stand in the order of
        // hiding: tab 2, then tab 0 gives 2, 0.
        if (hidden == tabHidden(t)) return;
        if (hidden)
            hidden_.append(t);
        else
            hidden_.removeAll(t);
        emit hiddenTabsChanged();
    }
signals:
    void currentTabChanged(int tab);
    void titlesChanged();
    void hiddenTabsChanged();

private:
    int current_ = 0;
    QStringList titles_;
    QList<int> hidden_;
};

} // namespace engine
