// Markup and frame-loop costs that every screen pays.
//
// The loot log is cut back to its first line and its last 100 once it reaches 150 lines, so
// 150 marked-up lines is the most it ever lays out. One frame of the loop over 2,000 element
// models, 1 % of which change, stands for a busy main screen: the frame should stay far
// below the 16.7 ms a 60 Hz frame has.
#include "engine/frame_loop.h"
#include "engine/label.h"
#include "engine/markup.h"
#include "engine/quick/markup_layout.h"
#include "engine/quick/quick_types.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

// Lines of the kinds the log shows: plain finds, coloured tiers with a gear icon, centred
// notices and the steed quests' animated passages.
QString logLine(int i) {
    static const char* const colours[] = {"lightgray", "green", "cornflowerblue", "mediumpurple",
                                          "orange",    "red",   "gold",           "cyan"};
    switch (i % 6) {
    case 0:
        return QStringLiteral(
                   "\nFound [color=%1]Tier %2[/color] [img]assets/IconHelmetBig.png[/img] "
                   "Helmet (+%3.4k)")
            .arg(QLatin1String(colours[i % 8]))
            .arg(i)
            .arg(i * 7);
    case 1:
        return QStringLiteral("\nGained %1 Wood and [color=yellow]%2 gold[/color]")
            .arg(i * 13)
            .arg(i * 101);
    case 2:
        return QStringLiteral("\n[color=red][shake rate=20.0 level=5 connected=1]The omen stirs "
                              "(%1/10)[/shake][/color]")
            .arg(i % 10);
    case 3:
        return QStringLiteral(
                   "\n[center][font_size=30][color=cornflowerblue]Pet Earned: Timberwolf "
                   "%1[/color][/font_size][/center]")
            .arg(i);
    case 4:
        return QStringLiteral("\n[color=green][pulse freq=1.0 color=#ffffff40 ease=-2.0]A beast "
                              "calls from afar[/pulse][/color] %1")
            .arg(i);
    default:
        return QStringLiteral("\nSold [img=30x30]assets/goldicon.png[/img] for [color=yellow]%1 "
                              "gold[/color]")
            .arg(i * 1000);
    }
}

QString lootLog(int lines, int first = 0) {
    QString text = QStringLiteral("[center]Loot Log[/center]");
    for (int i = first; i < first + lines; ++i)
        text += logLine(i);
    return text;
}

QFont logFont() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(24);
    return f;
}

void BM_ParseLootLog(benchmark::State& state) {
    const QString text = lootLog(150);
    for (auto _ : state) {
        engine::markup::Document doc = engine::markup::parse(text);
        benchmark::DoNotOptimize(doc.visibleCount);
    }
    state.counters["lines"] = 150;
}
BENCHMARK(BM_ParseLootLog)->Unit(benchmark::kMicrosecond);

// Parsing and laying out the whole log from nothing, as when the log is first shown.
void BM_LayOutLootLog(benchmark::State& state) {
    const QString text = lootLog(150);
    for (auto _ : state) {
        engine::MarkupLayout layout;
        layout.setFormat(logFont(), Qt::white, 720);
        layout.setText(text);
        benchmark::DoNotOptimize(layout.height());
    }
    state.counters["lines"] = 150;
}
BENCHMARK(BM_LayOutLootLog)->Unit(benchmark::kMillisecond);

// One more line on a log of 150: what every loot roll pays while the log is on screen.
void BM_AppendToLootLog(benchmark::State& state) {
    engine::MarkupLayout layout;
    layout.setFormat(logFont(), Qt::white, 720);
    QString text = lootLog(150);
    layout.setText(text);
    int next = 150;
    for (auto _ : state) {
        text += logLine(next++);
        layout.setText(text);
        benchmark::DoNotOptimize(layout.height());
        state.PauseTiming();
        if (next % 50 == 0) {
            // Cut back as the game does, so the log stays near 150 lines.
            text = lootLog(100, next - 100);
            layout.setText(text);
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AppendToLootLog)->Unit(benchmark::kMicrosecond);

// 2,000 labels, each written by its own frame update; 1 % get a new text every frame and
// send a change signal to a listener, the rest write the text they already hold.
void BM_FrameOver2000Elements(benchmark::State& state) {
    constexpr int kElements = 2000;
    constexpr int kChanging = kElements / 100;
    engine::FrameLoop loop;
    engine::Control root(QStringLiteral("Canvas"));
    std::vector<engine::Label*> labels;
    int changes = 0;
    qint64 frame = 0;
    for (int i = 0; i < kElements; ++i) {
        auto* label = new engine::Label(QStringLiteral("Label%1").arg(i), &root);
        label->setText(QStringLiteral("steady %1").arg(i));
        QObject::connect(label, &engine::Label::textChanged, [&changes] { ++changes; });
        const bool changing = i % (kElements / kChanging) == 0;
        const QString steady = label->text();
        loop.onFrame(label, [label, changing, steady, &frame](double) {
            label->setText(changing ? QStringLiteral("frame %1").arg(frame) : steady);
        });
        labels.push_back(label);
    }
    for (auto _ : state) {
        ++frame;
        loop.advance(1);
    }
    state.counters["changes/frame"] =
        benchmark::Counter(double(changes) / double(state.iterations()));
}
BENCHMARK(BM_FrameOver2000Elements)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    engine::registerQuickTypes(); // the game's font
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
