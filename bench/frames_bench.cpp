// How fast the game answers a click: a scripted game of the longest length played through the
// real windows (offscreen), every action timed from the click to the moment the event loop has
// nothing left to do, every window redrawn. Prints "frame: <action>: median <x> ms, p99 <y> ms".
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "bank/bankwindow.h"
#include "core/account.h"
#include "exchange/exchangewindow.h"
#include "exchange/shares.h"
#include "game/goalpanel.h"
#include "game/historywindow.h"
#include "game/mainwindow.h"
#include "game/qtscreen.h"
#include "game/smallwindows.h"
#include "game/startup.h"
#include "market/assets.h"
#include "market/marketwindow.h"
#include "persistence/savewindow.h"
#include "ui/style.h"

namespace {

using namespace torvel;

// Counts what the application delivers: the loop is idle when a pass delivers nothing.
class EventCounter : public QObject {
public:
    long events = 0;

protected:
    bool eventFilter(QObject*, QEvent*) override {
        ++events;
        return false;
    }
};

EventCounter* counter = nullptr;

// Runs the event loop until a whole pass finds nothing to do: every layout done and every
// window painted.
void settle() {
    for (;;) {
        const long before = counter->events;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (counter->events == before) return;
    }
}

// The processor time of this thread: what an action costs, whatever else the machine runs.
double processorMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// The screen of the game, with a player who reads each season's results at once: the results
// window is shown and painted, then closed by the script. Messages are counted, not waited on.
class ScriptedScreen : public QtScreen {
public:
    int messages = 0;
    int gameOvers = 0;

    void message(const std::string&, const std::string&, Icon) override { ++messages; }
    std::string input(const std::string& prompt, const std::string&,
                      const std::string& defaultText) override {
        if (prompt == "Введите имя") return "Игрок";
        if (prompt == "Сколько вам лет?") return std::to_string(kYoungestAge);
        return defaultText;
    }
    int16_t chooseDifficulty(int16_t) override { return 2; }
    // The season's click is answered by its results window; the player's "OK" is a click of its
    // own, answered when every window shows the season's end.
    QElapsedTimer* clicked = nullptr;
    double clickedCpu = 0, toResults = 0, toResultsCpu = 0, okPressedCpu = 0;
    QElapsedTimer okPressed;
    void seasonResults(const std::vector<std::string>& lines, const SeasonReport& report) override {
        ResultsDialog dialog(lines, report, QApplication::activeWindow());
        dialog.show();
        settle();
        if (clicked) {
            toResults = static_cast<double>(clicked->nsecsElapsed()) / 1e6;
            toResultsCpu = processorMs() - clickedCpu;
        }
        okPressed.start();
        okPressedCpu = processorMs();
        dialog.accept();
    }
    GameOverChoice gameOver(const GameSummary&) override {
        ++gameOvers;
        return GameOverChoice::NewGame;
    }
    void quit() override {}
};

class Timings {
public:
    template <typename F>
    void time(const std::string& action, F&& act) {
        QElapsedTimer t;
        t.start();
        const double cpu = processorMs();
        act();
        settle();
        add(action, static_cast<double>(t.nsecsElapsed()) / 1e6, processorMs() - cpu);
    }
    // "Конец сезона": to its results window, then from their "OK" to every window redrawn.
    void timeSeason(ScriptedScreen& screen, QPushButton* endTurn) {
        QElapsedTimer t;
        t.start();
        const double cpu = processorMs();
        screen.clicked = &t;
        screen.clickedCpu = cpu;
        endTurn->click();
        settle();
        screen.clicked = nullptr;
        add("end of season, to its results", screen.toResults, screen.toResultsCpu);
        add("results closed, to every window redrawn",
            static_cast<double>(screen.okPressed.nsecsElapsed()) / 1e6,
            processorMs() - screen.okPressedCpu);
    }
    void add(const std::string& action, double wall, double cpu) {
        wall_[action].push_back(wall);
        cpu_[action].push_back(cpu);
        if (order_.end() == std::find(order_.begin(), order_.end(), action))
            order_.push_back(action);
    }
    void print() const {
        for (const std::string& action : order_) {
            const auto [median, p99] = spread(wall_.at(action));
            const auto [cpuMedian, cpuP99] = spread(cpu_.at(action));
            std::printf(
                "frame: %s: median %.2f ms, p99 %.2f ms (%zu clicks; processor time: median %.2f "
                "ms, p99 %.2f ms)\n",
                action.c_str(), median, p99, wall_.at(action).size(), cpuMedian, cpuP99);
        }
    }

private:
    static std::pair<double, double> spread(std::vector<double> s) {
        std::sort(s.begin(), s.end());
        const size_t at = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(s.size())));
        return {s[s.size() / 2], s[std::max<size_t>(at, 1) - 1]};
    }

    std::map<std::string, std::vector<double>> wall_, cpu_;
    std::vector<std::string> order_;
};

