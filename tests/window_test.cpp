// Window tests, offscreen: controls found by name, clicked as a player would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "casino/casinowindow.h"
#include "core/display.h"
#include "exchange/shares.h"
#include "fate/gameoverwindow.h"
#include "fate/healthwindow.h"
#include "game/historywindow.h"
#include "game/mainwindow.h"
#include "game/smallwindows.h"
#include "game/startup.h"
#include "market/assets.h"
#include "persistence/savewindow.h"
#include "persistence/scorewindow.h"
#include "recorder.h"
#include "window_support.h"

using namespace torvel;
using namespace torvel::test;

namespace {

struct Fixture : ::testing::Test {
    GameState g;
    BusRecorder screen;
    SteadyRandom rng;
    std::unique_ptr<Dengor> main;

    void SetUp() override {
        screen.answers = {"Тестер", "20"};
        main = std::make_unique<Dengor>(g, screen, rng, screen.bus);
        formLoad(g, screen, rng);
        main->show();
    }

    template <typename T = QPushButton>
    T* find(QWidget* in, const char* name) {
        T* w = in->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString text(QWidget* in, const char* name) { return find<QLineEdit>(in, name)->text(); }
    void click(QWidget* in, const char* name) { QTest::mouseClick(find(in, name), Qt::LeftButton); }
    void hover(QWidget* w) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(w, &enter);
    }
};

}  // namespace

TEST_F(Fixture, MainWindowShowsTheRecord) {
    EXPECT_EQ(text(main.get(), "txtname"), "Тестер");
    EXPECT_EQ(text(main.get(), "txtbirzday"), "20");
    EXPECT_EQ(text(main.get(), "txtnalichnie"), "200000");
    EXPECT_EQ(text(main.get(), "txtall"), "200000");
    EXPECT_EQ(text(main.get(), "txtvremia"), "Весна    1999");
    EXPECT_EQ(text(main.get(), "txtstatus"), "Обычный человек");
    EXPECT_EQ(text(main.get(), "txtsloznost"), "Нормально");
    EXPECT_EQ(main->windowTitle(), "Торвель");
    EXPECT_TRUE(main->clockRunning());
    for (int i = 0; i < 5; ++i) main->tick();
    EXPECT_EQ(main->windowTitle(), "Торвель  0:0:5");

    struct Caption {
        const char* name;
        const char* caption;
    };
    for (Caption c : {Caption{"cmdendturn", "Конец сезона"},
                      {"cmdkazino", "Казино"},
                      {"cmdbankir", "Банк"},
                      {"cmdbuyshell", "Куп./Прод."},
                      {"cmdbizja", "Биржа"},
                      {"cmdtablica", "Таблица рекордов"},
                      {"cmdexit", "Выход из игры"},
                      {"cmdabout", "О игре"},
                      {"vmdhelp2", "Помощь"},
                      {"cmdsave", "Сохронить игру"},
                      {"cmdload", "Загрузить игру"},
                      {"cmdnew", "Новая игра"},
                      {"cmdzdorovie", "Консультация у врача"},
                      {"cmdhospital", "Курс поднятия здоровья"},
                      {"cmdup", "Подняться по служебной лестнице"}}) {
        QPushButton* b = find(main.get(), c.name);
        EXPECT_EQ(b->text(), c.caption);
        EXPECT_EQ(b->accessibleName(), c.caption);
    }
    for (const char* hidden : {"cmdzdorovie", "cmdhospital", "cmdup"})
        EXPECT_FALSE(find(main.get(), hidden)->isVisible()) << hidden;

    // Every figure is announced with its label.
    auto* label = find<QLabel>(main.get(), "lblnalichnie");
    EXPECT_EQ(label->text(), "Наличные");
    EXPECT_EQ(label->buddy(), find<QLineEdit>(main.get(), "txtnalichnie"));
    EXPECT_EQ(find<QLineEdit>(main.get(), "txtkredit")->accessibleName(), "Кредит 5%с");
}

