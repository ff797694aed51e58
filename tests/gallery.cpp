// Draws every window of the game into PNG files, for a look at them as a player sees them.
// Usage: window_gallery DIR (run under a real X display or offscreen).
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QStyleFactory>
#include <QTabWidget>

#include "casino/casinowindow.h"
#include "fate/gameoverwindow.h"
#include "fate/healthwindow.h"
#include "game/mainwindow.h"
#include "game/smallwindows.h"
#include "game/startup.h"
#include "market/assets.h"
#include "persistence/savewindow.h"
#include "persistence/scorewindow.h"
#include "window_support.h"

using namespace torvel;
using namespace torvel::test;

namespace {

void save(QWidget* w, const QString& dir, const char* name) {
    w->show();
    QApplication::processEvents();
    w->grab().save(dir + "/" + name + ".png");
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    const QString dir = argc > 1 ? argv[1] : ".";
    QDir().mkpath(dir);

    GameState g;
    BusRecorder screen;
    SteadyRandom rng;
    screen.answers = {"Кузьма Заречный", "25"};
    Dengor main(g, screen, rng, screen.bus);
    formLoad(g, screen, rng);
    // A game some seasons in: staff, a bar, a motorcycle, a stake.
    for (int i = 0; i < 3; ++i) hireWorker(g, screen);
    buyAsset(g, screen, business("bar"));
    buyAsset(g, screen, item("motocikl"));
    hireService(g, screen, service("vrach"));
    hireService(g, screen, service("advokat"));
    for (int i = 0; i < 3; ++i) main.tick();
    save(&main, dir, "main");

    main.cmdbuyshell_Click();
    save(main.marketWindow(), dir, "market");
    main.cmdbizja_Click();
    main.findChild<QWidget*>("birja")->findChild<QPushButton*>("cmdmicrosoftp")->click();
    save(main.exchangeWindow(), dir, "exchange");
    main.cmdbankir_Click();
    save(main.bankWindow(), dir, "bank");
    // Forty seasons of history for its charts.
    for (int i = 0; i < 40; ++i) {
        g.nalichnie += (i % 7) * 9000 - 20000;
        main.cmdendturn_Click();
    }
    main.cmdhistory_Click();
    auto* history = main.historyWindow();
    auto* tabs = history->findChild<QTabWidget*>("tabs");
    save(history, dir, "history_money");
    tabs->setCurrentIndex(1);
    save(history, dir, "history_companies");
    history->findChild<QComboBox*>("cmbcompany")->setCurrentIndex(7);
    save(history, dir, "history_sony");
    tabs->setCurrentIndex(2);
    save(history, dir, "history_journal");
    tabs->setCurrentIndex(3);
    save(history, dir, "history_table");
    main.vmdhelp2_Click();
    save(main.helpWindow(), dir, "help");

    ResultsDialog results(
        {"Sony - Похоже у этой компании неприятности, да ещё какие",
         "CocaCola - Кто-то опять отравился от кока-колы, уменьшилась посещаемость",
         "Microsoft - Компания опорафинилась по ошибке Тромбуса",
         "Kodak - Вывеска компании свалилась на мимо проходящего прохожего, уменьшилась "
         "посещаемость"});
    save(&results, dir, "results");
    g.zdorovie = 3;
    g.dolgojitie = 64;
    HealthDialog health(g);
    save(&health, dir, "health");
    g.zdorovie = -5;
    HealthDialog ill(g);
    save(&ill, dir, "health_ill");
    g.savemode = true;
    g.loadmode = false;
    SaveGameDialog saving(g, screen, QDir::homePath());
    save(&saving, dir, "save");
    g.savemode = false;
    g.loadmode = true;
    SaveGameDialog loading(g, screen, QDir::homePath());
    save(&loading, dir, "load");
    ScoreTableDialog table({{396, "Кузьма Заречный", 50, 60, 10250000, "Трудно"},
                            {354, "Вася Пупкин", 35, 40, 12000000, "Средне"},
                            {177, "Игрок", 44, 52, 10000001, "Легко"}});
    save(&table, dir, "table");
    DoorDialog door(g, screen);
    save(&door, dir, "door");
    g.nalichnie = 1000000;
    CasinoDialog casino(g, screen, rng, screen.bus);
    casino.findChild<QPushButton*>("Command6")->click();
    casino.findChild<QPushButton*>("Command1")->click();
    casino.findChild<QPushButton*>("cmds3")->click();
    casino.findChild<QPushButton*>("cmds8")->click();
    casino.findChild<QPushButton*>("cmdgoloh")->click();
    save(&casino, dir, "casino");
    GameOverDialog over;
    save(&over, dir, "gameover");
    AboutDialog about;
    save(&about, dir, "about");
    DifficultyDialog difficulty;
    save(&difficulty, dir, "difficulty");
    return 0;
}
