// Window tests, offscreen: controls found by name, clicked as a player would.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QSemaphore>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>
#include <functional>
#include <limits>
#include <set>
#include <thread>

#include "bank/bankwindow.h"
#include "casino/casinowindow.h"
#include "core/display.h"
#include "core/numbers.h"
#include "exchange/exchangewindow.h"
#include "exchange/shares.h"
#include "fate/endgame.h"
#include "fate/gameoverwindow.h"
#include "fate/healthwindow.h"
#include "game/goalpanel.h"
#include "game/historywindow.h"
#include "game/mainwindow.h"
#include "game/qtscreen.h"
#include "game/smallwindows.h"
#include "game/startup.h"
#include "market/assets.h"
#include "market/marketwindow.h"
#include "persistence/gamefiles.h"
#include "persistence/savefile.h"
#include "persistence/savewindow.h"
#include "persistence/scorewindow.h"
#include "recorder.h"
#include "ui/fills.h"
#include "ui/reach.h"
#include "ui/style.h"
#include "ui/widgets.h"
#include "ui/wrapmeasure.h"
#include "window_support.h"

using namespace torvel;
using namespace torvel::test;

namespace {

// Each test gets a fresh WindowGame, started as a player starts it with the name "Тестер" and the
// age "20"; the tests below read the starting record as 200000 in cash, spring 1999 and the middle
// difficulty, and every generator draw is 0.5.
struct Fixture : ::testing::Test, WindowGame {
    void SetUp() override { start("Тестер", "20"); }
};

}  // namespace

// The window is built before the questions and shown after them: it opens at the size of what
// it shows then, not of the blank record it was built with.
TEST_F(Fixture, MainWindowOpensAtTheSizeOfTheGameItShows) {
    // Lets the pending show and layout events run first, so the scroll area and its viewport have
    // their real sizes before they are measured.
    QApplication::processEvents();
    auto* room = main->findChild<QScrollArea*>("room");
    ASSERT_NE(room, nullptr);
    // The room's contents wrap, so their height depends on the width: heightForWidth gives the
    // height they ask for at the viewport's current width.
    const int need = room->widget()->heightForWidth(room->viewport()->width());
    // The window cannot grow past the room the screen gives it, so the expected height is capped
    // there.
    const int most = screenRoom(main.get()).height();
    // With a need of 900 and a screen room of 700, the window must be at least 700 high; with a
    // need of 500, at least 500.
    EXPECT_GE(main->height(), std::min(need, most)) << need << " " << most;
}

// The main window is read straight after SetUp, so every box shows the record that setUpGame built
// from the two answers.
TEST_F(Fixture, MainWindowShowsTheRecord) {
    EXPECT_EQ(text(main.get(), "txtname"), "Тестер");
    EXPECT_EQ(text(main.get(), "txtbirzday"), "20");
    // Nothing else is owned at the start, so this total equals the cash: 200000 in both boxes.
    EXPECT_EQ(text(main.get(), "txtnalichnie"), "200000");
    EXPECT_EQ(text(main.get(), "txtall"), "200000");
    // The season and year are matched exactly, with their four spaces between, because the box is
    // compared character by character.
    EXPECT_EQ(text(main.get(), "txtvremia"), "Весна    1999");
    EXPECT_EQ(text(main.get(), "txtstatus"), "Обычный человек");
    EXPECT_EQ(text(main.get(), "txtsloznost"), "Нормально");
    EXPECT_EQ(main->windowTitle(), "Торвель");
    EXPECT_TRUE(main->clockRunning());
    // tick() is called directly rather than waiting on a timer, so five calls stand for five
    // seconds and the title shows "0:0:5" at once.
    for (int i = 0; i < 5; ++i) main->tick();
    EXPECT_EQ(main->windowTitle(), "Торвель  0:0:5");

    // Each entry pairs a button's object name with the caption the player reads; the same words
    // must also be its accessible name.
    struct Caption {
        const char* name;
        const char* caption;
    };
    // The captions are compared as written in the game, spelling included, because caption() only
    // strips the "&" of the mnemonic.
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
        // find() throws MissingControl when the button is absent, so a missing name ends this test
        // here instead of dereferencing null.
        QPushButton* b = find(main.get(), c.name);
        EXPECT_EQ(caption(b), c.caption);
        // A screen reader hears the caption itself, without the mnemonic's "&", so the accessible
        // name equals caption(b).
        EXPECT_EQ(b->accessibleName(), c.caption);
    }
    // No doctor or lawyer is hired in a new game, so these three buttons start hidden; the market
    // test shows them appearing as the hires are made.
    for (const char* hidden : {"cmdzdorovie", "cmdhospital", "cmdup"})
        EXPECT_FALSE(find(main.get(), hidden)->isVisible()) << hidden;

    // Every figure is announced with its label.
    auto* label = find<QLabel>(main.get(), "lblnalichnie");
    // The label is the buddy of its box, so a screen reader reaching the cash box announces it by
    // the label's word.
    EXPECT_EQ(label->text(), "Наличные");
    EXPECT_EQ(label->buddy(), find<QLineEdit>(main.get(), "txtnalichnie"));
    // The credit box's label is not searched here; its own accessible name carries the label's
    // words instead.
    EXPECT_EQ(find<QLineEdit>(main.get(), "txtkredit")->accessibleName(), "Кредит 5%с");
}

// hover() sends a synthetic Enter event, which is how the windows learn the mouse has come over a
// control; no real cursor moves.
TEST_F(Fixture, HoverHelpStaysWhenTheMouseLeaves) {
    // The help line belongs to the main window and is rewritten by every hover that has a sentence
    // of its own.
    auto* help = find<QLineEdit>(main.get(), "txthelp");
    hover(find(main.get(), "cmdbankir"));
    EXPECT_EQ(help->text(), "Здесь вы можете взять ссуду или сдать деньги под проценеты");
    // A control without help leaves the line as it was, so the bank's sentence is still read after
    // the mouse moves onto the label.
    hover(find<QLabel>(main.get(), "lblnalichnie"));  // no help of its own
    EXPECT_EQ(help->text(), "Здесь вы можете взять ссуду или сдать деньги под проценеты");
    // The rank and the difficulty explain themselves rather than keep the line's last sentence.
    for (const char* box : {"txtstatus", "txtsloznost"}) {
        // The rank and difficulty boxes write their own tooltip into the line, so the earlier
        // sentence must be gone and the tooltip's text in its place.
        hover(find<QLineEdit>(main.get(), box));
        EXPECT_NE(help->text(), "Здесь вы можете взять ссуду или сдать деньги под проценеты");
        EXPECT_EQ(help->text(), find<QLineEdit>(main.get(), box)->toolTip());
    }
    hover(find<QLineEdit>(main.get(), "txtvremia"));
    EXPECT_EQ(help->text(), "Текущее время года и сезон ");
    // The about button has a sentence, but an empty one, so the line is cleared; this differs from
    // a control with no sentence at all, which keeps the line.
    hover(find(main.get(), "cmdabout"));  // its sentence is empty
    EXPECT_EQ(help->text(), "");
    // Tooltips are a separate text from the hover sentences, so both are checked: the end-turn
    // button's tooltip is not its help line.
    EXPECT_EQ(find(main.get(), "cmdendturn")->toolTip(), "Завершить текущий сезон (турн)");
    EXPECT_EQ(find<QLineEdit>(main.get(), "txtnalichnie")->toolTip(),
              "Ваша наличность ('живые деньги')");
}

// The record is changed in four places so the game no longer matches a fresh one, and the
// confirmation box must appear before a new game starts.
TEST_F(Fixture, NewGameStartsAtOnceWithoutQuestions) {
    g.money.cash = 5;
    g.calendar.season = 3;
    g.calendar.seasonName = "Осень";
    g.career.rank = 3;
    // Seven ticks put the clock at 0:0:7, so the reset to 0:0:1 after one tick below proves the
    // clock restarted with the new game.
    for (int i = 0; i < 7; ++i) main->tick();
    // The game changed: the player is asked first, and keeps the name, age and difficulty.
    answerNextQuestion("Те же");
    click(main.get(), "cmdnew");
    // The two prompts are the name and the age asked during SetUp; a new game that keeps them asks
    // nothing, so the count stays at two.
    EXPECT_EQ(screen.prompts.size(), 2u);
    EXPECT_EQ(text(main.get(), "txtnalichnie"), "200000");
    EXPECT_EQ(text(main.get(), "txtvremia"), "Весна    1999");
    EXPECT_EQ(text(main.get(), "txtstatus"), "Обычный человек");
    EXPECT_EQ(main->windowTitle(), "Торвель");
    EXPECT_TRUE(main->clockRunning());
    // One tick after the restart gives "0:0:1", showing the clock runs from zero again.
    main->tick();
    EXPECT_EQ(main->windowTitle(), "Торвель  0:0:1");
}

// Rank 4 with no lawyer hired is lost at the season end, so the rank box shows the first rank
// again after one season.
TEST_F(Fixture, SeasonEndRedrawsEveryFigureAndTheRank) {
    g.career.rank = 4;  // no lawyer: lost at the season end
    click(main.get(), "cmdendturn");
    // The recorder collects each season's results without opening a window, so exactly one entry
    // means exactly one season ended.
    ASSERT_EQ(screen.results.size(), 1u);
    EXPECT_EQ(text(main.get(), "txtvremia"), "Лето    1999");
    EXPECT_EQ(text(main.get(), "txtstatus"), "Обычный человек");
}

// With Exit chosen in advance, the game-over window answers at once, and the click leads to one
// game-over window and one quit.
TEST_F(Fixture, ExitStopsTheClockAndLeavesThroughTheGameOverWindow) {
    screen.choice = GameOverChoice::Exit;
    click(main.get(), "cmdexit");
    // The clock is stopped before the game-over window opens, so a game that ends keeps no running
    // time.
    EXPECT_FALSE(main->clockRunning());
    EXPECT_EQ(screen.gameOvers, 1);
    EXPECT_EQ(screen.quits, 1);
}

// The bank window is owned by the main window and reached through bankWindow() once the button has
// opened it.
TEST_F(Fixture, BankWindow) {
    click(main.get(), "cmdbankir");
    QWidget* bank = main->bankWindow();
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->windowTitle(), "Банк");
    // 23 buttons are the 22 operation buttons named in the next test plus the "cmdnormakredita"
    // button that tells the credit norm.
    EXPECT_EQ(bank->findChildren<QPushButton*>().size(), 23);
    // bankButtonName builds a control's name from an operation and an amount, so the test finds
    // the buttons without spelling their names.
    EXPECT_EQ(find(bank, bankButtonName(BankOp::TakeCredit, 1000))->text(), "1000");
    // Repay buttons carry the caption "-" rather than an amount; their amount is only in the name.
    EXPECT_EQ(find(bank, bankButtonName(BankOp::Repay, 1000))->text(), "-");
    EXPECT_EQ(find<QLabel>(bank, "lblssuda")->text(), "     Взять ссуду");
    // The credit norm is 5000, so of six loans of 1000 the first five are given and the sixth is
    // refused with the norm in its message.
    for (int i = 0; i < 6; ++i) click(bank, bankButtonName(BankOp::TakeCredit, 1000));
    EXPECT_EQ(screen.messages.back(),
              (Shown{"Недадим", "Больше мы тебе ничего не дадим вот твоя норма: 5000"}));
    // Five loans of 1000 make a credit of 5000 and cash of 200000 + 5000 = 205000, and the main
    // window shows both at once.
    EXPECT_EQ(text(main.get(), "txtkredit"), "5000");
    EXPECT_EQ(text(main.get(), "txtnalichnie"), "205000");
    // A deposit of 100000 earns 5 % a year, so the interest box shows 5000; the rules test's 1030
    // deposit gives 51.5, rounded to 52, by the same rate.
    click(bank, bankButtonName(BankOp::Deposit, 100000));
    EXPECT_EQ(text(main.get(), "txtbank"), "100000");
    EXPECT_EQ(text(main.get(), "txtprocenti"), "5000");
    // The season ends with the bank still open; the window is not closed by it and keeps working
    // afterwards.
    click(main.get(), "cmdendturn");  // the bank stays open while seasons pass
    EXPECT_TRUE(bank->isVisible());
    // The norm button repeats the limit of 5000 in its own message, with its own title.
    click(bank, "cmdnormakredita");
    EXPECT_EQ(screen.messages.back(), (Shown{"Норма кредита", "Ваша норма: 5000"}));
}

// The bank's buttons as the game names them, each with the operation and amount it speaks of.
TEST_F(Fixture, BankButtonsAreNamedAsTheGameHasThem) {
    // The bank is opened through the main window so the buttons checked are the live ones, not a
    // separate copy.
    click(main.get(), "cmdbankir");
    QWidget* bank = main->bankWindow();
    ASSERT_NE(bank, nullptr);
    // The game's own names for the bank's 22 buttons; a set, so the comparison below ignores order
    // but not a missing or extra name.
    const std::set<QString> described = {
        "cmd1p",         "cmd1m",         "cmd100p",     "cmd100m",      "cmd1000p",
        "cmd1000m",      "cmd10000p",     "cmd10000m",   "cmd100000p",   "cmd100000m",
        "cmd1000000p",   "cmd1000000m",   "cmd1000vp",   "cmd1000vm",    "cmd10000vp",
        "cmd10000vm",    "cmd100000vp",   "cmd100000vm", "cmd1000000vp", "cmd1000000vm",
        "cmd10000000vp", "cmd10000000vm",
    };
    // Indexed by the BankOp value, so the four words must stay in the enum's order: credit taken,
    // credit repaid, deposit made, deposit withdrawn.
    const char* spoken[] = {"Взять ссуду", "Вернуть ссуду", "Сделать вклад", "Снять со вклада"};
    std::set<QString> names;
    // bankButtons() lists every operation and amount the window builds; each name is kept and its
    // button is checked as it is read.
    for (const BankButton& b : bankButtons()) {
        const QString name = bankButtonName(b.op, b.amount);
        names.insert(name);
        // The spoken name is the operation's words, a space, then the amount: the loan of 1000 is
        // heard as "Взять ссуду 1000".
        EXPECT_EQ(find(bank, name)->accessibleName(),
                  QString("%1 %2").arg(spoken[static_cast<size_t>(b.op)]).arg(b.amount));
    }
    // Two buttons given the same name would collapse into one set entry, so equality also proves
    // the names are distinct.
    EXPECT_EQ(names, described);
}

// The bar and the doctor are put straight into the record before the market opens, so the window
// must read its rows from the record as it opens.
TEST_F(Fixture, MarketWindowFollowsTheRecord) {
    g.holdings[AssetId::Bar].count = 1;
    g.holdings[AssetId::Bar].owned = true;
    g.staff[ServiceId::Doctor].count = 1;
    g.staff[ServiceId::Doctor].hired = true;
    click(main.get(), "cmdbuyshell");
    QWidget* market = main->marketWindow();
    ASSERT_NE(market, nullptr);
    EXPECT_EQ(market->windowTitle(), "Купля/Продажа");
    // For every asset only the owned bar shows its sell button; each price box shows the record's
    // price and is named like the row's buy button.
    for (AssetId a : allIds<AssetId>()) {
        SCOPED_TRACE(marketBuyName(a).toStdString());
        // The sell button is hidden for anything not owned, so visibility equals ownership: true
        // only for the bar.
        EXPECT_EQ(find(market, marketSellName(a))->isVisible(), a == AssetId::Bar);
        EXPECT_EQ(text(market, marketPriceName(a)), QString::number(g.holdings[a].price));
        EXPECT_EQ(find<QLineEdit>(market, marketPriceName(a))->accessibleName(),
                  caption(find(market, marketBuyName(a))));
    }
    // The hired doctor's dismiss button shows; the lawyer, not hired, has none visible.
    EXPECT_TRUE(find(market, marketSellName(ServiceId::Doctor))->isVisible());
    EXPECT_FALSE(find(market, marketSellName(ServiceId::Lawyer))->isVisible());
    // The worker's dismiss button is shown here though no worker is hired in this record.
    EXPECT_TRUE(find(market, marketDismissWorkerName())->isVisible());
    EXPECT_EQ(find(market, marketSellName(AssetId::Bar))->accessibleName(), "Продать: Бар");
    EXPECT_EQ(find(market, marketSellName(ServiceId::Doctor))->accessibleName(), "Уволить: Врач");
    EXPECT_EQ(find(market, marketDismissWorkerName())->accessibleName(), "Уволить рабочего");

    // Selling the bar hides its sell button; a worker is hired before the bar is bought again,
    // since the bar needs one worker.
    click(market, marketSellName(AssetId::Bar));
    EXPECT_FALSE(find(market, marketSellName(AssetId::Bar))->isVisible());
    click(market, marketHireWorkerName());
    click(market, marketBuyName(AssetId::Bar));
    EXPECT_TRUE(find(market, marketSellName(AssetId::Bar))->isVisible());
    // The hire reaches the main window's worker box at once, without a season end.
    EXPECT_EQ(text(main.get(), "txtrabocii"), "1");

    // Every button of the market takes the focus by Tab, so the keyboard can reach each one; a
    // button without the TabFocus bit fails by name.
    for (QPushButton* b : market->findChildren<QPushButton*>())
        EXPECT_TRUE(b->focusPolicy() & Qt::TabFocus) << b->objectName().toStdString();

    // The lawyer's button of the main window follows the hire.
    click(market, marketBuyName(ServiceId::Lawyer));
    EXPECT_TRUE(find(main.get(), "cmdup")->isVisible());
    EXPECT_TRUE(find(market, marketSellName(ServiceId::Lawyer))->isVisible());
    click(market, marketSellName(ServiceId::Lawyer));
    EXPECT_FALSE(find(main.get(), "cmdup")->isVisible());
    click(market, marketSellName(ServiceId::Doctor));
    EXPECT_FALSE(find(main.get(), "cmdzdorovie")->isVisible());

    // Help line: every button and price says what it does or costs, and the line is kept when
    // the mouse moves onto a frame.
    auto* help = find<QLineEdit>(market, "txthelp");
    // The help line shows the bar's buy sentence; the frame has no sentence, so the line keeps it
    // when the mouse moves onto the frame.
    hover(find(market, marketBuyName(AssetId::Bar)));
    EXPECT_EQ(help->text(), "Купить бар");
    hover(find<QWidget>(market, "frmproizvodstvo"));
    EXPECT_EQ(help->text(), "Купить бар");
    hover(find(market, marketSellName(AssetId::Bar)));
    // A sell sentence states what the sale returns: half of what was paid.
    EXPECT_EQ(help->text(), "Продать: Бар — вернётся половина уплаченного");
    hover(find<QLineEdit>(market, marketPriceName(AssetId::Bar)));
    // The price box's help carries the bar's rules: upkeep of 6 % of its price a season, income of
    // 8 %, and the one worker it needs.
    EXPECT_EQ(help->text(),
              "Бар: цена в этом сезоне. В сезон: содержание 6 % цены, доход 8 %; "
              "нужно рабочих: 1");
    hover(find<QLineEdit>(market, marketPriceName(AssetId::Motorcycle)));
    // Only the start is compared for the motorcycle, since the rest of its sentence is not fixed
    // here.
    EXPECT_TRUE(help->text().startsWith("Мотоцикл: цена в этом сезоне. В сезон: содержание"));
    hover(find(market, marketSellName(ServiceId::Lawyer)));
    EXPECT_EQ(help->text(), "Уволить: Адвокат — без адвоката звание теряется в конце сезона");
    hover(find(market, marketDismissWorkerName()));
    EXPECT_EQ(help->text(), "Уволить рабочего (если есть)");

    // The same prices on a second opening; new prices appear at once after a season.
    const QString bar = text(market, marketPriceName(AssetId::Bar));
    // processEvents lets the close take effect before the button opens the market again.
    market->close();
    QApplication::processEvents();
    click(main.get(), "cmdbuyshell");
    market = main->marketWindow();
    // The market's opening draws prices only when a new season has made them due, so a reopening
    // in the same season shows the same figures.
    EXPECT_EQ(text(market, marketPriceName(AssetId::Bar)), bar);
    // With every draw fixed at 0.5, the same season's draw would repeat; a different year makes
    // the new prices differ from the old.
    g.calendar.year = 2010;  // so that the new draw must differ
    // The season end draws new prices, and the open window shows them at once without being
    // reopened.
    click(main.get(), "cmdendturn");
    EXPECT_EQ(text(market, marketPriceName(AssetId::Bar)),
              QString::number(g.holdings[AssetId::Bar].price));
    EXPECT_NE(text(market, marketPriceName(AssetId::Bar)), bar);
}

