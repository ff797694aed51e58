// Torvel: a season-based business game.
#include <QApplication>

#include "game/app.h"

int main(int argc, char** argv) {
    if (auto answered = torvel::answerCommandLine(argc, argv)) return *answered;
    QApplication app(argc, argv);
    return torvel::run(app);
}
