// Torvel: a season-based business game.
#include <QApplication>
#include <string>
#include <vector>

#include "game/app.h"
#include "game/commandline.h"

int main(int argc, char** argv) {
    // Read before QApplication exists: a wrong command line, help and version need no display.
    const torvel::CommandLine cl =
        torvel::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (auto answered = torvel::answerCommandLine(cl)) return *answered;
    QApplication app(argc, argv);
    return torvel::run(app, cl);
}
