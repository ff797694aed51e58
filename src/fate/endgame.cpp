// Every ending of a game leads through the game-over window.
#include "fate/endgame.h"

#include "core/startup.h"

namespace torvel {

void gameOver(GameState& g, Screen& screen, Random& rng) {
    if (screen.gameOver() == GameOverChoice::NewGame)
        newGame(g, screen, rng);
    else
        screen.quit();
}

void endWith(GameState& g, Screen& screen, Random& rng, const char* title, const char* text) {
    screen.message(title, text);
    gameOver(g, screen, rng);
}

bool endgame(GameState& g, Screen& screen, Random& rng) {
    if (!g.pobeda || g.all < kWinningWealth) return false;
    screen.message("Конец", "Можете похлопать себя по плечу вы прошли игру до конца");
    screen.message("Шлите", "Присылайте свои пожелания по E-mail'у torvel@example.org");
    screen.message("Таблица рекордов", "Ваши данные занесены в таблицу рекордов");
    // The high-score entry comes with the high-score table.
    gameOver(g, screen, rng);
    return true;
}

void leaveGame(GameState& g, Screen& screen, Random& rng) {
    screen.setClock(false);
    screen.closeTradeWindows();
    gameOver(g, screen, rng);
}

}  // namespace torvel
