// Torvel: a season-based business game.
#include <QApplication>

#include "game/app.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    torvel::setupApplication(app);
    torvel::QtScreen screen;
    torvel::Game game(screen);
    game.start();
    return app.exec();
}
