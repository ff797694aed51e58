// The win check: the top rank and a fortune of ten million.
#include "fate/endgame.h"

namespace torvel {

bool endgame(GameState& g, Screen& screen, HighScores& table) {
    if (!g.career.reachedTop || g.money.wealth < kWinningWealth) return false;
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
    return true;
}

}  // namespace torvel
