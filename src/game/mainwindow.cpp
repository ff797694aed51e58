// The main window: figures drawn from the record, buttons wired to the rules.
#include "game/mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QSessionManager>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>
#include <array>
#include <memory>
#include <optional>
#include <string_view>
#ifdef Q_OS_UNIX
#include <syslog.h>
#endif

#include "bank/bankwindow.h"
#include "casino/casinowindow.h"
#include "core/difficulty.h"
#include "core/display.h"
#include "exchange/exchangewindow.h"
#include "fate/career.h"
#include "fate/health.h"
#include "fate/healthwindow.h"
#include "game/gameover.h"
#include "game/historywindow.h"
#include "game/season.h"
#include "game/smallwindows.h"
#include "game/startup.h"
#include "market/marketwindow.h"
#include "persistence/gamefiles.h"
#include "persistence/savefile.h"
#include "persistence/savewindow.h"
#include "persistence/scorewindow.h"
#include "ui/keyboard.h"
#include "ui/reach.h"
#include "ui/style.h"

namespace torvel {

namespace {

constexpr const char* kNotKept = "Игра не сохранена для продолжения: ";

// A keep that failed while the program ends: the error output reaches the session's log, and
// the system log keeps it where no terminal is.
void logUnkept(const std::string& why) {
    qWarning("Торвель: %s%s", kNotKept, why.c_str());
#ifdef Q_OS_UNIX
    ::openlog("torvel", LOG_PID, LOG_USER);
    ::syslog(LOG_WARNING, "%s%s", kNotKept, why.c_str());
    ::closelog();
#endif
}

template <typename W, typename... Args>
void openModeless(QPointer<QWidget>& slot, Args&&... args) {
    if (!slot) slot = new W(std::forward<Args>(args)...);
    slot->show();
    slot->raise();
    slot->activateWindow();
}

// What a figure box shows: a number or a text of the record as it is, or a name that the rules
// may not know (a rank or difficulty out of range), when the box keeps its text rather than
// going blank.
using Shown = std::optional<QString> (*)(const GameState&);

template <auto part, auto field>
std::optional<QString> number(const GameState& g) {
    return qnum((g.*part).*field);
}

std::optional<QString> known(const std::string& name) {
    if (name.empty()) return std::nullopt;
    return qs(name);
}

// One figure of the frame "Денгор": its box, its label, the help line's sentence (none for
// some) and what it shows of the record. The boxes fill the grid's first column pair top to
// bottom, then the second, in the order of this table, which is also the order Tab walks them.
struct Figure {
    const char* box;
    const char* label;
    const char* labelName;
    const char* help;
    Shown shown;
};

constexpr int kFigureRows = 7;
constexpr size_t kCashFigure = 7;  // "Наличные"

constexpr Figure kFigures[] = {
    {.box = "txtname",
     .label = "Ваше имя",
     .labelName = "lblmame",
     .help = "Ваше имя",
     .shown = [](const GameState& g) -> std::optional<QString> { return qs(g.player.name); }},
    {.box = "txtbirzday",
     .label = "Возраст",
     .labelName = "lblbirzday",
     .help = "Ваш возраст",
     .shown = number<&GameState::player, &Player::age>},
    {.box = "txtstatus",
     .label = "Статус",
     .labelName = "Label1",
     .help = "Ваше звание, ступень лестницы из шести: повышает комитет, нужны имущество и "
             "адвокат",
     .shown = [](const GameState& g) { return known(statusName(g.career.rank)); }},
    {.box = "txtsloznost",
     .label = "Сложность",
     .labelName = "lab",
     .help = "Сложность игры: чем выше, тем больше денег на старте, но чаще беды, драки и кражи, "
             "быстрее падают акции, а очков в таблице рекордов больше",
     .shown = [](const GameState& g) { return known(difficultyName(g.player.difficulty)); }},
    {.box = "txtvremia",
     .label = "Сезон",
     .labelName = "lblvremia",
     .help = "Текущее время года и сезон ",
     .shown = [](const GameState& g) -> std::optional<QString> { return qs(seasonText(g)); }},
    {.box = "txtrabocii",
     .label = "Рабочих",
     .labelName = "lblrabocii",
     .help = "Количество рабочих",
     .shown = number<&GameState::workers, &Workers::count>},
    {.box = "txtall",
     .label = "Состояние",
     .labelName = "lblall",
     .help = "Ваш баланс",
     .shown = number<&GameState::money, &Money::wealth>},
    {.box = "txtnalichnie",
     .label = "Наличные",
     .labelName = "lblnalichnie",
     .help = "Ваша наличность ('живые деньги')",
     .shown = number<&GameState::money, &Money::cash>},
    {.box = "txtnedvizimost",
     .label = "Недвиж.",
     .labelName = "lblnedvizimost",
     .help = "Стоимость всей вашей недвижимости",
     .shown = number<&GameState::money, &Money::property>},
    {.box = "txtbank",
     .label = "В банке",
     .labelName = "lblbank",
     .help = "Столько денег лежит в банке",
     .shown = number<&GameState::bank, &Bank::deposit>},
    {.box = "txtprocenti",
     .label = "Проценты 5%г",
     .labelName = "lblpocenti",
     .help = "5 процентов от всей суммы в банке вы получаете в год",
     .shown = number<&GameState::bank, &Bank::yearlyInterest>},
    {.box = "txtkredit",
     .label = "Кредит 5%с",
     .labelName = "lblkredit",
     .help = "5 процентов от всей ссуды вы выплачиваете в сезон",
     .shown = number<&GameState::bank, &Bank::credit>},
    {.box = "txtdohod",
     .label = "Доход в сезон",
     .labelName = "lbldahod",
     .help = "Доход в сезон",
     .shown = number<&GameState::money, &Money::income>},
    {.box = "txtrashod",
     .label = "Расход в сезон",
     .labelName = "lblrashod",
     .help = "Расход в сезон",
     .shown = number<&GameState::money, &Money::expenses>},
};
static_assert(std::size(kFigures) == MainWindow::kFigureCount,
              "the window holds one box per figure");
static_assert(std::string_view(kFigures[kCashFigure].box) == "txtnalichnie");

}  // namespace

MainWindow::MainWindow(GameState& g, Screen& screen, Random& rng, HighScores& table, WindowBus& bus,
                       QWidget* parent)
    : QWidget(parent), g_(g), screen_(screen), rng_(rng), table_(table), bus_(bus), timer_(this) {
    setObjectName("MainWindow");
    setWindowTitle(kTitle);
    timer_.setObjectName("timgame");
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, &MainWindow::tick);
    // The write runs on its own thread; its result is read here, on the windows' thread.
    keepDone_.setInterval(100);
    connect(&keepDone_, &QTimer::timeout, this, &MainWindow::collectKeep);
    build();
    connect(&bus_, &WindowBus::changed, this, &MainWindow::refresh);
    connect(&bus_, &WindowBus::clockSwitched, this, &MainWindow::switchClock);
    connect(&bus_, &WindowBus::tradeWindowsClosed, this, &MainWindow::closeTradeWindows);
    connect(&bus_, &WindowBus::told, this, &MainWindow::tell);
    // An ended game is removed before the player hears of the ending: a program killed then
    // must not take up, at the next start, a game its player has lost or won.
    connect(&bus_, &WindowBus::gameEnded, this, [this] {
        keepDone_.stop();
        if (resume_) resume_->forget();
    });
#ifndef QT_NO_SESSIONMANAGER
    // The session ends (a logout, a shutdown): the game is kept before the program is ended.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { keepAtClose(); });
#endif
    // A game not yet set up has nothing to show: its figures come with the answers to the
    // questions, and measuring the blank record's texts first would only be done again.
    if (!g_.player.name.empty()) refresh();
    makeReachable(this, WindowKind::Main);
    // F1 reaches the help from every window of the game, the modal ones too.
    qApp->installEventFilter(this);
}

