// Started by the benchmark: shows the game's main window (or a bare window with one button)
// and exits as soon as it is on screen.
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <cstring>

#include "game/app.h"
#include "persistence/gamefiles.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    QTimer::singleShot(0, [] { std::_Exit(0); });
    if (bare) {
        QWidget w;
        QPushButton b("Кнопка", &w);
        w.show();
        return app.exec();
    }
    torvel::setupApplication(app);
    torvel::AutoScreen screen;
    torvel::HighScoreFiles table;
    torvel::Game game(screen, table);
    game.start();
    return app.exec();
}
