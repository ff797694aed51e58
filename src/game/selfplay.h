// The program playing itself through its own windows, for the test that kills it mid-game. Only
// the test programs are built with it, never the installed program.
#pragma once

#include <QApplication>
#include <optional>

namespace torvel {

// Only when the environment holds TORVEL_SELF_PLAY="<да|нет>:<seasons>": the start-up questions
// take their defaults, the offer to go on is answered as told, "Конец сезона" is pressed that
// many times, and a line on standard output tells the game after the start and after every
// season; the command line's save file and --new count as ever. Then the program waits to be
// ended, at most a minute. Nothing otherwise.
std::optional<int> selfPlay(QApplication& app, const QString& saveFile, bool offerResume);

}  // namespace torvel