// Each row of the market as the player reads it, in market order: the names of its controls, the
// buy button's caption and help line, and the price box named for the row.
TEST_F(Fixture, MarketRowsAreNamedAndWordedAsTheGameHasThem) {
    // One row of the market as the player sees it: the key its control names are built from, the
    // buy caption, the help sentence and the price box's name.
    struct Row {
        const char* key;
        const char* caption;
        const char* help;
        const char* priceBox;
    };
    // In market order, the order of AssetId, because the rows are picked below by indexOf.
    const Row assets[] = {
        {"bar", "Бар", "Купить бар", "txtcenabara"},
        {"zabegalovka", "Забегаловка", "Купить забегаловку", "txtcenazabegalovki"},
        {"dom", "Дом", "Купить дом", "txtcenadoma"},
        {"hotel3", "Отель***", "Купить трехзвёздочный отель", "txtcenahotel3"},
        {"hotel4", "Отель****", "Купить четырёхзвёздочный отель", "txtcenahotel4"},
        {"hotel5", "Отель*****", "Купить пятизвёздочный отель", "txtcenahotel5"},
        {"airport", "Аэропорт", "Купить аэропорт", "txtcenaairporta"},
        {"fabrika", "Фабрика", "Купить фабрику", "txtcenafabriki"},
        {"zavod", "Завод", "Купить завод", "txtcenazavoda"},
        {"motocikl", "Мотоцикл", "Купить мотоцикл", "txtcenamotocikl"},
        {"car", "Машина", "Купить машину", "txtcenacar"},
        {"home", "Квартира", "Купить квартиру", "txtcenahome"},
        {"willa", "Вилла", "Купить виллу", "txtcenawilla"},
        {"air", "Самолёт", "Купить самолёт", "txtcenaair"},
        {"castle", "Дворец", "Купить дворец", "txtcenacastle"},
    };
    // The three services in ServiceId order, picked the same way.
    const Row services[] = {
        {"vrach", "Врач", "Нанять врача", "txtcenavrach"},
        {"advokat", "Адвокат", "Нанять адвоката", "txtcenaadvokat"},
        {"ohrana", "Охрана", "Нанять охрану", "txtcenaohrana"},
    };
    // The tables must cover every asset and service, or indexOf would reach past their ends.
    ASSERT_EQ(std::size(assets), kAssetCount);
    ASSERT_EQ(std::size(services), kServiceCount);
    click(main.get(), "cmdbuyshell");
    QWidget* market = main->marketWindow();
    ASSERT_NE(market, nullptr);
    auto* help = find<QLineEdit>(market, "txthelp");
    // The names the tests and the self-play hook press by are those of the window's controls.
    auto check = [&](const Row& r, const QString& buyName, const QString& sellName,
                     const QString& priceName, const QString& sellWord) {
        SCOPED_TRACE(r.key);
        EXPECT_EQ(buyName, QString("cmd") + r.key);
        // The sell button's name adds an "s" after "cmd": for the bar, "cmdsbar".
        EXPECT_EQ(sellName, QString("cmds") + r.key);
        EXPECT_EQ(priceName, r.priceBox);
        QPushButton* buy = find(market, buyName);
        EXPECT_EQ(caption(buy), r.caption);
        // Hovering the buy button writes its help sentence into the market's line, which is
        // compared with the row's text.
        hover(buy);
        EXPECT_EQ(help->text(), r.help);
        // The sell button is heard as its word then the caption: "Продать: Бар" for the bar,
        // "Уволить: Врач" for the doctor.
        EXPECT_EQ(find(market, sellName)->accessibleName(), sellWord + r.caption);
        EXPECT_EQ(find<QLineEdit>(market, priceName)->accessibleName(), r.caption);
    };
    // Assets are sold, so their sell buttons begin with "Продать: ".
    for (AssetId a : allIds<AssetId>())
        check(assets[indexOf(a)], marketBuyName(a), marketSellName(a), marketPriceName(a),
              "Продать: ");
    // Services are dismissed, so theirs begin with "Уволить: ".
    for (ServiceId s : allIds<ServiceId>())
        check(services[indexOf(s)], marketBuyName(s), marketSellName(s), marketPriceName(s),
              "Уволить: ");
    // The worker's controls are outside the rows and have fixed names of their own.
    EXPECT_EQ(marketHireWorkerName(), "cmdraboci");
    EXPECT_EQ(marketDismissWorkerName(), "cmdrabocisell");
    EXPECT_EQ(caption(find(market, marketHireWorkerName())), "Рабочий");
    EXPECT_EQ(find<QLineEdit>(market, "txtcenarabochego")->accessibleName(), "Рабочий");
}

// The exchange's figures are derived as it opens: for a value of 5000000, a buy price of 12500, a
// sell price of 5000, and no income while the stake is 0.
TEST_F(Fixture, ExchangeWindowTrades) {
    click(main.get(), "cmdbizja");
    QWidget* exchange = main->exchangeWindow();
    ASSERT_NE(exchange, nullptr);
    EXPECT_EQ(exchange->windowTitle(), "Биржа");
    // The row labels are found by their object names; Label4 holds the third company's label.
    EXPECT_EQ(find<QLabel>(exchange, "Label4")->text(), "CocaCola");
    EXPECT_EQ(text(exchange, exchangeFieldName(CompanyId::Microsoft, ExchangeColumn::Value)),
              "5000000");
    EXPECT_EQ(text(exchange, exchangeFieldName(CompanyId::Microsoft, ExchangeColumn::BuyPrice)),
              "12500");
    EXPECT_EQ(text(exchange, exchangeFieldName(CompanyId::Microsoft, ExchangeColumn::SellPrice)),
              "5000");
    EXPECT_EQ(text(exchange, exchangeFieldName(CompanyId::Microsoft, ExchangeColumn::Income)), "0");
    EXPECT_EQ(text(exchange, exchangeFieldName(CompanyId::Microsoft, ExchangeColumn::Stake)), "0");
    EXPECT_EQ(
        find<QLineEdit>(exchange, exchangeFieldName(CompanyId::CocaCola, ExchangeColumn::Value))
            ->accessibleName(),
        "CocaCola: состояние компании");

    // Buying 1 % pays the buy price, 200000 − 12500 = 187500, and a stake of 1 brings 1/10000 of
    // 5000000, an income of 500.
    click(exchange, exchangeBuyName(CompanyId::Microsoft));
    EXPECT_EQ(text(exchange, exchangeFieldName(CompanyId::Microsoft, ExchangeColumn::Stake)), "1");
    EXPECT_EQ(text(exchange, exchangeFieldName(CompanyId::Microsoft, ExchangeColumn::Income)),
              "500");
    EXPECT_EQ(text(main.get(), "txtnalichnie"), "187500");
    // The income reaches the main window's income box as well as the row.
    EXPECT_EQ(text(main.get(), "txtdohod"), "500");
    // Selling the 1 % back returns the sell price, 187500 + 5000 = 192500: 40 % of what was paid.
    click(exchange, exchangeSellName(CompanyId::Microsoft));
    EXPECT_EQ(text(exchange, exchangeFieldName(CompanyId::Microsoft, ExchangeColumn::Stake)), "0");
    EXPECT_EQ(text(main.get(), "txtnalichnie"), "192500");
    // A second sale with no stake left is refused with a message, and no figure changes.
    click(exchange, exchangeSellName(CompanyId::Microsoft));
    EXPECT_EQ(screen.messages.back(),
              (Shown{"У вас их нет", "У вас 0% акций, меньше их быть не может"}));

    // The third company's buy button speaks the row's label, while its hover sentence, below, uses
    // the game's own name for that company.
    QPushButton* buy = find(exchange, exchangeBuyName(CompanyId::CocaCola));
    // The hover text is the game's own; the spoken name names the company of the row.
    EXPECT_EQ(buy->accessibleName(), "Купить 1 процент акций компании CocaCola");
    EXPECT_EQ(find(exchange, exchangeSellName(CompanyId::CocaCola))->accessibleName(),
              "Продать 1 процент акций компании CocaCola");
    // The help line shows the hover sentence, which names the company by a name other than its row
    // label.
    hover(buy);
    EXPECT_EQ(text(exchange, "txthelp"), "Купить 1 процент акций компании Мечта");
    // The stake box's help explains the column's range of 0 to 100 and that shares are not counted
    // in the wealth.
    hover(find<QLineEdit>(exchange, exchangeFieldName(CompanyId::CocaCola, ExchangeColumn::Stake)));
    EXPECT_EQ(text(exchange, "txthelp"),
              "CocaCola. %акций: ваша доля в компании, от 0 до 100; акции не входят в «Состояние»");

    // The season end moves the companies' values and the open window redraws them; each box is
    // compared with the record it shows.
    click(main.get(), "cmdendturn");  // values move with the window open
    EXPECT_EQ(text(exchange, exchangeFieldName(CompanyId::Kodak, ExchangeColumn::Value)),
              QString::number(g.exchange[CompanyId::Kodak].value));
    EXPECT_EQ(text(exchange, exchangeFieldName(CompanyId::Kodak, ExchangeColumn::BuyPrice)),
              QString::number(g.exchange[CompanyId::Kodak].buyPrice));
}

// Each company's controls as the game names them, and the name its buttons' help sentences give.
TEST_F(Fixture, ExchangeRowsAreNamedAsTheGameHasThem) {
    // The field stem names the five figure boxes of a row, the button stem its buy and sell
    // buttons, and the hover name is the company's name in the help sentences.
    struct Row {
        const char* fieldStem;
        const char* buttonStem;
        const char* hoverName;
    };
    // In CompanyId order; the third row has different field and button stems, so the two are kept
    // apart.
    const Row rows[] = {
        {"microsoft", "microsoft", "Microsoft"},
        {"ibm", "ibm", "IBM"},
        {"mara", "mechta", "Мечта"},
        {"oil", "oil", "RussianOIL"},
        {"microsystem", "microsystem", "Microsystem"},
        {"creative", "creative", "Creative"},
        {"ntt", "ntt", "NTT"},
        {"gramada", "gramada", "Gramada"},
        {"misumi", "misumi", "Misumi"},
        {"kodak", "kodak", "Kodak"},
    };
    // The table must have a row for every company, or indexOf would run past it.
    ASSERT_EQ(std::size(rows), kCompanyCount);
    click(main.get(), "cmdbizja");
    QWidget* exchange = main->exchangeWindow();
    ASSERT_NE(exchange, nullptr);
    auto* help = find<QLineEdit>(exchange, "txthelp");
    // One prefix a column, in ExchangeColumn order (income, value, buy, sell, stake), because the
    // loop casts the index k to the column.
    const char* prefixes[] = {"txtdahod", "txtstoimost", "txtstoimostakcii", "txtprodazaakcii",
                              "txtpr"};
    for (CompanyId c : allIds<CompanyId>()) {
        const Row& r = rows[indexOf(c)];
        SCOPED_TRACE(r.fieldStem);
        for (size_t k = 0; k < std::size(prefixes); ++k) {
            // For k = 2 and the second company the field is "txtstoimostakcii" + "ibm", the box of
            // its buy price.
            const QString name = exchangeFieldName(c, static_cast<ExchangeColumn>(k));
            EXPECT_EQ(name, QString(prefixes[k]) + r.fieldStem);
            // Called only for its check: a missing box fails the test.
            find<QLineEdit>(exchange, name);
        }
        // Buy and sell buttons add "p" and "m" to "cmd" and the button stem.
        EXPECT_EQ(exchangeBuyName(c), QString("cmd") + r.buttonStem + "p");
        EXPECT_EQ(exchangeSellName(c), QString("cmd") + r.buttonStem + "m");
        hover(find(exchange, exchangeBuyName(c)));
        EXPECT_EQ(help->text(), QString("Купить 1 процент акций компании ") + r.hoverName);
        hover(find(exchange, exchangeSellName(c)));
        EXPECT_EQ(help->text(), QString("Продать 1 процент акций компании ") + r.hoverName);
        // A screen reader hears the row's own company in the name and the description alike.
        const QString label = companies()[indexOf(c)].label;
        for (const QString& button : {exchangeBuyName(c), exchangeSellName(c)}) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(find(exchange, button));
            ASSERT_NE(a, nullptr);
            // The accessible name ends with a space and the label, so a reader hears which company
            // the button trades.
            EXPECT_TRUE(a->text(QAccessible::Name).endsWith(" " + label));
            // The description repeats the name, so the company is heard in both.
            EXPECT_EQ(a->text(QAccessible::Description), a->text(QAccessible::Name));
        }
    }
}

// A figure beyond what its box was laid out for is written smaller, never cut; the box takes its
// own size again for a figure that fits.
// Every figure and column of the exchange says what it is and how it is made; the buy and sell
// prices' sentences carry the rules' own parts.
TEST_F(Fixture, ExchangeFiguresAndColumnsExplainThemselves) {
    // Each column is checked from its header down: the header's tooltip explains the column, and
    // every box of it starts with its company's label.
    click(main.get(), "cmdbizja");
    QWidget* exchange = main->exchangeWindow();
    ASSERT_NE(exchange, nullptr);
    auto* help = find<QLineEdit>(exchange, "txthelp");
    struct Column {
        ExchangeColumn column;
        const char* header;
        QString words;
    };
    // The words each column's explanation must contain; the sell price's "40 % of the buy price"
    // matches the 5000 sell price of a 12500 buy price.
    const Column columns[] = {
        {ExchangeColumn::Income, "доход в сезон", "десятитысячная доля состояния компании"},
        {ExchangeColumn::Value, "состояние компании", "ниже нуля компания — банкрот"},
        {ExchangeColumn::BuyPrice, "купля", QString("%1/10000 состояния").arg(kBuyPerMyriad)},
        {ExchangeColumn::SellPrice, "продажа", "— 40 % цены покупки"},
        {ExchangeColumn::Stake, "%акций", "акции не входят в «Состояние»"},
    };
    for (const Column& c : columns) {
        SCOPED_TRACE(c.header);
        QLabel* header = nullptr;
        // The headers are found by their text among the labels inside Label1.
        for (QLabel* l : find<QWidget>(exchange, "Label1")->findChildren<QLabel*>())
            if (l->text() == c.header) header = l;
        ASSERT_NE(header, nullptr);
        // The whole tooltip is printed on failure so a changed wording is seen at once.
        EXPECT_TRUE(header->toolTip().contains(c.words)) << header->toolTip().toStdString();
        hover(header);
        // Hovering a header writes its tooltip into the help line unchanged.
        EXPECT_EQ(help->text(), header->toolTip());
        for (CompanyId id : allIds<CompanyId>()) {
            auto* box = find<QLineEdit>(exchange, exchangeFieldName(id, c.column));
            hover(box);
            EXPECT_EQ(help->text(), box->toolTip());
            // Every box's tooltip begins with the company's label and a full stop, so the row is
            // named before the column is explained.
            EXPECT_TRUE(box->toolTip().startsWith(QString(companies()[indexOf(id)].label) + ". "));
            EXPECT_TRUE(box->toolTip().contains(c.words));
        }
    }
}

// A company below zero is marked in words beside its value, its row and value are read with the
// mark, and its hover says what holding it costs; the mark goes when the company recovers.
TEST_F(Fixture, ACompanyBelowZeroIsMarkedInWords) {
    // The exchange window is opened through the main window so its boxes follow the record.
    click(main.get(), "cmdbizja");
    QWidget* exchange = main->exchangeWindow();
    ASSERT_NE(exchange, nullptr);
    // The mark beside the seventh company's value is named with that company's field stem.
    auto* mark = find<QLabel>(exchange, "lblbankrotntt");
    auto* value =
        find<QLineEdit>(exchange, exchangeFieldName(CompanyId::Sony, ExchangeColumn::Value));
    // Label8 is the row label whose accessible name is checked for the mark below.
    auto* row = find<QLabel>(exchange, "Label8");
    ASSERT_EQ(row->text(), "Sony");
    // Before any change every company is above zero, so no mark of any row is visible.
    for (QLabel* m : exchange->findChildren<QLabel*>(QRegularExpression("^lblbankrot")))
        EXPECT_FALSE(m->isVisible()) << m->objectName().toStdString();

    // The value goes below zero and the share prices are derived again; the window shows the mark
    // without a season end.
    g.exchange[CompanyId::Sony].value = -2500000;
    deriveSharePrices(g, screen);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->text(), "банкрот");
    EXPECT_EQ(value->text(), "-2500000");
    // The mark is added to the value box's accessible name after a comma, so a reader hears it
    // with the figure.
    EXPECT_EQ(value->accessibleName(), "Sony: состояние компании, банкрот");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(row)->text(QAccessible::Name), "Sony, банкрот");
    // The figure is written right of the mark, never under it.
    const QRect markOnValue = mark->geometry().translated(-value->pos());
    EXPECT_LE(markOnValue.right(), value->textMargins().left());
    // Both the mark and the value explain, on hover, that the stake's income turns negative and a
    // sale costs money.
    for (QWidget* w : {static_cast<QWidget*>(mark), static_cast<QWidget*>(value)}) {
        hover(w);
        EXPECT_TRUE(
            text(exchange, "txthelp")
                .contains("доход с вашей доли отрицательный каждый сезон, продажа 1 % стоит денег"))
            << text(exchange, "txthelp").toStdString();
    }
    // Only the company below zero is marked; another row's mark stays hidden.
    EXPECT_EQ(find<QLabel>(exchange, "lblbankrotkodak")->isVisible(), false);

    // A value of 100 brings the company back above zero and the share prices are derived again.
    g.exchange[CompanyId::Sony].value = 100;
    deriveSharePrices(g, screen);
    EXPECT_FALSE(mark->isVisible());
    EXPECT_EQ(value->accessibleName(), "Sony: состояние компании");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(row)->text(QAccessible::Name), "Sony");
    // With the mark gone, the box's left margin returns to the compact inset.
    EXPECT_EQ(value->textMargins().left(), kCompactInset);
    hover(value);
    EXPECT_FALSE(text(exchange, "txthelp").contains("отрицательный"));
}

// Every figure box of the three windows is given the longest value a signed 32-bit figure can
// take, to check that its text stays whole.
TEST_F(Fixture, FiguresBeyondTheirBoxesAreWrittenSmallerNotCut) {
    click(main.get(), "cmdbizja");
    click(main.get(), "cmdbuyshell");
    QWidget* exchange = main->exchangeWindow();
    QWidget* market = main->marketWindow();
    // A box shows its whole text when moving the caret from the first to the last character spans
    // at least the text's advance, less one pixel, and the end stays inside the box.
    auto showsWhole = [](QLineEdit* box) {
        auto caret = [box] { return box->inputMethodQuery(Qt::ImCursorRectangle).toRect(); };
        box->setCursorPosition(0);
        const int start = caret().center().x();
        box->setCursorPosition(static_cast<int>(box->text().size()));
        return caret().center().x() - start >=
                   box->fontMetrics().horizontalAdvance(box->text()) - 1 &&
               box->rect().contains(caret().center());
    };
    // The lowest 32-bit value, whose 11 characters "-2147483648" are the longest decimal text such
    // a figure has.
    const int32_t most = std::numeric_limits<int32_t>::min();
    for (Stock& s : g.exchange.companies)
        s.stakeIncome = s.value = s.buyPrice = s.sellPrice = s.stake = most;
    // Figures of the main window and the market are set too, so every window's boxes are tried.
    g.holdings[AssetId::Plant].price = g.workers.price = g.money.cash = g.bank.credit = most;
    // changed() emits the bus's signal, which the windows redraw from.
    screen.changed();
    std::vector<QLineEdit*> boxes;
    for (QWidget* w : {static_cast<QWidget*>(main.get()), exchange, market})
        for (QLineEdit* box : w->findChildren<QLineEdit*>())
            if (box->text() == QString::number(most)) boxes.push_back(box);
    // The ten companies alone have 50 boxes at this value, so more than 50 shows that other
    // windows' boxes were found too.
    ASSERT_GT(boxes.size(), 50u);
    for (QLineEdit* box : boxes) EXPECT_TRUE(showsWhole(box)) << box->objectName().toStdString();

    QLineEdit* percent =
        find<QLineEdit>(exchange, exchangeFieldName(CompanyId::Microsoft, ExchangeColumn::Stake));
    // The stake box's point size while it holds the long figure, to compare once the figure is
    // short again.
    const double small = percent->font().pointSizeF();
    for (Stock& s : g.exchange.companies) s.stake = 7;
    screen.changed();
    EXPECT_EQ(percent->text(), "7");
    // With "7" the box returns to its own size, larger than the reduced one.
    EXPECT_GT(percent->font().pointSizeF(), small) << "its own size again";
    // The same font as another company's stake box, which was shrunk and restored the same way.
    EXPECT_EQ(percent->font(), find<QLineEdit>(exchange, exchangeFieldName(CompanyId::CocaCola,
                                                                           ExchangeColumn::Stake))
                                   ->font());
}