TEST_F(Fixture, HoverHelpStaysWhenTheMouseLeaves) {
    auto* help = find<QLineEdit>(main.get(), "txthelp");
    hover(find(main.get(), "cmdbankir"));
    EXPECT_EQ(help->text(), "Здесь вы можете взять ссуду или сдать деньги под проценеты");
    hover(find<QLineEdit>(main.get(), "txtstatus"));  // no help of its own
    EXPECT_EQ(help->text(), "Здесь вы можете взять ссуду или сдать деньги под проценеты");
    hover(find<QLineEdit>(main.get(), "txtvremia"));
    EXPECT_EQ(help->text(), "Текущее время года и сезон ");
    hover(find(main.get(), "cmdabout"));  // its sentence is empty
    EXPECT_EQ(help->text(), "");
    EXPECT_EQ(find(main.get(), "cmdendturn")->toolTip(), "Завершить текущий сезон (турн)");
    EXPECT_EQ(find<QLineEdit>(main.get(), "txtnalichnie")->toolTip(),
              "Ваша наличность ('живые деньги')");
}

TEST_F(Fixture, NewGameStartsAtOnceWithoutQuestions) {
    g.nalichnie = 5;
    g.sezon = 3;
    g.nazvsezona = "Осень";
    g.dolznost = 3;
    for (int i = 0; i < 7; ++i) main->tick();
    click(main.get(), "cmdnew");
    EXPECT_EQ(screen.prompts.size(), 2u);
    EXPECT_EQ(text(main.get(), "txtnalichnie"), "200000");
    EXPECT_EQ(text(main.get(), "txtvremia"), "Весна    1999");
    EXPECT_EQ(text(main.get(), "txtstatus"), "Обычный человек");
    EXPECT_EQ(main->windowTitle(), "Торвель");
    EXPECT_TRUE(main->clockRunning());
    main->tick();
    EXPECT_EQ(main->windowTitle(), "Торвель  0:0:1");
}

TEST_F(Fixture, SeasonEndRedrawsEveryFigureAndTheRank) {
    g.dolznost = 4;  // no lawyer: lost at the season end
    click(main.get(), "cmdendturn");
    ASSERT_EQ(screen.results.size(), 1u);
    EXPECT_EQ(text(main.get(), "txtvremia"), "Лето    1999");
    EXPECT_EQ(text(main.get(), "txtstatus"), "Обычный человек");
}

TEST_F(Fixture, ExitStopsTheClockAndLeavesThroughTheGameOverWindow) {
    screen.choice = GameOverChoice::Exit;
    click(main.get(), "cmdexit");
    EXPECT_FALSE(main->clockRunning());
    EXPECT_EQ(screen.gameOvers, 1);
    EXPECT_EQ(screen.quits, 1);
}

TEST_F(Fixture, BankWindow) {
    click(main.get(), "cmdbankir");
    QWidget* bank = main->bankWindow();
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->windowTitle(), "Банк");
    EXPECT_EQ(bank->findChildren<QPushButton*>().size(), 23);
    EXPECT_EQ(find(bank, "cmd1000p")->text(), "1000");
    EXPECT_EQ(find(bank, "cmd1000m")->text(), "-");
    EXPECT_EQ(find<QLabel>(bank, "lblssuda")->text(), "     Взять ссуду");
    for (int i = 0; i < 6; ++i) click(bank, "cmd1000p");
    EXPECT_EQ(screen.messages.back(),
              (Shown{"Недадим", "Больше мы тебе ничего не дадим вот твоя норма: 5000"}));
    EXPECT_EQ(text(main.get(), "txtkredit"), "5000");
    EXPECT_EQ(text(main.get(), "txtnalichnie"), "205000");
    click(bank, "cmd100000vp");
    EXPECT_EQ(text(main.get(), "txtbank"), "100000");
    EXPECT_EQ(text(main.get(), "txtprocenti"), "5000");
    click(main.get(), "cmdendturn");  // the bank stays open while seasons pass
    EXPECT_TRUE(bank->isVisible());
    click(bank, "cmdnormakredita");
    EXPECT_EQ(screen.messages.back(), (Shown{"Норма кредита", "Ваша норма: 5000"}));
}