QPushButton* button(QWidget* in, const QString& name) {
    auto* b = in->findChild<QPushButton*>(name);
    if (!b) {
        std::fprintf(stderr, "no button %s\n", qPrintable(name));
        std::exit(1);
    }
    return b;
}

// Keeps the scripted player in health: the game is to last its longest, not to end by chance.
void keepWell(GameState& g) {
    g.health.level = 5;
    g.health.lifeExpectancy = 200;
}

// The memory the game holds now: what its heap has handed out and not had back, and the
// process's resident set.
std::pair<double, double> memoryMiB() {
    const struct mallinfo2 heap = mallinfo2();
    long pages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        long size = 0;
        if (std::fscanf(f, "%ld %ld", &size, &pages) != 2) pages = 0;
        std::fclose(f);
    }
    // Blocks the allocator maps on their own, as a long history's text comes to be, are in use
    // too.
    return {static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20),
            static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20)};
}

// The bytes that the history itself holds: its entries and its journal's text and line ends.
double historyMiB(const History& h) {
    size_t bytes = h.seasons.capacity() * sizeof(SeasonEntry);
    for (const SeasonEntry& e : h.seasons)
        for (std::string_view line : h.lines(e)) bytes += line.size() + sizeof(uint32_t);
    return static_cast<double>(bytes) / (1 << 20);
}

