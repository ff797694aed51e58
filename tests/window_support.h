// Shared by the window tests and the window gallery.
#pragma once

#include "core/random.h"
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
};

// A random generator that never runs out: the windows' rules draw as they please, always the
// same value.
class SteadyRandom : public Random {
public:
    float value = 0.5f;
    float next() override { return value; }
    void reseed() override {}
};

}  // namespace torvel::test
