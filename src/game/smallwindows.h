// The main window's small windows: difficulty, season results, about and help.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/difficulty.h"
#include "game/helppages.h"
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

// Whether "С чего начать" opens at a start: once, at the first, and at every start while the
// player asks for it. Kept in a small settings file beside the kept game.
class StartPageSetting {
public:
    explicit StartPageSetting(QString path) : path_(std::move(path)) {}
    // At a start: true when the page is to open now; it is then counted as seen.
    bool openNow() const;
    bool always() const;
    void setAlways(bool on) const;

private:
    QString path_;
};

// "HELP2": the rules of the game as they were always told, and beside them pages that teach,
// chosen from a contents list.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr, HelpPage page = HelpPage::Rules);
    static QString rulesText();
    // The page F1 opens over the window of this object name.
    static HelpPage pageFor(const QString& windowName);
    void showPage(HelpPage page);
    HelpPage page() const;
    // The page "С чего начать" offers its setting.
    void offerStartSetting(const StartPageSetting& setting);

private:
    QListWidget* contents_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QCheckBox* always_ = nullptr;
};

}  // namespace torvel
