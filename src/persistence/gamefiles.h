// The game's files on disk: saves and the high-score table, each written whole or not at all.
#pragma once

#include <QLocale>
#include <QString>
#include <string>
#include <vector>

#include "core/gamestate.h"
#include "persistence/highscores.h"
#include "persistence/savefile.h"
#include "screen/screen.h"

namespace torvel {

// "dngsavegame": writes the game to `path` (the extension included), and its history beside it,
// as one act. Empty on success, otherwise the reason; the save and its history on disk are then
// as they were, and no new file is left. A history that could not follow a save that worked
// leaves its reason in `historyWhy` (when given); the save stands.
QString saveGameFile(const GameState& g, const QString& path, QString* historyWhy = nullptr);
// "dngloadgame": empty on success, otherwise the reason; the game is then untouched. A missing
// or damaged history file only means that the history begins at the load; one that is there but
// cannot be read (no regular file, no access) leaves its reason in `historyWhy` (when given).
QString loadGameFile(GameState& g, Screen& screen, const QString& path,
                     QString* historyWhy = nullptr);
// The same load as the player asks for it: a history that cannot be read is said in a message
// under `title`, since the game's history then begins at the load.
QString loadGameFileTold(GameState& g, Screen& screen, const QString& path,
                         const std::string& title);
// A save's path without its extension, whatever its case; the path as it is when it has none.
QString withoutSaveExtension(const QString& path);
// The history file of a save: the same name with the history's extension.
QString historyPath(const QString& savePath);
// The separator that spreadsheets of this locale expect: ";" where numbers are written with a
// decimal comma (as in Russian), "," elsewhere.
char csvSeparator(const QLocale& locale);
// The history as CSV (UTF-8 with its byte-order mark) parted by `separator`. Empty on success,
// otherwise the reason.
QString exportHistoryCsv(const History& h, const QString& path, char separator);

// Where the high-score files live: beside the program when "data.dng" is already there (a copy
// of the game carried with its table), otherwise in the player's own data directory.
enum class ScorePlace { BesideProgram, UserData };
ScorePlace scorePlaceOf(const QString& programDir);
ScorePlace scorePlace();
QString scoreDirectory();
// "newtablica": the next record, one past the highest record file there, and the count, both on
// disk whole or neither. A record file is never overwritten. False, with the reason, when the
// entry is not on disk.
bool enterHighScore(const Winner& w, const QString& dir, std::string& why);
// The player's own high-score table: won games are entered in scoreDirectory().
class HighScoreFiles : public HighScores {
public:
    bool enter(const Winner& w, std::string& why) override;
};
// The ten best sound records of the directory; reads only.
std::vector<ScoreRecord> readHighScores(const QString& dir);

}  // namespace torvel