TEST_F(Fixture, MarketWindowFollowsTheRecord) {
    g.kolbar = 1;
    g.bar = true;
    g.kolvrach = 1;
    g.vrach = true;
    click(main.get(), "cmdbuyshell");
    QWidget* market = main->marketWindow();
    ASSERT_NE(market, nullptr);
    EXPECT_EQ(market->windowTitle(), "Купля/Продажа");
    for (const Asset& a : allAssets()) {
        const QString sell = QString("cmds") + a.key;
        EXPECT_EQ(market->findChild<QPushButton*>(sell)->isVisible(), std::string(a.key) == "bar")
            << a.key;
        EXPECT_EQ(text(market, a.priceBox), QString::number(g.*a.price));
        EXPECT_EQ(find<QLineEdit>(market, a.priceBox)->accessibleName(), a.caption);
    }
    EXPECT_TRUE(find(market, "cmdsvrach")->isVisible());
    EXPECT_FALSE(find(market, "cmdsadvokat")->isVisible());
    EXPECT_TRUE(find(market, "cmdrabocisell")->isVisible());
    EXPECT_EQ(find(market, "cmdsbar")->accessibleName(), "Продать: Бар");
    EXPECT_EQ(find(market, "cmdsvrach")->accessibleName(), "Уволить: Врач");
    EXPECT_EQ(find(market, "cmdrabocisell")->accessibleName(), "Уволить рабочего");

    click(market, "cmdsbar");
    EXPECT_FALSE(find(market, "cmdsbar")->isVisible());
    click(market, "cmdraboci");
    click(market, "cmdbar");
    EXPECT_TRUE(find(market, "cmdsbar")->isVisible());
    EXPECT_EQ(text(main.get(), "txtrabocii"), "1");

    for (QPushButton* b : market->findChildren<QPushButton*>())
        EXPECT_TRUE(b->focusPolicy() & Qt::TabFocus) << b->objectName().toStdString();

    // The lawyer's button of the main window follows the hire.
    click(market, "cmdadvokat");
    EXPECT_TRUE(find(main.get(), "cmdup")->isVisible());
    EXPECT_TRUE(find(market, "cmdsadvokat")->isVisible());
    click(market, "cmdsadvokat");
    EXPECT_FALSE(find(main.get(), "cmdup")->isVisible());
    click(market, "cmdsvrach");
    EXPECT_FALSE(find(main.get(), "cmdzdorovie")->isVisible());

    // Help line, kept when the mouse moves onto a sell button.
    auto* help = find<QLineEdit>(market, "txthelp");
    hover(find(market, "cmdbar"));
    EXPECT_EQ(help->text(), "Купить бар");
    hover(find(market, "cmdsbar"));
    EXPECT_EQ(help->text(), "Купить бар");
    hover(find(market, "cmdrabocisell"));
    EXPECT_EQ(help->text(), "Уволить рабочего (если есть)");

    // The same prices on a second opening; new prices appear at once after a season.
    const QString bar = text(market, "txtcenabara");
    market->close();
    QApplication::processEvents();
    click(main.get(), "cmdbuyshell");
    market = main->marketWindow();
    EXPECT_EQ(text(market, "txtcenabara"), bar);
    g.god = 2010;  // so that the new draw must differ
    click(main.get(), "cmdendturn");
    EXPECT_EQ(text(market, "txtcenabara"), QString::number(g.cenabara));
    EXPECT_NE(text(market, "txtcenabara"), bar);
}

