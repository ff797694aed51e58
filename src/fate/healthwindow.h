// "Здоровье": the doctor's verdict on the player's health and life expectancy.
#pragma once

#include <QDialog>

#include "core/gamestate.h"

namespace torvel {

class HealthDialog : public QDialog {
    Q_OBJECT
public:
    explicit HealthDialog(const GameState& g, QWidget* parent = nullptr);
};

// The picture of the health window: a heart under a doctor's cross, with a pulse line.
class HeartPicture : public QWidget {
    Q_OBJECT
public:
    explicit HeartPicture(int16_t health, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {112, 112}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int16_t health_;
};

}  // namespace torvel