QPushButton* MainWindow::button(QWidget* parent, const char* name, const char* caption,
                                const char* help, void (MainWindow::*clicked)()) {
    auto* b = makeButton(parent, name, caption);
    hover_->add(b, help);
    connect(b, &QPushButton::clicked, this, clicked);
    return b;
}

void MainWindow::build() {
    helpLine_ = new QLineEdit(this);
    hover_ = new HoverHelp(helpLine_);
    markStatusLine(helpLine_);

    auto* info = new QGroupBox("Денгор", this);
    info->setObjectName("frminfo");
    auto* grid = new QGridLayout(info);
    grid->setColumnMinimumWidth(1, 150);
    grid->setColumnMinimumWidth(3, 110);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(3, 2);
    for (size_t i = 0; i < std::size(kFigures); ++i) {
        const Figure& f = kFigures[i];
        auto* label = new Caption(f.label, info);
        label->setObjectName(f.labelName);
        auto* box = makeField(info, f.box);
        box->setAccessibleName(f.label);
        label->setBuddy(box);
        if (f.help) hover_->add(box, f.help);
        const int n = static_cast<int>(i), row = n % kFigureRows, col = n / kFigureRows * 2;
        grid->addWidget(label, row, col);
        grid->addWidget(box, row, col + 1);
        figures_[i] = box;
    }

    auto* frame2 = new QGroupBox(this);
    frame2->setObjectName("Frame2");
    auto* f2 = new QVBoxLayout(frame2);
    auto* endturn = button(frame2, "cmdendturn", "Конец сезона", "Завершить текущий сезон (турн)",
                           &MainWindow::onEndSeason);
    endturn->setMinimumHeight(40);
    markMainAction(endturn);
    f2->addWidget(endturn);
    f2->addWidget(
        button(frame2, "cmdkazino", "Казино", "Заведение для богатых", &MainWindow::onCasino));
    f2->addWidget(button(frame2, "cmdbankir", "Банк",
                         "Здесь вы можете взять ссуду или сдать деньги под проценеты",
                         &MainWindow::onBank));
    f2->addWidget(button(frame2, "cmdbuyshell", "Куп./Прод.",
                         "Тут можно купить всё что нужно торвелю", &MainWindow::onMarket));
    f2->addWidget(button(frame2, "cmdbizja", "Биржа",
                         "Здесь вы будете куплять/продовать акции различных компаний",
                         &MainWindow::onExchange));
    f2->addStretch();

    // Shown only with a doctor or a lawyer on the staff; hidden, they keep their room.
    consult_ = button(this, "cmdzdorovie", "Консультация у врача",
                      "Просмотреть текущий уровень здоровья", &MainWindow::onHealth);
    hospital_ = button(this, "cmdhospital", "Курс поднятия здоровья", "Экстренная госпитализация",
                       &MainWindow::onHospital);
    up_ = button(this, "cmdup", "Подняться по служебной лестнице",
                 "Подняться по служебной лестнице", &MainWindow::onPromotion);
    for (QPushButton* b : {consult_, hospital_, up_}) {
        QSizePolicy p = b->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        b->setSizePolicy(p);
        b->hide();
    }
    // In one row, or in two where the user's font makes them wider than the screen; a window
    // taller than the screen scrolls, and its scroll bar takes a strip of the width too.
    const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QLayout* doctor =
        rowOrRows({consult_, hospital_, up_}, screenRoom(this).width() - 2 * margin - bar);

    goal_ = new GoalPanel(*hover_, this);

    // Created in the order of the layout, which is the order Tab walks them.
    auto* frame1 = new QGroupBox("Файл", this);
    frame1->setObjectName("Frame1");
    auto* f1 = new QGridLayout(frame1);
    f1->addWidget(
        button(frame1, "cmdnew", "Новая игра", "Начать новую игру", &MainWindow::onNewGame), 0, 0);
    f1->addWidget(
        button(frame1, "cmdsave", "Сохронить игру", "Сохранить игру", &MainWindow::onSave), 0, 1);
    f1->addWidget(
        button(frame1, "cmdload", "Загрузить игру", "Загрузить игру", &MainWindow::onLoad), 0, 2);
    f1->addWidget(
        button(frame1, "cmdtablica", "Таблица рекордов", "Таблица рекордов", &MainWindow::onScores),
        0, 3);
    // Its help line stays empty; the tooltip still says what it opens.
    auto* about = button(frame1, "cmdabout", "О игре", "", &MainWindow::onAbout);
    about->setToolTip("Об игре: что это за игра, её версия и лицензия");
    f1->addWidget(about, 1, 0);
    f1->addWidget(button(frame1, "vmdhelp2", "Помощь", "HELP", &MainWindow::onHelp), 1, 1);
    f1->addWidget(button(frame1, "cmdhistory", "История",
                         "История сезонов: наличные, состояние и акции", &MainWindow::onHistory),
                  1, 2);
    f1->addWidget(button(frame1, "cmdexit", "Выход из игры", "Выйти из игры", &MainWindow::onExit),
                  1, 3);

    // The season's buttons stand beside the figures, or under them in a row where the user's font
    // or scale leaves the screen too narrow for both (with room for a scroll bar, since the window
    // may then be taller than the screen).
    auto* top = new QBoxLayout(QBoxLayout::LeftToRight);
    top->addWidget(info, 1);
    top->addWidget(frame2);
    const int spacing = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    if (info->minimumSizeHint().width() + spacing + frame2->minimumSizeHint().width() + 2 * margin +
            bar >
        screenRoom(this).width()) {
        top->setDirection(QBoxLayout::TopToBottom);
        f2->setDirection(QBoxLayout::LeftToRight);
    }
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addLayout(doctor);
    lay->addWidget(goal_);
    lay->addWidget(frame1);
    // Said in words and kept in sight: the help line below changes with every hover.
    keepMark_ = new QLabel(this);
    keepMark_->setObjectName("lblnotkept");
    keepMark_->setWordWrap(true);
    // As wide as the window: a long reason wraps rather than widens it.
    keepMark_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    keepMark_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    keepMark_->setFocusPolicy(Qt::TabFocus);
    hover_->add(keepMark_,
                "Последняя запись игры для продолжения не удалась; надпись исчезнет, "
                "когда игра снова сохранится");
    markWarning(keepMark_);
    keepMark_->hide();
    lay->addWidget(keepMark_);
    lay->addWidget(helpLine_);
    endturn->setFocus();

    // The main window's keys press its buttons, as a click would; the help's key is every
    // window's (eventFilter).
    const std::pair<KeyAction, const char*> pressed[] = {
        {KeyAction::EndSeason, "cmdendturn"}, {KeyAction::NewGame, "cmdnew"},
        {KeyAction::Save, "cmdsave"},         {KeyAction::Load, "cmdload"},
        {KeyAction::History, "cmdhistory"},   {KeyAction::Quit, "cmdexit"},
    };
    for (const auto& [action, name] : pressed) {
        auto* b = findChild<QPushButton*>(name);
        const KeyBinding& key = bindingOf(action, KeyWindow::Main);
        auto* shortcut = new QShortcut(sequenceOf(key), this);
        connect(shortcut, &QShortcut::activated, b, &QPushButton::click);
        tellKeys(b, keysSaid({action}, KeyWindow::Main));
    }
    tellKeys(findChild<QPushButton*>("vmdhelp2"), keysSaid({KeyAction::Help}, KeyWindow::Every));
}

