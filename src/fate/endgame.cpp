// The win check: the top rank and a fortune of ten million.
#include "fate/endgame.h"

#include "core/display.h"
#include "core/numbers.h"
#include "core/wealth.h"

namespace torvel {

bool endgame(GameState& g, Screen& screen, HighScores& table) {
    // Both conditions are needed: the top rank reached through `promote` and wealth of at least
    // `kWinningWealth`. Otherwise nothing is shown and the game goes on.
    if (!g.career.reachedTop || g.money.wealth < kWinningWealth) return false;
    // The game is marked ended before the messages and before the high-score entry.
    screen.gameEnded();
    screen.message("Конец", "Можете похлопать себя по плечу вы прошли игру до конца");
    screen.message("Шлите", "Присылайте свои пожелания по E-mail'у torvel@example.org");
    // The player hears of the entry only once it is on disk.
    if (const Result<> entered = table.enter(
            {g.player.name, g.career.ageAtTop, g.player.age, g.money.cash, g.player.difficulty}))
        screen.message("Таблица рекордов", "Ваши данные занесены в таблицу рекордов");
    else
        screen.message("Таблица рекордов",
                       "Ваши данные не удалось занести в таблицу рекордов: " + entered.why(),
                       Icon::Exclamation);
    // The win stands even when the entry failed; that failure is only shown as a message with its
    // reason.
    return true;
}

GameSummary summarizeGame(const GameState& g, Ending cause) {
    GameSummary s{.cause = cause,
                  .rank = g.career.rank,
                  .age = g.player.age,
                  .lastWealth = wealthOf(g),
                  .sinceLoad = g.history.startsAtLoad};
    // Counted by the calendar, which a loaded game keeps, rather than by the history, which it
    // may have lost; an ending at a season end has already moved it on past that season.
    const int64_t played = (int64_t{g.calendar.year} - kFirstYear) * kSeasonsInYear +
                           (int64_t{g.calendar.season} - kFirstSeason);
    // Seasons played are counted from the start of the calendar. Example: two years and one season
    // past the first gives 2·kSeasonsInYear + 1. A calendar before the start counts as 0.
    s.seasons = played > 0 ? static_cast<int32_t>(played) : 0;
    // Only a history entry strictly above the last wealth replaces it. Otherwise `bestYear` and
    // `bestSeason` keep their initial values, and `summaryLines` writes "(в конце игры)" whenever
    // `bestYear` is zero.
    s.bestWealth = s.lastWealth;
    for (const SeasonEntry& e : g.history.seasons)
        if (e.wealth > s.bestWealth) {
            s.bestWealth = e.wealth;
            s.bestYear = e.year;
            s.bestSeason = e.season;
        }
    return s;
}

namespace {

std::string causeText(const GameSummary& s) {
    // Every ending has its own text; the empty string after the switch covers a value outside the
    // enumeration.
    switch (s.cause) {
        case Ending::NaturalDeath:
            return "естественная смерть — срок жизни вышел";
        case Ending::Beating:
            return "смерть после избиения при худшем здоровье";
        case Ending::Illness:
            return "смерть от болезни при худшем здоровье";
        case Ending::Accident:
            return "несчастный случай: в " + countOf(kOldestAge, "год", "года", "лет") +
                   " вас сбила машина";
        case Ending::Bankruptcy:
            return "банкротство: кредит не погашен при " +
                   countOf(kCreditYearsBankrupt, "смене", "сменах", "сменах") + " года подряд";
        case Ending::Left:
            return "вы вышли из игры";
        case Ending::Won:
            return "победа — звание «" + statusName(kTopRank) + "» и " + grouped(kWinningWealth) +
                   " в «Состоянии»";
    }
    return {};
}

}  // namespace

std::vector<std::string> summaryLines(const GameSummary& s) {
    // Seasons split into whole years and the rest. Example: 2·kSeasonsInYear + 1 gives "2 года и 1
    // сезон". With no whole year, the season count is written even when it is zero.
    const int32_t years = s.seasons / kSeasonsInYear, rest = s.seasons % kSeasonsInYear;
    std::string span;
    if (years > 0) span = countOf(years, "год", "года", "лет");
    if (years > 0 && rest > 0) span += " и ";
    if (rest > 0 || years == 0) span += countOf(rest, "сезон", "сезона", "сезонов");
    std::string best = std::string("Лучшее «Состояние»") + (s.sinceLoad ? " с загрузки игры" : "") +
                       ": " + grouped(s.bestWealth);
    best += s.bestYear ? " (" + seasonName(s.bestSeason) + " " + num(s.bestYear) + ")"
                       : " (в конце игры)";
    // There are six lines in a fixed order: cause, seasons, rank with its step (rank + 1 of
    // kTopRank + 1), age, best wealth, last wealth.
    return {"Причина: " + causeText(s),
            "Сыграно сезонов: " + num(s.seasons) + " — " + span,
            "Звание: «" + statusName(s.rank) + "», ступень " + num(s.rank + 1) + " из " +
                num(kTopRank + 1),
            "Возраст: " + countOf(s.age, "год", "года", "лет"),
            best,
            "Последнее «Состояние»: " + grouped(s.lastWealth)};
}

}  // namespace torvel