// A box's width is known only once its layout has placed it: a text that fits there is written in
// the box's own font, though it was set while the window was still unshown.
TEST_F(Fixture, NamesThatFitTheMainWindowKeepTheBoxFont) {
    // Lets the layout give every box its width before the texts are compared with it.
    QApplication::processEvents();
    // The age box's font is a box's own font, since "20" fits easily.
    const QFont own = find<QLineEdit>(main.get(), "txtbirzday")->font();
    // Rank 0 and a two-word name are set, whose texts fit the boxes once the layout has placed
    // them.
    g.career.rank = 0;
    g.player.name = "Кузьма Заречный";
    screen.changed();
    for (const char* name : {"txtname", "txtstatus"}) {
        QLineEdit* box = find<QLineEdit>(main.get(), name);
        // Each box keeps its own font, and on failure the text it holds is printed.
        EXPECT_EQ(box->font(), own) << name << " «" << box->text().toStdString() << "»";
    }
}

// A window with a label and a field in one row, so the layout decides the field's width.
TEST(Widgets, ABoxDecidesItsFontAgainstTheWidthItIsGiven) {
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    row->addWidget(new QLabel("Статус", &window));
    QLineEdit* box = makeField(&window, "txtbox");
    row->addWidget(box);
    const QFont own = box->font();
    const QString fits = "Обычный человек";
    // setText runs before the layout has given the box its width, so the font can only be decided
    // later.
    setText(box, fits);  // before the layout has given the box its width
    // The width the text needs in the box's own font; the window is made 200 pixels wider than
    // that.
    const int need = box->fontMetrics().horizontalAdvance(fits);
    window.resize(need + 200, window.sizeHint().height());
    window.show();
    // The window must be exposed before the font is read, since the font is decided against the
    // placed width.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(box->font(), own) << "a text that fits, at width " << box->width();

    // Four copies of the text are wider than the box, so the box writes them smaller.
    setText(box, fits.repeated(4));
    EXPECT_LT(box->font().pointSizeF(), own.pointSizeF()) << "a text wider than the box";
    // Setting the short text again gives back the box's own font.
    setText(box, fits);
    EXPECT_EQ(box->font(), own);

    // Narrowing the window shrinks the box under its unchanged text, and the font shrinks with it.
    window.resize(need / 2, window.height());  // the box narrowed under its text
    QApplication::processEvents();
    ASSERT_LT(box->width(), need);
    EXPECT_LT(box->font().pointSizeF(), own.pointSizeF());
    // Widening again restores the own font, and the text was never changed by the resizing.
    window.resize(need + 200, window.height());  // and grown again
    QApplication::processEvents();
    EXPECT_EQ(box->font(), own) << "at width " << box->width();
    EXPECT_EQ(box->text(), fits);
}

// The record is unchanged here, so the new game starts without a confirmation box.
TEST_F(Fixture, NewGameClosesTheTradeWindows) {
    click(main.get(), "cmdbuyshell");
    click(main.get(), "cmdbizja");
    click(main.get(), "cmdnew");
    // Lets the trade windows' deferred deletion run before the pointers are read.
    QApplication::processEvents();
    EXPECT_EQ(main->marketWindow(), nullptr);
    EXPECT_EQ(main->exchangeWindow(), nullptr);
}

// A dialog built alone, not through the main window.
TEST(SmallWindows, DifficultyTakesTheSelectedOptionEvenWhenClosed) {
    DifficultyDialog d;
    EXPECT_EQ(d.windowTitle(), "Сложность игры");
    // The middle option is checked from the start, so chosen() is 2 before the player acts.
    EXPECT_TRUE(find<QRadioButton>(&d, "Option2")->isChecked());
    EXPECT_EQ(d.chosen(), 2);
    find<QRadioButton>(&d, "Option3")->setChecked(true);
    d.show();
    // Closing by the window's frame still reports the option that is checked: 3, not the starting
    // 2.
    d.close();
    EXPECT_EQ(d.chosen(), 3);
    EXPECT_EQ(caption(find<QPushButton>(&d, "cmdgo")), "Играть");
}

// A dialog built alone; only its buttons close it.
TEST(SmallWindows, GameOverClosesOnlyByItsButtons) {
    GameOverDialog d;
    EXPECT_EQ(d.windowTitle(), "О программе");
    EXPECT_EQ(find<QLabel>(&d, "lblVersion")->text(), "Version 3.5b");
    d.show();
    // close() is refused and returns false, and the window stays.
    EXPECT_FALSE(d.close());
    EXPECT_TRUE(d.isVisible());
    // Escape is ignored as well.
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    // A button closes the window and records its choice.
    click(&d, "cmdnew");
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.choice(), GameOverChoice::NewGame);
    EXPECT_EQ(caption(find<QPushButton>(&d, "cmdexit")), "Выход из игры");
}

// Nine lines fill the labels t0 to t8, one label a line.
TEST(SmallWindows, ResultsShowEveryLine) {
    std::vector<std::string> lines;
    for (int i = 0; i < 9; ++i) lines.push_back("строка " + std::to_string(i));
    ResultsDialog d(lines);
    EXPECT_EQ(d.windowTitle(), "Итоги сезона:");
    EXPECT_EQ(find<QLabel>(&d, "t8")->text(), "строка 8");
    // A window with one line still has labels up to t6: at least seven are built, more only when
    // the lines need them.
    ResultsDialog few({"одна"});
    EXPECT_EQ(find<QLabel>(&few, "t0")->text(), "одна");
    EXPECT_NE(few.findChild<QLabel*>("t6"), nullptr);
    EXPECT_EQ(few.findChild<QLabel*>("t7"), nullptr);
}

// The two longest lines of the game, at the normal font size and at 22 points.
TEST(SmallWindows, ResultsShowTheLongestLinesWholeAtAnyFontSize) {
    const std::vector<std::string> lines = {
        "Kodak - Вывеска компании свалилась на мимо проходящего прохожего, уменьшилась "
        "посещаемость",
        "Террористы захвотили аэропорт и вы быстренько продали его ничего незнающему "
        "предпринемателю"};
    const QFont normal = QApplication::font();
    // The application font is changed for each size so the dialog built inside the loop takes it.
    for (double points : {normal.pointSizeF(), 22.0}) {
        QFont f = normal;
        f.setPointSizeF(points);
        QApplication::setFont(f);
        ResultsDialog d(lines);
        d.show();
        QApplication::processEvents();
        // The window must fit the screen's width at either size.
        EXPECT_LE(d.frameGeometry().width(), d.screen()->availableGeometry().width()) << points;
        for (int n = 0; n < 2; ++n) {
            auto* line = find<QLabel>(&d, QString("t%1").arg(n));
            // The room inside each line, 3 pixels in from every edge of its contents.
            const QRect room = line->contentsRect().adjusted(3, 3, -3, -3);
            // The wrapped text's bounding rectangle at the room's width, with a very tall limit so
            // the height is not cut.
            const QRect needed = line->fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000),
                                                                  Qt::TextWordWrap, line->text());
            EXPECT_LE(needed.width(), room.width()) << points;
            EXPECT_LE(needed.height(), room.height()) << points << " line " << n;
        }
    }
    // The normal font is restored for the tests that follow.
    QApplication::setFont(normal);
}

// The season's own lines, then the events and the money beside them, each group in a frame of its
// own.
TEST(SmallWindows, ResultsTellTheSeasonsMoneyAndEventsBesideTheirLines) {
    const SeasonReport report{.events = {"Драка: Вас круто побили (Здоровье:-2)"},
                              .money = {"Наличные в начале сезона: 200 000", "Доход дел: +800",
                                        "Наличные в конце сезона: 200 800"}};
    ResultsDialog d({"Врач скончался"}, report);
    EXPECT_EQ(find<QLabel>(&d, "t0")->text(), "Врач скончался") << "the described lines stay";
    // Each frame shows the report's lines in order, one label a line.
    for (const auto& [frame, lines] :
         {std::pair{"frmevents", report.events}, std::pair{"frmmoney", report.money}}) {
        QStringList shown;
        for (QLabel* l : find<QWidget>(&d, frame)->findChildren<QLabel*>()) shown << l->text();
        QStringList told;
        for (const std::string& line : lines) told << qs(line);
        EXPECT_EQ(shown, told) << frame;
    }
    // With no events there is no events frame at all.
    ResultsDialog quiet({}, {.events = {}, .money = report.money});
    EXPECT_EQ(quiet.findChild<QWidget*>("frmevents"), nullptr) << "no frame for nothing";
}

// A real main window and button, placed where the results window would fall if centred over it.
TEST(SmallWindows, ResultsOpenClearOfTheButtonThatEndedTheSeason) {
    // A main window over most of the screen, the button at its edges and halfway down its side,
    // where the window centred over it would lie.
    QWidget main;
    const QRect screen = main.screen()->availableGeometry();
    // The window covers the screen less 20 pixels on each side.
    main.setGeometry(screen.adjusted(20, 20, -20, -20));
    auto* button = new QPushButton("Конец сезона", &main);
    button->resize(160, 40);
    main.show();
    // The title bar's height plus 8 pixels is added above the dialog's frame, so the title bar
    // cannot cover the button either.
    const int title = main.style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8;
    // The button is placed 10 pixels from the edges, or 170 from the right and 50 from the bottom,
    // and halfway down for the side positions.
    const int right = main.width() - 170, bottom = main.height() - 50, middle = main.height() / 2;
    for (QPoint at : {QPoint(right, 10), QPoint(10, 10), QPoint(10, bottom), QPoint(right, bottom),
                      QPoint(10, middle), QPoint(right, middle)}) {
        // The position as one traced number: x = 10 and y = 340 give 100340.
        SCOPED_TRACE(at.x() * 10000 + at.y());
        button->move(at);
        QApplication::processEvents();
        ResultsDialog d({"Sony - Похоже у этой компании неприятности, да ещё какие"},
                        {.events = {}, .money = {"Наличные в начале сезона: 200 000"}}, &main);
        // keepClearOf() names the control the window must not cover.
        d.keepClearOf(button);
        d.show();
        QApplication::processEvents();
        // The button's rectangle on the screen, in global coordinates like the dialog's frame.
        const QRect pressed(button->mapToGlobal(QPoint()), button->size());
        // The dialog, its title bar added above it, must not cover the pressed button.
        EXPECT_FALSE(d.frameGeometry().adjusted(0, -title, 0, 0).intersects(pressed));
        // And it must stay inside the screen's available area.
        EXPECT_TRUE(d.screen()->availableGeometry().contains(d.frameGeometry()));
    }
}

// The about window with its version label and its exit button.
TEST(SmallWindows, AboutAndHelp) {
    AboutDialog about;
    EXPECT_EQ(about.windowTitle(), "О программе");
    EXPECT_EQ(find<QLabel>(&about, "lblVersion")->text(), "Version 3.5b");
    EXPECT_EQ(caption(find<QPushButton>(&about, "cmdexit")), "Выход");
    HelpWindow help;
    EXPECT_EQ(help.windowTitle(), "HELP2");
    // The rules text is static, so it is read without a window.
    const QString rules = HelpWindow::rulesText();
    EXPECT_TRUE(rules.contains("10.000.000"));
    // The finished text contains no "@" character.
    EXPECT_FALSE(rules.contains("@"));
    // The goal comes before the casino in the rules.
    EXPECT_LT(rules.indexOf("ЦЕЛЬ"), rules.indexOf("КАЗИНО"));
}

// The rules' text is written from the game's constants and tables; these are its sentences that
// carry a number or a rank, as the player has always read them.
TEST(SmallWindows, HelpWritesTheRulesNumbers) {
    // The rules' sentences that carry numbers, each matched whole in the written text.
    const QString rules = HelpWindow::rulesText();
    for (const char* sentence :
         {"Соберите 10.000.000 и станьте \"ТОРВЕЛЕМ\"",
          "Рабочий, врач, адвокат и охрана получают в квартал 10% своей цены найма.",
          "Мотоцикл, машина и квартира стоят в квартал 10% своей цены, вилла — 5%, самолёт и "
          "дворец — 2%.",
          "Каждое дело стоит в квартал 6% своей цены и приносит 8% своей цены.",
          "Избирательная комиссия собирается раз в 4 года. Звания: Обычный человек, Барыга, "
          "Валютчик, Перекупщик, Предприниматель, ТОРВЕЛЬ.",
          "Курс поднятия здоровья добавляет 2 очка за 100.000.",
          "рулетка, где ставят от 1 до 6 меток по 10 фишек за ставку, и лохотрон — 5 фишек за "
          "одну попытку."})
        EXPECT_TRUE(rules.contains(QString::fromUtf8(sentence))) << sentence;
}

// The test binary's own entry point, because the widget tests need a QApplication.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as ctest does to find them) needs no window system.
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    // Built after InitGoogleTest has taken its flags, and before any test makes a widget.
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

// Health level −4 and a life expectancy of 58 in the record the dialog reads.
TEST_F(Fixture, HealthWindowShowsTheDoctorsVerdict) {
    g.health.level = -4;
    g.health.lifeExpectancy = 58;
    // Built alone over the record, not through the main window.
    HealthDialog d(g);
    d.show();
    EXPECT_EQ(d.windowTitle(), "Здоровье");
    EXPECT_EQ(find<QPlainTextEdit>(&d, "txt1")->toPlainText(),
              "Ваш врач, судя по состоянию Вашего здоровья, а оно очень плохое (5) , заявляет, ");
    EXPECT_EQ(text(&d, "txt2"), "что Вы больше 58 не проживёте");
    EXPECT_NE(d.findChild<QWidget*>("Image1"), nullptr);
    // Return accepts the dialog and closes it.
    QTest::keyClick(&d, Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.isVisible());
}

// The money, a doctor, a lawyer and three vehicles are set up through the game's own functions, so
// the promotion's conditions are met.
TEST_F(Fixture, DoctorAndLawyerButtonsAct) {
    g.money.cash = 1000000;
    hireService(g, screen, service(ServiceId::Doctor));
    hireService(g, screen, service(ServiceId::Lawyer));
    for (AssetId id : {AssetId::Motorcycle, AssetId::Car, AssetId::Flat})
        buyAsset(g, screen, asset(id));
    // Cleared so only the two messages of the clicks below are compared.
    screen.messages.clear();
    // The health course adds 2 points, from 0 to 2, and its cost reaches the main window's cash
    // box.
    click(main.get(), "cmdhospital");
    EXPECT_EQ(g.health.level, 2);
    EXPECT_EQ(text(main.get(), "txtnalichnie"), QString::number(g.money.cash));
    // The promotion moves to the next rank, "Барыга", and the main window shows it.
    click(main.get(), "cmdup");
    EXPECT_EQ(text(main.get(), "txtstatus"), "Барыга");
    EXPECT_EQ(screen.messages,
              (std::vector<Shown>{{"Здоровье", "Ваш уровень здоровья увеличился на 2 пункта"},
                                  {"Повышение", "Теперь вы барыга"}}));
    // Each of the three buttons has an accessible name, a tooltip and a place in the Tab order.
    for (const char* name : {"cmdzdorovie", "cmdhospital", "cmdup"}) {
        SCOPED_TRACE(name);
        auto* b = find(main.get(), name);
        EXPECT_FALSE(b->accessibleName().isEmpty());
        EXPECT_FALSE(b->toolTip().isEmpty());
        EXPECT_NE(b->focusPolicy() & Qt::TabFocus, 0);
    }
}

// A temporary directory and a subdirectory in it, so the file list and the directory list both
// have entries.
TEST_F(Fixture, SaveWindowSavesAndLoadsInItsTwoModes) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("папка");
    // A million in cash pays for the lawyer; the cash after the hire is what the loaded game must
    // show.
    g.money.cash = 1000000;
    hireService(g, screen, service(ServiceId::Lawyer));
    const int32_t cash = g.money.cash;

    // Save mode shows Label1 and the save button, hides Label2 and the load button, and lets the
    // name be typed.
    SaveGameDialog save(g, screen, SaveMode::Save, dir.path());
    save.show();
    EXPECT_EQ(save.windowTitle(), "Соранить игру");
    EXPECT_TRUE(find<QLabel>(&save, "Label1")->isVisible());
    EXPECT_FALSE(find<QLabel>(&save, "Label2")->isVisible());
    EXPECT_FALSE(find(&save, "cmdload")->isVisible());
    auto* name = find<QLineEdit>(&save, "txtsavegame");
    EXPECT_FALSE(name->isReadOnly());
    // Saving with an empty name is refused with a message, and the window stays open.
    click(&save, "cmdsave");
    EXPECT_EQ(screen.messages.back(), (Shown{"Нет имени", "Введите имя записываемой игры"}));
    // A name given with the extension is saved under that name, not with a second extension.
    name->setText("моя игра.zvk");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(save.result(), QDialog::Accepted);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("моя игра.zvk"))) << "no second extension";
    // chosenFile() gives the path without the extension and with native separators.
    EXPECT_EQ(save.chosenFile(), QDir::toNativeSeparators(dir.filePath("моя игра")));

    // Another game in memory, then the saved one loaded back.
    hireService(g, screen, service(ServiceId::Doctor));
    dismissService(g, screen, service(ServiceId::Lawyer));
    g.money.cash = 5;
    SaveGameDialog load(g, screen, SaveMode::Load, dir.path());
    load.show();
    // Load mode is the reverse: Label2 and the load button show, and the name box is read-only.
    EXPECT_FALSE(find<QLabel>(&load, "Label1")->isVisible());
    EXPECT_TRUE(find<QLabel>(&load, "Label2")->isVisible());
    EXPECT_FALSE(find(&load, "cmdsave")->isVisible());
    EXPECT_TRUE(find<QLineEdit>(&load, "txtsavegame")->isReadOnly());
    // Loading with no name chosen is refused with a message.
    find<QLineEdit>(&load, "txtsavegame")->clear();
    click(&load, "cmdload");
    EXPECT_EQ(screen.messages.back(),
              (Shown{"Выберите имя игры", "Выберите имя ранее записанной игры из списка"}));
    auto* files = find<QListWidget>(&load, "filesave");
    ASSERT_EQ(files->count(), 1);
    // With no current row, Down selects the first and only file and writes its name into the box.
    files->setCurrentRow(-1);
    files->setFocus();
    QTest::keyClick(files, Qt::Key_Down);
    EXPECT_EQ(find<QLineEdit>(&load, "txtsavegame")->text(), "моя игра.zvk");
    click(&load, "cmdload");
    EXPECT_EQ(load.result(), QDialog::Accepted);
    // The cash from the file returns, and the main window shows it.
    EXPECT_EQ(g.money.cash, cash);
    EXPECT_EQ(text(main.get(), "txtnalichnie"), QString::number(cash));
    // The lawyer was in the file, so the promotion button shows; the doctor was not, so the
    // consultation button hides.
    EXPECT_TRUE(find(main.get(), "cmdup")->isVisible());
    EXPECT_FALSE(find(main.get(), "cmdzdorovie")->isVisible()) << "the doctor was not in the file";
}

// A temporary directory with one subdirectory, for the directory list to show.
TEST_F(Fixture, SaveWindowBrowsesAndLeavesWithoutSaving) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("папка");
    SaveGameDialog d(g, screen, SaveMode::Save, dir.path());
    d.show();
    // The drive list has at least one entry.
    EXPECT_GT(find<QComboBox>(&d, "disksave")->count(), 0);
    auto* dirs = find<QListWidget>(&d, "Dirsave");
    // The subdirectory's entry is found by the end of its text.
    const auto found = dirs->findItems("папка", Qt::MatchEndsWith);
    ASSERT_EQ(found.size(), 1);
    dirs->setCurrentItem(found[0]);
    // Return on a directory enters it and saves nothing.
    QTest::keyClick(dirs, Qt::Key_Return);
    EXPECT_EQ(d.directory(), dir.filePath("папка"));
    EXPECT_TRUE(d.isVisible()) << "Enter on a directory saves nothing";
    EXPECT_TRUE(QDir(dir.filePath("папка")).entryList(QDir::Files).isEmpty());
    // The exit button leaves the window with Rejected.
    click(&d, "cmdexit");
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

