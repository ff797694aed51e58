// Benchmarks of the game's files: a save, a load, and the high-score window over 10 000 records.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "endless_game.h"
#include "game/historywindow.h"
#include "persistence/gamefiles.h"
#include "persistence/historyfile.h"
#include "persistence/resumefile.h"
#include "persistence/scorewindow.h"

namespace {

using torvel::QuietScreen;

torvel::GameState startedGame() {
    torvel::GameState g;
    QuietScreen screen;
    torvel::StdRandom rng;
    torvel::setUpGame(g, screen, rng);
    return g;
}

void BM_SaveGame(benchmark::State& state) {
    QTemporaryDir dir;
    const torvel::GameState g = startedGame();
    const QString path = dir.filePath("игра.zvk");
    for (auto _ : state) benchmark::DoNotOptimize(torvel::saveGameFile(g, path));
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

void BM_LoadGame(benchmark::State& state) {
    QTemporaryDir dir;
    torvel::GameState g = startedGame();
    const QString path = dir.filePath("игра.zvk");
    if (!torvel::saveGameFile(g, path)) return state.SkipWithError("the game was not saved");
    QuietScreen screen;
    for (auto _ : state) benchmark::DoNotOptimize(torvel::loadGameFile(g, screen, path));
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);

// The high-score window opened over 10 000 records: every file read, the best ten shown.
void BM_HighScoreWindow(benchmark::State& state) {
    QTemporaryDir dir;
    for (int n = 0; n < 10000; ++n) {
        QFile f(dir.filePath(QString("data%1.dng").arg(n)));
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(" ") + QByteArray::number(n % 997) +
                " \r\nIgrok\r\n 40 \r\n 50 \r\n 10000000 \r\n\xD1\xF0\xE5\xE4\xED\xE5\r\n");
    }
    for (auto _ : state) {
        torvel::ScoreTableDialog window(torvel::readHighScores(dir.path()));
        window.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_HighScoreWindow)->Unit(benchmark::kMillisecond);

// "Конец сезона" as the main window runs it: the pipeline, then, with the argument 1, the game
// kept in its resume file. The two side by side say what keeping the game costs a season.
void BM_SeasonEnd(benchmark::State& state) {
    QTemporaryDir dir;
    torvel::ResumeFile resume(dir.filePath("resume.zvk"));
    const bool keep = state.range(0) == 1;
    torvel::bench::EndlessGame game;
    for (auto _ : state) {
        game.season();
        if (keep) benchmark::DoNotOptimize(resume.keep(game.g));
    }
}
BENCHMARK(BM_SeasonEnd)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A game of `seasons` seasons for the history window.
torvel::GameState longHistory(int seasons = 1000) {
    torvel::GameState g = startedGame();
    for (int i = 0; i < seasons; ++i) {
        torvel::SeasonEntry e{
            static_cast<int16_t>(i % torvel::kSeasonsInYear + torvel::kFirstSeason),
            static_cast<int16_t>(torvel::kFirstYear + i / torvel::kSeasonsInYear),
            100000 + i * 37,
            200000 + i * 91,
            i * 11,
            i % 50 * 100,
            g.exchange.values()};
        for (auto& v : e.companyValues) v += i * 1000;
        g.history.add(e, {"Sony - Похоже у этой компании неприятности"});
    }
    return g;
}

// The history file's bytes over 1 000 seasons, as every season end's keep writes them.
void BM_HistoryWrite(benchmark::State& state) {
    const torvel::GameState g = longHistory();
    for (auto _ : state) benchmark::DoNotOptimize(torvel::writeHistory(g.history, "save"));
}
BENCHMARK(BM_HistoryWrite)->Unit(benchmark::kMicrosecond);

// Opening "История" over 1 000 seasons: built, filled and drawn on screen.
void BM_HistoryWindowOpen(benchmark::State& state) {
    const torvel::GameState g = longHistory();
    QuietScreen screen;
    torvel::WindowBus bus;
    for (auto _ : state) {
        torvel::HistoryWindow window(g, screen, bus);
        window.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_HistoryWindowOpen)->Unit(benchmark::kMillisecond);

// One redraw of the money chart after a resize, over 60 seasons (each line stroked along its
// points) and over 1 000 (as segments).
void BM_HistoryChartResize(benchmark::State& state) {
    const torvel::GameState g = longHistory(static_cast<int>(state.range(0)));
    QuietScreen screen;
    torvel::WindowBus bus;
    torvel::HistoryWindow window(g, screen, bus);
    window.show();
    QApplication::processEvents();
    torvel::Chart* chart = window.moneyChart();
    int grow = 0;
    for (auto _ : state) {
        window.resize(760 + (grow++ % 2) * 40, 480);
        chart->repaint();
    }
}
BENCHMARK(BM_HistoryChartResize)->Arg(60)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
