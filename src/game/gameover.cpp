// The game-over window's two ways out.
#include "game/gameover.h"

#include "fate/endgame.h"
#include "game/startup.h"

namespace torvel {

void gameOver(GameState& g, Screen& screen, Random& rng, Ending cause) {
    screen.gameEnded();
    // Nothing of the ended game is left open to trade in behind its end.
    screen.closeTradeWindows();
    if (screen.gameOver(summarizeGame(g, cause)) == GameOverChoice::NewGame)
        newGame(g, screen, rng);
    else
        screen.quit();
}

void endWith(GameState& g, Screen& screen, Random& rng, Ending cause, const char* title,
             const char* text) {
    screen.gameEnded();
    screen.message(title, text);
    gameOver(g, screen, rng, cause);
}

void leaveGame(GameState& g, Screen& screen, Random& rng) {
    screen.setClock(false);
    screen.closeTradeWindows();
    gameOver(g, screen, rng, Ending::Left);
}

}  // namespace torvel
