// The rules' screen as the player sees it: Qt message boxes, input boxes and modal windows.
#pragma once

#include <QPointer>
#include <QWidget>

#include "screen/screen.h"
#include "ui/widgets.h"

namespace torvel {

class QtScreen : public Screen {
public:
    WindowBus& bus() { return bus_; }
    // The main window, which the game-over window hides while it is shown.
    void setMainWindow(QWidget* w) { main_ = w; }

    void message(const std::string& title, const std::string& text, Icon icon) override;
    bool ask(const std::string& title, const std::string& text) override;
    std::string input(const std::string& prompt, const std::string& title,
                      const std::string& defaultText) override;
    int16_t chooseDifficulty(int16_t current) override;
    void seasonResults(const std::vector<std::string>& lines, const SeasonReport& report) override;
    GameOverChoice gameOver(const GameSummary& summary) override;
    void setClock(bool running) override { emit bus_.clockSwitched(running); }
    void closeTradeWindows() override { emit bus_.tradeWindowsClosed(); }
    void quit() override;
    void changed() override { emit bus_.changed(); }
    void gameEnded() override { emit bus_.gameEnded(); }
    void tell(const std::string& result) override { emit bus_.told(qs(result)); }

private:
    QWidget* parent() const;

    WindowBus bus_;
    QPointer<QWidget> main_;
};

}  // namespace torvel