TEST_F(Fixture, ExchangeWindowTrades) {
    click(main.get(), "cmdbizja");
    QWidget* birja = main->exchangeWindow();
    ASSERT_NE(birja, nullptr);
    EXPECT_EQ(birja->windowTitle(), "Биржа");
    EXPECT_EQ(find<QLabel>(birja, "Label4")->text(), "CocaCola");
    EXPECT_EQ(text(birja, "txtstoimostmicrosoft"), "5000000");
    EXPECT_EQ(text(birja, "txtstoimostakciimicrosoft"), "12500");
    EXPECT_EQ(text(birja, "txtprodazaakciimicrosoft"), "5000");
    EXPECT_EQ(text(birja, "txtdahodmicrosoft"), "0");
    EXPECT_EQ(text(birja, "txtprmicrosoft"), "0");
    EXPECT_EQ(find<QLineEdit>(birja, "txtstoimostmara")->accessibleName(),
              "CocaCola: состояние компании");

    click(birja, "cmdmicrosoftp");
    EXPECT_EQ(text(birja, "txtprmicrosoft"), "1");
    EXPECT_EQ(text(birja, "txtdahodmicrosoft"), "500");
    EXPECT_EQ(text(main.get(), "txtnalichnie"), "187500");
    EXPECT_EQ(text(main.get(), "txtdohod"), "500");
    click(birja, "cmdmicrosoftm");
    EXPECT_EQ(text(birja, "txtprmicrosoft"), "0");
    EXPECT_EQ(text(main.get(), "txtnalichnie"), "192500");
    click(birja, "cmdmicrosoftm");
    EXPECT_EQ(screen.messages.back(),
              (Shown{"У вас их нет", "У вас 0% акций, меньше их быть не может"}));

    QPushButton* buy = find(birja, "cmdmechtap");
    EXPECT_EQ(buy->accessibleName(), "Купить 1 процент акций компании Мечта");
    hover(buy);
    EXPECT_EQ(text(birja, "txthelp"), "Купить 1 процент акций компании Мечта");
    hover(find<QLineEdit>(birja, "txtprmara"));
    EXPECT_EQ(text(birja, "txthelp"), "Купить 1 процент акций компании Мечта");

    click(main.get(), "cmdendturn");  // values move with the window open
    EXPECT_EQ(text(birja, "txtstoimostkodak"), QString::number(g.stoimost[9]));
    EXPECT_EQ(text(birja, "txtstoimostakciikodak"), QString::number(g.stoimostakcii[9]));
}

TEST_F(Fixture, NewGameClosesTheTradeWindows) {
    click(main.get(), "cmdbuyshell");
    click(main.get(), "cmdbizja");
    click(main.get(), "cmdnew");
    QApplication::processEvents();
    EXPECT_EQ(main->marketWindow(), nullptr);
    EXPECT_EQ(main->exchangeWindow(), nullptr);
}

TEST(SmallWindows, DifficultyTakesTheSelectedOptionEvenWhenClosed) {
    DifficultyDialog d;
    EXPECT_EQ(d.windowTitle(), "Сложность игры");
    EXPECT_TRUE(d.findChild<QRadioButton*>("Option2")->isChecked());
    EXPECT_EQ(d.chosen(), 2);
    d.findChild<QRadioButton*>("Option3")->setChecked(true);
    d.show();
    d.close();
    EXPECT_EQ(d.chosen(), 3);
    EXPECT_EQ(d.findChild<QPushButton*>("cmdgo")->text(), "Играть");
}

TEST(SmallWindows, GameOverClosesOnlyByItsButtons) {
    GameOverDialog d;
    EXPECT_EQ(d.windowTitle(), "О программе");
    EXPECT_EQ(d.findChild<QLabel*>("lblVersion")->text(), "Version 3.5b");
    d.show();
    EXPECT_FALSE(d.close());
    EXPECT_TRUE(d.isVisible());
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    QTest::mouseClick(d.findChild<QPushButton*>("cmdnew"), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.choice(), GameOverChoice::NewGame);
    EXPECT_EQ(d.findChild<QPushButton*>("cmdexit")->text(), "Выход из игры");
}

