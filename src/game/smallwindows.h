// The main window's small windows: difficulty, season results, about and help.
#pragma once

#include <QDialog>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "core/difficulty.h"
#include "screen/screen.h"

namespace torvel {

// "Сложность игры": three options and "Играть". Closing it by the title bar takes the
// selected option as well, so a game never starts without a difficulty.
class DifficultyDialog : public QDialog {
    Q_OBJECT
public:
    explicit DifficultyDialog(QWidget* parent = nullptr);
    int16_t chosen() const;

private:
    std::array<QRadioButton*, kDifficulties.size()> options_{};
};

// "Итоги сезона:": one line per event of the season, at least seven lines, and "OK"; beside
// them what else befell the player and the season's money, line by line.
class ResultsDialog : public QDialog {
    Q_OBJECT
public:
    explicit ResultsDialog(const std::vector<std::string>& lines, const SeasonReport& report = {},
                           QWidget* parent = nullptr);
    // Opens where `control` (the button that ended the season) stays in sight, title bar and all:
    // a second click meant for it must not land on this window.
    void keepClearOf(const QWidget* control);
};

// "О программе" with the version line and "Выход".
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

// "HELP2": the rules of the game.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    static QString rulesText();
};

}  // namespace torvel
