// The panel's sentences: every condition is the rules' own (the season end's rank check, the
// year change's credit count, the guards' absence), so that a warning stands exactly while its
// risk does.
#include "fate/advice.h"

#include <algorithm>
#include <array>

#include "core/display.h"
#include "core/numbers.h"
#include "exchange/shares.h"
#include "fate/career.h"
#include "fate/endgame.h"
#include "fate/health.h"

namespace torvel {

namespace {

// The items a rank requires, as the sentence "нужно купить …" names them.
std::string toBuy(AssetId a) {
    // Each item is returned in the accusative, as it follows "купить"; any other asset gives an
    // empty string.
    switch (a) {
        case AssetId::Motorcycle:
            return "мотоцикл";
        case AssetId::Car:
            return "машину";
        case AssetId::Flat:
            return "квартиру";
        case AssetId::Villa:
            return "виллу";
        case AssetId::Plane:
            return "самолёт";
        case AssetId::Palace:
            return "замок";
        default:
            return "";
    }
}

// "a", "a и b", "a, b и c".
std::string listed(const std::vector<std::string>& words) {
    std::string s;
    for (size_t i = 0; i < words.size(); ++i) {
        // Every word but the first is preceded by ", ", except the last one, which gets " и ". So
        // {a, b, c} gives "a, b и c", and an empty list gives "".
        if (i > 0) s += i + 1 == words.size() ? " и " : ", ";
        s += words[i];
    }
    return s;
}

std::string quoted(int16_t rank) { return "«" + statusName(rank) + "»"; }

// The market's button by its caption, kept on one line: a word joiner holds its two halves
// together across the slash.
constexpr const char* kMarket = "«Куп./\u2060Прод.»";

// When a season was: "весной 2001 года".
std::string when(int16_t season, int16_t year) {
    static constexpr std::array<const char*, 4> kIn = {"весной", "летом", "осенью", "зимой"};
    // Seasons from `kFirstSeason` to `kSeasonsInYear` pick `kIn[season − 1]`; any other value
    // gives "в сезон".
    const std::string in = season >= kFirstSeason && season <= kSeasonsInYear
                               ? kIn[static_cast<size_t>(season - 1)]
                               : "в сезон";
    return in + " " + num(year) + " года";
}

// The sign kept on the number's line.
std::string percentOf(int permille) {
    // Permille becomes a percent with at most one decimal: 123 gives "12,3 %" and 120 gives "12
    // %". `outlook` clamps the input to 0..1000, so it is never negative here.
    if (permille % 10 == 0) return num(permille / 10) + "\u00A0%";
    return num(permille / 10) + "," + num(permille % 10) + "\u00A0%";
}

AdviceItem nextRank(const GameState& g) {
    // The cases come in order: top rank won, top rank held without the won mark, otherwise the
    // next rank's needs.
    if (g.career.reachedTop)
        return {AdviceKind::NextRank, false,
                "Звание " + quoted(kTopRank) +
                    " получено: победа, когда Состояние в конце сезона будет не меньше " +
                    unbrokenSum(kWinningWealth) + "."};
    // A loaded game may hold the top rank without the win's mark of having reached it.
    if (g.career.rank >= kTopRank)
        return {AdviceKind::NextRank, false, "Звание " + quoted(kTopRank) + " — высшее."};
    // The rank is already below the top here; the clamp lifts a negative rank so that the next
    // rank is at least 1.
    const auto next = static_cast<int16_t>(std::clamp<int>(g.career.rank + 1, 1, kTopRank));
    std::vector<std::string> needs;
    std::vector<std::string> items;
    // Missing items come first and the lawyer last, giving for example "нужно купить машину и
    // квартиру и нанять адвоката".
    for (AssetId a : missingRankItems(g, next)) items.push_back(toBuy(a));
    if (!items.empty()) needs.push_back("купить " + listed(items));
    if (!g.staff[ServiceId::Lawyer].hired) needs.push_back("нанять адвоката");
    // Ranks start at 0, so rank r is step r + 1 of kTopRank + 1.
    std::string text = "Следующее звание " + quoted(next) + " (ступень " + num(next + 1) + " из " +
                       num(kTopRank + 1) + "): ";
    if (needs.empty())
        text += "имущество и адвокат есть, дело за комитетом.";
    else
        text += "нужно " + listed(needs) + ".";
    return {AdviceKind::NextRank, false, text};
}

AdviceItem committee(const GameState& g) {
    // This sentence about restarting the wait closes all three committee texts.
    const std::string restart =
        " Отказ (без нужного имущества) начинает ожидание в " + committeeBreak() + " заново.";
    // The committee's button shows only while a lawyer is hired.
    if (g.career.yearsWaited >= kCommitteeYears && g.staff[ServiceId::Lawyer].hired)
        return {AdviceKind::Committee, false,
                "Комитет примет вас сейчас: «Подняться по служебной лестнице»." + restart};
    if (g.career.yearsWaited >= kCommitteeYears)
        return {AdviceKind::Committee, false,
                "Комитет примет вас сейчас, но кнопка «Подняться по служебной лестнице» появится, "
                "только когда вы наймёте адвоката в " +
                    std::string(kMarket) + "." + restart};
    // `yearsWaited` is below `kCommitteeYears` here, so the count is at least 1.
    const int years = kCommitteeYears - g.career.yearsWaited;
    return {AdviceKind::Committee, false,
            "Комитет соберётся через " + countOf(years, "год", "года", "лет") +
                " (год прибавляется после зимы)." + restart};
}

AdviceItem health(const GameState& g) {
    const bool doctor = g.staff[ServiceId::Doctor].hired;
    const DoctorsWord& told = g.health.told;
    // With no word from a doctor the item is a warning whether or not a doctor is hired; only the
    // advice on what to do changes.
    if (!told.given)
        return {AdviceKind::Health, true,
                doctor ? "Здоровье: неизвестно — спросите врача: «Консультация у врача»."
                       : "Здоровье: неизвестно — его скажет только врач: наймите врача в " +
                             std::string(kMarket) + " и спросите его."};
    std::string text = "Здоровье: " + num(told.level) + " (от " + num(kWorstHealth) + " до " +
                       num(kBestHealth) + "), так сказал врач ";
    // The word counts as current only when both its year and its season match the calendar's.
    const bool now = told.year == g.calendar.year && told.season == g.calendar.season;
    text +=
        now ? "в этом сезоне." : when(told.season, told.year) + "; с тех пор оно могло измениться.";
    if (!doctor) text += " Без врача здоровье понемногу падает.";
    // After a doctor's word, the item is a warning exactly when the reported level is below zero.
    // The lowest level adds the risk of death; any other negative level adds the shortened life.
    const bool low = told.level < 0;
    if (told.level <= kWorstHealth)
        text += " На " + num(kWorstHealth) + " драка или болезнь могут убить.";
    else if (low)
        text += " Низкое здоровье сокращает жизнь.";
    if (low)
        text += " Курс поднятия здоровья прибавляет " + num(kHospitalPoints) + " за " +
                unbrokenSum(kHospitalPrice) + ".";
    return {AdviceKind::Health, low, text};
}

}  // namespace

const AdviceItem* Outlook::find(AdviceKind kind) const {
    // Gives the first item of that kind, or nullptr when the outlook holds none, for example
    // `Committee` once the top is reached.
    const auto it = std::ranges::find(items, kind, &AdviceItem::kind);
    return it == items.end() ? nullptr : &*it;
}

Outlook outlook(const GameState& g) {
    Outlook o;
    o.wealth = g.money.wealth;
    o.goal = kWinningWealth;
    // Wealth · 1000 / goal is computed in 64 bits, so it cannot overflow, and integer division
    // rounds toward zero. Example: 1234567 of 10000000 gives 123, read as "12,3 %". Negative
    // wealth clamps to 0, and anything past the goal clamps to 1000.
    o.permille = static_cast<int>(std::clamp<int64_t>(int64_t{o.wealth} * 1000 / o.goal, 0, 1000));
    o.percent = percentOf(o.permille);
    // The rank is clamped to 0..kTopRank, so `statusName` and the step count never see a rank
    // outside the ladder.
    const int16_t rank = static_cast<int16_t>(std::clamp<int>(g.career.rank, 0, kTopRank));
    o.rankStep = rank + 1;

    o.items.push_back({AdviceKind::Progress, false,
                       "Состояние " + unbrokenSum(o.wealth) + " из " + unbrokenSum(o.goal) + " (" +
                           o.percent + " цели)."});
    o.items.push_back({AdviceKind::Rank, false,
                       "Звание: " + statusName(rank) + " — ступень " + num(o.rankStep) + " из " +
                           num(o.rankSteps) + "."});
    o.items.push_back(nextRank(g));
    // The committee item appears only below the top rank and before the top has been reached,
    // which is when `promote` can still raise the rank.
    if (!g.career.reachedTop && rank < kTopRank) o.items.push_back(committee(g));
    o.items.push_back(health(g));

    // This warning appears only when the season end's own check would lower the rank. Without a
    // lawyer it names the rank that would be left; with one it lists the items the current rank
    // lacks.
    if (const int16_t after = rankAtSeasonEnd(g); after < rank) {
        std::string text;
        if (!g.staff[ServiceId::Lawyer].hired) {
            text = "Без адвоката в конце сезона звание " + quoted(rank) +
                   " будет потеряно: вы станете " + quoted(after) + ". Наймите адвоката.";
        } else {
            std::vector<std::string> items;
            for (AssetId a : missingRankItems(g, rank)) items.push_back(toBuy(a));
            text = "В конце сезона звание " + quoted(rank) + " понизится до " + quoted(after) +
                   ": для него нужно снова купить " + listed(items) + ".";
        }
        o.items.push_back({AdviceKind::RankLoss, true, text});
    }
    if (g.bank.credit > 0) {
        std::string text = "Кредит " + unbrokenSum(g.bank.credit) + " растёт на " +
                           num(kCreditPercent) +
                           " % за сезон. Смен года с долгом подряд: " + num(g.bank.creditYears) +
                           " из " + num(kCreditYearsBankrupt) + "; на " +
                           num(kCreditYearsBankrupt) + "-й — банкротство и конец игры.";
        // With one fewer year change than the limit already counted, the next change under debt
        // ends the game, so the urgent sentence is added.
        if (g.bank.creditYears + 1 >= kCreditYearsBankrupt)
            text += " Верните кредит до конца зимы!";
        o.items.push_back({AdviceKind::Credit, true, text});
    }
    std::vector<std::string> sinking;
    for (const Company& c : companies()) {
        const Stock& s = g.exchange[c.id];
        // Only stakes still held in a company below zero count; they are listed in table order
        // with their percent.
        if (s.value < 0 && s.stake > 0)
            sinking.push_back(std::string(c.label) + " (" + num(s.stake) + " %)");
    }
    if (!sinking.empty())
        o.items.push_back({AdviceKind::BankruptStakes, true,
                           "Акции компаний ниже нуля: " + listed(sinking) +
                               ". Доход с их доли отрицательный каждый сезон, а продажа процента "
                               "стоит денег."});
    if (!g.staff[ServiceId::Guards].hired)
        o.items.push_back({AdviceKind::NoGuards, true,
                           "Нет охраны: в конце сезона вас могут избить (здоровье падает) или "
                           "обокрасть. Охрану нанимают в " +
                               std::string(kMarket) + "."});
    // The items always start with Progress, Rank, NextRank, then Committee when present, then
    // Health; the warnings that apply follow in the order of the checks.
    return o;
}

}  // namespace torvel
