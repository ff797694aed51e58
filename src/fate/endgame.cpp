// The win check: the top rank and a fortune of ten million.
#include "fate/endgame.h"

namespace torvel {

bool endgame(GameState& g, Screen& screen) {
    if (!g.pobeda || g.all < kWinningWealth) return false;
    screen.message("Конец", "Можете похлопать себя по плечу вы прошли игру до конца");
    screen.message("Шлите", "Присылайте свои пожелания по E-mail'у torvel@example.org");
    screen.message("Таблица рекордов", "Ваши данные занесены в таблицу рекордов");
    // The high-score entry comes with the high-score table.
    return true;
}

}  // namespace torvel
