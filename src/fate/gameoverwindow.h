// The game-over window: start again or leave. It closes only by its two buttons. Beside the
// makers' page it sums up the game that ended, and opens its history.
#pragma once

#include <QDialog>
#include <QVBoxLayout>
#include <functional>

#include "screen/screen.h"

namespace torvel {

// The makers' description, the version line and the notice, shared by the about and game-over
// windows; gives the window's layout for what follows.
QVBoxLayout* makersPage(QWidget* window);

class GameOverDialog : public QDialog {
    Q_OBJECT
public:
    // `openHistory` opens the history of the game that ended over the window it is given.
    explicit GameOverDialog(const GameSummary& summary = {},
                            std::function<void(QWidget*)> openHistory = {},
                            QWidget* parent = nullptr);
    GameOverChoice choice() const { return choice_; }

    void reject() override {}  // Escape and the title bar's close do nothing

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    GameOverChoice choice_ = GameOverChoice::Exit;
};

}  // namespace torvel