TEST(SmallWindows, ResultsShowEveryLine) {
    std::vector<std::string> lines;
    for (int i = 0; i < 9; ++i) lines.push_back("строка " + std::to_string(i));
    ResultsDialog d(lines);
    EXPECT_EQ(d.windowTitle(), "Итоги сезона:");
    EXPECT_EQ(d.findChild<QLabel*>("t8")->text(), "строка 8");
    ResultsDialog few({"одна"});
    EXPECT_EQ(few.findChild<QLabel*>("t0")->text(), "одна");
    EXPECT_NE(few.findChild<QLabel*>("t6"), nullptr);
    EXPECT_EQ(few.findChild<QLabel*>("t7"), nullptr);
}

TEST(SmallWindows, ResultsShowTheLongestLinesWholeAtAnyFontSize) {
    const std::vector<std::string> lines = {
        "Kodak - Вывеска компании свалилась на мимо проходящего прохожего, уменьшилась "
        "посещаемость",
        "Террористы захвотили аэропорт и вы быстренько продали его ничего незнающему "
        "предпринемателю"};
    const QFont normal = QApplication::font();
    for (double points : {normal.pointSizeF(), 22.0}) {
        QFont f = normal;
        f.setPointSizeF(points);
        QApplication::setFont(f);
        ResultsDialog d(lines);
        d.show();
        QApplication::processEvents();
        EXPECT_LE(d.frameGeometry().width(), d.screen()->availableGeometry().width()) << points;
        for (int n = 0; n < 2; ++n) {
            auto* line = d.findChild<QLabel*>(QString("t%1").arg(n));
            const QRect room = line->contentsRect().adjusted(3, 3, -3, -3);
            const QRect needed = line->fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000),
                                                                  Qt::TextWordWrap, line->text());
            EXPECT_LE(needed.width(), room.width()) << points;
            EXPECT_LE(needed.height(), room.height()) << points << " line " << n;
        }
    }
    QApplication::setFont(normal);
}

