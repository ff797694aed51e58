// Qt's message and input boxes and the game's modal windows.
#include "game/qtscreen.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "fate/gameoverwindow.h"
#include "game/mainwindow.h"
#include "game/smallwindows.h"
#include "ui/reach.h"

namespace torvel {

// Dialogs sit over the active window, else over the main window while it is visible; with neither,
// they open without a parent.
QWidget* QtScreen::parent() const {
    if (QWidget* w = QApplication::activeWindow()) return w;
    if (main_ && main_->isVisible()) return main_;
    return nullptr;
}

void QtScreen::message(const std::string& title, const std::string& text, Icon icon) {
    // Whatever the message speaks of is drawn first: the windows' pending layouts and paints are
    // done before the box takes the screen.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Each visible top-level window is repainted at once, before the box's modal loop blocks
    // ordinary painting.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->repaint();
    // The box is deleted when the method returns.
    std::unique_ptr<QMessageBox> box(makeMessageBox(parent(), qs(title), qs(text), icon));
    box->exec();
}

bool QtScreen::ask(const std::string& title, const std::string& text) {
    std::unique_ptr<QMessageBox> box(
        makeMessageBox(parent(), qs(title), qs(text), Icon::Information));
    box->setIcon(QMessageBox::Question);
    // The icon label is found by Qt's internal object name; when no such child exists, the marking
    // is skipped.
    if (auto* picture = box->findChild<QLabel*>("qt_msgboxex_icon_label"))
        markImage(picture, "Вопрос");
    // The captions are the game's own, whatever translation of Qt is installed.
    box->setStandardButtons(QMessageBox::NoButton);
    QPushButton* yes = box->addButton("Да", QMessageBox::YesRole);
    QPushButton* no = box->addButton("Нет", QMessageBox::NoRole);
    // Because "Нет" is the escape button, Escape or closing the box counts as a click on it, so
    // only "Да" returns true.
    box->setDefaultButton(yes);
    box->setEscapeButton(no);
    giveMnemonics(box.get());
    box->exec();
    return box->clickedButton() == yes;
}

std::string QtScreen::input(const std::string& prompt, const std::string& title,
                            const std::string& defaultText) {
    bool ok = false;
    QString answer = QInputDialog::getText(parent(), qs(title), qs(prompt), QLineEdit::Normal,
                                           qs(defaultText), &ok);
    // A cancelled box returns an empty string, just as an empty answer does.
    return ok ? ss(answer) : std::string();
}

int16_t QtScreen::chooseDifficulty(int16_t current) {
    DifficultyDialog dialog(parent());
    // Asked again, the window starts on the difficulty held so far.
    if (auto* held = dialog.findChild<QRadioButton*>(QString("Option%1").arg(current))) {
        held->setChecked(true);
        held->setFocus();
    }
    dialog.exec();
    return dialog.chosen();
}

void QtScreen::seasonResults(const std::vector<std::string>& lines, const SeasonReport& report) {
    ResultsDialog dialog(lines, report, parent());
    dialog.keepClearOf(QApplication::focusWidget());
    dialog.exec();
}

GameOverChoice QtScreen::gameOver(const GameSummary& summary) {
    // The main window stays hidden after the game-over window unless a new game is chosen.
    if (main_) main_->hide();
    std::function<void(QWidget*)> history;
    // The history button gets a callback only when the main window is a MainWindow; otherwise an
    // empty function is passed.
    if (auto* window = qobject_cast<MainWindow*>(main_.data()))
        history = [window](QWidget* over) { window->openHistoryOver(over); };
    GameOverDialog dialog(summary, history);
    dialog.exec();
    if (dialog.choice() == GameOverChoice::NewGame && main_) main_->show();
    return dialog.choice();
}

void QtScreen::quit() {
    // The main window is hidden before the event loop is told to end with code 0.
    if (main_) main_->hide();
    QCoreApplication::exit(0);
}

}  // namespace torvel
