// The game's files on disk: saves and the high-score table, each written whole or not at all.
#pragma once

#include <QLocale>
#include <QString>
#include <string>
#include <vector>

#include "core/gamestate.h"
#include "core/result.h"
#include "persistence/highscores.h"
#include "persistence/savefile.h"
#include "screen/screen.h"

namespace torvel {

// A save is 170 short lines; a larger file is not the game's.
inline constexpr qint64 kLargestSaveFile = 1 << 20;

// "dngsavegame": writes the game to `path` (the extension included), and its history beside it,
// as one act. On failure the save and its history on disk are as they were, and no new file is
// left. A save that worked stands even when its history could not follow it: its value is the
// history's own result.
Result<Result<>> saveGameFile(const GameState& g, const QString& path);
// "dngloadgame": on failure the game is untouched. A missing or damaged history file only means
// that the history begins at the load; a load that worked has as its value whether a history
// file that is there could be read (it cannot when it is no regular file or not to be accessed).
Result<Result<>> loadGameFile(GameState& g, Screen& screen, const QString& path);
// The same load as the player asks for it: a history that cannot be read is said in a message
// under `title`, since the game's history then begins at the load.
Result<> loadGameFileTold(GameState& g, Screen& screen, const QString& path,
                          const std::string& title);
// A save's path without its extension, whatever its case; the path as it is when it has none.
QString withoutSaveExtension(const QString& path);
// The history file of a save: the same name with the history's extension.
QString historyPath(const QString& savePath);
// The separator that spreadsheets of this locale expect: ";" where numbers are written with a
// decimal comma (as in Russian), "," elsewhere.
char csvSeparator(const QLocale& locale);
// The history as CSV (UTF-8 with its byte-order mark) parted by `separator`.
Result<> exportHistoryCsv(const History& h, const QString& path, char separator);

// Where the high-score files live: beside the program when "data.dng" is already there (a copy
// of the game carried with its table), otherwise in the player's own data directory.
enum class ScorePlace { BesideProgram, UserData };
ScorePlace scorePlaceOf(const QString& programDir);
ScorePlace scorePlace();
QString scoreDirectory();
// "newtablica": the next record, one past the highest record file there, and the count, both on
// disk whole or neither. A record file is never overwritten. A failure, with the reason, when
// the entry is not on disk.
Result<> enterHighScore(const Winner& w, const QString& dir);
// The player's own high-score table: won games are entered in scoreDirectory().
class HighScoreFiles : public HighScores {
public:
    Result<> enter(const Winner& w) override;
};
// The ten best sound records of the directory; reads only.
std::vector<ScoreRecord> readHighScores(const QString& dir);

}  // namespace torvel
