// The program as it is installed, composed the same way, with the self-play hook besides: the
// test that kills the game mid-play drives it through TORVEL_SELF_PLAY.
#include <QApplication>
#include <optional>
#include <string>
#include <vector>

#include "game/app.h"
#include "game/commandline.h"
#include "game/selfplay.h"

int main(int argc, char** argv) {
    const torvel::CommandLine cl =
        torvel::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (auto answered = torvel::answerCommandLine(cl)) return *answered;
    std::optional<torvel::DisplayGuard> guard(std::in_place);
    QApplication app(argc, argv);
    guard.reset();
    return torvel::run(app, cl, torvel::selfPlay);
}
