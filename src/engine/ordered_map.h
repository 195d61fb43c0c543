#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace engine {

// A small dictionary that keeps its insertion order, as the game's maps (slots, titles,
// tools) are shown and saved in their listed order. Lookups are linear: these maps hold
// at most a few dozen keys.
template <class V> class OrderedMap {
public:
    using Entry = QPair<QString, V>;
    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : entries_(entries) {}

    bool contains(const QString& key) const { return indexOf(key) >= 0; }
    // Inserts the key with a default value at the end when it is missing.
    V& operator[](const QString& key) {
        const qsizetype i = indexOf(key);
        if (i >= 0) return entries_[i].second;
        entries_.append({key, V{}});
        return entries_.last().second;
    }
    V value(const QString& key, V fallback = V{}) const {
        const qsizetype i = indexOf(key);
        return i >= 0 ? entries_[i].second : fallback;
    }
    void insert(const QString& key, V v) { (*this)[key] = std::move(v); }
    qsizetype size() const { return entries_.size(); }
    QStringList keys() const {
        QStringList k;
        for (const Entry& e : entries_)
            k.append(e.first);
        return k;
    }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    qsizetype indexOf(const QString& key) const {
        for (qsizetype i = 0; i < entries_.size(); ++i)
            if (entries_[i].first == key) return i;
        return -1;
    }
    QList<Entry> entries_;
};

} // namespace engine
