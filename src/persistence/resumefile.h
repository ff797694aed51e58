// The game kept between two runs of the program: a save of the game in progress, with its
// history, in the player's own data directory.
#pragma once

#include <QLockFile>
#include <QString>
#include <future>
#include <memory>
#include <optional>

#include "core/gamestate.h"
#include "core/result.h"

namespace torvel {

class ResumeFile {
public:
    // "resume.zvk" in the player's own data directory, which is made when it is missing.
    static QString defaultPath();

    // Where a start notes the kept game it has told of and had to leave in place: in the player's
    // cache, since the kept game's own directory is then one the game cannot change.
    static QString defaultNotePath();

    explicit ResumeFile(QString path, QString notePath = defaultNotePath())
        : path_(std::move(path)), notePath_(std::move(notePath)) {}
    // A write under way is finished first.
    ~ResumeFile();
    ResumeFile(const ResumeFile&) = delete;
    ResumeFile& operator=(const ResumeFile&) = delete;
    const QString& path() const { return path_; }

    // Takes the lock beside the kept game for as long as this object lives: two copies of the
    // game on one home would offer the same kept game and write over each other's seasons. The
    // lock of a copy that died is taken over. False only when another running copy holds it;
    // a lock that cannot be made for another reason (a read-only directory) is no sign of one.
    // Whatever stands at the lock's path is never waited on: only a regular file is a lock, and
    // anything else there (a FIFO, a device, a link, an empty directory) is cleared away.
    bool lock();

    // Writes the game as a save, through the same checked writes, replacing the kept game whole
    // or not at all. Shows nothing.
    Result<> keep(const GameState& g);
    // The same write of a copy of the game, on a thread of its own: the season end does not wait
    // for the disk. A failure is logged. The write before it is finished first.
    void keepInBackground(const GameState& g);
    // Waits for a write under way and gives its result; a success when there is none.
    Result<> settle();
    // The result of the write on its own thread once it has finished, a success when there is
    // none to collect; nothing while it runs. Does not wait.
    std::optional<Result<>> collect();
    // The game ended: the kept game and its history are removed.
    void forget();
    // Something lies where the kept game would be.
    bool exists() const;
    // Whether the kept game can be opened for reading at all: a failure here is no damage.
    Result<> readable() const;
    // The kept game read whole into a fresh record, as "Загрузить игру" reads a save.
    Result<GameState> read() const;
    // Moves a kept game that cannot be read out of the way, under a new name beside it that says
    // whether it is damaged or could not be read, so that it is reported once and the next start
    // does not trip over it. The new path; empty when it could only be removed; the reason when
    // it could be neither moved nor removed.
    Result<QString> setAside(bool damaged);
    // Why the history beside the kept game would not be taken up with it (it cannot be read, is
    // damaged, or belongs to another save, as one left by a kill between the two renames does);
    // nothing when it would be, or when there is none.
    std::optional<std::string> strayHistory() const;
    // Moves that history aside as setAside() moves the kept game.
    Result<QString> setAsideHistory();
    // True the first time the kept game, as it now stands on the disk, is told of with `what`;
    // false when the last start told the same of the same file.
    bool firstTelling(const std::string& what);
    // Removes what writes of the kept game left behind when the program was killed in the middle
    // of one: the unfinished files beside it, once they are a minute old.
    void sweep();

private:
    // Waits for a write under way whose result is nobody's to tell: its thread logged a failure.
    void finishWrite();

    QString path_;
    QString notePath_;
    std::future<Result<>> pending_;
#ifdef Q_OS_UNIX
    int lockFd_ = -1;
#else
    std::unique_ptr<QLockFile> lock_;
#endif
};

}  // namespace torvel
