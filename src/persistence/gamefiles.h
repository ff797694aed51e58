// The game's files on disk: saves and the high-score table, each written whole or not at all.
#pragma once

#include <QLocale>
#include <QString>
#include <string>
#include <vector>

#include "core/gamestate.h"
#include "persistence/highscores.h"
#include "ui/screen.h"

namespace torvel {

inline constexpr const char* kSaveExtension = ".zvk";

// "dngsavegame": writes the game to `path` (the extension included), and its history beside it.
// Empty on success, otherwise the reason; the save on disk is then as it was.
QString saveGameFile(const GameState& g, const QString& path);
// "dngloadgame": empty on success, otherwise the reason; the game is then untouched. A missing
// or damaged history file only means that the history begins at the load.
QString loadGameFile(GameState& g, Screen& screen, const QString& path);
// The history file of a save: the same name with ".zvh".
QString historyPath(const QString& savePath);
// The separator that spreadsheets of this locale expect: ";" where numbers are written with a
// decimal comma (as in Russian), "," elsewhere.
char csvSeparator(const QLocale& locale);
// The history as CSV (UTF-8 with its byte-order mark) parted by `separator`. Empty on success,
// otherwise the reason.
QString exportHistoryCsv(const History& h, const QString& path, char separator);

// Where the high-score files live: beside the program when the table is already there or the
// directory is writable, otherwise in the player's own data directory.
QString scoreDirectory();
// "newtablica": the next record and the count, each written whole. A record file is never
// overwritten: a lost or stale count is rebuilt from the records there.
bool enterHighScore(const Winner& w, const QString& dir, std::string& why);
// The ten best sound records of the directory; reads only.
std::vector<ScoreRecord> readHighScores(const QString& dir);

}  // namespace torvel