void MainWindow::refresh() {
    for (size_t i = 0; i < std::size(kFigures); ++i)
        if (const auto text = kFigures[i].shown(g_)) setText(figures_[i], *text);
    consult_->setVisible(g_.staff[ServiceId::Doctor].hired);
    hospital_->setVisible(g_.staff[ServiceId::Doctor].hired);
    up_->setVisible(g_.staff[ServiceId::Lawyer].hired);
    goal_->refresh(g_);
    refreshed_ = true;
}

void MainWindow::showEvent(QShowEvent* e) {
    if (!refreshed_) refresh();
    QWidget::showEvent(e);
}

void MainWindow::switchClock(bool running) {
    if (running) {
        setWindowTitle(kTitle);
        timer_.start();
    } else {
        timer_.stop();
    }
}

void MainWindow::tick() {
    clockTick(g_);
    setWindowTitle(qs(clockTitle(g_)));
}

void MainWindow::closeTradeWindows() {
    for (QPointer<QWidget>* w : {&bank_, &market_, &exchange_})
        if (*w) (*w)->close();
}

void MainWindow::onEndSeason() {
    // A press from within a season end's own windows is ignored by the pipeline.
    const SeasonEnd end = endOfSeason(g_, screen_, rng_, table_);
    // The season's new cash takes the focus from "Конец сезона": an Enter too many reads it out
    // instead of ending another season. The move is the game's, not the player's: the help line
    // keeps its word (where the game went, a failed keep) as on any return to the window.
    if (end == SeasonEnd::Ended) figures_[kCashFigure]->setFocus(Qt::ActiveWindowFocusReason);
    if (!resume_ || end != SeasonEnd::Ended) return;
    // The disk's sync is not the player's to wait for: the game is written beside the event
    // loop. A season lost to a full disk is not worth a window in the player's way either: the
    // help line says so, the last kept season stands, and the next season end tries again.
    if (keepDone_.isActive()) reportKeep(resume_->settle());
    resume_->keepInBackground(g_);
    keepDone_.start();
}

