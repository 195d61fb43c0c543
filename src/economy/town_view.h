#pragma once

#include "engine/button.h"
#include "engine/control.h"
#include "engine/rich_label.h"
#include "engine/sprite.h"

#include <QList>

namespace core {
class GameManager;
}

namespace economy {

// A building or a ground strip of the town picture: shown from its town level on, and never
// hidden again while the scene lasts.
class TownBuilding : public engine::Control {
    Q_OBJECT
    Q_PROPERTY(int LevelReq READ levelReq CONSTANT)
public:
    TownBuilding(const QString& name, int levelReq, QObject* parent);
    int levelReq() const { return LevelReq; }
    void Calibrate(qint64 TownLevel);

    const int LevelReq;
};

// Something that crosses the town picture while the town panel is open: a citizen walking
// on the street or a cloud drifting above the roofs. It turns at the picture's edges and
// takes a new look as it turns.
class TownWalker : public engine::Sprite {
    Q_OBJECT
public:
    TownWalker(const QString& name, core::GameManager& root, QObject* parent);

    qint64 WalkDirection = 0; // 0 walks left, 1 walks right
    double WalkSpeed = 0;     // pixels per frame

    // Once the scene holds it: a direction, a look and a place along the street.
    void enterScene();
    virtual void Calibrate() = 0;
    // One frame's move while the panel is open.
    virtual void walk(double delta) = 0;

protected:
    void turnAtEdges(double leftEdge, double rightEdge);

    core::GameManager& root_;
};

class Citizen : public TownWalker {
    Q_OBJECT
    // The cell of the citizen sheet the view shows: 11 columns, 2 rows.
    Q_PROPERTY(int column READ column NOTIFY lookChanged)
    Q_PROPERTY(int row READ row NOTIFY lookChanged)
public:
    Citizen(const QString& name, int levelReq, core::GameManager& root, QObject* parent);

    void Calibrate() override;
    void walk(double delta) override;

    int column() const { return column_; }
    int row() const { return row_; }

    const int LevelReq;
    double Rotation = -10;
    double WalkTime = 0;
    QList<double> ColorArray;

signals:
    void lookChanged();

private:
    int column_ = 0;
    int row_ = 0;
};

class Cloud : public TownWalker {
    Q_OBJECT
public:
    Cloud(const QString& name, core::GameManager& root, QObject* parent);

    void Calibrate() override;
    void walk(double delta) override;
};

// The town picture "Town/TownSim" and its captions: the name and population, the stat
// lines, the purchase buttons' prices, and the rename button.
class TownView : public engine::Control {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> citizens READ citizens CONSTANT)
    Q_PROPERTY(QList<QObject*> clouds READ clouds CONSTANT)
public:
    TownView(core::GameManager& root, engine::Control* town);

    // Refreshes captions, buttons and the picture from the town's state.
    Q_INVOKABLE void Calibrate();
    void _on_button_4_pressed();

    // 1 while the player has reopened the naming window, which keeps refreshes from hiding it.
    qint64 ShowTownName = 0;

    engine::RichLabel* TownNameCallout;
    engine::RichLabel* ArmoryStats;
    engine::RichLabel* MillStats;
    engine::RichLabel* StockpileStats;
    engine::Button* Button4;
    engine::Control* TownGraphics;
    engine::Sprite* TownHall;
    QList<TownBuilding*> buildings; // final, back and front layers, then the ground strips
    QList<TownWalker*> walkers;     // citizens, then clouds

    static qint64 townLevel(const core::GameManager& root);
    QList<QObject*> citizens() const;
    QList<QObject*> clouds() const;

private:
    void walk(double delta);

    core::GameManager& root_;
    engine::Control& town_;
};

} // namespace economy