TEST(SmallWindows, AboutAndHelp) {
    AboutDialog about;
    EXPECT_EQ(about.windowTitle(), "О программе");
    EXPECT_EQ(about.findChild<QLabel*>("lblVersion")->text(), "Version 3.5b");
    EXPECT_EQ(about.findChild<QPushButton*>("cmdexit")->text(), "Выход");
    HelpWindow help;
    EXPECT_EQ(help.windowTitle(), "HELP2");
    const QString rules = HelpWindow::rulesText();
    EXPECT_TRUE(rules.contains("10.000.000"));
    EXPECT_FALSE(rules.contains("@"));
    EXPECT_LT(rules.indexOf("ЦЕЛЬ"), rules.indexOf("КАЗИНО"));
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

TEST_F(Fixture, HealthWindowShowsTheDoctorsVerdict) {
    g.zdorovie = -4;
    g.dolgojitie = 58;
    HealthDialog d(g);
    d.show();
    EXPECT_EQ(d.windowTitle(), "Здоровье");
    EXPECT_EQ(find<QPlainTextEdit>(&d, "txt1")->toPlainText(),
              "Ваш врач, судя по состоянию Вашего здоровья, а оно очень плохое (5) , заявляет, ");
    EXPECT_EQ(text(&d, "txt2"), "что Вы больше 58 не проживёте");
    EXPECT_NE(d.findChild<QWidget*>("Image1"), nullptr);
    QTest::keyClick(&d, Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.isVisible());
}

TEST_F(Fixture, DoctorAndLawyerButtonsAct) {
    g.nalichnie = 1000000;
    hireService(g, screen, service("vrach"));
    hireService(g, screen, service("advokat"));
    for (const char* key : {"motocikl", "car", "home"}) buyAsset(g, screen, item(key));
    screen.messages.clear();
    click(main.get(), "cmdhospital");
    EXPECT_EQ(g.zdorovie, 2);
    EXPECT_EQ(text(main.get(), "txtnalichnie"), QString::number(g.nalichnie));
    click(main.get(), "cmdup");
    EXPECT_EQ(text(main.get(), "txtstatus"), "Барыга");
    EXPECT_EQ(screen.messages,
              (std::vector<Shown>{{"Здоровье", "Ваш уровень здоровья увеличился на 2 пункта"},
                                  {"Повышение", "Теперь вы барыга"}}));
    for (const char* name : {"cmdzdorovie", "cmdhospital", "cmdup"}) {
        auto* b = find(main.get(), name);
        EXPECT_FALSE(b->accessibleName().isEmpty()) << name;
        EXPECT_FALSE(b->toolTip().isEmpty()) << name;
        EXPECT_NE(b->focusPolicy() & Qt::TabFocus, 0) << name;
    }
}

TEST_F(Fixture, SaveWindowSavesAndLoadsInItsTwoModes) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("папка");
    g.nalichnie = 1000000;
    hireService(g, screen, service("advokat"));
    const int32_t cash = g.nalichnie;

    g.savemode = true;
    g.loadmode = false;
    SaveGameDialog save(g, screen, dir.path());
    save.show();
    EXPECT_EQ(save.windowTitle(), "Соранить игру");
    EXPECT_TRUE(find<QLabel>(&save, "Label1")->isVisible());
    EXPECT_FALSE(find<QLabel>(&save, "Label2")->isVisible());
    EXPECT_FALSE(find(&save, "cmdload")->isVisible());
    auto* name = find<QLineEdit>(&save, "txtsavegame");
    EXPECT_FALSE(name->isReadOnly());
    click(&save, "cmdsave");
    EXPECT_EQ(screen.messages.back(), (Shown{"Нет имени", "Введите имя записываемой игры"}));
    name->setText("моя игра.zvk");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(save.result(), QDialog::Accepted);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("моя игра.zvk"))) << "no second extension";
    EXPECT_EQ(g.savefile, ss(dir.filePath("моя игра")));

    // Another game in memory, then the saved one loaded back.
    hireService(g, screen, service("vrach"));
    dismissService(g, screen, service("advokat"));
    g.nalichnie = 5;
    g.savemode = false;
    g.loadmode = true;
    SaveGameDialog load(g, screen, dir.path());
    load.show();
    EXPECT_FALSE(find<QLabel>(&load, "Label1")->isVisible());
    EXPECT_TRUE(find<QLabel>(&load, "Label2")->isVisible());
    EXPECT_FALSE(find(&load, "cmdsave")->isVisible());
    EXPECT_TRUE(find<QLineEdit>(&load, "txtsavegame")->isReadOnly());
    find<QLineEdit>(&load, "txtsavegame")->clear();
    click(&load, "cmdload");
    EXPECT_EQ(screen.messages.back(),
              (Shown{"Выберите имя игры", "Выберите имя ранее записанной игры из списка"}));
    auto* files = find<QListWidget>(&load, "filesave");
    ASSERT_EQ(files->count(), 1);
    files->setCurrentRow(-1);
    files->setFocus();
    QTest::keyClick(files, Qt::Key_Down);
    EXPECT_EQ(find<QLineEdit>(&load, "txtsavegame")->text(), "моя игра.zvk");
    click(&load, "cmdload");
    EXPECT_EQ(load.result(), QDialog::Accepted);
    EXPECT_EQ(g.nalichnie, cash);
    EXPECT_EQ(text(main.get(), "txtnalichnie"), QString::number(cash));
    EXPECT_TRUE(find(main.get(), "cmdup")->isVisible());
    EXPECT_FALSE(find(main.get(), "cmdzdorovie")->isVisible()) << "the doctor was not in the file";
}

TEST_F(Fixture, SaveWindowBrowsesAndLeavesWithoutSaving) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("папка");
    g.savemode = true;
    g.loadmode = false;
    SaveGameDialog d(g, screen, dir.path());
    d.show();
    EXPECT_GT(find<QComboBox>(&d, "disksave")->count(), 0);
    auto* dirs = find<QListWidget>(&d, "Dirsave");
    const auto found = dirs->findItems("папка", Qt::MatchEndsWith);
    ASSERT_EQ(found.size(), 1);
    dirs->setCurrentItem(found[0]);
    QTest::keyClick(dirs, Qt::Key_Return);
    EXPECT_EQ(d.directory(), dir.filePath("папка"));
    EXPECT_TRUE(d.isVisible()) << "Enter on a directory saves nothing";
    EXPECT_TRUE(QDir(dir.filePath("папка")).entryList(QDir::Files).isEmpty());
    click(&d, "cmdexit");
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_FALSE(g.savemode);
    EXPECT_TRUE(g.loadmode);
}

