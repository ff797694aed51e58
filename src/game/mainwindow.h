// The main window "Торвель": the player's figures, the play clock and the buttons to every window.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>
#include <optional>

#include "core/gamestate.h"
#include "core/random.h"
#include "core/result.h"
#include "game/goalpanel.h"
#include "persistence/highscores.h"
#include "persistence/resumefile.h"
#include "persistence/savewindow.h"
#include "screen/screen.h"
#include "ui/hoverhelp.h"
#include "ui/widgets.h"

namespace torvel {

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // The figures of the frame "Денгор".
    static constexpr size_t kFigureCount = 14;

    // A game won at a season end is entered in `table`.
    MainWindow(GameState& g, Screen& screen, Random& rng, HighScores& table, WindowBus& bus,
               QWidget* parent = nullptr);

    // Redraws every figure from the record.
    void refresh();
    // Where the game in progress is kept at every season end and every close; none by default.
    void keepIn(ResumeFile* resume) { resume_ = resume; }
    // The program is being closed other than through the game-over window (the title bar, the
    // session's end): the game in progress is kept. Nothing is written while a season is being
    // ended or a modal window is open: the game is then between two of its own states, and the
    // kept one of the last season end or close stands.
    // True when the game was written. A failed write goes to the error output and the system
    // log with its reason: when the session or a signal ends the program nobody is there to
    // read a window.
    bool keepAtClose();
    // A sentence for the help line at the bottom.
    void tell(const QString& sentence);
    // Says on the help line that the game was loaded from `file`, and whose game it is.
    void tellLoaded(const QString& file);
    // The mark of a failed keep: shown from the failure until a later keep succeeds.
    QLabel* keepMark() const { return keepMark_; }
    bool clockRunning() const { return timer_.isActive(); }

    QWidget* bankWindow() const { return bank_; }
    QWidget* marketWindow() const { return market_; }
    QWidget* exchangeWindow() const { return exchange_; }
    QWidget* helpWindow() const { return help_; }
    QWidget* historyWindow() const { return history_; }

    // Where the help's settings are kept: the first-start page's.
    void useSettings(const QString& path) { settingsPath_ = path; }
    // At a start, after the questions: "С чего начать" opens when it is due.
    void openStartPageIfDue();
    // The help at the page of `window`, over it (F1 in any window of the game).
    void openHelpFor(QWidget* window);
    // The history of the game over `window`, a modal one (the game-over window), closed with it.
    void openHistoryOver(QWidget* window);

public slots:
    void onEndSeason();
    void onNewGame();
    void onExit();
    void onBank();
    void onMarket();
    void onExchange();
    void onAbout();
    void onHelp();
    void onHealth();
    void onHospital();
    void onPromotion();
    void onSave();
    void onLoad();
    void onScores();
    void onCasino();
    void onHistory();
    // One second of the play clock.
    void tick();

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void switchClock(bool running);
    // The result of the last season end's keep, once its write has finished.
    void collectKeep();
    void reportKeep(const Result<>& kept);
    // Writes the game for the next start, unless nothing is to be written now (no kept game, a
    // season end or a modal window under way): then nothing.
    std::optional<Result<>> keepNow();
    // Asks whether to close although the game is not kept; the player may save it elsewhere
    // first. True when the window is to close.
    bool closeUnkept(const std::string& why);
    // Grows the window to hold its content where the screen has room, rather than scroll.
    void growToContent();
    void closeTradeWindows();
    // True when the window did its work.
    bool openSaveWindow(SaveMode mode);
    // Before an act that leaves the game in progress: true when nothing unsaved would be lost or
    // the player agrees to lose it. The safe answer is the default.
    bool mayLeaveGame(const QString& act);
    // A button with its help line sentence, wired to its slot.
    QPushButton* button(QWidget* parent, const char* name, const char* caption, const char* help,
                        void (MainWindow::*clicked)());

    GameState& g_;
    Screen& screen_;
    Random& rng_;
    HighScores& table_;
    WindowBus& bus_;
    QTimer timer_;
    QTimer keepDone_;  // looks for the end of the season end's write
    QLineEdit* helpLine_ = nullptr;
    QLabel* keepMark_ = nullptr;
    HoverHelp* hover_ = nullptr;
    std::array<QLineEdit*, kFigureCount> figures_{};  // in the order of the figures' table
    QPushButton* consult_ = nullptr;
    QPushButton* hospital_ = nullptr;
    QPushButton* up_ = nullptr;
    GoalPanel* goal_ = nullptr;
    bool refreshed_ = false;  // the figures have been drawn from the record at least once
    QPointer<QWidget> bank_, market_, exchange_, help_, history_;
    ResumeFile* resume_ = nullptr;
    QString settingsPath_;
};

}  // namespace torvel