// Told once the season end's write of the game has finished: its copy of the game is let go
// then, and is no part of what the game keeps.
void reportMemory(const std::string& when, const GameState& g, ResumeFile& resume) {
    static_cast<void>(resume.settle());
    const auto [heap, resident] = memoryMiB();
    std::printf("memory: %s: heap in use %.1f MiB, resident %.1f MiB, the history's own %.2f MiB\n",
                when.c_str(), heap, resident, historyMiB(g.history));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    useGameStyle();
    EventCounter events;
    counter = &events;
    app.installEventFilter(&events);
    QTemporaryDir dir;

    GameState g;
    ScriptedScreen screen;
    StdRandom rng;
    rng.seed(2026);
    UnkeptHighScores table;
    MainWindow main(g, screen, rng, table, screen.bus());
    // As in the program, every season end keeps the game for the next start.
    ResumeFile resume(dir.filePath("resume.zvk"));
    main.keepIn(&resume);
    screen.setMainWindow(&main);
    main.show();
    setUpGame(g, screen, rng);
    g.money.cash = 100000000;  // the script buys and sells all game long
    g.staff[ServiceId::Guards].hired =
        true;  // and keeps guards, as a player who means to last would
    settle();

    auto* panel = main.findChild<GoalPanel*>("frmgoal");
    const AssetId item = property()[0].id;
    const QString buyItem = marketBuyName(item), sellItem = marketSellName(item);
    const CompanyId company = companies()[0].id;
    auto open = [&](const char* name, QWidget* (MainWindow::*window)() const) {
        if ((main.*window)() == nullptr) button(&main, name)->click();
        settle();
        return (main.*window)();
    };
    // A window is closed and let go, so that opening it builds it afresh.
    auto drop = [&](QWidget* (MainWindow::*window)() const) {
        if (QWidget* w = (main.*window)()) {
            w->close();
            delete (main.*window)();
        }
        settle();
    };
    struct Window {
        const char* button;
        QWidget* (MainWindow::*window)() const;
        const char* action;
    };
    const Window windows[] = {{"cmdbuyshell", &MainWindow::marketWindow, "open market"},
                              {"cmdbizja", &MainWindow::exchangeWindow, "open exchange"},
                              {"cmdbankir", &MainWindow::bankWindow, "open bank"},
                              {"cmdhistory", &MainWindow::historyWindow, "open history"}};
    for (const Window& w : windows) open(w.button, w.window);

    // The longest game: from the youngest start to the accident at the oldest age.
    constexpr int kLongestGame = (kOldestAge - kYoungestAge) * kSeasonsInYear - 1;
    // TORVEL_FRAMES_SEASONS=n plays only n seasons and skips the long history and the memory
    // run after them: a quick look while the code is being changed.
    const int quick = qEnvironmentVariableIntValue("TORVEL_FRAMES_SEASONS");
    const int seasons = quick > 0 ? std::min(quick, kLongestGame) : kLongestGame;
    Timings t;
    // "history" alone measures only the opening over 1 000 seasons.
    const bool historyOnly = argc > 1 && std::string(argv[1]) == "history";
    for (int season = 0; season < (historyOnly ? 0 : seasons); ++season) {
        keepWell(g);
        t.timeSeason(screen, button(&main, "cmdendturn"));
        if (screen.gameOvers > 0) {
            std::fprintf(stderr, "the game ended at season %d\n", season);
            return 1;
        }
        // The season's money told line by line: made from the ledger and drawn beside the
        // results, alone.
        t.time("season's money, line by line", [&] {
            ResultsDialog money({},
                                {.events = g.lastSeason.events,
                                 .money = accountLines(seasonAccount(g.lastSeason, g.money.cash))},
                                &main);
            money.show();
            settle();
        });
        QWidget* market = open("cmdbuyshell", &MainWindow::marketWindow);
        t.time("market purchase", [&] { button(market, buyItem)->click(); });
        t.time("market sale", [&] { button(market, sellItem)->click(); });
        QWidget* exchange = open("cmdbizja", &MainWindow::exchangeWindow);
        t.time("exchange trade", [&] { button(exchange, exchangeBuyName(company))->click(); });
        t.time("exchange trade", [&] { button(exchange, exchangeSellName(company))->click(); });
        // The goal panel told of a risk and of its end: its lines, its bar and what it says to a
        // screen reader, redrawn.
        t.time("goal panel refreshed", [&] {
            g.staff[ServiceId::Guards].hired = false;
            panel->refresh(g);
        });
        t.time("goal panel refreshed", [&] {
            g.staff[ServiceId::Guards].hired = true;
            panel->refresh(g);
        });
        QWidget* bank = open("cmdbankir", &MainWindow::bankWindow);
        t.time("bank operation",
               [&] { button(bank, bankButtonName(BankOp::Deposit, 1000))->click(); });
        t.time("bank operation",
               [&] { button(bank, bankButtonName(BankOp::Withdraw, 1000))->click(); });
        if (season % 4 == 3) {
            for (const Window& w : windows) {
                drop(w.window);
                t.time(w.action, [&] { button(&main, w.button)->click(); });
            }
        }
        if (season % 8 == 7) {
            SaveGameDialog save(g, screen, SaveMode::Save, dir.path(), &main);
            save.show();
            save.findChild<QLineEdit*>("txtsavegame")->setText("игра");
            settle();
            t.time("save", [&] { button(&save, "cmdsave")->click(); });
            SaveGameDialog load(g, screen, SaveMode::Load, dir.path(), &main);
            load.show();
            load.findChild<QLineEdit*>("txtsavegame")->setText("игра.zvk");
            settle();
            t.time("load", [&] { button(&load, "cmdload")->click(); });
        }
    }
    std::printf("a game of %zu seasons, %d messages along the way\n", g.history.seasons.size(),
                screen.messages);
    reportMemory("after the longest game, every window open", g, resume);
    if (quick > 0) {
        t.print();
        return 0;
    }

    // Opening "История" over 1 000 seasons of a real game: the player kept young, each season's
    // journal as the season wrote it.
    for (const Window& w : windows) drop(w.window);
    setUpGame(g, screen, rng);
    g.staff[ServiceId::Guards].hired = true;
    size_t lines = 0;
    for (int season = 0; season < 1000; ++season) {
        keepWell(g);
        g.player.age = 20;
        button(&main, "cmdendturn")->click();
        settle();
    }
    for (const SeasonEntry& e : g.history.seasons) lines += e.lineCount;
    for (int i = 0; i < 30; ++i) {
        drop(&MainWindow::historyWindow);
        t.time("open history over 1000 seasons", [&] { button(&main, "cmdhistory")->click(); });
    }
    std::printf("then %zu seasons with %.1f journal lines a season\n", g.history.seasons.size(),
                static_cast<double>(lines) / static_cast<double>(g.history.seasons.size()));
    t.print();

    // What a long game keeps: the same game played on to 10 000 seasons with every window open
    // and redrawn each season, the memory told as it goes. Only the history should grow.
    for (const Window& w : windows) open(w.button, w.window);
    reportMemory("1000 seasons, every window open", g, resume);
    for (int season = static_cast<int>(g.history.seasons.size()); season < 10000;) {
        keepWell(g);
        g.player.age = 20;
        button(&main, "cmdendturn")->click();
        settle();
        if (++season % 3000 == 0 || season == 10000)
            reportMemory(std::to_string(season) + " seasons, every window open", g, resume);
    }
    return 0;
}
