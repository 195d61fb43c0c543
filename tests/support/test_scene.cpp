/*
 * Builds the main scene on services the test holds, then starts it, switching random draws from a
 * seeded generator to the test's script once start-up ends. Separately, the change counter hooks
 * one slot to the notify signals found in an object tree.
 */
#include "test_scene.h"
#include "scene/main_scene.h"

#include <QMetaMethod>

namespace testing_support {

// Answers from a seeded generator until the start-up is over, then from the script.
class TestScene::StartUpRng : public engine::RandomSource {
public:
    StartUpRng(ScriptedRng& script, bool scripted) : script_(script), startingUp_(!scripted) {}
    void startUpDone() { startingUp_ = false; }

    qint64 randi_range(qint64 lo, qint64 hi) override {
        return startingUp_ ? seeded_.randi_range(lo, hi) : script_.randi_range(lo, hi);
    }
    double randf_range(double lo, double hi) override {
        return startingUp_ ? seeded_.randf_range(lo, hi) : script_.randf_range(lo, hi);
    }

private:
    ScriptedRng& script_;
    // The fixed seed makes the start-up draws repeat from run to run.
    engine::Rng seeded_{20240601};
    bool startingUp_;
};

TestScene::TestScene() : TestScene(Options{}) {}

TestScene::TestScene(Options options)
    : source_(std::make_unique<StartUpRng>(rng_, options.scriptStartUp)) {
    root_ =
        std::make_unique<scene::MainScene>(engine::Services{loop_, *source_, clock_, platform_});
    // The hook runs once root_ is set, so it can reach the scene, and its draws still count as
    // start-up ones.
    if (options.beforeStartUp) options.beforeStartUp(*this);
    root_->_ready();
    source_->startUpDone();
}

TestScene::~TestScene() {
    // The scene goes before the loop its timers run on.
    root_.reset();
}

ChangeCounter::ChangeCounter(QObject& top) {
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("changed()"));
    QList<QObject*> objects = top.findChildren<QObject*>();
    objects.prepend(&top);
    for (QObject* o : objects) {
        const QMetaObject* m = o->metaObject();
        // Properties may share one notify signal; the unique connection then counts an emission
        // once, not once per property.
        for (int i = 0; i < m->propertyCount(); ++i)
            if (m->property(i).hasNotifySignal())
                connect(o, m->property(i).notifySignal(), this, slot, Qt::UniqueConnection);
    }
}

} // namespace testing_support