// A save window over an empty temporary directory.
TEST_F(Fixture, SaveWindowSaysWhyASaveFailed) {
    QTemporaryDir dir;
    SaveGameDialog d(g, screen, SaveMode::Save, dir.path());
    d.show();
    // A name in a directory that does not exist, and "..", are both refused with the title "Игра
    // не сохранена".
    for (const char* bad : {"нет/такого", ".."}) {
        auto* name = find<QLineEdit>(&d, "txtsavegame");
        name->setText(bad);
        click(&d, "cmdsave");
        EXPECT_TRUE(d.isVisible()) << bad;
        EXPECT_EQ(screen.messages.back().title, "Игра не сохранена") << bad;
    }
    // A directory takes the name the save would write, so the file cannot be made.
    QDir(dir.path()).mkdir("каталог.zvk");
    find<QLineEdit>(&d, "txtsavegame")->setText("каталог");
    click(&d, "cmdsave");
    // The message names the full native path and says it is a directory, not a file.
    EXPECT_EQ(screen.messages.back().text,
              "Не удалось записать «" + ss(QDir::toNativeSeparators(dir.filePath("каталог.zvk"))) +
                  "»: это каталог, а не файл");
    // The failed save left no file behind, not even the history file.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()) << "no history left behind";

    // A game whose history cannot be read loads, and the player hears why its history is gone.
    ASSERT_TRUE(succeeded(saveGameFile(g, dir.filePath("партия.zvk"))));
    QFile::remove(dir.filePath("партия.zvh"));
    // mkfifo makes the pipe, readable and writable by the owner only.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("партия.zvh")).constData(), 0600), 0);
    SaveGameDialog load(g, screen, SaveMode::Load, dir.path());
    load.show();
    find<QLineEdit>(&load, "txtsavegame")->setText("партия.zvk");
    click(&load, "cmdload");
    // The game still loads; only the history is given up.
    EXPECT_EQ(load.result(), QDialog::Accepted);
    // The message names the history file and why it was not read.
    EXPECT_EQ(screen.messages.back(),
              (Shown{"Игра загружена",
                     "История сезонов не прочитана, она начнётся с загрузки: «партия.zvh»: это не "
                     "обычный файл, а канал или устройство"}));
    // The record notes that its history starts at this load.
    EXPECT_TRUE(g.history.startsAtLoad);
}

// Two records in the table's field order: points, name, two figures, cash, difficulty.
TEST_F(Fixture, HighScoreTableShowsTenPlaces) {
    std::vector<ScoreRecord> best = {{396, "Кузьма", 50, 60, 0, "Трудно"},
                                     {354, "Вася", 35, 40, 10000000, "Средне"}};
    ScoreTableDialog d(best);
    d.show();
    EXPECT_EQ(d.windowTitle(), "Таблица рекордов");
    // "lo" labels show the names and "lp" the points; "_0" is the first place.
    EXPECT_EQ(find<QLabel>(&d, "lo_0")->text(), "Кузьма");
    EXPECT_EQ(find<QLabel>(&d, "lp_0")->text(), "396");
    // The second record's fourth figure, 40, is under "lg", and its third, 35, under "lb".
    EXPECT_EQ(find<QLabel>(&d, "lg_1")->text(), "40");
    EXPECT_EQ(find<QLabel>(&d, "lb_1")->text(), "35");
    EXPECT_EQ(find<QLabel>(&d, "ln_1")->text(), "10000000");
    EXPECT_EQ(find<QLabel>(&d, "ls_1")->text(), "Средне");
    // The ten places are numbered 1 to 10, so the last is "10".
    EXPECT_EQ(find<QLabel>(&d, "Label3_9")->text(), "10");
    // A place with no record shows an empty name.
    EXPECT_EQ(find<QLabel>(&d, "lo_2")->text(), "");
    // The header row is read as one accessible name with its column words.
    EXPECT_EQ(find<QWidget>(&d, "Label2")->accessibleName(),
              "прошёл игру:      стал торвелем:     Наличные:           игры:            очков:");
    QTest::keyClick(&d, Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

// Cash equals the fee of 500 exactly, so paying it leaves 0.
TEST_F(Fixture, CasinoDoorTakesTheFeeOrSendsThePlayerAway) {
    g.money.cash = 500;
    refreshDisplay(g, screen);
    DoorDialog paid(g, screen);
    paid.show();
    EXPECT_EQ(paid.windowTitle(), "Вход в казино");
    EXPECT_EQ(find<QLabel>(&paid, "Label1")->text(), "Заплатите за вход 500$");
    // Paying lets the player in and takes the fee from the main window's cash.
    click(&paid, "cmdpay");
    EXPECT_TRUE(paid.goesIn());
    EXPECT_EQ(text(main.get(), "txtnalichnie"), "0");

    DoorDialog refused(g, screen);
    refused.show();
    // Sending the guards away fails without guards, and the door stays open.
    click(&refused, "cmdohrana");
    EXPECT_TRUE(refused.isVisible()) << "without guards the door stays open";
    // With 0 in cash the fee cannot be paid; the door closes and the player does not go in.
    click(&refused, "cmdpay");
    EXPECT_FALSE(refused.isVisible());
    EXPECT_FALSE(refused.goesIn());
    // Exactly two messages, in order: no guards, then not enough money.
    EXPECT_EQ(screen.messages,
              (std::vector<Shown>{{"Нет", "У вас нет охраны"}, {"Нет", "У вас нет 500$"}}));
}

// The casino's shop and number buttons as the game names and words them.
TEST_F(Fixture, CasinoControlsAreNamedAsTheGameHasThem) {
    // A casino dialog built alone over the fixture's record and bus.
    CasinoDialog casino(g, screen, rng, screen.bus);
    struct Row {
        const char* buy;
        const char* units;
        const char* chips;
        const char* price;
        const char* spoken;
    };
    // One row for each chip pack in the order of its index: the buy button, the count and chip
    // boxes, the price label and the spoken name.
    const Row rows[] = {
        {"Command1", "txt5call", "txt5cs", "20000$", "Купить 5 фишек за 20000$"},
        {"Command2", "txt10call", "txt10cs", "35000$", "Купить 10 фишек за 35000$"},
        {"Command3", "txt30call", "txt30cs", "100000$", "Купить 30 фишек за 100000$"},
        {"Command4", "txt50call", "txt50cs", "150000$", "Купить 50 фишек за 150000$"},
        {"Command5", "txt60call", "txt60cs", "190000$", "Купить 60 фишек за 190000$"},
        {"Command6", "txt100call", "txt100cs", "300000$", "Купить 100 фишек за 300000$"},
    };
    // The table must cover every pack, or the loop would index past it.
    ASSERT_EQ(std::size(rows), static_cast<size_t>(kDenominations));
    for (int d = 0; d < kDenominations; ++d) {
        const Row& r = rows[d];
        SCOPED_TRACE(r.buy);
        EXPECT_EQ(casinoBuyName(d), r.buy);
        EXPECT_EQ(casinoUnitsName(d), r.units);
        EXPECT_EQ(casinoChipsName(d), r.chips);
        EXPECT_EQ(find(&casino, r.buy)->accessibleName(), r.spoken);
        // The price labels are numbered from 2: pack d has Label(d + 2).
        EXPECT_EQ(find<QLabel>(&casino, QString("Label%1").arg(d + 2))->text(), r.price);
        // Called only for their checks: a missing box fails the test.
        find<QLineEdit>(&casino, r.units);
        find<QLineEdit>(&casino, r.chips);
    }
    // The twelve numbers' buttons are "cmds1" to "cmds12", each heard as "Ставка на" and its
    // number.
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(casinoBetName(k), QString("cmds%1").arg(k));
        EXPECT_EQ(find(&casino, casinoBetName(k))->accessibleName(),
                  QString("Ставка на %1").arg(k));
    }
}

// Three ways out of the casino, each from the same start.
TEST_F(Fixture, CasinoChangesEveryChipBackHoweverItIsLeft) {
    for (int way = 0; way < 3; ++way) {
        // Cash for one pack of 5 chips at 20000 and one of 10 at 35000: 55000, leaving 0.
        g.money.cash = 20000 + 35000;
        CasinoDialog casino(g, screen, rng, screen.bus);
        casino.show();
        EXPECT_EQ(casino.windowTitle(), "Казино");
        // No face is shown before the first play.
        for (const char* face : {"picul1", "picnorm2", "picbad3"})
            EXPECT_FALSE(find<QWidget>(&casino, face)->isVisible()) << face;
        auto* buy5 = find(&casino, casinoBuyName(k5));
        EXPECT_EQ(buy5->accessibleName(), "Купить 5 фишек за 20000$");
        click(&casino, casinoBuyName(k5));
        click(&casino, casinoBuyName(k10));
        EXPECT_EQ(text(&casino, "txtnal"), "0");
        EXPECT_EQ(text(main.get(), "txtnalichnie"), "0") << "the main window follows";
        EXPECT_EQ(text(&casino, casinoUnitsName(k5)), "1");
        EXPECT_EQ(text(&casino, casinoChipsName(k10)), "10");
        // 5 + 10 = 15 chips bought.
        EXPECT_EQ(text(&casino, "txtcall"), "15");
        auto* seven = find(&casino, casinoBetName(7));
        EXPECT_EQ(seven->accessibleName(), "Ставка на 7");
        // A bet on 7 costs 10 chips, leaving 5, and its button is hidden.
        click(&casino, casinoBetName(7));
        EXPECT_FALSE(seven->isVisible());
        EXPECT_EQ(text(&casino, "txtcall"), "5");
        // The exit button, Escape and the window's own close are tried in turn.
        if (way == 0) click(&casino, "cmdexit");
        if (way == 1) QTest::keyClick(&casino, Qt::Key_Escape);
        if (way == 2) casino.close();
        EXPECT_FALSE(casino.isVisible());
        // The 5 chips left are changed back at 2500 each, so every way out leaves 12500 in cash.
        EXPECT_EQ(g.money.cash, 12500) << "way " << way;
        EXPECT_EQ(text(main.get(), "txtnalichnie"), "12500");
    }
}

// Cash for exactly one pack of 5 chips.
TEST_F(Fixture, LohotronShowsItsFaces) {
    g.money.cash = 20000;
    CasinoDialog casino(g, screen, rng, screen.bus);
    casino.show();
    click(&casino, casinoBuyName(k5));
    // With every draw at 0.5, each reel shows its neutral face.
    click(&casino, "cmdgoloh");  // the steady draws give neutral faces: a win of 20 chips
    for (const char* face : {"picnorm1", "picnorm2", "picnorm3"})
        EXPECT_TRUE(find<QWidget>(&casino, face)->isVisible()) << face;
    EXPECT_FALSE(find<QWidget>(&casino, "picul1")->isVisible());
    // The play takes 5 chips and the win pays 20, so 20 are left.
    EXPECT_EQ(text(&casino, "txtcall"), "20");
    EXPECT_EQ(screen.messages.back(), (Shown{"Выигрыш", "Поздравляю, вы выиграли :-|"}));
}

// Whatever a message speaks of is on the window when the message opens: the faces of that play,
// the number of that spin.
TEST_F(Fixture, CasinoShowsThePlayBeforeItsMessage) {
    // Cash for 10 packs of 5 chips and 2 of 10: 270000 buys 70 chips.
    g.money.cash = 10 * 20000 + 2 * 35000;
    // Draws are scripted per play, so each play's faces are known.
    ScriptedRandom draws;
    CasinoDialog casino(g, screen, draws, screen.bus);
    casino.show();
    for (int i = 0; i < 10; ++i) click(&casino, casinoBuyName(k5));
    for (int i = 0; i < 2; ++i) click(&casino, casinoBuyName(k10));
    // What the window shows: a letter a reel (у, н, г), then the number under the wheel.
    auto shown = [&] {
        std::string faces;
        for (int r = 1; r <= 3; ++r)
            for (auto [stem, letter] : {std::pair{"picul", "у"}, {"picnorm", "н"}, {"picbad", "г"}})
                if (find<QWidget>(&casino, (stem + std::to_string(r)).c_str())->isVisible())
                    faces += letter;
        return faces + " " + find<QLabel>(&casino, "lblvipalo")->text().toStdString();
    };
    std::vector<std::string> atMessage;
    // Every message records what the window shows at that moment.
    screen.onMessage = [&](const Shown&) { atMessage.push_back(shown()); };

    // Three draws that choose the first, second and third face.
    const float smile = 0.0f, neutral = 0.5f, sad = 0.99f;
    // Five plays; the third, two of one face and one of another, opens no message, so four
    // snapshots are recorded.
    for (auto faces : {std::array{smile, smile, smile}, std::array{neutral, neutral, neutral},
                       std::array{smile, smile, neutral}, std::array{sad, sad, sad},
                       std::array{smile, neutral, sad}}) {
        draws.add({faces.begin(), faces.end()});
        click(&casino, "cmdgoloh");
    }
    // Each message sees its own play's faces already on the window.
    EXPECT_EQ(atMessage, (std::vector<std::string>{"ууу ", "ннн ", "ггг ", "унг "}));
    // The mixed play, one of each face, gives the jackpot message.
    EXPECT_EQ(screen.messages.back(), (Shown{"Выигрыш", "JACKPOT :-) :-| :-("}));

    atMessage.clear();
    // Two spins with a bet on 7; the draws 7/12 and 3/12 give the numbers 7 and 3.
    for (float draw : {7 / 12.0f, 3 / 12.0f}) {
        click(&casino, casinoBetName(7));
        draws.add({draw});
        click(&casino, "cmdgo");
    }
    // Each message sees its own spin's number, with the last play's faces still shown.
    EXPECT_EQ(atMessage, (std::vector<std::string>{"унг Выпало: 7", "унг Выпало: 3"}));
    EXPECT_EQ(screen.messages.back(), (Shown{"Проигрыш", "К сожалению вы проиграли"}));
    screen.onMessage = nullptr;
}

// With the game's own message boxes: when a win's message opens, the faces of that play are
// already painted on the screen behind it, not only set to be shown.
TEST_F(Fixture, TheLohotronsFacesArePaintedBeforeItsMessageOpens) {
    // The real screen, whose message boxes are modal windows.
    QtScreen real;
    ScriptedRandom draws;
    g.money.cash = 20000;
    CasinoDialog casino(g, real, draws, real.bus());
    casino.show();
    click(&casino, casinoBuyName(k5));
    QApplication::processEvents();
    // The first reel's neutral face; its eye is the point sampled.
    QWidget* face = find<QWidget>(&casino, "picnorm1");
    // A point of the face's left eye, in the casino window.
    const QPoint eye =
        face->mapTo(&casino, QPoint(face->width() * 36 / 100, face->height() * 4 / 10));
    auto onScreen = [&casino, eye] {
        // The pixel's colour as grabbed from the window on screen, so it is what was painted, not
        // only what was set.
        return casino.screen()->grabWindow(casino.winId()).toImage().pixelColor(eye);
    };
    // Before the play the reel is empty and the point is light.
    EXPECT_GT(onScreen().lightness(), 200) << "an empty reel before the play";
    QColor atMessage;
    bool opened = false;
    // A zero timer runs inside the message box's own event loop, once the box is open.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        // The box is the modal window, and not the casino itself.
        opened = box != nullptr && box != &casino;
        atMessage = onScreen();
        if (opened) box->close();
    });
    // Three neutral faces make a win, so a message opens.
    draws.add({0.5f, 0.5f, 0.5f});  // three neutral faces: a win
    click(&casino, "cmdgoloh");
    ASSERT_TRUE(opened);
    // By the time the message opens, the eye is dark: the face was painted first.
    EXPECT_LT(atMessage.lightness(), 100) << "the face's eye, painted before the message";
}

// Every figure box of the casino holds the largest value it can take without scrolling it.
TEST_F(Fixture, CasinoBoxesHoldTheirLargestValues) {
    // A casino dialog built alone and shown, so its boxes have their sizes.
    CasinoDialog casino(g, screen, rng, screen.bus);
    casino.show();
    // The text fits when the caret goes from its first to its last character without
    // scrolling it.
    auto fits = [](QLineEdit* box, const QString& text) {
        auto caret = [box] { return box->inputMethodQuery(Qt::ImCursorRectangle).toRect(); };
        box->setText(text);
        box->setCursorPosition(0);
        const int start = caret().center().x();
        box->setCursorPosition(static_cast<int>(text.size()));
        const int end = caret().center().x();
        return end - start >= box->fontMetrics().horizontalAdvance(text) - 1 &&
               box->rect().contains(caret().center());
    };
    // The highest 32-bit value: the most cash a figure can hold.
    const int32_t most = std::numeric_limits<int32_t>::max();
    // The cash box must hold the longest figure, the lowest 32-bit value.
    EXPECT_TRUE(fits(find<QLineEdit>(&casino, "txtnal"), "-2147483648"));
    int64_t allChips = 0;
    for (int d = 0; d < kDenominations; ++d) {
        // Each pack's price and chip count decide its largest figures.
        const Denomination& den = denominations()[static_cast<size_t>(d)];
        // The most packs the largest cash buys: 2147483647 / 20000 gives 107374 packs of 5 chips.
        const QString units = QString::number(most / den.price);
        // Multiplied in 64 bits: 107374 packs of 5 give 536870 chips.
        const QString chips = QString::number(int64_t{most / den.price} * den.chips);
        // The chip total box is tried with the largest single pack's chips: 715800 for both 300000
        // per 100 and 150000 per 50.
        allChips = std::max<int64_t>(allChips, int64_t{most / den.price} * den.chips);
        EXPECT_TRUE(fits(find<QLineEdit>(&casino, casinoUnitsName(d)), units))
            << units.toStdString();
        EXPECT_TRUE(fits(find<QLineEdit>(&casino, casinoChipsName(d)), chips))
            << chips.toStdString();
    }
    EXPECT_TRUE(fits(find<QLineEdit>(&casino, "txtcall"), QString::number(allChips)));
}

namespace {

// The journal as the player reads it, on its own tab.
QString journalOf(QWidget* history) {
    // Switching to the journal's tab makes it current; the text is read after.
    auto* journal = find<QPlainTextEdit>(history, "txtjournal");
    find<QTabWidget>(history, "tabs")->setCurrentWidget(journal);
    return journal->toPlainText();
}

// The table as the player reads it, on its own tab: it is filled when first shown.
const QAbstractItemModel* tableOf(QWidget* history) {
    // The table is filled when first shown, so its tab is made current before its model is read.
    find<QTabWidget>(history, "tabs")->setCurrentWidget(find<QWidget>(history, "pagetable"));
    return find<QTableView>(history, "tblhistory")->model();
}

// Two history windows show the same: the charts' data, the journal and the table.
void expectSameHistory(HistoryWindow& a, HistoryWindow& b) {
    // Both charts, through member function pointers, so each window's charts are compared in turn.
    for (auto chart : {&HistoryWindow::moneyChart, &HistoryWindow::companyChart}) {
        const Chart* x = (a.*chart)();
        const Chart* y = (b.*chart)();
        EXPECT_EQ(x->labels(), y->labels());
        EXPECT_EQ(x->quarters(), y->quarters());
        ASSERT_EQ(x->series().size(), y->series().size());
        // Each series must match by name, values, dash and marker.
        for (size_t s = 0; s < x->series().size(); ++s) {
            EXPECT_EQ(x->series()[s].name, y->series()[s].name);
            EXPECT_EQ(x->values(s), y->values(s)) << s;
            EXPECT_EQ(x->series()[s].dash, y->series()[s].dash);
            EXPECT_EQ(x->series()[s].marker, y->series()[s].marker);
        }
    }
    EXPECT_EQ(journalOf(&a), journalOf(&b));
    const QAbstractItemModel* x = tableOf(&a);
    const QAbstractItemModel* y = tableOf(&b);
    ASSERT_EQ(x->rowCount(), y->rowCount());
    // Every cell's data, by row and column.
    for (int r = 0; r < x->rowCount(); ++r)
        for (int c = 0; c < x->columnCount(); ++c)
            EXPECT_EQ(x->index(r, c).data(), y->index(r, c).data()) << r << "," << c;
}

}  // namespace

