// Torvel: a season-based business game.
#include <QApplication>
#include <optional>
#include <string>
#include <vector>

#include "game/app.h"
#include "game/commandline.h"

int main(int argc, char** argv) {
    // Read before QApplication exists: a wrong command line, help and version need no display.
    const torvel::CommandLine cl =
        torvel::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (auto answered = torvel::answerCommandLine(cl)) return *answered;
    std::optional<torvel::DisplayGuard> guard(std::in_place);
    QApplication app(argc, argv);
    guard.reset();
    return torvel::run(app, cl);
}
