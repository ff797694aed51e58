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

namespace {

// What became of a file set aside, as the end of a sentence that names the file before it.
std::string fateOf(const Result<QString>& aside, const char* movedTo, const char* removed) {
    if (!aside)
        return ". Её не удалось ни отложить, ни удалить (" + aside.why() +
               "), она осталась на месте.";
    if (aside->isEmpty()) return removed;
    return std::string(movedTo) + "«" + ss(QDir::toNativeSeparators(*aside)) + "».";
}

// Takes up the kept game after "Да". A history beside it that would not come with it is set
// aside and told, rather than lost without a word under the next season end's history.
bool takeUp(GameState& g, Screen& screen, ResumeFile& kept) {
    const std::optional<std::string> stray = kept.strayHistory();
    const Result<Result<>> loaded = loadGameFile(g, screen, kept.path());
    if (!loaded) {
        screen.message("Игра не продолжена",
                       "Игру, сохранённую при выходе, не удалось загрузить: " + loaded.why(),
                       Icon::Exclamation);
        return false;
    }
    if (stray) {
        const Result<QString> aside = kept.setAsideHistory();
        std::string fate =
            aside ? (aside->isEmpty()
                         ? std::string(" Файл истории удалён.")
                         : " Файл истории отложен: «" + ss(QDir::toNativeSeparators(*aside)) + "».")
                  : " Файл истории не удалось ни отложить, ни удалить: " + aside.why() + ".";
        screen.message(
            "Игра продолжена",
            "История сезонов не прочитана, она начнётся с загрузки: " + *stray + "." + fate,
            Icon::Exclamation);
    }
    takeUpLoadedGame(g, screen);
    return true;
}

// A kept game that cannot be taken up: set aside and told. One that can be neither moved nor
// removed is told once, not at every start while nothing changes.
void tellUnread(Screen& screen, ResumeFile& kept, const Result<>& readable,
                const std::string& why) {
    const std::string what =
        readable ? "Игра, сохранённая при выходе, повреждена (" + why + ")"
                 : "Игру, сохранённую при выходе, не удалось прочитать (" + why + ")";
    const Result<QString> aside = kept.setAside(static_cast<bool>(readable));
    if (!aside && !kept.firstTelling(what)) return;
    const std::string fate = readable ? fateOf(aside, ". Она отложена в файл ", " и удалена.")
                                      : fateOf(aside, ". Она отложена в файл ", ". Она удалена.");
    screen.message("Игра не продолжена", what + fate, Icon::Exclamation);
}

}  // namespace

bool startOrResume(GameState& g, Screen& screen, Random& rng, ResumeFile* kept) {
    if (kept) kept->sweep();
    if (kept && kept->exists()) {
        // A file that cannot be opened is not called damaged: it may be whole.
        const Result<> readable = kept->readable();
        const Result<GameState> game =
            readable ? kept->read() : Result<GameState>(Failure{readable.why()});
        if (game) {
            if (screen.ask(kQuestion, resumeQuestion(*game)) && takeUp(g, screen, *kept))
                return true;
        } else {
            tellUnread(screen, *kept, readable, game.why());
        }
    }
    setUpGame(g, screen, rng);
    return false;
}

}  // namespace torvel
