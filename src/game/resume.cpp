// The offer to go on with the kept game, and the start-up when there is none.
#include "game/resume.h"

#include <QDir>
#include <algorithm>

#include "core/display.h"
#include "core/numbers.h"
#include "game/startup.h"
#include "persistence/gamefiles.h"
#include "ui/widgets.h"

namespace torvel {

namespace {

constexpr const char* kQuestion = "Продолжить игру?";

// The player goes on as the same player: a new game later keeps the name and the difficulty
// from the file, and starts at the age the kept game began with, since every year of it added
// one to the age and one to the calendar from 1999.
void takeUp(GameState& g, Screen& screen) {
    g.novaiaigra = true;
    const int64_t began = int64_t{g.birzday} - (int64_t{g.god} - 1999);
    g.startvozrast = toInt(std::max<int64_t>(began, 14));
    g.vozrasttext = num(g.startvozrast);
    screen.setClock(true);
}

}  // namespace

std::string resumeQuestion(const GameState& kept) {
    return std::string(kQuestion) + "\n\nИгрок: " + kept.name + "\nСезон: " + kept.nazvsezona +
           " " + num(kept.god) + "\nНаличные: " + num(kept.nalichnie);
}

bool startOrResume(GameState& g, Screen& screen, Random& rng, const ResumeFile* kept) {
    if (kept) kept->sweep();
    if (kept && kept->exists()) {
        QString why;
        if (auto game = kept->read(why)) {
            if (screen.ask(kQuestion, resumeQuestion(*game))) {
                // Loaded as "Загрузить игру" loads a save: whole, into the game in progress.
                QString historyWhy;
                why = loadGameFile(g, screen, kept->path(), &historyWhy);
                if (why.isEmpty()) {
                    takeUp(g, screen);
                    if (!historyWhy.isEmpty())
                        screen.message("Игра продолжена",
                                       "История сезонов не прочитана, она начнётся с загрузки: " +
                                           ss(historyWhy),
                                       Icon::Exclamation);
                    return true;
                }
                screen.message("Игра не продолжена",
                               "Игру, сохранённую при выходе, не удалось загрузить: " + ss(why),
                               Icon::Exclamation);
            }
        } else {
            const QString aside = kept->setAside();
            screen.message("Игра не продолжена",
                           "Игра, сохранённая при выходе, повреждена (" + ss(why) + ")" +
                               (aside.isEmpty() ? std::string(" и удалена.")
                                                : ". Она отложена в файл «" +
                                                      ss(QDir::toNativeSeparators(aside)) + "»."),
                           Icon::Exclamation);
        }
    }
    formLoad(g, screen, rng);
    return false;
}

}  // namespace torvel
