// The offer to go on with the kept game, and the start-up when there is none.
#include "game/resume.h"

#include <QDir>

#include "core/display.h"
#include "core/numbers.h"
#include "game/startup.h"
#include "persistence/gamefiles.h"
#include "ui/widgets.h"

namespace torvel {

namespace {

constexpr const char* kQuestion = "Продолжить игру?";

}  // namespace

std::string resumeQuestion(const GameState& kept) {
    return std::string(kQuestion) + "\n\nИгрок: " + kept.player.name +
           "\nСезон: " + kept.calendar.seasonName + " " + num(kept.calendar.year) +
           "\nНаличные: " + num(kept.money.cash);
}

bool startOrResume(GameState& g, Screen& screen, Random& rng, ResumeFile* kept) {
    if (kept) kept->sweep();
    if (kept && kept->exists()) {
        if (const Result<GameState> game = kept->read()) {
            if (screen.ask(kQuestion, resumeQuestion(*game))) {
                // Loaded as "Загрузить игру" loads a save: whole, into the game in progress.
                const Result<> loaded =
                    loadGameFileTold(g, screen, kept->path(), "Игра продолжена");
                if (loaded) {
                    takeUpLoadedGame(g, screen);
                    return true;
                }
                screen.message(
                    "Игра не продолжена",
                    "Игру, сохранённую при выходе, не удалось загрузить: " + loaded.why(),
                    Icon::Exclamation);
            }
        } else {
            const QString aside = kept->setAside();
            screen.message("Игра не продолжена",
                           "Игра, сохранённая при выходе, повреждена (" + game.why() + ")" +
                               (aside.isEmpty() ? std::string(" и удалена.")
                                                : ". Она отложена в файл «" +
                                                      ss(QDir::toNativeSeparators(aside)) + "»."),
                           Icon::Exclamation);
        }
    }
    setUpGame(g, screen, rng);
    return false;
}

}  // namespace torvel