// A season end adds to the open window; what it shows then is what a window opened afresh over
// the same record shows, whatever company the chart was showing meanwhile.
TEST_F(Fixture, HistoryFollowedSeasonBySeasonIsTheHistoryBuiltAtOnce) {
    // The history window is opened through the main window and followed season by season.
    main->onHistory();
    auto* followed = static_cast<HistoryWindow*>(main->historyWindow());
    // The journal is shown from the start, so every season is added to it while open.
    journalOf(followed);  // the journal open from the start, so that each season is added to it
    for (int i = 0; i < 11; ++i) {
        // The company is switched after five seasons and log scale after seven, while the window
        // follows.
        if (i == 5) find<QComboBox>(followed, "cmbcompany")->setCurrentIndex(2);
        if (i == 7) find<QCheckBox>(followed, "chklogmoney")->setChecked(true);
        g.money.cash += 1000 * i;
        // The deposit is 5000 × i every third season and 0 otherwise: 0, 15000, 30000 and 45000 at
        // i = 0, 3, 6 and 9.
        g.bank.deposit = i % 3 ? 0 : 5000 * i;
        click(main.get(), "cmdendturn");
    }
    // A fresh window over the same record, with the same company and scale chosen.
    HistoryWindow fresh(g, screen, screen.bus);
    find<QComboBox>(&fresh, "cmbcompany")->setCurrentIndex(2);
    find<QCheckBox>(&fresh, "chklogmoney")->setChecked(true);
    // One label a season: 11.
    ASSERT_EQ(fresh.moneyChart()->labels().size(), 11);
    expectSameHistory(*followed, fresh);

    // Every line stands out 3 : 1 from the chart's ground, and from a dark desktop's as drawn.
    for (const Chart* chart : {fresh.moneyChart(), fresh.companyChart()})
        for (const ChartSeries& s : chart->series()) {
            SCOPED_TRACE(s.name.toStdString());
            // Every series line stands out at least 3 : 1 from the chart's ground.
            EXPECT_GE(contrastRatio(s.color, chart->palette().color(QPalette::Base)), 3.0);
            // legibleOn adjusts the line's colour for a white ground; it must reach 3 : 1 too.
            EXPECT_GE(contrastRatio(legibleOn(s.color, Qt::white), Qt::white), 3.0);
            // And for a dark ground of 0x24 grey.
            EXPECT_GE(contrastRatio(legibleOn(s.color, QColor(0x24, 0x24, 0x24)),
                                    QColor(0x24, 0x24, 0x24)),
                      3.0);
        }

    // Lines that coincide are told apart by their dash or their marks, not by colour alone.
    find<QComboBox>(&fresh, "cmbcompany")->setCurrentIndex(0);
    // With the first company chosen, no two series share both dash and marker: the set has one
    // entry a series.
    for (const Chart* chart : {fresh.moneyChart(), fresh.companyChart()}) {
        std::set<std::pair<int, int>> looks;
        for (const ChartSeries& s : chart->series())
            looks.insert({static_cast<int>(s.dash), static_cast<int>(s.marker)});
        EXPECT_EQ(looks.size(), chart->series().size());
    }
}

// Loading a game with as many seasons as the one on screen replaces what every part of the
// window shows.
TEST_F(Fixture, LoadingAGameOfTheSameLengthReplacesTheHistoryOnScreen) {
    // Another game with three seasons of 1990, saved to a file.
    QTemporaryDir dir;
    const QString path = dir.filePath("другая.zvk");
    GameState other = g;
    // Its history emptied, then refilled with three seasons.
    other.history = History{};
    for (int i = 0; i < 3; ++i)
        other.history.add({static_cast<int16_t>(i + 1), 1990, 111 * (i + 1), 7, 0, 0, {}},
                          {"Сохранённая строка " + std::to_string(i)});
    ASSERT_TRUE(succeeded(saveGameFile(other, path)));

    main->onHistory();
    auto* w = static_cast<HistoryWindow*>(main->historyWindow());
    // Three seasons in the current game, the same length as the file's.
    for (int i = 0; i < 3; ++i) click(main.get(), "cmdendturn");
    ASSERT_EQ(w->moneyChart()->labels().size(), 3);
    // Loading replaces the whole history on the open window.
    ASSERT_TRUE(succeeded(loadGameFile(g, screen, path)));

    const QStringList seasons = {"Весна 1990", "Лето 1990", "Осень 1990"};
    for (const Chart* chart : {w->moneyChart(), w->companyChart()}) {
        EXPECT_EQ(chart->labels(), seasons);
        // Quarters are year × 4 plus the season less one: 7960, 7961 and 7962.
        EXPECT_EQ(chart->quarters(), (std::vector<int>{1990 * 4, 1990 * 4 + 1, 1990 * 4 + 2}));
    }
    // The first series is the cash: 111, 222 and 333.
    EXPECT_EQ(w->moneyChart()->values(0), (std::vector<double>{111, 222, 333}));
    EXPECT_EQ(w->moneyChart()->values(1), (std::vector<double>{7, 7, 7}));
    const QString journal = journalOf(w);
    // The journal is newest first, so autumn 1990 and its line come first.
    EXPECT_TRUE(journal.startsWith("Осень 1990:\n    Сохранённая строка 2\n"))
        << journal.toStdString();
    EXPECT_EQ(journal.count("Сохранённая строка"), 3);
    // The table's first row is the oldest season.
    EXPECT_EQ(tableOf(w)->index(0, 0).data().toString(), "Весна 1990");
    // A fresh window over the loaded record must show the same.
    HistoryWindow fresh(g, screen, screen.bus);
    expectSameHistory(*w, fresh);
}

// The label axis: every label whole inside the chart and clear of its neighbours; a few seasons
// by name, a long game by whole years, every 1, 2, 5, 10... years as the span grows.
TEST(Chart, LabelsStayWholeAndTickWholeYears) {
    // The number of seasons, the first quarter (year × 4 + season − 1), and whether the ticks
    // should be years.
    struct Case {
        int seasons;
        int firstQuarter;
        bool years;
    };
    // One, three and five seasons are labelled by name; twelve and more by whole years.
    for (Case c : {Case{1, 1999 * 4, false}, Case{3, 1999 * 4, false}, Case{5, 1999 * 4 + 1, false},
                   Case{12, 1999 * 4 + 2, true}, Case{427, 1999 * 4, true},
                   Case{1000, 1999 * 4 + 3, true}}) {
        SCOPED_TRACE(c.seasons);
        QStringList labels;
        std::vector<int> quarters;
        ChartSeries line{"Наличные", Qt::blue, {}};
        for (int i = 0; i < c.seasons; ++i) {
            const int q = c.firstQuarter + i;
            SeasonEntry e;
            // Quarter q is season q % 4 + 1 of year q / 4: 1999 × 4 + 2 is autumn 1999.
            e.season = static_cast<int16_t>(q % 4 + 1);
            e.year = static_cast<int16_t>(q / 4);
            labels << seasonLabel(e);
            quarters.push_back(q);
            line.values.push_back(i * 1000.0);
        }
        Chart chart;
        // A chart of 640 by 360, so the spacing of the labels depends on this width.
        chart.resize(640, 360);
        chart.setData(labels, {line}, quarters);
        const std::vector<Chart::Tick> ticks = chart.ticks();
        ASSERT_FALSE(ticks.empty());
        double lastRight = -1;
        std::set<int> steps;
        for (size_t k = 0; k < ticks.size(); ++k) {
            // Each label lies inside the chart and starts right of the previous label's end.
            const QRectF r = chart.labelRect(ticks[k]);
            EXPECT_TRUE(QRectF(chart.rect()).contains(r)) << ticks[k].text.toStdString();
            EXPECT_GT(r.left(), lastRight) << ticks[k].text.toStdString();
            lastRight = r.right();
            const int q = quarters[static_cast<size_t>(ticks[k].index)];
            // By name, each tick shows its season's own label.
            if (!c.years) {
                EXPECT_EQ(ticks[k].text, labels[ticks[k].index]);
                continue;
            }
            // A year tick falls on a year's first season and shows the year.
            EXPECT_EQ(q % 4, 0) << "a year's first season";
            EXPECT_EQ(ticks[k].text, QString::number(q / 4));
            // The step between year ticks, in years.
            if (k > 0) steps.insert(q / 4 - quarters[static_cast<size_t>(ticks[k - 1].index)] / 4);
        }
        if (c.years) {
            // One step all along: 1, 2, 5, 10, 20 or 50 years.
            ASSERT_EQ(steps.size(), 1u) << "one step all along";
            const int step = *steps.begin();
            EXPECT_TRUE(std::set<int>({1, 2, 5, 10, 20, 50}).count(step)) << step;
            // Every tick's year is a multiple of the step.
            for (const Chart::Tick& t : ticks) EXPECT_EQ(t.text.toInt() % step, 0);
        }
    }
}

// A logarithmic scale keeps a series of thousands visible beside one of hundreds of millions.
TEST(Chart, LogarithmicScaleShowsSmallBesideLarge) {
    // A chart of 640 by 360 with two series of three values each.
    Chart chart;
    chart.resize(640, 360);
    chart.setData({"Весна 1999", "Лето 1999", "Осень 1999"},
                  {{"Состояние", Qt::blue, {0, 300000000, 500000000}},
                   {"В банке", Qt::red, {0, 1000, 20000}}});
    // The plot's height in pixels, from 0 to the highest value, 500000000.
    const double plot = chart.pointAt(0, 0).y() - chart.pointAt(0, 2).y();
    // On a linear scale, 1000 beside 500000000 is under one pixel above 0.
    EXPECT_LT(chart.pointAt(1, 0).y() - chart.pointAt(1, 1).y(), 1.0);
    chart.setLogScale(true);
    // On the log scale, the same 1000 rises more than a fifth of the plot.
    EXPECT_GT(chart.pointAt(1, 0).y() - chart.pointAt(1, 1).y(), plot * 0.2);
    // Y grows downward: 20000 is higher than 1000.
    EXPECT_GT(chart.pointAt(1, 1).y(), chart.pointAt(1, 2).y());
    // And 20000 stays below the larger series' 300000000.
    EXPECT_GT(chart.pointAt(1, 2).y(), chart.pointAt(0, 1).y());
}

// The history window is opened and followed through three seasons.
TEST_F(Fixture, HistoryWindowFollowsTheSeasons) {
    main->onHistory();
    auto* w = static_cast<HistoryWindow*>(main->historyWindow());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "История");
    // The note label is hidden in a game with a history.
    EXPECT_FALSE(find<QLabel>(w, "lblnote")->isVisible());
    EXPECT_EQ(find(main.get(), "cmdhistory")->toolTip(),
              "История сезонов: наличные, состояние и акции");
    // Out of sight the table waits; once shown it follows each season.
    click(main.get(), "cmdendturn");
    // The table was out of sight at the season end; shown now, it has the one season.
    EXPECT_EQ(tableOf(w)->rowCount(), 1);
    auto* table = find<QTableView>(w, "tblhistory");
    for (int i = 0; i < 2; ++i) click(main.get(), "cmdendturn");
    // Shown, it follows each new season: three rows.
    ASSERT_EQ(table->model()->rowCount(), 3);
    EXPECT_EQ(table->model()->index(0, 0).data().toString(), "Весна 1999");
    EXPECT_EQ(table->model()->headerData(1, Qt::Horizontal).toString(), "Наличные");
    // describe(2) is the third point's description, with its season and series.
    const QString tip = w->moneyChart()->describe(2);
    EXPECT_TRUE(tip.contains("Осень 1999")) << tip.toStdString();
    EXPECT_TRUE(tip.contains("Состояние")) << tip.toStdString();
    const QString journal = journalOf(w);
    // The journal is newest first.
    EXPECT_TRUE(journal.startsWith("Осень 1999:")) << "newest first";
    // groupedNumber groups thousands with thin spaces.
    EXPECT_EQ(groupedNumber(10000000), QString("10\u2009000\u2009000"));
    EXPECT_EQ(groupedNumber(-1234), QString("-1\u2009234"));

    auto* pick = find<QComboBox>(w, "cmbcompany");
    // The company chart follows the combo box's choice.
    pick->setCurrentIndex(3);
    EXPECT_TRUE(w->companyChart()->describe(0).contains("CocaCola"));
    EXPECT_FALSE(w->companyChart()->describe(0).contains("IBM"));

    // The changed game asks first; "Те же" keeps the player.
    answerNextQuestion("Те же");
    click(main.get(), "cmdnew");
    // A new game empties the table.
    EXPECT_EQ(table->model()->rowCount(), 0) << "a new game starts an empty history";
}

namespace {

// Shows a window and gives it the keyboard, as the window manager would.
void activate(QWidget* w) {
    // Shows, raises and activates the window, then lets the events be delivered.
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
}

// Sends a key where the keyboard is: to the window's focused control.
void press(QWidget* window, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // Key events go to the focused control, or to the window when nothing has the focus.
    QWidget* to = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(to, static_cast<Qt::Key>(key), mods);
}

}  // namespace

// Opens each secondary window and leaves it by Escape and by the platform's close shortcut.
TEST_F(Fixture, EscapeAndTheCloseShortcutLeaveEverySecondaryWindow) {
    using Open = void (MainWindow::*)();
    using Get = QWidget* (MainWindow::*)() const;
    struct Case {
        Open open;
        Get window;
    };
    for (auto [open, get] : {Case{&MainWindow::onMarket, &MainWindow::marketWindow},
                             {&MainWindow::onExchange, &MainWindow::exchangeWindow},
                             {&MainWindow::onBank, &MainWindow::bankWindow},
                             {&MainWindow::onHistory, &MainWindow::historyWindow},
                             {&MainWindow::onHelp, &MainWindow::helpWindow}}) {
        // Each window is opened twice, once for Escape and once for the shortcut.
        for (bool shortcut : {false, true}) {
            (main.get()->*open)();
            // A QPointer becomes null if the window is deleted, so the check works either way.
            QPointer<QWidget> w = (main.get()->*get)();
            ASSERT_NE(w, nullptr);
            activate(w);
            // The close shortcut's first key combination, with its modifiers.
            if (shortcut)
                press(w, QKeySequence(QKeySequence::Close)[0].key(),
                      QKeySequence(QKeySequence::Close)[0].keyboardModifiers());
            else
                press(w, Qt::Key_Escape);
            QApplication::processEvents();
            // Passes when the window is gone or hidden.
            EXPECT_TRUE(!w || !w->isVisible()) << w->objectName().toStdString();
        }
    }
    // The main window stays: Escape does not end the game.
    activate(main.get());
    // Escape on the main window leaves it open.
    press(main.get(), Qt::Key_Escape);
    EXPECT_TRUE(main->isVisible());
}

