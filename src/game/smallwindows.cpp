// Difficulty, season results, about and help windows.
#include "game/smallwindows.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QVBoxLayout>

#include "casino/chips.h"
#include "core/display.h"
#include "core/numbers.h"
#include "fate/career.h"
#include "fate/endgame.h"
#include "fate/gameoverwindow.h"
#include "fate/health.h"
#include "market/assets.h"
#include "ui/linelist.h"
#include "ui/reach.h"
#include "ui/widgets.h"

namespace torvel {

// Builds the small windows of the game: the difficulty choice, the season results with its side
// lists of events and money, the about box, and a help window whose rules page is assembled from
// the rules' own constants. The results window sizes itself to its lines and the screen, and
// `keepClearOf` can then move it off a given control. `StartPageSetting` keeps two flags in an INI
// file that decide whether the help's start page opens at launch, and
// `HelpWindow::offerStartSetting` shows a checkbox that writes one of them. `pageFor` maps a
// window's object name to the help page F1 opens over it.
DifficultyDialog::DifficultyDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("sloznostigri");
    setWindowTitle("Сложность игры");
    setModal(true);
    auto* lay = new QVBoxLayout(this);
    for (size_t i = 0; i < options_.size(); ++i) {
        options_[i] = new QRadioButton(kDifficulties[i].chosen, this);
        // Names run from Option1 upwards, the same 1-based numbering `chosen()` returns.
        options_[i]->setObjectName(QString("Option%1").arg(i + 1));
        options_[i]->setToolTip(QString("Сложность «%1»: %2 наличных на старте")
                                    .arg(kDifficulties[i].chosen)
                                    .arg(kDifficulties[i].startingCash));
        lay->addWidget(options_[i]);
    }
    // The second option is the preset, matching the 2 that `chosen()` falls back to.
    options_[1]->setChecked(true);
    // The focus starts on the chosen option, so that the arrow keys choose as they move.
    options_[1]->setFocus();
    auto* go = makeButton(this, "cmdgo", "Играть");
    go->setToolTip("Начать игру с выбранной сложностью");
    go->setDefault(true);
    lay->addWidget(go);
    connect(go, &QPushButton::clicked, this, &QDialog::accept);
    setMinimumWidth(220);
    makeReachable(this, WindowKind::Secondary);
}

// The 1-based number of the checked option, e.g. the third checked gives 3; with none checked, 2.
int16_t DifficultyDialog::chosen() const {
    int16_t d = 0;
    for (size_t i = 0; i < options_.size(); ++i)
        if (options_[i]->isChecked()) d = static_cast<int16_t>(i + 1);
    return d ? d : 2;
}

namespace {

constexpr const char* kWalkHelp = "Стрелки вверх и вниз переходят от строки к строке";

// A frame of lines beside the season's results, read as a list by its title.
QGroupBox* sideList(QWidget* parent, const char* name, const QString& title,
                    const std::vector<std::string>& lines) {
    // The box owns every label, and the stretch below them keeps the lines packed at its top.
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    auto* lay = new QVBoxLayout(box);
    for (const std::string& text : lines) {
        auto* line = new WrappedLabel(qs(text), box);
        selectableOnUse(line, Qt::TextSelectableByMouse);
        lay->addWidget(line);
    }
    lay->addStretch();
    // The arrow keys step through the box's lines, and the title names the list to a screen
    // reader.
    walkLines(box, title, kWalkHelp);
    return box;
}

}  // namespace

