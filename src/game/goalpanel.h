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
    // The lines below the bar, in the outlook's order; those it does not give are hidden.
    std::array<QLabel*, kLines> lines_{};
};

}  // namespace torvel