// The main window is activated, and its first focus is the end-turn button.
TEST_F(Fixture, EnterPressesTheFocusedButtonAndTheHelpLineFollowsTheFocus) {
    activate(main.get());
    auto* help = find<QLineEdit>(main.get(), "txthelp");
    EXPECT_EQ(main->focusWidget(), find(main.get(), "cmdendturn"));
    // Focusing a button writes its help into the line, as hovering it does.
    find(main.get(), "cmdbankir")->setFocus();
    EXPECT_EQ(help->text(), "Здесь вы можете взять ссуду или сдать деньги под проценеты");
    // Return presses the focused button: the bank opens.
    press(main.get(), Qt::Key_Return);
    ASSERT_NE(main->bankWindow(), nullptr);
    QWidget* bank = main->bankWindow();
    activate(bank);
    find(bank, bankButtonName(BankOp::TakeCredit, 1000))->setFocus();
    // The keypad's Enter presses the focused button too: a loan of 1000.
    press(bank, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(g.bank.credit, 1000);

    click(main.get(), "cmdbuyshell");
    QWidget* market = main->marketWindow();
    activate(market);
    // The worker's hire button, focused, writes its help.
    find(market, marketHireWorkerName())->setFocus();
    EXPECT_EQ(text(market, "txthelp"), "Нанять рабочего");
    // Return hires one worker.
    press(market, Qt::Key_Return);
    EXPECT_EQ(g.workers.count, 1);
}

// A doctor and a lawyer, so their buttons show and are in the Tab order.
TEST_F(Fixture, TabWalksTheMainWindowInTheOrderOfItsLayout) {
    g.staff[ServiceId::Doctor].hired = true;
    g.staff[ServiceId::Lawyer].hired = true;
    screen.changed();
    activate(main.get());
    find(main.get(), "cmdbizja")->setFocus();
    QStringList walked;
    // Twelve Tab presses from the exchange button, noting each focused control's name.
    for (int i = 0; i < 12; ++i) {
        press(main.get(), Qt::Key_Tab);
        walked << main->focusWidget()->objectName();
    }
    // The order of the layout, the panel included.
    EXPECT_EQ(walked.join(' '),
              "cmdzdorovie cmdhospital cmdup frmgoal cmdnew cmdsave cmdload cmdtablica "
              "cmdabout vmdhelp2 cmdhistory cmdexit");
}

// Each figure of a season stands in the table under its own header, and the money chart draws
// the money figures under the same names.
TEST_F(Fixture, HistoryTableShowsEachFigureUnderItsHeader) {
    // One season set directly in the history, with the fields as named.
    g.history = History{};
    g.history.add({.season = 4,
                   .year = 2001,
                   .cash = -1,
                   .wealth = 22,
                   .deposit = 333,
                   .credit = 4444,
                   .companyValues = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
                  {});
    HistoryWindow w(g, screen, screen.bus);
    const QStringList headers = {"Сезон",     "Наличные", "Состояние",     "В банке",    "Кредит",
                                 "MicroSoft", "IBM",      "CocaCola",      "RussianOil", "АО МММ",
                                 "Creative",  "Sony",     "GeneralMotors", "Mitsumi",    "Kodak"};
    // The credit's 4444 is grouped with a thin space.
    const QStringList cells = {"Зима 2001", "-1", "22", "333", "4\u2009444", "10", "11", "12",
                               "13",        "14", "15", "16",  "17",         "18", "19"};
    // Read from the table's tab.
    const QAbstractItemModel* table = tableOf(&w);
    ASSERT_EQ(table->columnCount(), headers.size());
    ASSERT_EQ(table->rowCount(), 1);
    // Each column's header and cell, in order.
    for (int c = 0; c < table->columnCount(); ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(table->headerData(c, Qt::Horizontal).toString(), headers[c]);
        EXPECT_EQ(table->index(0, c).data().toString(), cells[c]);
    }
    // The money chart has four series, named like the table's money headers.
    const std::vector<ChartSeries>& money = w.moneyChart()->series();
    ASSERT_EQ(money.size(), 4u);
    const double values[] = {-1, 22, 333, 4444};
    for (size_t k = 0; k < money.size(); ++k) {
        EXPECT_EQ(money[k].name, headers[static_cast<qsizetype>(k) + 1]);
        // Each series holds the season's one value.
        EXPECT_EQ(w.moneyChart()->values(k), std::vector<double>{values[k]});
    }
}

TEST_F(Fixture, TabLeavesTheHistoryTableAndItsCharts) {
    // Three seasons, so the table has rows.
    for (int i = 0; i < 3; ++i) click(main.get(), "cmdendturn");
    main->onHistory();
    QWidget* w = main->historyWindow();
    activate(w);
    auto* tabs = find<QTabWidget>(w, "tabs");
    // The table's tab is index 3.
    tabs->setCurrentIndex(3);
    auto* table = find<QTableView>(w, "tblhistory");
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, 0));
    // Tab leaves the table for the CSV button.
    press(w, Qt::Key_Tab);
    EXPECT_EQ(w->focusWidget(), find(w, "cmdcsv"));
    // Shift+Tab comes back to the table.
    press(w, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(w->focusWidget(), table);
    // Right moves the table's current cell.
    press(w, Qt::Key_Right);
    EXPECT_EQ(table->currentIndex().column(), 1) << "arrows move inside";
}

// Arrow keys move the check between the radio buttons.
TEST(SmallWindows, ArrowKeysChooseTheDifficulty) {
    DifficultyDialog d;
    activate(&d);
    EXPECT_EQ(d.focusWidget(), d.findChild<QRadioButton*>("Option2"));
    // Down from the middle option checks the third.
    press(&d, Qt::Key_Down);
    EXPECT_EQ(d.chosen(), 3);
    press(&d, Qt::Key_Up);
    // Two Up presses from the third reach the first.
    press(&d, Qt::Key_Up);
    EXPECT_EQ(d.chosen(), 1);
    // The focus frame shows from the window's opening.
    EXPECT_TRUE(d.testAttribute(Qt::WA_KeyboardFocusChange)) << "the focus shows from the start";
    // Return accepts the dialog.
    press(&d, Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

// Two packs of 10 chips at 35000 use the 70000, giving 20 chips for two bets of 10.
TEST_F(Fixture, CasinoSaysWhichNumbersAreBet) {
    g.money.cash = 70000;
    CasinoDialog casino(g, screen, rng, screen.bus);
    casino.show();
    auto* line = find<QLabel>(&casino, "lblstavki");
    EXPECT_EQ(line->text(), "Ставки: нет");
    click(&casino, casinoBuyName(k10));
    click(&casino, casinoBuyName(k10));
    click(&casino, casinoBetName(7));
    click(&casino, casinoBetName(3));
    // The bets are listed in rising order, though 7 was placed before 3.
    EXPECT_EQ(line->text(), "Ставки: 3, 7");
}

// "Конец сезона" asked again while the season's results are open changes nothing.
TEST_F(Fixture, AnEnterTooManyAfterASeasonEndEndsNoOtherSeason) {
    // The main window activated and the end-turn button focused by Tab.
    activate(main.get());
    find(main.get(), "cmdendturn")->setFocus(Qt::TabFocusReason);
    // Return ends one season.
    press(main.get(), Qt::Key_Return);
    ASSERT_EQ(g.history.seasons.size(), 1u);
    // After the season the focus is on the cash box, so the new figure is read out.
    EXPECT_EQ(main->focusWidget()->objectName(), "txtnalichnie") << "the new cash is read out";
    // A second Return goes to that box, not the button, so no other season ends.
    press(main.get(), Qt::Key_Return);
    EXPECT_EQ(g.history.seasons.size(), 1u);
}

// A recorder that presses the end-turn button again from inside the season's results.
TEST_F(Fixture, ASecondSeasonEndDuringASeasonChangesNothing) {
    struct Impatient : BusRecorder {
        QPushButton* endturn = nullptr;
        void seasonResults(const std::vector<std::string>& lines,
                           const SeasonReport& report) override {
            BusRecorder::seasonResults(lines, report);
            // This click happens while the season end is still running.
            if (endturn) endturn->click();
        }
    };
    // A game of its own, so the recorder can be replaced.
    GameState g2;
    Impatient screen2;
    screen2.answers = {"Тестер", "20"};
    MainWindow main2(g2, screen2, rng, screen2, screen2.bus);
    setUpGame(g2, screen2, rng);
    screen2.endturn = find(&main2, "cmdendturn");
    // One click, which clicks again from inside.
    screen2.endturn->click();
    // One result, one season, and the calendar moved by one.
    EXPECT_EQ(screen2.results.size(), 1u);
    EXPECT_EQ(g2.history.seasons.size(), 1u);
    EXPECT_EQ(text(&main2, "txtvremia"), "Лето    1999");
}

namespace {

// Tab, as a player would press it, until the control named `name` has the focus.
void tabTo(QWidget* window, const QString& name) {
    // Presses Tab up to 200 times, stopping when the named control has the focus or no control has
    // it.
    for (int i = 0; i < 200 && window->focusWidget() && window->focusWidget()->objectName() != name;
         ++i)
        press(window, Qt::Key_Tab);
    ASSERT_TRUE(window->focusWidget() && window->focusWidget()->objectName() == name)
        << name.toStdString();
}

// Plays `keys` in the modal window named `name` once it is open: the modal windows' own event
// loops run while the test waits on exec(), so the player's keys come from a timer.
void whenOpen(const char* name, std::function<void(QWidget*)> keys) {
    // Waits for the modal window named `name` by polling every 5 ms.
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, name, keys] {
        QWidget* w = QApplication::activeModalWidget();
        // Another window, or none, is passed over until the named one is the active modal.
        if (!w || w->objectName() != QLatin1String(name)) return;
        poll->stop();
        // Deleted later, from its own timeout.
        poll->deleteLater();
        // The window is activated before the keys are played.
        activate(w);
        keys(w);
    });
    poll->start();
}

}  // namespace

// A whole game by keyboard alone: a new game, the market, the bank, three seasons, the
// history, a save and a load, the casino and out.
TEST_F(Fixture, AGameIsPlayedWithTheKeyboardAlone) {
    // The current directory is set to a temporary one, where the save window opens.
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    activate(main.get());

    // Cash 5 changes the game, so the new game asks first.
    g.money.cash = 5;
    tabTo(main.get(), "cmdnew");
    answerNextQuestion("Те же");
    press(main.get(), Qt::Key_Return);
    // "Те же" keeps the player and resets the cash to 200000.
    EXPECT_EQ(g.money.cash, 200000);

    tabTo(main.get(), "cmdbuyshell");
    press(main.get(), Qt::Key_Return);
    QWidget* market = main->marketWindow();
    ASSERT_NE(market, nullptr);
    activate(market);
    // A worker then a motorcycle, each by its button's Return.
    tabTo(market, marketHireWorkerName());
    press(market, Qt::Key_Return);
    tabTo(market, marketBuyName(AssetId::Motorcycle));
    press(market, Qt::Key_Return);
    EXPECT_EQ(g.workers.count, 1);
    EXPECT_TRUE(g.holdings[AssetId::Motorcycle].owned);
    // Escape closes the market and its window is deleted.
    press(market, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(main->marketWindow(), nullptr);

    activate(main.get());
    tabTo(main.get(), "cmdbankir");
    press(main.get(), Qt::Key_Return);
    QWidget* bank = main->bankWindow();
    activate(bank);
    // A loan of 1000 by Return.
    tabTo(bank, bankButtonName(BankOp::TakeCredit, 1000));
    press(bank, Qt::Key_Return);
    EXPECT_EQ(g.bank.credit, 1000);
    press(bank, Qt::Key_Escape);

    activate(main.get());
    // Each season is ended by a choice of its own: the focus leaves the button after a season.
    for (int i = 0; i < 3; ++i) {
        tabTo(main.get(), "cmdendturn");
        press(main.get(), Qt::Key_Return);
        // The second Return, as the earlier test shows, ends no other season.
        press(main.get(), Qt::Key_Return);
    }
    EXPECT_EQ(g.history.seasons.size(), 3u);
    // Three seasons from spring give winter 1999.
    EXPECT_EQ(text(main.get(), "txtvremia"), "Зима    1999");

    tabTo(main.get(), "cmdhistory");
    press(main.get(), Qt::Key_Return);
    QWidget* history = main->historyWindow();
    activate(history);
    // The money chart's focus; End moves to its last point.
    tabTo(history, "chartmoney");
    press(history, Qt::Key_End);
    // The last point is the third season's.
    EXPECT_TRUE(history->focusWidget()->accessibleDescription().startsWith("Осень 1999"))
        << history->focusWidget()->accessibleDescription().toStdString();
    press(history, Qt::Key_Escape);
    EXPECT_FALSE(history->isVisible());

    activate(main.get());
    const int32_t cash = g.money.cash;
    // The save window is armed before the button, since it is modal.
    whenOpen("savegame", [](QWidget* d) {
        // "klava" is typed into the focused name box.
        QTest::keyClicks(d->focusWidget(), "klava");
        press(d, Qt::Key_Return);
    });
    tabTo(main.get(), "cmdsave");
    press(main.get(), Qt::Key_Return);
    // The file is saved in the temporary current directory.
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("klava.zvk")));

    g.money.cash = 1;
    // The load window is armed before the button.
    whenOpen("savegame", [](QWidget* d) {
        press(d, Qt::Key_Down);  // the only saved game in the list
        press(d, Qt::Key_Return);
    });
    activate(main.get());
    tabTo(main.get(), "cmdload");
    // The game has changed since the save, so the load asks first.
    answerNextQuestion("Да");
    press(main.get(), Qt::Key_Return);
    // The saved cash returns.
    EXPECT_EQ(g.money.cash, cash);

    // The door: pay; the casino: five chips bought, then Escape changes them back.
    whenOpen("payAtDoor", [](QWidget* d) {
        whenOpen("kazino", [](QWidget* c) {
            tabTo(c, casinoBuyName(k5));
            press(c, Qt::Key_Return);
            press(c, Qt::Key_Escape);
        });
        tabTo(d, "cmdpay");
        press(d, Qt::Key_Return);
    });
    activate(main.get());
    tabTo(main.get(), "cmdkazino");
    press(main.get(), Qt::Key_Return);
    // The fee of 500, a pack at 20000, and 5 chips changed back at 2500: 8000 less.
    EXPECT_EQ(g.money.cash, cash - 500 - 20000 + 5 * 2500);
    // No modal window is left open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QDir::setCurrent(before);
}

// A season of many events is taller than the screen: the window stays within it and scrolls,
// opening with its focused "OK" in view.
TEST(SmallWindows, ALongSeasonScrollsWithItsOKInView) {
    // Sixty lines, taller than the screen.
    ResultsDialog d(std::vector<std::string>(60, "Лохотрон сломался"));
    activate(&d);
    QApplication::processEvents();
    // The window stays within the screen's height.
    EXPECT_LE(d.frameGeometry().height(), d.screen()->availableGeometry().height());
    auto* ok = find(&d, "cmdok");
    // The OK button has the focus and lies inside the window's rectangle.
    EXPECT_EQ(d.focusWidget(), ok);
    EXPECT_TRUE(d.rect().contains(QRect(ok->mapTo(&d, QPoint()), ok->size())));
    press(&d, Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

// What a screen reader is told: windows and pictures by their roles, the season's events and the
// high scores as lists, read by their values, with the empty lines and places passed over.
TEST_F(Fixture, TheScreenReaderHearsRolesValuesAndNoEmptySlots) {
    // The accessible role, name and invisible state of a widget.
    auto role = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->role(); };
    auto name = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    };
    auto silent = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->state().invisible;
    };
    // The main window and the help window are announced as windows.
    EXPECT_EQ(role(main.get()), QAccessible::Window);
    main->onHelp();
    EXPECT_EQ(role(main->helpWindow()), QAccessible::Window);

    ResultsDialog results({"Sony - Похоже у этой компании неприятности, да ещё какие"});
    results.show();
    auto* first = find<QLabel>(&results, "t0");
    // The lines' container is a list, each line an item.
    EXPECT_EQ(role(first->parentWidget()), QAccessible::List);
    EXPECT_EQ(role(first), QAccessible::ListItem);
    EXPECT_EQ(name(first), first->text());
    EXPECT_FALSE(silent(first));
    // The seventh label, empty, is invisible to a screen reader.
    EXPECT_TRUE(silent(find<QLabel>(&results, "t6")));

    // A one-record score table.
    ScoreTableDialog table({{396, "Кузьма Заречный", 50, 60, 10250000, "Трудно"}});
    table.show();
    EXPECT_FALSE(silent(find<QLabel>(&table, "Label3_0")));
    // The name is read with its column and place.
    EXPECT_EQ(name(find<QLabel>(&table, "lo_0")), "Имя игрока, место 1: Кузьма Заречный");
    EXPECT_EQ(name(find<QLabel>(&table, "ln_0")), "Наличные, место 1: 10250000");
    // The second place, held by no one, is invisible.
    EXPECT_TRUE(silent(find<QLabel>(&table, "Label3_1"))) << "a place nobody holds";
    EXPECT_TRUE(silent(find<QLabel>(&table, "lo_1")));
    // The header's words are read from another label.
    EXPECT_TRUE(silent(find<QWidget>(&table, "Label1"))) << "the header's words are read instead";

    g.health.level = 4;
    HealthDialog health(g);
    QWidget* heart = find<QWidget>(&health, "Image1");
    // The heart picture is a graphic named with the health level.
    EXPECT_EQ(role(heart), QAccessible::Graphic);
    EXPECT_EQ(name(heart), "Сердце, уровень здоровья 4");
}

TEST_F(Fixture, TheHelpLineSaysWhereTheGameWasSavedAndWhichWasLoaded) {
    // The current directory is set to a temporary one.
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    auto* helpLine = find<QLineEdit>(main.get(), "txthelp");
    // Arms the save window to save under `name` and to leave it if the save is refused.
    const auto saveAs = [](const char* name) {
        whenOpen("savegame", [name](QWidget* d) {
            find<QLineEdit>(d, "txtsavegame")->setText(name);
            click(d, "cmdsave");
            if (d->isVisible()) press(d, Qt::Key_Escape);  // refused: the window stays
        });
    };

    // A name in a directory that does not exist is refused.
    saveAs("нет/такого");
    click(main.get(), "cmdsave");
    EXPECT_EQ(screen.messages.back().title, "Игра не сохранена");
    // A failure does not write the success message.
    EXPECT_FALSE(helpLine->text().startsWith("Игра сохранена")) << "a failure is no success";

    // A valid name saves, and the help line shows the native path.
    saveAs("partia");
    click(main.get(), "cmdsave");
    const QString file = QDir::toNativeSeparators(dir.filePath("partia.zvk"));
    EXPECT_EQ(helpLine->text(), "Игра сохранена: " + file);
    // The main window, active again, gives the focus back to the button: the line stays.
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(find(main.get(), "cmdsave"), &back);
    // The help line keeps the message; the button's hover sentence does not replace it.
    EXPECT_EQ(helpLine->text(), "Игра сохранена: " + file);

    g.money.cash = 1;
    // The load window picks the first file and loads it.
    whenOpen("savegame", [](QWidget* d) {
        find<QListWidget>(d, "filesave")->setCurrentRow(0);
        click(d, "cmdload");
    });
    // The game has changed since the save, so the load asks first.
    answerNextQuestion("Да");
    click(main.get(), "cmdload");
    // The help line names the file, the player and the season.
    EXPECT_EQ(helpLine->text(), "Игра загружена: " + file + " (Тестер, Весна 1999)");
    EXPECT_EQ(text(main.get(), "txtnalichnie"), "200000");
    QDir::setCurrent(before);
}

namespace {

// Every notification shown, by its name: Qt tells the accessibility bus of each as it is shown.
class NotificationSpy : public QObject {
public:
    // The accessible names of every notification shown.
    std::vector<QString> shown;
    bool eventFilter(QObject* o, QEvent* e) override {
        // Only widgets shown with the Notification role and not invisible are counted.
        if (e->type() == QEvent::Show && o->isWidgetType())
            if (QAccessibleInterface* a =
                    QAccessible::queryAccessibleInterface(static_cast<QWidget*>(o));
                a && a->role() == QAccessible::Notification && !a->state().invisible)
                shown.push_back(a->text(QAccessible::Name));
        // The event continues to its widget.
        return false;
    }
};

}  // namespace

// A result is written in the main window's status line, which a screen reader knows as a status
// line read by its text, and is spoken at once as a notification wherever the focus is.
TEST_F(Fixture, ResultsAreSpokenFromTheStatusLine) {
    // The spy sees every event of the application.
    NotificationSpy spy;
    qApp->installEventFilter(&spy);
    g.money.cash = 1000000;
    const struct {
        std::function<void()> act;
        QString said;
    } cases[] = {
        {[&] {
             main->onMarket();
             click(main->marketWindow(), marketBuyName(AssetId::Motorcycle));
         },
         "Куплен мотоцикл за " + qs(grouped(g.holdings[AssetId::Motorcycle].price))},
        {[&] {
             main->onBank();
             click(main->bankWindow(), bankButtonName(BankOp::Deposit, 10000));
         },
         "В банк положено 10 000"},
        {[&] { main->tell("Игра сохранена: партия.zvk"); }, "Игра сохранена: партия.zvk"},
    };
    auto* line = find<QLineEdit>(main.get(), "txthelp");
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(line);
    ASSERT_NE(status, nullptr);
    // The help line is announced as a status bar.
    EXPECT_EQ(status->role(), QAccessible::StatusBar);
    for (const auto& c : cases) {
        // Each act starts with no notification noted.
        spy.shown.clear();
        c.act();
        const QString& said = c.said;
        SCOPED_TRACE(said.toStdString());
        // The line, its accessible name and the one notification all carry the same text.
        EXPECT_EQ(line->text(), said);
        EXPECT_EQ(status->text(QAccessible::Name), said);
        EXPECT_EQ(spy.shown, std::vector<QString>{said});
    }
    // The hover help changes the line without a notification: it explains, it reports nothing.
    spy.shown.clear();
    // A hover writes the line without a notification.
    hover(find(main.get(), "cmdkazino"));
    EXPECT_EQ(status->text(QAccessible::Name), "Заведение для богатых");
    EXPECT_TRUE(spy.shown.empty());
}

// Every button of a window has a letter of its own under Alt, its caption's words unchanged;
// the letters are Qt's mnemonics, which the buttons answer. (Alt pressed on a real display is
// checked through the accessibility bus: tests/atspi_check.py.)
TEST_F(Fixture, EachButtonHasAnAltLetterOfItsOwn) {
    // The main window, the market and the difficulty window, each with its own letters.
    main->onMarket();
    DifficultyDialog difficulty;
    for (QWidget* window : {static_cast<QWidget*>(main.get()), main->marketWindow(),
                            static_cast<QWidget*>(&difficulty)}) {
        SCOPED_TRACE(window->objectName().toStdString());
        QSet<QChar> letters;
        int lettered = 0;
        // Every button of the window, including checkboxes and radio buttons.
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            // A sign is reached by its row's own keys; another window's buttons are its own.
            if (caption(b) == "-" || b->window() != window) continue;
            ++lettered;
            // The button's mnemonic letter.
            const QChar m = mnemonicOf(b->text());
            letters.insert(m);
            EXPECT_FALSE(m.isNull()) << caption(b).toStdString();
            // Qt's own mnemonic is Alt and the same letter.
            EXPECT_EQ(QKeySequence::mnemonic(b->text()),
                      QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(m.unicode()))));
        }
        // No two buttons share a letter: the set has one entry a button.
        EXPECT_EQ(letters.size(), lettered);
    }
    // The word's first letter where it is free: "Помощь" is Alt+П, "Играть" Alt+И.
    EXPECT_EQ(find(main.get(), "vmdhelp2")->text(), "&Помощь");
    EXPECT_EQ(find(&difficulty, "cmdgo")->text(), "&Играть");
}

// The panel is one stop of Tab, read whole by its description, and every change of what it says
// reaches the description the screen reader reads: a warning comes and goes with its condition,
// the doctor's word appears once he has spoken.
TEST_F(Fixture, TheGoalPanelIsReadWholeAndFollowsEveryRefresh) {
    // The panel found by its name.
    auto* panel = find<GoalPanel>(main.get(), "frmgoal");
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(panel);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Grouping);
    EXPECT_EQ(a->text(QAccessible::Name), "Цель и риски");
    // The panel's accessible description, read again after each change.
    auto heard = [a] { return a->text(QAccessible::Description); };
    const QString first = heard();
    // Wealth 200000 of 10000000, 2 %, with non-breaking spaces.
    EXPECT_TRUE(first.startsWith("Состояние 200\u00A0000 из 10\u00A0000\u00A0000 (2\u00A0% цели)."))
        << first.toStdString();
    for (const char* words : {"ступень 1 из 6", "Следующее звание «Барыга»",
                              "Внимание: Здоровье: неизвестно", "Внимание: Нет охраны"})
        EXPECT_TRUE(first.contains(words)) << words << "\n" << first.toStdString();
    // Every line on screen is in the description, so nothing is only drawn.
    for (QLabel* line : panel->findChildren<QLabel*>())
        if (line->isVisible()) {
            QTextDocument doc;
            doc.setHtml(line->text());
            EXPECT_TRUE(first.contains(doc.toRawText())) << doc.toRawText().toStdString();
        }
    auto* bar = find<QProgressBar>(panel, "bargoal");
    QAccessibleInterface* barA = QAccessible::queryAccessibleInterface(bar);
    ASSERT_NE(barA->valueInterface(), nullptr);
    // The bar's value is the wealth over 10000: 200000 gives 20, shown as "2 %".
    EXPECT_EQ(barA->valueInterface()->currentValue().toInt(), 20);
    EXPECT_EQ(bar->text(), "2\u00A0%");
    EXPECT_FALSE(bar->toolTip().isEmpty());

    g.money.cash = 1000000;
    // Hiring guards removes the "no guards" warning.
    hireService(g, screen, service(ServiceId::Guards));
    EXPECT_FALSE(heard().contains("Нет охраны")) << heard().toStdString();
    // The bar follows the wealth after the hire.
    EXPECT_EQ(barA->valueInterface()->currentValue().toInt(), g.money.wealth / 10000);

    hireService(g, screen, service(ServiceId::Doctor));
    g.health.level = 4;
    // The health dialog is armed to close by Return.
    whenOpen("zdorov", [](QWidget* d) { press(d, Qt::Key_Return); });
    click(main.get(), "cmdzdorovie");
    // The doctor's word appears, with the level and its range.
    EXPECT_TRUE(heard().contains("Здоровье: 4 (от -5 до 5), так сказал врач в этом сезоне."))
        << heard().toStdString();
    EXPECT_FALSE(heard().contains("Внимание: Здоровье"));
    // The description equals the panel's own spoken text.
    EXPECT_EQ(heard(), panel->spoken());
}

namespace {

// The help windows open now, and the page each shows.
std::vector<HelpPage> openHelpPages() {
    // The help windows that are open and visible, and the page each shows.
    std::vector<HelpPage> pages;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* help = qobject_cast<HelpWindow*>(w); help && help->isVisible())
            pages.push_back(help->page());
    return pages;
}

}  // namespace

