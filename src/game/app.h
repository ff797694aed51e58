// The whole program: the record, the generator, the screen and the main window, composed.
#pragma once

#include <QApplication>

#include "core/gamestate.h"
#include "core/random.h"
#include "game/mainwindow.h"
#include "game/qtscreen.h"

namespace torvel {

// Style, locale and Qt's Russian translation, so that standard dialogs speak Russian.
void setupApplication(QApplication& app);

class Game {
public:
    explicit Game(QtScreen& screen);
    // The start-up questions, then the main window.
    void start();
    Dengor& window() { return window_; }

private:
    GameState state_;
    StdRandom rng_;
    QtScreen& screen_;
    Dengor window_;
};

}  // namespace torvel
