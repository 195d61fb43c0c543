#pragma once

#include <QList>
#include <QtGlobal>
#include <random>
#include <utility>

namespace engine {

// The game's only source of chance. The order of draws inside an operation is part of its
// behaviour, so tests replace this with a scripted source.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform whole number from lo to hi, both included.
    virtual qint64 randi_range(qint64 lo, qint64 hi) = 0;
    // A uniform real from lo to hi.
    virtual double randf_range(double lo, double hi) = 0;

    // Fisher-Yates from the back: one randi_range(0, i) per position.
    template <class T> void shuffle(QList<T>& items) {
        for (qsizetype i = items.size() - 1; i > 0; --i)
            std::swap(items[i], items[qsizetype(randi_range(0, i))]);
    }
};

// Production: a seeded 64-bit generator.
class Rng : public RandomSource {
public:
    explicit Rng(quint64 seed);
    static Rng seededFromSystem();

    qint64 randi_range(qint64 lo, qint64 hi) override;
    double randf_range(double lo, double hi) override;

private:
    std::mt19937_64 engine_;
};

} // namespace engine