void MainWindow::collectKeep() {
    if (!resume_) return keepDone_.stop();
    if (const auto kept = resume_->collect()) {
        keepDone_.stop();
        reportKeep(*kept);
    }
}

void MainWindow::reportKeep(const Result<>& kept) {
    if (!kept) {
        const QString text = kNotKept + qs(kept.why());
        tell(text);
        keepMark_->setText(text);
        keepMark_->setAccessibleName(text);
        if (keepMark_->isHidden()) {
            keepMark_->show();
            // The line takes room of its own: the window grows to hold it where the screen has
            // room, rather than scroll.
            QTimer::singleShot(0, this, [this] { growToContent(); });
            QAccessibleEvent shown(keepMark_, QAccessible::Alert);
            QAccessible::updateAccessibility(&shown);
        }
        return;
    }
    keepMark_->hide();
    keepMark_->clear();
    if (helpLine_->text().startsWith(kNotKept))
        tell({});  // kept again: the word of the failure would now mislead
}

namespace {

constexpr const char* kUnsaved =
    "Игра изменилась после последнего сохранения, и эти изменения пропадут.";

}  // namespace

bool MainWindow::mayLeaveGame(const QString& act) {
    if (!unsavedChanges(g_)) return true;
    std::unique_ptr<QMessageBox> box(makeMessageBox(
        this, act, QString(kUnsaved) + " " + act + " без сохранения?", Icon::Exclamation));
    box->setStandardButtons(QMessageBox::NoButton);
    QPushButton* yes = box->addButton("&Да, без сохранения", QMessageBox::AcceptRole);
    QPushButton* no = box->addButton("&Нет, вернуться к игре", QMessageBox::RejectRole);
    yes->setToolTip("Оставить игру, не сохранив её");
    no->setToolTip("Вернуться к игре; сохранить её можно кнопкой «Сохронить игру»");
    box->setDefaultButton(no);
    box->setEscapeButton(no);
    box->exec();
    return box->clickedButton() == yes;
}

