// Shared by the window tests and the window gallery.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/gamestate.h"
#include "core/random.h"
#include "game/mainwindow.h"
#include "game/startup.h"
#include "recorder.h"
#include "ui/widgets.h"

namespace torvel::test {

// The recorder, also telling the windows what the rules changed.
class BusRecorder : public Recorder {
public:
    WindowBus bus;
    void changed() override {
        Recorder::changed();
        emit bus.changed();
    }
    void setClock(bool running) override {
        Recorder::setClock(running);
        emit bus.clockSwitched(running);
    }
    void closeTradeWindows() override {
        Recorder::closeTradeWindows();
        emit bus.tradeWindowsClosed();
    }
    void gameEnded() override {
        Recorder::gameEnded();
        emit bus.gameEnded();
    }
    void tell(const std::string& result) override {
        Recorder::tell(result);
        emit bus.told(qs(result));
    }
};

// A random generator that never runs out: the windows' rules draw as they please, always the
// same value.
class SteadyRandom : public Random {
public:
    float value = 0.5f;
    float next() override { return value; }
    void reseed() override {}
};

// A control that a test looks for is not there. The test has failed already; this stops it
// before it reaches into the missing control.
struct MissingControl : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The named control of the window, of the given type. A missing one fails the test and ends it
// (a pointer cannot return out of the test the way ASSERT does, so it throws for the test
// runner to catch).
template <typename T = QPushButton>
T* find(QWidget* in, const QString& name) {
    T* w = in ? in->findChild<T*>(name) : nullptr;
    if (!w) {
        ADD_FAILURE() << "no control " << name.toStdString();
        throw MissingControl(name.toStdString());
    }
    return w;
}

inline QString text(QWidget* in, const QString& name) { return find<QLineEdit>(in, name)->text(); }

// A button's caption as the player reads it: its words, without the mnemonic's "&".
inline QString caption(const QAbstractButton* b) { return QString(b->text()).remove('&'); }

// The next question box the game opens is answered by its button whose caption begins with
// `answer`, or by Enter (its default button) when `answer` is empty; `defaultCaption`, when
// given, is told the caption of its default button.
inline void answerNextQuestion(const QString& answer, QString* defaultCaption = nullptr) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, answer, defaultCaption] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        poll->stop();
        poll->deleteLater();
        if (defaultCaption && box->defaultButton())
            *defaultCaption = box->defaultButton()->text().remove('&');
        if (answer.isEmpty()) return QTest::keyClick(box, Qt::Key_Return);
        for (QAbstractButton* b : box->buttons())
            if (b->text().remove('&').startsWith(answer)) return b->click();
        ADD_FAILURE() << "no answer " << answer.toStdString();
        box->reject();
    });
    poll->start();
}

inline void click(QWidget* in, const QString& name) {
    auto* button = in ? in->findChild<QPushButton*>(name) : nullptr;
    ASSERT_NE(button, nullptr) << name.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

// The mouse comes over the control.
inline void hover(QWidget* w) {
    ASSERT_NE(w, nullptr);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(w, &enter);
}

// The main window over a game started as a player starts it; the generator always draws the
// middle.
struct WindowGame {
    GameState g;
    BusRecorder screen;
    SteadyRandom rng;
    std::unique_ptr<MainWindow> main;

    // `keep`, when given, is where the main window keeps the game between runs; it must outlive
    // the window (a fixture that owns it resets `main` first).
    void start(const char* name, const char* age, ResumeFile* keep = nullptr) {
        screen.answers = {name, age};
        main = std::make_unique<MainWindow>(g, screen, rng, screen, screen.bus);
        if (keep) main->keepIn(keep);
        setUpGame(g, screen, rng);
        main->show();
    }
};

}  // namespace torvel::test
