// The door "Вход в казино" and the casino "Казино" with its number game and lohotron.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "casino/chips.h"
#include "casino/door.h"
#include "casino/lohotron.h"
#include "core/gamestate.h"
#include "core/random.h"
#include "screen/screen.h"
#include "ui/widgets.h"

namespace torvel {

// The names of the casino's controls for a denomination d (0..5): its "Купить", the units held
// and the chips in them; and of the bet on number k (1..12).
QString casinoBuyName(int d);
QString casinoUnitsName(int d);
QString casinoChipsName(int d);
QString casinoBetName(int k);

// A face of the lohotron, drawn: smiling, neutral or sad.
class FacePicture : public QWidget {
    Q_OBJECT
public:
    FacePicture(Face face, int size, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {size_, size_}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Face face_;
    int size_;
};

class DoorDialog : public QDialog {
    Q_OBJECT
public:
    DoorDialog(GameState& g, Screen& screen, QWidget* parent = nullptr);
    // True once the player has paid or passed with the guards.
    bool goesIn() const { return in_; }

public slots:
    void onPay();
    void onGuards();

private:
    void settle(DoorOutcome outcome);

    GameState& g_;
    Screen& screen_;
    bool in_ = false;
};

class CasinoDialog : public QDialog {
    Q_OBJECT
public:
    CasinoDialog(GameState& g, Screen& screen, Random& rng, WindowBus& bus,
                 QWidget* parent = nullptr);
    const Chips& chips() const { return chips_; }
    const Reels& reels() const { return reels_; }

public slots:
    // "Обменять фишки и уйти"; Escape and the title bar's close change the chips back alike.
    void reject() override;
    void refresh();

private:
    QWidget* buildShop();
    QWidget* buildNumbers();
    QWidget* buildLohotron();

    GameState& g_;
    Screen& screen_;
    Random& rng_;
    Chips chips_;
    Reels reels_{Face::None, Face::None, Face::None};
    bool left_ = false;
    QLineEdit* cashBox_ = nullptr;
    std::array<QLineEdit*, kDenominations> units_{}, sums_{};
    QLineEdit* allChipsBox_ = nullptr;
    std::array<QPushButton*, kRouletteNumbers + 1> bets_{};
    QLabel* drawn_ = nullptr;
    QLabel* betsLine_ = nullptr;
    std::array<std::array<FacePicture*, 3>, 3> faces_{};
};

}  // namespace torvel