void MainWindow::onNewGame() {
    // With nothing to lose the new game starts at once, as it always has; otherwise the player
    // chooses: the same name, age and difficulty, others, or back to the game.
    if (!unsavedChanges(g_)) return newGame(g_, screen_, rng_);
    std::unique_ptr<QMessageBox> box(makeMessageBox(
        this, "Новая игра", QString(kUnsaved) + " Начать новую игру?", Icon::Exclamation));
    box->setStandardButtons(QMessageBox::NoButton);
    QPushButton* same = box->addButton("&Те же имя, возраст и сложность", QMessageBox::AcceptRole);
    QPushButton* other =
        box->addButton("&Изменить имя, возраст и сложность", QMessageBox::AcceptRole);
    QPushButton* back = box->addButton("&Вернуться к игре", QMessageBox::RejectRole);
    same->setToolTip("Новая игра с именем " + qs(g_.player.name) +
                     ", прежним возрастом и "
                     "сложностью; эта игра пропадёт");
    other->setToolTip(
        "Новая игра: сначала вопросы об имени, возрасте и сложности; эта игра "
        "пропадёт");
    back->setToolTip("Ничего не менять и вернуться к этой игре");
    box->setDefaultButton(back);
    box->setEscapeButton(back);
    box->exec();
    if (box->clickedButton() == same)
        newGame(g_, screen_, rng_);
    else if (box->clickedButton() == other)
        newGameAsked(g_, screen_, rng_);
}

