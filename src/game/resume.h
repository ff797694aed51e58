// The start of the program: the game kept from the last run is offered first.
#pragma once

#include "core/gamestate.h"
#include "core/random.h"
#include "persistence/resumefile.h"
#include "screen/screen.h"

namespace torvel {

// With a kept game, asks "Продолжить игру?" with the player's name, the season and the cash:
// "Да" loads it as "Загрузить игру" would, "Нет" leaves it on disk and goes on to the start-up
// questions. A kept game that cannot be read is reported once and set aside. Without a kept
// game, or with `kept` null, the start-up alone. True when the kept game was taken up.
bool startOrResume(GameState& g, Screen& screen, Random& rng, ResumeFile* kept);

// The question's text for a kept game.
std::string resumeQuestion(const GameState& kept);

}  // namespace torvel
