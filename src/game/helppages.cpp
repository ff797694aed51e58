// The help's teaching pages.
#include "game/helppages.h"

#include "casino/chips.h"
#include "casino/door.h"
#include "core/display.h"
#include "core/keys.h"
#include "core/numbers.h"
#include "exchange/shares.h"
#include "fate/career.h"
#include "fate/endgame.h"
#include "fate/health.h"
#include "market/assets.h"

namespace torvel {

namespace {

// The number as num writes it, then a space and a percent sign.
std::string percent(int64_t p) { return num(p) + " %"; }

// The property a rank asks for, as the market names it.
const char* itemName(AssetId a) {
    // A rank's need as a single word. Every id not listed here, businesses among them, gets the
    // general word "дело".
    switch (a) {
        case AssetId::Motorcycle:
            return "мотоцикл";
        case AssetId::Car:
            return "машина";
        case AssetId::Flat:
            return "квартира";
        case AssetId::Villa:
            return "вилла";
        case AssetId::Plane:
            return "самолёт";
        case AssetId::Palace:
            return "дворец";
        default:
            return "дело";
    }
}

// Each page is built from the rules' constants (the winning wealth, the rank names, the
// percentages), so the text follows the numbers when they change.
std::string startPage() {
    return "Цель: собрать " + unbrokenSum(kWinningWealth) +
           " в графе «Состояние» и получить звание «" + statusName(kTopRank) +
           "». «Состояние» — это наличные, недвижимость и вклад в банке; акции и кредит в него "
           "не входят.\n\n"
           "Первые три хода:\n"
           "1. «Куп./Прод.»: наймите рабочих и купите первое дело (бар) — оно приносит доход "
           "каждый сезон. Рабочих после покупки можно уволить.\n"
           "2. Там же наймите охрану: без неё вас бьют и грабят, а избиения отнимают здоровье.\n"
           "3. Нажмите «Конец сезона» и прочтите «Итоги сезона:» — рядом с событиями видно, куда "
           "ушли и откуда пришли деньги.\n\n"
           "Где найти помощь: клавиша F1 в любом окне открывает страницу об этом окне; кнопка "
           "«Помощь» открывает все страницы; подсказка внизу главного окна и всплывающие "
           "подсказки объясняют каждую кнопку.";
}

// countOf is given the three Russian forms of the word for one, a few and many. It picks the one
// that agrees with the number.
std::string seasonPage() {
    return "Время идёт только тогда, когда вы нажимаете «Конец сезона». В году " +
           countOf(kSeasonsInYear, "сезон", "сезона", "сезонов") +
           ": весна, лето, осень, зима; в правилах сезон иногда называется кварталом.\n\n"
           "Конец сезона по порядку:\n"
           "• после зимы наступает новый год: вам на год больше, вкладу начисляются годовые " +
           percent(kDepositPercent) +
           ", а комиссия по званиям становится на год ближе;\n"
           "• звание проверяется: без адвоката оно пропадает, без нужного имущества падает;\n"
           "• здоровье может незаметно измениться (шанс 1 из " +
           num(kHealthDriftOdds) +
           ");\n"
           "• случаются несчастья: ограбление банка, потеря дела, смерть врача или охраны;\n"
           "• без охраны вас могут избить или обокрасть;\n"
           "• к наличным прибавляется доход, вычитается расход и приходит доход с акций;\n"
           "• окно «Итоги сезона:» показывает новости и рядом — деньги сезона по статьям;\n"
           "• цены акций и товаров меняются, кредит растёт на " +
           percent(kCreditPercent) +
           ".\n\n"
           "Всё, что случилось, остаётся в журнале окна «История».";
}

std::string bankPage() {
    return "Вклад приносит " + percent(kDepositPercent) +
           " в год; проценты добавляются к вкладу после каждой зимы. Вклад входит в "
           "«Состояние», но банк могут ограбить — тогда вклад пропадает.\n\n"
           "Кредит растёт на " +
           percent(kCreditPercent) +
           " каждый сезон. Взять можно не больше нормы кредита. Норма растёт с каждой покупкой "
           "дела или имущества и уменьшается при продаже; узнать её можно в окне банка. Долг "
           "из «Состояния» не вычитается: взятые в кредит деньги лежат в наличных и "
           "увеличивают его, хотя их придётся вернуть с процентами.\n\n"
           "Банкротство: если кредит не погашен при " +
           countOf(kCreditYearsBankrupt, "смене", "сменах", "сменах") +
           " года подряд, игра кончается. После " + num(kCreditYearsWarned) +
           "-й смены года банк предупреждает.";
}

// The share of the buying price is rounded down by integer division. If buying were 110 and
// selling 100 per myriad, 100 * 100 / 110 = 90 would print "90 %".
std::string exchangePage() {
    return "Акции продаются долями по одному проценту компании. Один процент стоит при "
           "покупке " +
           num(kBuyPerMyriad) + "/10 000 стоимости компании, а при продаже приносит " +
           num(kSellPerMyriad) + "/10 000, то есть " +
           percent(kSellPerMyriad * 100 / kBuyPerMyriad) +
           " цены покупки: купленное сразу продавать невыгодно.\n\n"
           "Каждый процент приносит в сезон 1/10 000 стоимости компании (доход с акций). "
           "Стоимость меняется каждый сезон и падает от плохих новостей. Акции не входят в "
           "«Состояние».\n\n"
           "Компания может уйти в минус. Тогда её доля не приносит, а отнимает деньги каждый "
           "сезон, и продажа такой доли тоже стоит денег.";
}

std::string careerPage() {
    std::string table;
    // Runs over every rank from 0 to kTopRank inclusive, numbered from 1 for the reader. A rank
    // whose rankNeeds is empty is shown with a phrase saying that nothing is needed.
    for (int16_t r = 0; r <= kTopRank; ++r) {
        table += num(r + 1) + ". " + statusName(r) + ": ";
        std::string items;
        for (AssetId a : rankNeeds(r))
            items += (items.empty() ? "" : ", ") + std::string(itemName(a));
        table += (items.empty() ? "ничего не нужно" : items) + "\n";
    }
    return "Званий шесть. Каждое требует имущества:\n" + table +
           "\nЧтобы подняться, наймите адвоката и нажмите «Подняться по служебной лестнице». "
           "Комиссия собирается раз в " +
           committeeBreak() +
           ". Любая попытка — удачная или нет — начинает ожидание заново, так что сначала "
           "купите всё нужное.\n\n"
           "Звание держится только с адвокатом: уволите его — в конце сезона станете «" +
           statusName(0) +
           "». Продадите нужное имущество — звание опустится до того, имущество которого у вас "
           "есть.\n\n"
           "Победа: звание «" +
           statusName(kTopRank) + "» и " + unbrokenSum(kWinningWealth) + " в «Состоянии».";
}

std::string healthPage() {
    std::string muggings;
    // One bullet per text from muggingTexts, in its order.
    for (const std::string& t : muggingTexts()) muggings += "• " + t + "\n";
    return "Здоровье — от " + num(kWorstHealth) + " до " + num(kBestHealth) +
           ". Его видно только у врача: наймите врача и нажмите «Консультация у врача». Врач "
           "скажет уровень и предельный возраст.\n\n"
           "Раз в сезон здоровье может измениться (шанс 1 из " +
           num(kHealthDriftOdds) +
           "): с врачом оно растёт, без врача падает.\n\n"
           "Без охраны случаются избиения и кражи:\n" +
           muggings + "При здоровье " + num(kWorstHealth) +
           " избиение смертельно. Охрана защищает от них.\n\n"
           "«Курс поднятия здоровья» добавляет " +
           countOf(kHospitalPoints, "очко", "очка", "очков") + " за " +
           unbrokenSum(kHospitalPrice) + ". При наилучшем здоровье курс только вредит.";
}

std::string casinoPage() {
    std::string prices;
    // One bullet per chip denomination: its count of chips and its price.
    for (const Denomination& d : denominations())
        prices += "• " + countOf(d.chips, "фишка", "фишки", "фишек") + " — " +
                  unbrokenSum(d.price) + "\n";
    std::string odds;
    // One row for each count of bets from 1 to kMostBets: the chance is that count out of
    // kRouletteNumbers, and the prize is prizeChips for it.
    for (int bets = 1; bets <= kMostBets; ++bets)
        odds += "• " + countOf(bets, "ставка", "ставки", "ставок") + ": шанс " + num(bets) +
                " из " + num(kRouletteNumbers) + ", выигрыш " +
                countOf(prizeChips(bets), "фишка", "фишки", "фишек") + "\n";
    // The roulette stake and the slot machine's price are read from the denominations at k10 and
    // k5, so they follow that table.
    return "Вход стоит " + unbrokenSum(kEntranceFee) +
           " (или охрана разберётся со швейцаром). Фишки покупают за деньги:\n" + prices +
           "\nРулетка: " + num(kRouletteNumbers) + " чисел, ставка — " +
           countOf(denominations()[k10].chips, "фишка", "фишки", "фишек") + " на число, до " +
           num(kMostBets) + " чисел за раз:\n" + odds +
           "\nЛохотрон: " + countOf(denominations()[k5].chips, "фишка", "фишки", "фишек") +
           " за попытку, три барабана.\n\nПри выходе каждая фишка меняется обратно по " +
           unbrokenSum(kChipValueOnLeaving) + ".";
}

std::string savingPage() {
    return "«Сохронить игру» записывает игру в файл «.zvk», «Загрузить игру» читает её "
           "обратно; рядом с файлом лежит история сезонов.\n\n"
           "Игра сохраняет себя сама в конце каждого сезона и при закрытии окна. При следующем "
           "запуске она спросит «Продолжить игру?». Законченная игра (смерть, банкротство, "
           "победа, «Выход из игры») не сохраняется.\n\n"
           "«Новая игра», «Загрузить игру» и «Выход из игры» сначала спрашивают, если игра "
           "изменилась с последнего сохранения.";
}

// Written from the keys' table, window by window, so that it lists every key the game has and
// no other.
std::string keysPage() {
    // The general keys come first, then the game's own keys, grouped by window.
    std::string text =
        "Tab переходит от кнопки к кнопке и от поля к полю (Shift+Tab — назад), Escape закрывает "
        "любое окно, кроме главного, а Alt вместе с подчёркнутой буквой нажимает кнопку. Кроме "
        "того, у игры есть свои клавиши, окно за окном.\n";
    // Holds the binding printed before this one. A window heading is written whenever the window
    // differs from it, so one window's keys share a heading only where they stand next to each
    // other in keyBindings.
    const KeyBinding* last = nullptr;
    for (const KeyBinding& b : keyBindings()) {
        // Appended piece by piece: a literal before a temporary string trips g++'s -Wrestrict at
        // -O3 (a false alarm, but the release build holds warnings as errors).
        if (!last || last->window != b.window)
            text.append("\n").append(keyWindowName(b.window)).append(":\n");
        text.append("• ").append(keyName(b)).append(" — ").append(b.description).append("\n");
        last = &b;
    }
    return text;
}

// Indexed by HelpPage's value, so the order of the titles must follow the enumeration's order.
constexpr std::array<const char*, kHelpPageCount> kTitles = {
    "Правила игры", "С чего начать", "Как проходит сезон", "Банк",    "Биржа", "Служебная лестница",
    "Здоровье",     "Казино",        "Сохранение игры",    "Клавиши",
};

}  // namespace

// The page's value is used as the index with no range check.
std::string helpPageTitle(HelpPage p) { return kTitles[static_cast<size_t>(p)]; }

// Each teaching page's text is built afresh at every call.
std::string helpPageText(HelpPage p) {
    switch (p) {
        // The rules page gets an empty text from here.
        case HelpPage::Rules:
            return {};
        case HelpPage::Start:
            return startPage();
        case HelpPage::Season:
            return seasonPage();
        case HelpPage::Bank:
            return bankPage();
        case HelpPage::Exchange:
            return exchangePage();
        case HelpPage::Career:
            return careerPage();
        case HelpPage::Health:
            return healthPage();
        case HelpPage::Casino:
            return casinoPage();
        case HelpPage::Saving:
            return savingPage();
        case HelpPage::Keys:
            return keysPage();
    }
    // Reached only for a value that none of the named pages has.
    return {};
}

}  // namespace torvel