TEST_F(Fixture, SaveWindowSaysWhyASaveFailed) {
    QTemporaryDir dir;
    g.savemode = true;
    g.loadmode = false;
    SaveGameDialog d(g, screen, dir.path());
    d.show();
    for (const char* bad : {"нет/такого", ".."}) {
        auto* name = find<QLineEdit>(&d, "txtsavegame");
        name->setText(bad);
        click(&d, "cmdsave");
        EXPECT_TRUE(d.isVisible()) << bad;
        EXPECT_EQ(screen.messages.back().title, "Игра не сохранена") << bad;
    }
}

TEST_F(Fixture, HighScoreTableShowsTenPlaces) {
    std::vector<ScoreRecord> best = {{396, "Кузьма", 50, 60, 0, "Трудно"},
                                     {354, "Вася", 35, 40, 10000000, "Средне"}};
    ScoreTableDialog d(best);
    d.show();
    EXPECT_EQ(d.windowTitle(), "Таблица рекордов");
    EXPECT_EQ(find<QLabel>(&d, "lo_0")->text(), "Кузьма");
    EXPECT_EQ(find<QLabel>(&d, "lp_0")->text(), "396");
    EXPECT_EQ(find<QLabel>(&d, "lg_1")->text(), "40");
    EXPECT_EQ(find<QLabel>(&d, "lb_1")->text(), "35");
    EXPECT_EQ(find<QLabel>(&d, "ln_1")->text(), "10000000");
    EXPECT_EQ(find<QLabel>(&d, "ls_1")->text(), "Средне");
    EXPECT_EQ(find<QLabel>(&d, "Label3_9")->text(), "10");
    EXPECT_EQ(find<QLabel>(&d, "lo_2")->text(), "");
    EXPECT_EQ(d.findChild<QWidget*>("Label2")->accessibleName(),
              "прошёл игру:      стал торвелем:     Наличные:           игры:            очков:");
    QTest::keyClick(&d, Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(Fixture, CasinoDoorTakesTheFeeOrSendsThePlayerAway) {
    g.nalichnie = 500;
    proverka(g, screen);
    DoorDialog paid(g, screen);
    paid.show();
    EXPECT_EQ(paid.windowTitle(), "Вход в казино");
    EXPECT_EQ(find<QLabel>(&paid, "Label1")->text(), "Заплатите за вход 500$");
    click(&paid, "cmdpay");
    EXPECT_TRUE(paid.goesIn());
    EXPECT_EQ(text(main.get(), "txtnalichnie"), "0");

    DoorDialog refused(g, screen);
    refused.show();
    click(&refused, "cmdohrana");
    EXPECT_TRUE(refused.isVisible()) << "without guards the door stays open";
    click(&refused, "cmdpay");
    EXPECT_FALSE(refused.isVisible());
    EXPECT_FALSE(refused.goesIn());
    EXPECT_EQ(screen.messages,
              (std::vector<Shown>{{"Нет", "У вас нет охраны"}, {"Нет", "У вас нет 500$"}}));
}

TEST_F(Fixture, CasinoChangesEveryChipBackHoweverItIsLeft) {
    for (int way = 0; way < 3; ++way) {
        g.nalichnie = 20000 + 35000;
        CasinoDialog casino(g, screen, rng, screen.bus);
        casino.show();
        EXPECT_EQ(casino.windowTitle(), "Казино");
        for (const char* face : {"picul1", "picnorm2", "picbad3"})
            EXPECT_FALSE(find<QWidget>(&casino, face)->isVisible()) << face;
        auto* buy5 = find(&casino, "Command1");
        EXPECT_EQ(buy5->accessibleName(), "Купить 5 фишек за 20000$");
        click(&casino, "Command1");
        click(&casino, "Command2");
        EXPECT_EQ(text(&casino, "txtnal"), "0");
        EXPECT_EQ(text(main.get(), "txtnalichnie"), "0") << "the main window follows";
        EXPECT_EQ(text(&casino, "txt5call"), "1");
        EXPECT_EQ(text(&casino, "txt10cs"), "10");
        EXPECT_EQ(text(&casino, "txtcall"), "15");
        auto* seven = find(&casino, "cmds7");
        EXPECT_EQ(seven->accessibleName(), "Ставка на 7");
        click(&casino, "cmds7");
        EXPECT_FALSE(seven->isVisible());
        EXPECT_EQ(text(&casino, "txtcall"), "5");
        if (way == 0) click(&casino, "cmdexit");
        if (way == 1) QTest::keyClick(&casino, Qt::Key_Escape);
        if (way == 2) casino.close();
        EXPECT_FALSE(casino.isVisible());
        EXPECT_EQ(g.nalichnie, 12500) << "way " << way;
        EXPECT_EQ(text(main.get(), "txtnalichnie"), "12500");
    }
}

TEST_F(Fixture, LohotronShowsItsFaces) {
    g.nalichnie = 20000;
    CasinoDialog casino(g, screen, rng, screen.bus);
    casino.show();
    click(&casino, "Command1");
    click(&casino, "cmdgoloh");  // the steady draws give neutral faces: a win of 20 chips
    for (const char* face : {"picnorm1", "picnorm2", "picnorm3"})
        EXPECT_TRUE(find<QWidget>(&casino, face)->isVisible()) << face;
    EXPECT_FALSE(find<QWidget>(&casino, "picul1")->isVisible());
    EXPECT_EQ(text(&casino, "txtcall"), "20");
    EXPECT_EQ(screen.messages.back(), (Shown{"Выигрыш", "Поздравляю, вы выиграли :-|"}));
}

TEST_F(Fixture, HistoryWindowFollowsTheSeasons) {
    main->cmdhistory_Click();
    auto* w = static_cast<HistoryWindow*>(main->historyWindow());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "История");
    EXPECT_FALSE(find<QLabel>(w, "lblnote")->isVisible());
    EXPECT_EQ(find(main.get(), "cmdhistory")->toolTip(),
              "История сезонов: наличные, состояние и акции");
    for (int i = 0; i < 3; ++i) click(main.get(), "cmdendturn");
    auto* table = find<QTableView>(w, "tblhistory");
    ASSERT_EQ(table->model()->rowCount(), 3);
    EXPECT_EQ(table->model()->index(0, 0).data().toString(), "Весна 1999");
    EXPECT_EQ(table->model()->headerData(1, Qt::Horizontal).toString(), "Наличные");
    const QString tip = w->moneyChart()->describe(2);
    EXPECT_TRUE(tip.contains("Осень 1999")) << tip.toStdString();
    EXPECT_TRUE(tip.contains("Состояние")) << tip.toStdString();
    const QString journal = find<QPlainTextEdit>(w, "txtjournal")->toPlainText();
    EXPECT_TRUE(journal.startsWith("Осень 1999:")) << "newest first";
    EXPECT_EQ(groupedNumber(10000000), QString("10\u2009000\u2009000"));
    EXPECT_EQ(groupedNumber(-1234), QString("-1\u2009234"));

    auto* pick = find<QComboBox>(w, "cmbcompany");
    pick->setCurrentIndex(3);
    EXPECT_TRUE(w->companyChart()->describe(0).contains("CocaCola"));
    EXPECT_FALSE(w->companyChart()->describe(0).contains("IBM"));

    click(main.get(), "cmdnew");
    EXPECT_EQ(table->model()->rowCount(), 0) << "a new game starts an empty history";
}