TEST_F(Fixture, F1OpensTheHelpAtThePageOfEachWindow) {
    struct Case {
        const char* what;
        std::function<QWidget*()> open;
        HelpPage page;
    };
    // Holds the dialog of the current case, so it is deleted before the next.
    std::unique_ptr<QWidget> modal;
    const auto dialog = [&](QWidget* d) {
        modal.reset(d);
        return d;
    };
    // Each window and the help page F1 opens from it.
    const Case cases[] = {
        {"main", [&] { return main.get(); }, HelpPage::Start},
        {"bank",
         [&] {
             main->onBank();
             return main->bankWindow();
         },
         HelpPage::Bank},
        {"market",
         [&] {
             main->onMarket();
             return main->marketWindow();
         },
         HelpPage::Career},
        {"exchange",
         [&] {
             main->onExchange();
             return main->exchangeWindow();
         },
         HelpPage::Exchange},
        {"history",
         [&] {
             main->onHistory();
             return main->historyWindow();
         },
         HelpPage::Season},
        {"results", [&] { return dialog(new ResultsDialog({"строка"}, {}, main.get())); },
         HelpPage::Season},
        {"health", [&] { return dialog(new HealthDialog(g, main.get())); }, HelpPage::Health},
        {"save",
         [&] {
             return dialog(
                 new SaveGameDialog(g, screen, SaveMode::Save, QDir::homePath(), main.get()));
         },
         HelpPage::Saving},
        {"door", [&] { return dialog(new DoorDialog(g, screen, main.get())); }, HelpPage::Casino},
    };
    // Open the window, press F1, and the help opens at that window's page.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* window = c.open();
        ASSERT_NE(window, nullptr);
        activate(window);
        press(window, Qt::Key_F1);
        QApplication::processEvents();
        EXPECT_EQ(openHelpPages(), std::vector<HelpPage>{c.page});
        // All help windows are closed, top-level and child alike.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<HelpWindow*>(w)) w->close();
        for (QWidget* w : QApplication::allWidgets())
            if (qobject_cast<HelpWindow*>(w)) w->close();
        QApplication::processEvents();
        // The main window stays; other windows are closed.
        if (window != main.get()) window->close();
        modal.reset();
    }
}

// The settings are kept in a temporary file.
TEST_F(Fixture, TheFirstStartPageOpensOnceUnlessAskedForEveryStart) {
    QTemporaryDir dir;
    main->useSettings(dir.filePath("settings.ini"));
    const auto start = [&] {
        if (main->helpWindow()) main->helpWindow()->close();
        QApplication::processEvents();
        // The start page opens only when due.
        main->openStartPageIfDue();
        QApplication::processEvents();
        return openHelpPages();
    };
    // The first start opens the start page.
    EXPECT_EQ(start(), std::vector<HelpPage>{HelpPage::Start}) << "the very first start";
    auto* always = find<QCheckBox>(main->helpWindow(), "chkstartpage");
    // Its setting is offered on the page, unchecked.
    EXPECT_TRUE(always->isVisible()) << "its setting is offered on its page";
    EXPECT_FALSE(always->isChecked());
    const auto written = [&] {
        return QFileInfo(dir.filePath("settings.ini")).fileTime(QFile::FileModificationTime);
    };
    const QDateTime first = written();
    // The second start opens nothing.
    EXPECT_TRUE(start().empty()) << "the second start";
    // The settings file is not rewritten by a start that changes nothing.
    EXPECT_EQ(written(), first) << "a start that changes nothing leaves the file alone";
    // Reopened from the help's contents, and asked for at every start.
    main->onHelp();
    // The start page is reopened from the help and its setting checked.
    static_cast<HelpWindow*>(main->helpWindow())->showPage(HelpPage::Start);
    find<QCheckBox>(main->helpWindow(), "chkstartpage")->setChecked(true);
    // Checked, it opens at every start.
    EXPECT_EQ(start(), std::vector<HelpPage>{HelpPage::Start});
    EXPECT_EQ(start(), std::vector<HelpPage>{HelpPage::Start});
    find<QCheckBox>(main->helpWindow(), "chkstartpage")->setChecked(false);
    // Unchecked, no start opens it.
    EXPECT_TRUE(start().empty()) << "turned off";
}

// Each of the three buttons asks when the game has changed, with the safe answer as default.
TEST_F(Fixture, EachConfirmationProtectsItsGameAndItsSafeAnswerIsTheDefault) {
    struct Case {
        std::string button;
        const char* safe;  // the default button's caption
        const char* leave;
    };
    // The button, its default caption, and the caption that leaves the game.
    const Case cases[] = {
        {"cmdnew", "Вернуться к игре", "Те же"},
        {"cmdload", "Нет, вернуться к игре", "Да"},
        {"cmdexit", "Нет, вернуться к игре", "Да"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const auto act = [&] {
            // The count is reset before each act.
            screen.gameOvers = 0;
            // The load's own window, once it opens, is left at once.
            if (c.button == "cmdload") whenOpen("savegame", [](QWidget* d) { d->close(); });
            click(main.get(), QString::fromStdString(c.button));
        };
        // An unchanged game is left without a word.
        setUpGame(g, screen, rng);
        act();
        EXPECT_EQ(screen.gameOvers, c.button == "cmdexit" ? 1 : 0);
        // A changed game: Enter, the default, keeps it whole.
        setUpGame(g, screen, rng);
        // A changed game: the question opens.
        g.money.cash = 4321;
        QString safe;
        // Enter, the default, keeps the game; its caption is noted.
        answerNextQuestion({}, &safe);
        act();
        EXPECT_EQ(safe, c.safe);
        EXPECT_EQ(g.money.cash, 4321);
        EXPECT_EQ(screen.gameOvers, 0);
        // Saved, it is left without a word again.
        g.savedAs = gameFingerprint(g);
        EXPECT_FALSE(unsavedChanges(g));
        act();
        EXPECT_EQ(screen.gameOvers, c.button == "cmdexit" ? 1 : 0);
        // Changed once more, it is left when the player says so.
        g.money.cash = 4322;
        answerNextQuestion(c.leave);
        act();
        if (c.button == "cmdnew") {
            // A new game resets the cash.
            EXPECT_EQ(g.money.cash, 200000);
        }
        if (c.button == "cmdexit") {
            EXPECT_EQ(screen.gameOvers, 1);
        }
    }
}

TEST_F(Fixture, ANewGameMayChangeTheNameTheAgeAndTheDifficulty) {
    // Cash 1 changes the game, so the new game asks first.
    g.money.cash = 1;
    screen.answers = {"Другой", "40"};
    screen.difficulty = 3;
    // "Изменить" asks for a new name, age and difficulty.
    answerNextQuestion("Изменить");
    click(main.get(), "cmdnew");
    // The questions offer the last answers.
    EXPECT_EQ(screen.defaults.back(), "20") << "the questions offer the last answers";
    EXPECT_EQ(g.player.name, "Другой");
    EXPECT_EQ(g.player.age, 40);
    EXPECT_EQ(g.player.difficulty, 3);
    // Difficulty 3 starts with 300000 in cash.
    EXPECT_EQ(g.money.cash, 300000);
    EXPECT_TRUE(g.player.known) << "the next new game asks no questions";
}

TEST_F(Fixture, EveryEndingClosesEveryTradeWindow) {
    // The new game is chosen in advance.
    screen.choice = GameOverChoice::NewGame;
    g.health.level = kWorstHealth;  // a beating at the worst health ends the game
    main->onBank();
    main->onMarket();
    main->onExchange();
    // Every roll of the season end lands on the beating.
    rng.value = 4.0f / 30.0f;  // every roll of the season end lands on the beating
    click(main.get(), "cmdendturn");
    // Runs the deferred deletes, so the closed windows' pointers are null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(screen.gameOvers, 1);
    EXPECT_EQ(main->bankWindow(), nullptr);
    EXPECT_EQ(main->marketWindow(), nullptr);
    EXPECT_EQ(main->exchangeWindow(), nullptr);
}

// The end of a game is summed up beside the makers' page, read as the window opens, each line
// reached by the keyboard; the history of the game that ended opens from it.
TEST_F(Fixture, TheGameOverWindowSumsUpTheGameAndOpensItsHistory) {
    // Two seasons, cash 900000, summed up as a bankruptcy.
    click(main.get(), "cmdendturn");
    g.money.cash = 900000;
    click(main.get(), "cmdendturn");
    const GameSummary summary = summarizeGame(g, Ending::Bankruptcy);
    QWidget* historyOver = nullptr;
    // The callback records the dialog and opens the history over it.
    GameOverDialog d(summary, [&](QWidget* over) {
        historyOver = over;
        main->openHistoryOver(over);
    });
    QStringList shown;
    // The summary's labels show its lines in order.
    for (QLabel* l : find<QWidget>(&d, "frmsummary")->findChildren<QLabel*>()) shown << l->text();
    QStringList told;
    for (const std::string& line : summaryLines(summary)) told << qs(line);
    EXPECT_EQ(shown, told);
    // The dialog's description contains every line.
    const QString description =
        QAccessible::queryAccessibleInterface(&d)->text(QAccessible::Description);
    for (const QString& line : told) EXPECT_TRUE(description.contains(line)) << ss(line);

    activate(&d);
    // The default button keeps the focus.
    EXPECT_EQ(d.focusWidget(), find(&d, "cmdnew")) << "the described default keeps the focus";
    auto* first = find<QLabel>(&d, "lblsummary0");
    // Up to five Tab presses reach the first summary line.
    for (int i = 0; i < 5 && d.focusWidget() != first; ++i) press(&d, Qt::Key_Tab);
    ASSERT_EQ(d.focusWidget(), first) << "Tab reaches the summary";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(first)->role(), QAccessible::ListItem);
    // Down moves to the next line.
    press(&d, Qt::Key_Down);
    EXPECT_EQ(d.focusWidget(), find<QLabel>(&d, "lblsummary1"));
    // End moves to the last line.
    press(&d, Qt::Key_End);
    const QString last = QString("lblsummary%1").arg(told.size() - 1);
    EXPECT_EQ(d.focusWidget(), find<QLabel>(&d, last));
    // Tab leaves the summary for the history button.
    press(&d, Qt::Key_Tab);
    EXPECT_EQ(d.focusWidget(), find(&d, "cmdhistory"));
    // Shift+Tab returns to the line left.
    press(&d, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(d.focusWidget(), find<QLabel>(&d, last)) << "Tab comes back to the line it left";

    click(&d, "cmdhistory");
    // The history opens over the dialog.
    EXPECT_EQ(historyOver, &d);
    auto* history = d.findChild<HistoryWindow*>();
    ASSERT_NE(history, nullptr) << "over the modal window, within reach";
    EXPECT_TRUE(history->isVisible());
    history->close();
    QApplication::processEvents();
    // Enter on a line is the default button's, as it always was.
    activate(&d);
    // Return on a line presses the default button.
    find<QLabel>(&d, "lblsummary0")->setFocus();
    press(&d, Qt::Key_Return);
    EXPECT_EQ(d.choice(), GameOverChoice::NewGame);
    EXPECT_FALSE(d.isVisible());
}

// The results are read as their window opens (its description says every line), and each line
// is reached by the keyboard: Tab comes to a list, the arrows walk its lines.
TEST(SmallWindows, TheResultsAreReadAsTheyOpenAndEachLineIsReachedByKeyboard) {
    const std::vector<std::string> lines = {"Врач скончался", "Бар обонкротился и был продан",
                                            "Sony - Похоже у этой компании неприятности"};
    // Three lines, one event and three money lines.
    const SeasonReport report{.events = {"Драка: Вас круто побили (Здоровье:-2)"},
                              .money = {"Наличные в начале сезона: 200 000", "Доход дел: +800",
                                        "Наличные в конце сезона: 200 800"}};
    ResultsDialog d(lines, report);
    // The description joins the lines, then each frame's heading and lines.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&d)->text(QAccessible::Description),
              "Врач скончался\nБар обонкротился и был продан\n"
              "Sony - Похоже у этой компании неприятности\n"
              "Ещё в этом сезоне:\nДрака: Вас круто побили (Здоровье:-2)\n"
              "Деньги сезона:\nНаличные в начале сезона: 200 000\nДоход дел: +800\n"
              "Наличные в конце сезона: 200 800");
    activate(&d);
    // The focused line's text, or a marker for any other control.
    const auto focusText = [&] {
        auto* l = qobject_cast<QLabel*>(d.focusWidget());
        return l ? l->text() : QString("(not a line)");
    };
    // The focused control is a list item in a list, named by its text.
    const auto spoken = [&] {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(d.focusWidget());
        return a->role() == QAccessible::ListItem && a->parent()->role() == QAccessible::List &&
               a->text(QAccessible::Name) == focusText();
    };
    // From "OK", Tab comes to the lines, then to each frame beside them.
    press(&d, Qt::Key_Tab);
    QStringList walked;
    // Three frames: the lines, the events and the money.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(spoken()) << ss(focusText());
        walked << focusText();
        // Down until the focus stops moving, at most four times.
        for (int i = 0; i < 4; ++i) {
            const QString before = focusText();
            press(&d, Qt::Key_Down);
            if (focusText() == before) break;
            EXPECT_TRUE(spoken()) << ss(focusText());
            walked << focusText();
        }
        // Tab moves to the next frame.
        press(&d, Qt::Key_Tab);
    }
    QStringList all;
    for (const auto* part : {&lines, &report.events, &report.money})
        for (const std::string& line : *part) all << qs(line);
    // Every line, in order, across the three frames.
    EXPECT_EQ(walked, all) << "every line, the empty ones passed over";
    // After the third frame, the focus is OK.
    EXPECT_EQ(d.focusWidget(), find(&d, "cmdok"));
    press(&d, Qt::Key_Tab, Qt::ShiftModifier);
    // Shift+Tab returns to the last line reached.
    EXPECT_EQ(focusText(), "Наличные в конце сезона: 200 800") << "back to the line it left";
    // Home moves to the frame's first line.
    press(&d, Qt::Key_Home);
    EXPECT_EQ(focusText(), "Наличные в начале сезона: 200 000");
    press(&d, Qt::Key_Return);
    // Return on a line presses OK.
    EXPECT_EQ(d.result(), QDialog::Accepted) << "Enter on a line is still OK's";
}

// A message box's text is read as it opens: it is the window's description.
TEST(SmallWindows, AMessageBoxIsReadAsItOpens) {
    // A message box with HTML in its text.
    std::unique_ptr<QMessageBox> box(
        makeMessageBox(nullptr, "Банк", "Время <b>отдовать</b> кредит", Icon::Exclamation));
    box->show();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box.get());
    // The description is the text without its HTML.
    EXPECT_EQ(a->text(QAccessible::Description), "Время отдовать кредит");
    EXPECT_EQ(a->text(QAccessible::Name), "Банк");
}

// Each key of the main window does its act, wherever the focus is in it: a figure box in focus
// (as after a season end) keeps none of them.
TEST_F(Fixture, EachKeyOfTheMainWindowDoesItsAct) {
    // Each key of the main window and what it is to do.
    struct Case {
        const char* what;
        Qt::Key key;
        std::function<void()> expect;  // what is to be seen once the key has done its act
    };
    QString opened;
    // Records whether the save window opened in save or load mode, then closes it.
    const auto saveWindow = [&opened](QWidget* d) {
        opened = d->findChild<QPushButton*>("cmdsave")->isVisibleTo(d) ? "save" : "load";
        d->close();
    };
    // The second Ctrl+E comes with the focus on a figure box, as after a season.
    const Case cases[] = {
        {"Ctrl+E", Qt::Key_E, [&] { EXPECT_EQ(screen.results.size(), 1u); }},
        {"Ctrl+E again, a figure in focus", Qt::Key_E,
         [&] { EXPECT_EQ(screen.results.size(), 2u); }},
        {"Ctrl+S", Qt::Key_S, [&] { EXPECT_EQ(opened, "save"); }},
        {"Ctrl+O", Qt::Key_O, [&] { EXPECT_EQ(opened, "load"); }},
        {"Ctrl+H", Qt::Key_H,
         [&] {
             ASSERT_NE(main->historyWindow(), nullptr);
             EXPECT_TRUE(main->historyWindow()->isVisible());
             main->historyWindow()->close();
         }},
        {"Ctrl+N", Qt::Key_N, [&] { EXPECT_EQ(g.money.cash, 200000); }},
        {"Ctrl+Q", Qt::Key_Q, [&] { EXPECT_EQ(screen.gameOvers, 1); }},
    };
    // The game-over choice is a new game, so Ctrl+Q does not quit.
    screen.choice = GameOverChoice::NewGame;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.money.cash = 777;
        // The fingerprint marks the game as saved, so no question comes first.
        g.savedAs = gameFingerprint(g);  // nothing to lose: no question comes first
        opened.clear();
        // The save window is armed for Ctrl+S and Ctrl+O.
        if (c.key == Qt::Key_S || c.key == Qt::Key_O) whenOpen("savegame", saveWindow);
        activate(main.get());
        press(main.get(), c.key, Qt::ControlModifier);
        QApplication::processEvents();
        c.expect();
    }
    // F1 comes from the same table: the help at the main window's page.
    activate(main.get());
    // F1 opens the help at the main window's page.
    press(main.get(), Qt::Key_F1);
    EXPECT_EQ(openHelpPages(), std::vector<HelpPage>{HelpPage::Start});
}

