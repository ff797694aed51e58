// The main window's frame "Цель и риски": the way to the goal and the risks to the game, drawn
// from the rules' outlook at every refresh.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <array>

#include "core/gamestate.h"
#include "fate/advice.h"
#include "ui/hoverhelp.h"

namespace torvel {

class GoalPanel : public QGroupBox {
    Q_OBJECT
public:
    // The panel and its bar explain themselves on the help line of `hover`.
    explicit GoalPanel(HoverHelp& hover, QWidget* parent = nullptr);
    void refresh(const GameState& g);
    // Everything the panel says, as a screen reader reads it.
    QString spoken() const { return accessibleDescription(); }

    // The most lines the outlook gives: one per kind.
    static constexpr size_t kLines = static_cast<size_t>(AdviceKind::NoGuards) + 1;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QLabel* progress_ = nullptr;
    QProgressBar* bar_ = nullptr;
    // A line below the bar: a warning's bold mark, then its sentence in plain text. A label of
    // rich text would be laid out as a whole document at every redraw of the main window.
    struct Line {
        QLabel* mark = nullptr;
        QLabel* text = nullptr;
    };
    // In the outlook's order; those it does not give are hidden.
    std::array<Line, kLines> lines_{};
};

}  // namespace torvel