void MainWindow::onExit() {
    if (mayLeaveGame("Выйти из игры")) leaveGame(g_, screen_, rng_);
}

std::optional<Result<>> MainWindow::keepNow() {
    if (!resume_ || seasonUnderWay() || QApplication::activeModalWidget()) return std::nullopt;
    keepDone_.stop();
    return resume_->keep(g_);
}

void MainWindow::growToContent() {
    // The room the screen gives, less the window manager's frame.
    const QSize most = screenRoom(this);
    QSize want = size().expandedTo(sizeHint());
    // The content may sit in a scroll area: its height at the window's width is what it needs.
    if (auto* room = findChild<QScrollArea*>("room", Qt::FindDirectChildrenOnly);
        room && room->widget()) {
        const int need = room->widget()->heightForWidth(room->viewport()->width());
        const int shown = room->viewport()->height();
        if (need > shown) want.setHeight(std::max(want.height(), height() + need - shown));
    }
    resize(want.boundedTo(most));
}

bool MainWindow::keepAtClose() {
    const std::optional<Result<>> kept = keepNow();
    if (kept && !*kept) logUnkept(kept->why());
    return kept && *kept;
}

bool MainWindow::closeUnkept(const std::string& why) {
    QMessageBox* box = makeMessageBox(this, kTitle, kNotKept + qs(why) + ". Закрыть всё равно?",
                                      Icon::Exclamation);
    box->setObjectName("closeunkept");
    QPushButton* close = box->addButton("Закрыть", QMessageBox::DestructiveRole);
    close->setObjectName("cmdcloseunkept");
    close->setToolTip("Закрыть игру; сыгранное после последнего сохранения пропадёт");
    QPushButton* save = box->addButton("Сохранить в файл…", QMessageBox::ActionRole);
    save->setObjectName("cmdsaveelsewhere");
    save->setToolTip("Сохранить игру в файл по вашему выбору, затем закрыть");
    QPushButton* stay = box->addButton("Не закрывать", QMessageBox::RejectRole);
    stay->setObjectName("cmdstay");
    stay->setToolTip("Вернуться к игре");
    // The safe answer is the one Enter and Escape give.
    box->setDefaultButton(stay);
    box->setEscapeButton(stay);
    box->exec();
    const QAbstractButton* chosen = box->clickedButton();
    box->deleteLater();
    if (chosen == close) return true;
    return chosen == save && openSaveWindow(SaveMode::Save);
}

void MainWindow::tell(const QString& sentence) { announce(helpLine_, sentence); }

void MainWindow::tellLoaded(const QString& file) {
    tell("Игра загружена: " + file + " (" + qs(g_.player.name) + ", " + qs(g_.calendar.seasonName) +
         " " + qnum(g_.calendar.year) + ")");
}
void MainWindow::onBank() { openModeless<BankWindow>(bank_, g_, screen_, this); }
void MainWindow::onMarket() { openModeless<MarketWindow>(market_, g_, screen_, rng_, bus_, this); }
void MainWindow::onExchange() { openModeless<ExchangeWindow>(exchange_, g_, screen_, bus_, this); }
void MainWindow::onHelp() {
    openModeless<HelpWindow>(help_, this);
    if (!settingsPath_.isEmpty())
        static_cast<HelpWindow*>(help_.data())->offerStartSetting(StartPageSetting(settingsPath_));
}