ResultsDialog::ResultsDialog(const std::vector<std::string>& lines, const SeasonReport& report,
                             QWidget* parent)
    : QDialog(parent) {
    setObjectName("et");
    setWindowTitle("Итоги сезона:");
    setModal(true);
    auto* lay = new QVBoxLayout(this);
    // Each line is read whole: the window widens to the longest line as far as the screen
    // allows, and a line longer than that wraps instead of being cut.
    const QFontMetrics metrics = fontMetrics();
    // At least 560 pixels; each line adds 16 to its measured width, so a line measuring 700 asks
    // for 716.
    int widest = 560;
    for (const std::string& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(qs(line)) + 16);
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // 90 percent of the available width less 40, e.g. 1920 gives 1688; with no screen found, 1200.
    const int room = screen ? screen->availableGeometry().width() * 9 / 10 - 40 : 1200;
    widest = std::min(widest, room);
    // The season's money and its other events stand beside the lines where the screen has room
    // for both, and under them where it has not.
    int sideWidest = 0;
    // Both side lists share one width, their widest line plus 40; it stays 0 when both are empty.
    for (const auto* side : {&report.events, &report.money})
        for (const std::string& line : *side)
            sideWidest = std::max(sideWidest, metrics.horizontalAdvance(qs(line)) + 40);
    sideWidest = std::min(sideWidest, room);
    // At least seven boxes are shown, so a season with three lines still shows four empty ones.
    const size_t count = std::max<size_t>(7, lines.size());
    // The lines are a list to the screen reader, each read by its text; the empty ones are not
    // read, nor reached by Tab.
    auto* list = new QWidget(this);
    auto* listLay = new QVBoxLayout(list);
    listLay->setContentsMargins(0, 0, 0, 0);
    for (size_t n = 0; n < count; ++n) {
        // Slots past the last line stay blank and get no selection flags.
        auto* line = new WrappedLabel(n < lines.size() ? qs(lines[n]) : QString(), list);
        line->setObjectName(QString("t%1").arg(n));
        if (n < lines.size())
            selectableOnUse(line, Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        line->setFrameShape(QFrame::StyledPanel);
        line->setFrameShadow(QFrame::Sunken);
        line->setAutoFillBackground(true);
        line->setBackgroundRole(QPalette::Base);
        line->setMargin(3);
        line->setMinimumWidth(widest);
        // At least one text line plus 10 pixels high, or the height the label needs when wrapped
        // at `widest`.
        line->setMinimumHeight(std::max(metrics.height() + 10, line->heightForWidth(widest)));
        listLay->addWidget(line);
    }
    walkLines(list, "События сезона", kWalkHelp);
    // Side by side only when both widths and a 20-pixel gap fit, e.g. 716 + 400 + 20 = 1136 fits
    // into 1688.
    auto* body = new QBoxLayout(widest + sideWidest + 20 <= room ? QBoxLayout::LeftToRight
                                                                 : QBoxLayout::TopToBottom);
    body->addWidget(list, 0, Qt::AlignTop);
    auto* side = new QVBoxLayout;
    if (!report.events.empty())
        side->addWidget(sideList(this, "frmevents", "Ещё в этом сезоне", report.events));
    if (!report.money.empty()) {
        QGroupBox* money = sideList(this, "frmmoney", "Деньги сезона", report.money);
        money->setToolTip(
            "Наличные в начале сезона, каждая статья, что их изменила, и наличные в конце; "
            "проценты по вкладу и кредиту и ограбление банка меняют вклад и долг, а не "
            "наличные");
        side->addWidget(money);
    }
    side->addStretch();
    // A layout holding only the stretch counts as empty in Qt, so `side` is dropped when both
    // lists are empty.
    if (!side->isEmpty()) {
        // Only the group boxes get the shared width; the stretch item has no widget.
        for (int i = 0; i < side->count(); ++i)
            if (QWidget* w = side->itemAt(i)->widget()) w->setMinimumWidth(sideWidest);
        body->addLayout(side);
    } else {
        delete side;  // nothing beside the lines: the layout was never given to the window
    }
    lay->addLayout(body);
    auto* ok = makeButton(this, "cmdok", "OK");
    ok->setToolTip("Закрыть итоги сезона и продолжить игру");
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    lay->addWidget(ok, 0, Qt::AlignHCenter);
    // The window cannot be shrunk below what its layout needs, so the lines never get cut.
    lay->setSizeConstraint(QLayout::SetMinimumSize);
    ok->setFocus();
    // A screen reader reads the window's description as it opens: every line it shows.
    QStringList said;
    // The description holds the main lines, then each side list under its own heading, in the
    // order shown.
    for (const std::string& line : lines) said << qs(line);
    if (!report.events.empty()) said << "Ещё в этом сезоне:";
    for (const std::string& line : report.events) said << qs(line);
    if (!report.money.empty()) said << "Деньги сезона:";
    for (const std::string& line : report.money) said << qs(line);
    setAccessibleDescription(said.join('\n'));
    makeReachable(this, WindowKind::Secondary);
}

// Without a visible control there is nothing to avoid, and the window keeps the place Qt gives it.
void ResultsDialog::keepClearOf(const QWidget* control) {
    if (!control || !control->isVisible()) return;
    // The window that the results would be centred over: the parent's top-level window if there is
    // one, else the control's.
    const QWidget* over = parentWidget() ? parentWidget()->window() : control->window();
    const QScreen* screen = over->screen();
    if (!screen) return;
    // Makes `size()` the laid-out size, which the candidate rectangles below are built from.
    adjustSize();
    // The frame the window manager adds is not known before the window is shown: the title bar
    // is counted as the style draws one, and a margin beside it.
    const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8;
    const int gap = 12;
    // The control's global rectangle grown by 12 pixels on each side.
    const QRect avoid =
        QRect(control->mapToGlobal(QPoint()), control->size()).adjusted(-gap, -gap, gap, gap);
    // A candidate is grown by the estimated frame (4 at the sides and bottom, the title bar on
    // top) before it is tested.
    const auto covers = [&](QRect r) { return r.adjusted(-4, -title, 4, 4).intersects(avoid); };
    QRect at(QPoint(), size());
    at.moveCenter(over->frameGeometry().center());
    if (!covers(at)) return;  // centred over its window, as Qt opens it
    // The screen's usable area, shrunk so that the estimated frame of a window placed inside it
    // stays on screen.
    const QRect room = screen->availableGeometry().adjusted(4, title, -4, -4);
    // Pulls a rectangle into `room`; the `max` keeps the clamp range valid when the window is
    // wider or taller than the room, pinning it to the top left.
    const auto inside = [&](QRect r) {
        r.moveLeft(
            std::clamp(r.left(), room.left(), std::max(room.left(), room.right() - r.width())));
        r.moveTop(
            std::clamp(r.top(), room.top(), std::max(room.top(), room.bottom() - r.height())));
        return r;
    };
    // Below the control first, then above it, to its right and to its left.
    QRect below = at, above = at, right = at, left = at;
    // The candidate's own title bar must fit below the control, hence the `title` added here.
    below.moveTop(avoid.bottom() + title + 1);
    above.moveBottom(avoid.top() - 5);
    right.moveLeft(avoid.right() + 5);
    left.moveRight(avoid.left() - 5);
    // The first candidate that clears the control wins; when none does, the window is not moved.
    for (QRect r : {below, above, right, left}) {
        r = inside(r);
        if (!covers(r)) return move(r.topLeft());
    }
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("about");
    setWindowTitle("О программе");
    setModal(true);
    // The dialog is deleted when closed, and Выход closes it rather than accepting it.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* lay = makersPage(this);
    auto* exit = makeButton(this, "cmdexit", "Выход");
    exit->setToolTip("Закрыть окно «О программе»");
    exit->setDefault(true);
    connect(exit, &QPushButton::clicked, this, &QDialog::close);
    lay->addWidget(exit, 0, Qt::AlignRight);
    makeReachable(this, WindowKind::Secondary);
}

namespace {

// A sum as the rules write it, the thousands parted by dots: "10.000.000".
QString dotted(int64_t sum) { return qs(grouped(sum, '.')); }

// Writes e.g. 5 as "5%".
QString percent(int p) { return QString::number(p) + "%"; }

}  // namespace

// The numbers and names come from the rules' own homes, so the text cannot fall behind them.
QString HelpWindow::rulesText() {
    // Every rank below `kTopRank` under its own name, then the top rank in capitals.
    QStringList ranks;
    for (int16_t r = 0; r < kTopRank; ++r) ranks << qs(statusName(r));
    ranks << qs(statusName(kTopRank)).toUpper();
    // The bar's upkeep and income percentages are the ones the text gives for every business.
    const Asset& bar = asset(AssetId::Bar);
    return "ЦЕЛЬ ИГРЫ\n"
           "Соберите " +
           dotted(kWinningWealth) +
           " и станьте \"ТОРВЕЛЕМ\" — получите высшее звание служебной "
           "лестницы.\n\n"
           "КАК ЗАРАБОТАТЬ\n"
           "Покупайте дело: бар, забегаловку, дом, отели, аэропорт, фабрику, завод. Для покупки "
           "нужны деньги и рабочие. Рабочие нужны только для постройки, после покупки их можно "
           "уволить. Дело окупается примерно за десять лет. Самое выгодное — акции на бирже. "
           "Кредит берите только тогда, когда он действительно нужен.\n\n"
           "РАСХОДЫ\n"
           "Рабочий, врач, адвокат и охрана получают в квартал " +
           percent(kWagePercent) +
           " своей цены найма. Мотоцикл, "
           "машина и квартира стоят в квартал " +
           percent(asset(AssetId::Motorcycle).upkeepPercent) + " своей цены, вилла — " +
           percent(asset(AssetId::Villa).upkeepPercent) + ", самолёт и дворец — " +
           percent(asset(AssetId::Plane).upkeepPercent) +
           ".\n\n"
           "ДОХОДЫ\n"
           "Каждое дело стоит в квартал " +
           percent(bar.upkeepPercent) + " своей цены и приносит " + percent(bar.incomePercent) +
           " своей цены.\n\n"
           "СЛУЖЕБНАЯ ЛЕСТНИЦА\n"
           "Наймите адвоката — появится кнопка \"Подняться по служебной лестнице\". Избирательная "
           "комиссия собирается раз в " +
           qs(committeeBreak()) + ". Звания: " + ranks.join(", ") +
           ".\n\n"
           "ЗДОРОВЬЕ\n"
           "Наймите врача — появятся кнопки \"Консультация у врача\" и \"Курс поднятия "
           "здоровья\". Консультация показывает уровень здоровья и предельный возраст. Уровни "
           "от -5 до -1 сокращают жизнь, а при -5 смерть может прийти в любой момент. Избиения и "
           "грабежи отнимают здоровье; охрана защищает от них. Курс поднятия здоровья добавляет " +
           qs(countOf(kHospitalPoints, "очко", "очка", "очков")) + " за " + dotted(kHospitalPrice) +
           ".\n\n"
           "КАЗИНО\n"
           "В казино играют на фишки, а не на деньги. Игр две: рулетка, где ставят от 1 до " +
           QString::number(kMostBets) + " меток по " +
           QString::number(denominations()[static_cast<size_t>(k10)].chips) +
           " фишек за ставку, и лохотрон — " +
           QString::number(denominations()[static_cast<size_t>(k5)].chips) +
           " фишек за одну попытку. Кнопка обмена "
           "меняет фишки обратно на деньги и выводит из казино.\n\n"
           "Удачи вам и больших денег!";
}

namespace {

// Keys in the INI file at `path_`.
constexpr const char* kStartSeen = "start/seen";
constexpr const char* kStartAlways = "start/always";

// The windows' object names and the page F1 opens over each.
constexpr std::pair<const char*, HelpPage> kWindowPages[] = {
    {"MainWindow", HelpPage::Start},   {"bankir", HelpPage::Bank},
    {"buyshell", HelpPage::Career},    {"birja", HelpPage::Exchange},
    {"payAtDoor", HelpPage::Casino},   {"kazino", HelpPage::Casino},
    {"zdorov", HelpPage::Health},      {"et", HelpPage::Season},
    {"istoriya", HelpPage::Season},    {"savegame", HelpPage::Saving},
    {"tablica", HelpPage::Career},     {"gameover", HelpPage::Rules},
    {"sloznostigri", HelpPage::Start}, {"about", HelpPage::Rules},
};

}  // namespace

// True on the first call for a settings file, which also records that first call; after that, true
// only while "always" is set.
bool StartPageSetting::openNow() const {
    QSettings s(path_, QSettings::IniFormat);
    const bool seen = s.value(kStartSeen, false).toBool();
    // Written once: a settings write is a locked, synced replacement of the file, which no start
    // after the first needs.
    if (!seen) s.setValue(kStartSeen, true);
    // This read follows the write to `seen` on the same settings object.
    return !seen || s.value(kStartAlways, false).toBool();
}

bool StartPageSetting::always() const {
    return QSettings(path_, QSettings::IniFormat).value(kStartAlways, false).toBool();
}

// The file is written only when the value actually changes.
void StartPageSetting::setAlways(bool on) const {
    QSettings s(path_, QSettings::IniFormat);
    if (s.value(kStartAlways, false).toBool() != on) s.setValue(kStartAlways, on);
}

HelpPage HelpWindow::pageFor(const QString& windowName) {
    for (const auto& [name, page] : kWindowPages)
        if (windowName == QLatin1String(name)) return page;
    return HelpPage::Rules;
}

// A separate top-level window even with a parent, deleted when it closes.
HelpWindow::HelpWindow(QWidget* parent, HelpPage page) : QWidget(parent, Qt::Window) {
    setObjectName("help2");
    setWindowTitle("HELP2");
    setAttribute(Qt::WA_DeleteOnClose);
    contents_ = new QListWidget(this);
    contents_->setObjectName("lstcontents");
    contents_->setAccessibleName("Содержание помощи");
    contents_->setToolTip("Страницы помощи: выберите страницу стрелками или мышью");
    // Rows follow the `HelpPage` numbering, since a row index is cast straight back to a page.
    for (size_t i = 0; i < kHelpPageCount; ++i)
        contents_->addItem(qs(helpPageTitle(static_cast<HelpPage>(i))));
    auto* contentsLabel = new QLabel("&Содержание", this);
    contentsLabel->setBuddy(contents_);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName("Text1");
    text_->setReadOnly(true);
    text_->setToolTip("Текст выбранной страницы помощи");
    always_ = new QCheckBox("&Открывать эту страницу при каждом запуске", this);
    always_->setObjectName("chkstartpage");
    always_->setToolTip(
        "Страница «С чего начать» открывается при первом запуске игры; отметьте, "
        "чтобы она открывалась при каждом запуске");
    // Stays hidden until `offerStartSetting` marks it offered.
    always_->hide();
    auto* left = new QVBoxLayout;
    left->addWidget(contentsLabel);
    left->addWidget(contents_);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addWidget(text_, 3);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(body);
    lay->addWidget(always_);
    auto* exit = makeButton(this, "cmdexit", "Выход");
    exit->setToolTip("Закрыть помощь");
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    lay->addWidget(exit, 0, Qt::AlignRight);
    // Row -1 means no current row and is skipped; the rules page is built afresh from the rules'
    // constants, the others come from `helpPageText`.
    connect(contents_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0) return;
        const auto p = static_cast<HelpPage>(row);
        text_->setPlainText(p == HelpPage::Rules ? rulesText() : qs(helpPageText(p)));
        text_->setAccessibleName(qs(helpPageTitle(p)));
        // Shown only on the start page, and only after the setting was offered.
        always_->setVisible(p == HelpPage::Start && always_->property("offered").toBool());
    });
    // The contents fit their longest title; the page takes the rest.
    contents_->setMinimumWidth(contents_->sizeHintForColumn(0) + 24);
    // The handler above is already connected, so selecting the row here fills the text.
    showPage(page);
    resize(760, 520);
    makeReachable(this, WindowKind::Secondary);
}

void HelpWindow::showPage(HelpPage p) { contents_->setCurrentRow(static_cast<int>(p)); }

// Valid only while a row is current; the constructor selects one.
HelpPage HelpWindow::page() const { return static_cast<HelpPage>(contents_->currentRow()); }

void HelpWindow::offerStartSetting(const StartPageSetting& setting) {
    // Lets the row handler show the checkbox whenever the start page comes back into view.
    always_->setProperty("offered", true);
    always_->setChecked(setting.always());
    always_->setVisible(page() == HelpPage::Start);
    // The lambda captures its own copy of `setting`, so the object passed in need not outlive the
    // window.
    connect(always_, &QCheckBox::toggled, this, [setting](bool on) { setting.setAlways(on); });
}

}  // namespace torvel
