// The gallery's game and the order its windows are shown in.
#include "gallery_windows.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "casino/casinowindow.h"
#include "core/account.h"
#include "exchange/exchangewindow.h"
#include "fate/endgame.h"
#include "fate/gameoverwindow.h"
#include "fate/healthwindow.h"
#include "game/mainwindow.h"
#include "game/smallwindows.h"
#include "game/startup.h"
#include "market/assets.h"
#include "persistence/resumefile.h"
#include "persistence/savewindow.h"
#include "persistence/scorewindow.h"
#include "window_support.h"

namespace torvel::test {

namespace {

void show(const Shoot& shoot, QWidget* w, const char* name) {
    w->show();
    QApplication::processEvents();
    shoot(name, w);
}

}  // namespace

void showEveryWindow(const Shoot& shoot) {
    GameState g;
    BusRecorder screen;
    SteadyRandom rng;
    screen.answers = {"Кузьма Заречный", "25"};
    MainWindow main(g, screen, rng, screen, screen.bus);
    setUpGame(g, screen, rng);
    // A game some seasons in: staff, a bar, a motorcycle, a stake.
    for (int i = 0; i < 3; ++i) hireWorker(g, screen);
    buyAsset(g, screen, asset(AssetId::Bar));
    buyAsset(g, screen, asset(AssetId::Motorcycle));
    hireService(g, screen, service(ServiceId::Doctor));
    hireService(g, screen, service(ServiceId::Lawyer));
    for (int i = 0; i < 3; ++i) main.tick();
    show(shoot, &main, "main");

    main.onMarket();
    show(shoot, main.marketWindow(), "market");
    // A company below zero, with a stake in it: its mark in the exchange and the panel's warning.
    g.exchange[CompanyId::Mmm].value = -1234567;
    g.exchange[CompanyId::Mmm].stake = 2;
    main.onExchange();
    main.findChild<QWidget*>("birja")
        ->findChild<QPushButton*>(exchangeBuyName(CompanyId::Microsoft))
        ->click();
    show(shoot, main.exchangeWindow(), "exchange");
    main.onBank();
    show(shoot, main.bankWindow(), "bank");
    // Forty seasons of history for its charts.
    for (int i = 0; i < 40; ++i) {
        g.money.cash += (i % 7) * 9000 - 20000;
        main.onEndSeason();
    }
    main.onHistory();
    auto* history = main.historyWindow();
    auto* tabs = history->findChild<QTabWidget*>("tabs");
    show(shoot, history, "history_money");
    tabs->setCurrentIndex(1);
    show(shoot, history, "history_companies");
    history->findChild<QComboBox*>("cmbcompany")->setCurrentIndex(7);
    show(shoot, history, "history_sony");
    tabs->setCurrentIndex(2);
    show(shoot, history, "history_journal");
    tabs->setCurrentIndex(3);
    show(shoot, history, "history_table");
    main.onHelp();
    show(shoot, main.helpWindow(), "help");
    // The help as a first start opens it, then at the career's page. A help that the checks
    // closed is gone before it is opened again.
    QTemporaryDir settings;
    main.useSettings(settings.filePath("settings.ini"));
    const auto closeHelp = [&] {
        if (QWidget* h = main.helpWindow()) h->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    closeHelp();
    main.openStartPageIfDue();
    show(shoot, main.helpWindow(), "help_start");
    closeHelp();
    main.onHelp();
    static_cast<HelpWindow*>(main.helpWindow())->showPage(HelpPage::Career);
    show(shoot, main.helpWindow(), "help_career");

    ResultsDialog results(
        {"Sony - Похоже у этой компании неприятности, да ещё какие",
         "CocaCola - Кто-то опять отравился от кока-колы, уменьшилась посещаемость",
         "Microsoft - Компания опорафинилась по ошибке Тромбуса",
         "Kodak - Вывеска компании свалилась на мимо проходящего прохожего, уменьшилась "
         "посещаемость"},
        {.events = {"Драка: Вас круто побили (Здоровье:-2)",
                    "Звание потеряно: «Барыга» стало «Обычный человек» — без адвоката звание не "
                    "держится"},
         .money = accountLines(seasonAccount(g.lastSeason, g.money.cash))});
    show(shoot, &results, "results");
    g.health.level = 3;
    g.health.lifeExpectancy = 64;
    HealthDialog health(g);
    show(shoot, &health, "health");
    g.health.level = -5;
    HealthDialog ill(g);
    show(shoot, &ill, "health_ill");
    SaveGameDialog saving(g, screen, SaveMode::Save, QDir::homePath());
    show(shoot, &saving, "save");
    SaveGameDialog loading(g, screen, SaveMode::Load, QDir::homePath());
    show(shoot, &loading, "load");
    ScoreTableDialog table({{396, "Кузьма Заречный", 50, 60, 10250000, "Трудно"},
                            {354, "Вася Пупкин", 35, 40, 12000000, "Средне"},
                            {177, "Игрок", 44, 52, 10000001, "Легко"}});
    show(shoot, &table, "table");
    DoorDialog door(g, screen);
    show(shoot, &door, "door");
    g.money.cash = 1000000;
    CasinoDialog casino(g, screen, rng, screen.bus);
    casino.findChild<QPushButton*>(casinoBuyName(kDenominations - 1))->click();
    casino.findChild<QPushButton*>(casinoBuyName(k5))->click();
    casino.findChild<QPushButton*>(casinoBetName(3))->click();
    casino.findChild<QPushButton*>(casinoBetName(8))->click();
    casino.findChild<QPushButton*>("cmdgoloh")->click();
    show(shoot, &casino, "casino");
    // The end of the forty seasons above, by the credit they left owing.
    GameOverDialog over(summarizeGame(g, Ending::Bankruptcy),
                        [&main](QWidget* window) { main.openHistoryOver(window); });
    show(shoot, &over, "gameover");
    // The about window deletes itself when closed.
    QPointer<AboutDialog> about = new AboutDialog;
    show(shoot, about, "about");
    delete about.data();
    DifficultyDialog difficulty;
    show(shoot, &difficulty, "difficulty");

    // The main window once a season end could not keep the game: a directory stands where the
    // kept game goes.
    QTemporaryDir kept;
    QDir(kept.path()).mkdir("resume.zvk");
    ResumeFile resume(kept.filePath("resume.zvk"));
    main.keepIn(&resume);
    main.onEndSeason();
    if (!QTest::qWaitFor([&] { return !main.keepMark()->isHidden(); }))
        qWarning("the main window shows no failed keep");
    QTest::qWait(20);  // the window grows to hold the line
    main.keepIn(nullptr);
    show(shoot, &main, "main_not_kept");
}

}  // namespace torvel::test