void MainWindow::openStartPageIfDue() {
    if (settingsPath_.isEmpty() || !StartPageSetting(settingsPath_).openNow()) return;
    onHelp();
    static_cast<HelpWindow*>(help_.data())->showPage(HelpPage::Start);
}

void MainWindow::openHelpFor(QWidget* window) {
    if (!window || window->objectName() == "help2") return;
    const HelpPage page = HelpWindow::pageFor(window->objectName());
    // Under a modal window the help opens over it, or the modal window would keep it out of
    // reach; it closes with it.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        auto* help = new HelpWindow(modal, page);
        help->show();
        help->activateWindow();
        return;
    }
    onHelp();
    static_cast<HelpWindow*>(help_.data())->showPage(page);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* window = static_cast<QWidget*>(watched)->window();
        // The windows of this game: its own, those opened over them, and those of no parent.
        bool ours = !window->parentWidget();
        for (QWidget* w = window; w && !ours; w = w->parentWidget()) ours = w == this;
        if (isKey(key, bindingOf(KeyAction::Help, KeyWindow::Every)) && ours) {
            openHelpFor(window);
            return true;
        }
    }
    // A figure box in focus would keep some of the window's keys for itself (Ctrl+E is the end
    // of its line on X11): the window's keys are the window's.
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        const auto* key = static_cast<QKeyEvent*>(event);
        for (const KeyBinding& b : keyBindings())
            if (b.window == KeyWindow::Main && isKey(key, b)) {
                event->ignore();
                return true;
            }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::onHealth() {
    consultDoctor(g_, screen_);
    HealthDialog dialog(g_, this);
    dialog.exec();
}
void MainWindow::onHospital() { hospitalCourse(g_, screen_); }
void MainWindow::onPromotion() { promote(g_, screen_); }

void MainWindow::onSave() { openSaveWindow(SaveMode::Save); }
void MainWindow::onLoad() {
    if (mayLeaveGame("Загрузить другую игру")) openSaveWindow(SaveMode::Load);
}

bool MainWindow::openSaveWindow(SaveMode mode) {
    SaveGameDialog dialog(g_, screen_, mode, QDir::currentPath(), this);
    if (dialog.exec() != QDialog::Accepted) return false;
    // The window closes the moment it has done its work: the help line says afterwards what.
    if (mode == SaveMode::Save) {
        g_.savedAs = gameFingerprint(g_);
        tell("Игра сохранена: " + dialog.chosenFile() + kSaveExtension);
    } else {
        tellLoaded(dialog.chosenFile());
    }
    return true;
}

void MainWindow::onScores() {
    ScoreTableDialog dialog(readHighScores(scoreDirectory()), this);
    dialog.exec();
}

void MainWindow::onHistory() { openModeless<HistoryWindow>(history_, g_, screen_, bus_, this); }

void MainWindow::openHistoryOver(QWidget* window) {
    // A child of the modal window, or the modal window would keep it out of reach.
    auto* history = new HistoryWindow(g_, screen_, bus_, window);
    history->setAttribute(Qt::WA_DeleteOnClose);
    history->show();
    history->activateWindow();
}

void MainWindow::onCasino() {
    DoorDialog door(g_, screen_, this);
    door.exec();
    if (!door.goesIn()) return;
    CasinoDialog casino(g_, screen_, rng_, bus_, this);
    casino.exec();
}

void MainWindow::onAbout() {
    auto* about = new AboutDialog(this);
    about->open();
}

void MainWindow::closeEvent(QCloseEvent* e) {
    // Closing the main window ends the program, the game in progress kept for the next start.
    // When it cannot be kept the player is asked, unless the session is ending: nobody may be
    // there to answer, and the failure is logged.
    if (const std::optional<Result<>> kept = keepNow(); kept && !*kept) {
        reportKeep(*kept);
#ifndef QT_NO_SESSIONMANAGER
        const bool sessionEnds = qApp->isSavingSession();
#else
        const bool sessionEnds = false;
#endif
        if (sessionEnds)
            logUnkept(kept->why());
        else if (!closeUnkept(kept->why()))
            return e->ignore();
    }
    e->accept();
    QCoreApplication::exit(0);
}

}  // namespace torvel
