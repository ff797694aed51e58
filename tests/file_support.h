// Shared by the tests of the game's files: whole reads and writes of test files, and a game
// started as a player would start it.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include "core/gamestate.h"
#include "game/startup.h"
#include "recorder.h"
#include "started_game.h"

namespace torvel::test {

// A file's bytes; empty when it cannot be read.
inline QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A new game of the named player, aged 25, with every price drawn at the middle.
inline GameState startedGame(const char* name) { return StartedGame(name, "25").g; }

}  // namespace torvel::test