// In the market and the exchange the arrows walk the rows, keeping the column where the next row
// shows it, and the row in focus is bought and sold by its keys: Insert or "+", Delete or "-".
TEST_F(Fixture, TheMarketAndTheExchangeRowsAreWalkedBoughtAndSoldByKeys) {
    // The market opened through the main window.
    main->onMarket();
    QWidget* market = main->marketWindow();
    activate(market);
    find(market, marketHireWorkerName())->setFocus();
    // Up from the worker's hire moves to the last asset's buy, its hidden "-" passed over.
    press(market, Qt::Key_Up);
    EXPECT_EQ(market->focusWidget(), find(market, marketBuyName(AssetId::Palace)))
        << "the row above, in the next frame, its hidden \"-\" passed over";
    press(market, Qt::Key_Down);
    EXPECT_EQ(market->focusWidget(), find(market, marketHireWorkerName()));
    // Plus three times hires three workers; Minus dismisses one.
    for (int i = 0; i < 3; ++i) press(market, Qt::Key_Plus);
    EXPECT_EQ(g.workers.count, 3);
    press(market, Qt::Key_Minus);
    EXPECT_EQ(g.workers.count, 2);
    // Down moves to the doctor's row.
    press(market, Qt::Key_Down);
    EXPECT_EQ(market->focusWidget(), find(market, marketBuyName(ServiceId::Doctor)));
    // Insert hires the doctor; Delete dismisses.
    press(market, Qt::Key_Insert);
    EXPECT_TRUE(g.staff[ServiceId::Doctor].hired);
    press(market, Qt::Key_Delete);
    EXPECT_FALSE(g.staff[ServiceId::Doctor].hired);
    // From a price box to the price box below; "+" as a keyboard types it, with Shift.
    find<QLineEdit>(market, marketPriceName(ServiceId::Doctor))->setFocus();
    // Down from the doctor's price box goes to the lawyer's.
    press(market, Qt::Key_Down);
    EXPECT_EQ(market->focusWidget(), find<QLineEdit>(market, marketPriceName(ServiceId::Lawyer)));
    // Shift+Plus, as a keyboard types "+", hires the lawyer.
    press(market, Qt::Key_Plus, Qt::ShiftModifier);
    EXPECT_TRUE(g.staff[ServiceId::Lawyer].hired);
    market->close();

    // The exchange opened through the main window.
    main->onExchange();
    QWidget* exchange = main->exchangeWindow();
    activate(exchange);
    find(exchange, exchangeBuyName(CompanyId::Microsoft))->setFocus();
    // Plus buys 1 % of the first company.
    press(exchange, Qt::Key_Plus);
    EXPECT_EQ(g.exchange[CompanyId::Microsoft].stake, 1);
    // Down moves to the second company's buy.
    press(exchange, Qt::Key_Down);
    EXPECT_EQ(exchange->focusWidget(), find(exchange, exchangeBuyName(CompanyId::Ibm)));
    // The keypad's Insert and Minus buy and sell.
    press(exchange, Qt::Key_Insert, Qt::KeypadModifier);
    EXPECT_EQ(g.exchange[CompanyId::Ibm].stake, 1);
    press(exchange, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(g.exchange[CompanyId::Ibm].stake, 0);
    find<QLineEdit>(exchange, exchangeFieldName(CompanyId::Ibm, ExchangeColumn::Value))->setFocus();
    // Up from the second company's value goes to the first's.
    press(exchange, Qt::Key_Up);
    EXPECT_EQ(
        exchange->focusWidget(),
        find<QLineEdit>(exchange, exchangeFieldName(CompanyId::Microsoft, ExchangeColumn::Value)));
    // Up from the first row stays.
    press(exchange, Qt::Key_Up);
    EXPECT_EQ(
        exchange->focusWidget(),
        find<QLineEdit>(exchange, exchangeFieldName(CompanyId::Microsoft, ExchangeColumn::Value)))
        << "the first row stays";
    // Delete sells the first company's 1 %.
    press(exchange, Qt::Key_Delete);
    EXPECT_EQ(g.exchange[CompanyId::Microsoft].stake, 0);
}

// The casino's twelve numbers are bet by the keyboard's top row, wherever the focus is: 1 to 9,
// then 0, - and = for 10, 11 and 12.
TEST_F(Fixture, TheCasinosNumbersAreBetByTheirKeys) {
    // A million in cash.
    g.money.cash = 1000000;
    CasinoDialog casino(g, screen, rng, screen.bus);
    // The largest pack gives chips for all five bets.
    click(&casino, casinoBuyName(kDenominations - 1));
    activate(&casino);
    // The focus is on the cash box, not a bet button.
    find<QLineEdit>(&casino, "txtnal")->setFocus();
    // Top-row digits 1 to 9, then 0, - and = for 10, 11 and 12.
    const std::pair<Qt::Key, int> keys[] = {
        {Qt::Key_3, 3}, {Qt::Key_9, 9}, {Qt::Key_0, 10}, {Qt::Key_Minus, 11}, {Qt::Key_Equal, 12}};
    for (const auto& [key, number] : keys) {
        SCOPED_TRACE(number);
        // Not bet before the key, bet after it, and the button hidden.
        EXPECT_FALSE(casino.chips().bets[static_cast<size_t>(number)]);
        press(&casino, key);
        EXPECT_TRUE(casino.chips().bets[static_cast<size_t>(number)]);
        EXPECT_FALSE(find(&casino, casinoBetName(number))->isVisible());
    }
    // The keypad's digit bets too.
    press(&casino, Qt::Key_1, Qt::KeypadModifier);
    EXPECT_TRUE(casino.chips().bets[1]) << "the keypad's digits alike";
}

// Every key is told by the control it presses: in what a screen reader says of it, or, where
// that is a sentence of its own, in its hover help.
TEST_F(Fixture, EveryKeyIsToldByItsControl) {
    // The main window's buttons and the key each is told by.
    const std::pair<const char*, const char*> mainKeys[] = {
        {"cmdendturn", "Ctrl+E"}, {"cmdnew", "Ctrl+N"},     {"cmdsave", "Ctrl+S"},
        {"cmdload", "Ctrl+O"},    {"cmdhistory", "Ctrl+H"}, {"cmdexit", "Ctrl+Q"},
        {"vmdhelp2", "F1"}};
    for (const auto& [name, key] : mainKeys) {
        QPushButton* b = find(main.get(), name);
        const QString said =
            QAccessible::queryAccessibleInterface(b)->text(QAccessible::Description);
        // The description starts with the tooltip, then names the key.
        EXPECT_TRUE(said.startsWith(b->toolTip())) << ss(said);
        EXPECT_TRUE(said.contains(QString("Клавиши: ") + key + " — ")) << ss(said);
    }
    main->onMarket();
    // The market's buy and sell descriptions name Insert or + and Delete or -.
    EXPECT_TRUE(find(main->marketWindow(), marketBuyName(AssetId::Bar))
                    ->accessibleDescription()
                    .contains("Insert или + — купить"));
    EXPECT_TRUE(find(main->marketWindow(), marketSellName(AssetId::Bar))
                    ->accessibleDescription()
                    .contains("Delete или - — продать"));
    main->onExchange();
    // The exchange's buy button tells its keys in its tooltip.
    EXPECT_TRUE(find(main->exchangeWindow(), exchangeBuyName(CompanyId::Sony))
                    ->toolTip()
                    .contains("Insert или + — купить 1 % акций"));
    CasinoDialog casino(g, screen, rng, screen.bus);
    // The casino's bet 10 description ends with its key, 0.
    EXPECT_TRUE(find(&casino, casinoBetName(10))
                    ->accessibleDescription()
                    .endsWith("Клавиши: 0 — ставка на 10."));
}

// The game's style keeps texts and frames as pictures: drawn from them, every text has the same
// pixels as its base style draws, at 1× and at 2×, the second and third time as the first. A
// line edit's frame, blended once more through its picture, may differ by rounding alone.
TEST(CachedStyle, DrawsAsItsBase) {
    // A panel of widgets drawn once by the base style and again by the game's style.
    QWidget panel;
    auto* lay = new QVBoxLayout(&panel);
    auto* wrapped =
        new QLabel("Длинная строка, что переносится на вторую строку по словам", &panel);
    wrapped->setWordWrap(true);
    wrapped->setFixedWidth(150);
    auto* right = new QLabel("1 234 567", &panel);
    right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    right->setFrameShape(QFrame::StyledPanel);
    auto* box = new QGroupBox("Рамка", &panel);
    auto* boxLay = new QVBoxLayout(box);
    auto* button = new QPushButton("&Купить", box);
    auto* check = new QCheckBox("Логарифмическая шкала", box);
    check->setEnabled(false);
    auto* edit = new QLineEdit("9500", box);
    auto* focused = new QLineEdit("12", box);
    for (QWidget* w : {static_cast<QWidget*>(button), static_cast<QWidget*>(check),
                       static_cast<QWidget*>(edit), static_cast<QWidget*>(focused)})
        boxLay->addWidget(w);
    lay->addWidget(wrapped);
    lay->addWidget(right);
    lay->addWidget(box);
    // Renders the panel into an image at the given scale, on a white ground.
    auto shot = [&panel](int scale) {
        QImage image(panel.size() * scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        panel.render(&image);
        return image;
    };
    // Fusion is the base style.
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    panel.show();
    focused->setFocus();
    QApplication::processEvents();
    // The base images at 1× and 2×.
    const QImage base[] = {shot(1), shot(2)};
    QRegion frames;
    // The line edits' frames, in the panel's coordinates.
    for (QLineEdit* e : {edit, focused}) frames += QRect(e->mapTo(&panel, QPoint()), e->size());

    // The game's style replaces the base.
    useGameStyle();
    QApplication::processEvents();
    // Three rounds at each scale: the second and third are drawn from the kept pictures.
    for (int round = 0; round < 3; ++round)
        for (int scale : {1, 2}) {
            const QImage& want = base[scale - 1];
            const QImage got = shot(scale);
            ASSERT_EQ(got.size(), want.size());
            int largest = 0, outsideFrames = 0;
            for (int y = 0; y < want.height(); ++y)
                for (int x = 0; x < want.width(); ++x) {
                    const QRgb a = want.pixel(x, y), b = got.pixel(x, y);
                    // Pixels that differ: the largest channel difference is kept.
                    if (a == b) continue;
                    largest =
                        std::max({largest, std::abs(qRed(a) - qRed(b)),
                                  std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
                    // A physical pixel's logical position is its coordinate over the scale.
                    if (!frames.contains(QPoint(x / scale, y / scale))) ++outsideFrames;
                }
            // No pixel outside the frames differs.
            EXPECT_EQ(outsideFrames, 0) << "round " << round << " at " << scale << "×";
            // No channel differs by more than 2.
            EXPECT_LE(largest, 2) << "round " << round << " at " << scale << "×";
        }
}

// The season's lines are one Tab stop walked by the arrows, and a click gives the focus to any
// of them; a line's text can be selected once it has been pressed or reached.
TEST(SmallWindows, ResultsLinesAreReachedByKeysAndByClicks) {
    // Two lines, walked by the arrows and clicked.
    ResultsDialog d({"Первая строка", "Вторая строка"});
    activate(&d);
    auto* first = find<QLabel>(&d, "t0");
    auto* second = find<QLabel>(&d, "t1");
    // A line only read is not selectable by mouse.
    EXPECT_EQ(first->textInteractionFlags() & Qt::TextSelectableByMouse, 0)
        << "a line only read is laid out as plain text";
    // Tab reaches the first line.
    press(&d, Qt::Key_Tab);
    EXPECT_EQ(d.focusWidget(), first);
    // Down reaches the second; it becomes selectable by keyboard.
    press(&d, Qt::Key_Down);
    EXPECT_EQ(d.focusWidget(), second);
    EXPECT_NE(second->textInteractionFlags() & Qt::TextSelectableByKeyboard, 0);
    // Only the line last reached keeps a Tab stop.
    EXPECT_EQ(first->focusPolicy(), Qt::NoFocus) << "one Tab stop: the line last reached";
    // A click gives the focus to the first line.
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_EQ(d.focusWidget(), first);
    EXPECT_EQ(second->focusPolicy(), Qt::NoFocus);
    EXPECT_NE(first->textInteractionFlags() & Qt::TextSelectableByMouse, 0);
}

// Work that Qt's drawing hands to the global pool from the GUI thread runs there at once; from
// any other thread it still goes to the pool's threads. A large anti-aliased fill draws the same
// either way.
TEST(GuiThreadFills, StayOnTheGuiThreadAndNowhereElse) {
    // Qt's global pool tasks from the GUI thread run on it at once.
    keepFillsOnGuiThread();
    QThread* ranOn = nullptr;
    // ranOn is set before start returns.
    QThreadPool::globalInstance()->start([&ranOn] { ranOn = QThread::currentThread(); });
    EXPECT_EQ(ranOn, QThread::currentThread());

    std::atomic<QThread*> pooled{nullptr};
    QSemaphore done;
    // From another thread, a task still goes to a pool thread.
    std::thread other([&] {
        QThreadPool::globalInstance()->start([&] {
            pooled = QThread::currentThread();
            done.release();
        });
        // The thread waits for its task to run.
        done.acquire();
    });
    other.join();
    ASSERT_NE(pooled.load(), nullptr);
    // The task ran on a pool thread, not the GUI thread.
    EXPECT_NE(pooled.load(), QThread::currentThread());

    // An anti-aliased ellipse over most of a 600 by 600 image.
    const auto draw = [] {
        QImage image(600, 600, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(0, 114, 178, 128));
        p.setPen(QPen(Qt::black, 2.2));
        p.drawEllipse(QRectF(10.5, 10.5, 570, 570));
        return image;
    };
    QImage here = draw(), there;
    std::thread painter([&] { there = draw(); });
    painter.join();
    // The GUI thread's and another thread's drawings are the same.
    EXPECT_EQ(here, there);
}

namespace {

// Texts of the kinds the game wraps: its sentences with sums kept whole, quotes, dashes and
// slashes, and a Latin run whose glyphs reach past their advances.
const char* const kWrapped[] = {
    "Звание: Обычный человек — ступень 1 из 6.",
    "Следующее звание «Барыга» (ступень 2 из 6): нужно купить мотоцикл, иметь 1\u00A0000 "
    "наличными и нанять охранника.",
    "Нет охраны: в конце сезона вас могут избить (здоровье падает) или обокрасть. Наймите "
    "охранника в «Куп./\u2060Прод.» (Куп./Прод.).",
    "Состояние 200\u00A0000 из 10\u00A0000\u00A0000 (2 % цели).",
    "Проценты 5%г, северо-запад, a/b, Lorem ipsum of by-pass juicy. АТУК Ї",
    "Слово",
    "пробелы   внутри",
};

// Three families, two sizes and two weights: 12 fonts.
std::vector<QFont> wrapFonts() {
    std::vector<QFont> fonts;
    for (const char* family : {"DejaVu Sans", "DejaVu Serif", "Nimbus Roman"})
        for (double points : {9.0, 14.0})
            for (bool bold : {false, true}) {
                QFont f(family);
                f.setPointSizeF(points);
                f.setBold(bold);
                fonts.push_back(f);
            }
    return fonts;
}

}  // namespace

// Each text in each font, measured by WrapMeasure and by Qt.
TEST(WrapMeasure, BreaksAsQtBreaksFromOneShaping) {
    for (const QFont& font : wrapFonts())
        for (const char* t : kWrapped) {
            const QString text = QString::fromUtf8(t);
            SCOPED_TRACE(font.toString().toStdString() + " | " + t);
            WrapMeasure wrap;
            // A word joiner is a glyph of DejaVu's own; a font without one leaves it to Qt.
            if (!wrap.prepare(text, font)) {
                EXPECT_TRUE(text.contains(QChar(0x2060)) && !font.family().startsWith("DejaVu"));
                continue;
            }
            const QFontMetrics metrics(font);
            int answered = 0, asked = 0;
            // Widths from −2 to 700: 703 widths asked.
            for (int width = -2; width <= 700; ++width, ++asked) {
                const std::optional<QSize> mine = wrap.bounds(width);
                // A width it declines is left to Qt.
                if (!mine) continue;
                ++answered;
                const QRect qt = metrics.boundingRect(0, 0, width, 2000, Qt::TextWordWrap, text);
                // The height matches Qt's exactly.
                ASSERT_EQ(mine->height(), qt.height()) << "at width " << width;
                // A glyph's ink past its advance may widen Qt's line a little; never the other way.
                ASSERT_GE(mine->width(), qt.width()) << "at width " << width;
                ASSERT_LE(mine->width(), qt.width() + 3) << "at width " << width;
            }
            // More than 3/4 of the widths are answered: over 527 of 703.
            EXPECT_GT(answered, asked * 3 / 4) << "it answers most widths itself";
        }
    // Texts that prepare refuses, each named on failure.
    WrapMeasure none;
    for (const char* t :
         {"", " с пробела", "пробел ", "две\nстроки", "e\u0301", "таб\tуляция", "fly"})
        EXPECT_FALSE(none.prepare(QString::fromUtf8(t), QFont())) << t;
}

// Each case sets both labels alike; exact cases are measured by Qt itself.
TEST(WrapMeasure, WrappedLabelSizesAsQLabel) {
    struct Case {
        const char* what;
        std::function<void(QLabel*)> set;
        bool exact;  // measured by Qt itself
    };
    const Case cases[] = {
        {"plain", [](QLabel* l) { l->setTextFormat(Qt::PlainText); }, false},
        {"auto, with margins",
         [](QLabel* l) {
             l->setMargin(3);
             l->setContentsMargins(2, 1, 4, 5);
         },
         false},
        {"a minimum width", [](QLabel* l) { l->setMinimumWidth(150); }, false},
        {"selectable", [](QLabel* l) { l->setTextInteractionFlags(Qt::TextSelectableByMouse); },
         true},
        {"framed", [](QLabel* l) { l->setFrameShape(QFrame::StyledPanel); }, true},
        {"right-aligned", [](QLabel* l) { l->setAlignment(Qt::AlignRight); }, true},
        {"rich", [](QLabel* l) { l->setTextFormat(Qt::RichText); }, true},
    };
    // One font for every case, DejaVu Sans at 10 points.
    QFont font("DejaVu Sans");
    font.setPointSizeF(10);
    for (const Case& c : cases)
        for (const char* t : kWrapped) {
            SCOPED_TRACE(std::string(c.what) + " | " + t);
            WrappedLabel mine(QString::fromUtf8(t));
            QLabel qt(QString::fromUtf8(t));
            qt.setWordWrap(true);
            for (QLabel* l : {static_cast<QLabel*>(&mine), &qt}) {
                l->setFont(font);
                c.set(l);
            }
            // The same height; the width exact where Qt measures, otherwise up to 3 pixels over.
            const auto near = [&c](QSize a, QSize b) {
                return a.height() == b.height() &&
                       (c.exact ? a.width() == b.width()
                                : a.width() >= b.width() && a.width() <= b.width() + 3);
            };
            EXPECT_PRED2(near, mine.sizeHint(), qt.sizeHint());
            EXPECT_PRED2(near, mine.minimumSizeHint(), qt.minimumSizeHint());
            // Heights equal at widths 0 to 500, every 7 pixels.
            for (int width = 0; width <= 500; width += 7)
                ASSERT_EQ(mine.heightForWidth(width), qt.heightForWidth(width)) << width;
            // A new text is measured anew.
            mine.setText("Другой текст");
            qt.setText("Другой текст");
            EXPECT_EQ(mine.heightForWidth(40), qt.heightForWidth(40));
            EXPECT_PRED2(near, mine.sizeHint(), qt.sizeHint());
        }
}

// Each case sets both labels alike; Caption must match QLabel exactly.
TEST(Caption, SizesAsQLabelFromOneMeasure) {
    struct Case {
        const char* what;
        const char* text;
        std::function<void(QLabel*)> set;
    };
    // The buddy for the mnemonic case.
    QLineEdit buddy;
    const Case cases[] = {
        {"plain", "Наличные", [](QLabel*) {}},
        {"a mnemonic with a buddy", "&Наличные", [&buddy](QLabel* l) { l->setBuddy(&buddy); }},
        {"an ampersand without one", "Куп. & Прод.", [](QLabel*) {}},
        {"bold, with margins", "Внимание:",
         [](QLabel* l) {
             QFont bold = l->font();
             bold.setBold(true);
             l->setFont(bold);
             l->setMargin(2);
             l->setContentsMargins(3, 1, 0, 4);
             l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
         }},
        {"a minimum size", "18", [](QLabel* l) { l->setMinimumSize(40, 30); }},
        {"centred", "Весна 1999", [](QLabel* l) { l->setAlignment(Qt::AlignCenter); }},
        {"right-aligned", "Весна 1999", [](QLabel* l) { l->setAlignment(Qt::AlignRight); }},
        {"selectable", "Кузьма",
         [](QLabel* l) { l->setTextInteractionFlags(Qt::TextSelectableByMouse); }},
        {"framed", "Кузьма", [](QLabel* l) { l->setFrameShape(QFrame::Box); }},
        {"rich", "<b>Кузьма</b>", [](QLabel*) {}},
        {"empty", "", [](QLabel*) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Caption mine(QString::fromUtf8(c.text));
        QLabel qt(QString::fromUtf8(c.text));
        c.set(&mine);
        c.set(&qt);
        // The size hints match.
        EXPECT_EQ(mine.sizeHint(), qt.sizeHint());
        EXPECT_EQ(mine.minimumSizeHint(), qt.minimumSizeHint());
        // A change of text or font is measured anew.
        for (QLabel* l : {static_cast<QLabel*>(&mine), &qt}) l->setText("Другой, длиннее");
        EXPECT_EQ(mine.sizeHint(), qt.sizeHint());
        QFont big = qt.font();
        // A font twice as large is measured anew.
        big.setPointSizeF(big.pointSizeF() * 2);
        for (QLabel* l : {static_cast<QLabel*>(&mine), &qt}) l->setFont(big);
        EXPECT_EQ(mine.minimumSizeHint(), qt.minimumSizeHint());
    }
}

// The warning and the main button, marked and measured on light and dark palettes.
TEST(Emphasis, WarningsAndTheMainButtonReadOnLightAndDarkDesktopsAndFollowAChange) {
    const QPalette before = QApplication::palette();
    QWidget window;
    auto* warning = new QLabel("Внимание:", &window);
    auto* button = new QPushButton("Конец сезона", &window);
    markWarning(warning);
    markMainAction(button);
    // A palette from the ground, text, face and highlight colours.
    const auto desktopOf = [](QColor ground, QColor text, QColor face, QColor highlight) {
        QPalette p;
        p.setColor(QPalette::Window, ground);
        p.setColor(QPalette::WindowText, text);
        p.setColor(QPalette::Button, face);
        p.setColor(QPalette::ButtonText, text);
        p.setColor(QPalette::Highlight, highlight);
        return p;
    };
    const QPalette light = desktopOf(QColor(0xef, 0xef, 0xef), Qt::black, QColor(0xef, 0xef, 0xef),
                                     QColor(0x30, 0x8c, 0xc6));
    const QPalette dark = desktopOf(QColor(0x24, 0x24, 0x24), Qt::white, QColor(0x35, 0x35, 0x35),
                                    QColor(0x2a, 0x82, 0xda));
    for (const auto& [name, desktop] : {std::pair{"light", light}, std::pair{"dark", dark}}) {
        SCOPED_TRACE(name);
        QApplication::setPalette(desktop);
        // The change reaches the widgets by posted events.
        QApplication::processEvents();  // the change reaches the widgets by posted events
        const QPalette w = warning->palette(), b = button->palette();
        // The warning's text stands out 5 : 1 and differs from the desktop's.
        EXPECT_GE(contrastRatio(w.color(QPalette::WindowText), w.color(QPalette::Window)), 5.0);
        EXPECT_NE(w.color(QPalette::WindowText), desktop.color(QPalette::WindowText));
        // The button's face is tinted; its text stands out 4.5 : 1.
        EXPECT_NE(b.color(QPalette::Button), desktop.color(QPalette::Button)) << "tinted";
        EXPECT_GE(contrastRatio(b.color(QPalette::ButtonText), b.color(QPalette::Button)), 4.5);
        // The rest of the palette is the desktop's.
        EXPECT_EQ(w.color(QPalette::Window), desktop.color(QPalette::Window));
        EXPECT_EQ(b.color(QPalette::ButtonText), desktop.color(QPalette::ButtonText));
    }
    // The palette is restored.
    QApplication::setPalette(before);
    QApplication::processEvents();
}
