// The kept game: written and read through the save-game files, moved aside when damaged.
#include "persistence/resumefile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <chrono>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

#include "persistence/diskfiles.h"
#include "persistence/gamefiles.h"
#include "persistence/historyfile.h"
#include "screen/quietscreen.h"

namespace torvel {

QString ResumeFile::defaultPath() {
    const QString own = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(own);
    return QDir(own).filePath(QString("resume") + kSaveExtension);
}

QString ResumeFile::defaultNotePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
        .filePath("resume-told");
}

namespace {

Result<> write(const GameState& g, const QString& path) {
    // The directory may have gone since the start. When it cannot be made, the reason is the
    // system's for making it, not the missing file that a write would then complain of.
    const QString dir = QFileInfo(path).absolutePath();
    if (Result<> made = makeDirectory(dir); !made)
        return Failure{"не создаётся каталог «" + QDir::toNativeSeparators(dir).toStdString() +
                       "»: " + made.why()};
    const Result<Result<>> saved = saveGameFile(g, path);
    if (!saved) return Failure{saved.why()};
    // The game itself is kept; its history will be written again at the next season end.
    if (!*saved)
        qWarning("Торвель: история сезонов не сохранена для продолжения: %s", saved->why().c_str());
    return {};
}

}  // namespace

#ifdef Q_OS_UNIX

ResumeFile::~ResumeFile() {
    finishWrite();
    if (lockFd_ < 0) return;
    // Removed while still held: a copy that opened the file meanwhile finds, once it holds it,
    // that it is no longer the one at the path, and takes the next.
    ::unlink(QFile::encodeName(path_ + ".lock").constData());
    ::close(lockFd_);
}

// The lock is the system's own lock on an open regular file, which ends with the process that
// holds it: a copy that died leaves nothing to judge stale, and nothing of the file is read or
// synced. A FIFO or a device would hold an open or a read for ever, and a link may lead to one:
// only a regular file at the path itself is opened, and anything else is cleared out of the way.
bool ResumeFile::lock() {
    if (lockFd_ >= 0) return true;
    static_cast<void>(makeDirectory(QFileInfo(path_).absolutePath()));
    const QByteArray path = QFile::encodeName(path_ + ".lock");
    const auto clear = [&path](bool directory) {
        return (directory ? ::rmdir(path.constData()) : ::unlink(path.constData())) == 0;
    };
    // Each round clears one thing out of the way or loses one race with another copy.
    for (int round = 0; round < 8; ++round) {
        struct stat there;
        if (::lstat(path.constData(), &there) == 0 && !S_ISREG(there.st_mode)) {
            if (clear(S_ISDIR(there.st_mode))) continue;
            // A directory with something in it is not the game's to empty; and no lock at all
            // is no sign of another copy.
            qWarning("Торвель: на месте блокировки «%s» не файл, и его не убрать: %s",
                     path.constData(), qPrintable(reasonOfErrno(errno)));
            return true;
        }
        const int fd =
            ::open(path.constData(),
                   O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
        if (fd < 0) {
            // Replaced by something else since the look: the next round clears it.
            if (errno == ELOOP || errno == EISDIR || errno == ENXIO || errno == EWOULDBLOCK)
                continue;
            return true;  // a read-only directory, say: no lock, and no other copy either
        }
        struct stat held;
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            ::close(fd);
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int refused = errno;
            ::close(fd);
            return refused != EWOULDBLOCK;
        }
        struct stat now;
        if (::lstat(path.constData(), &now) == 0 && now.st_dev == held.st_dev &&
            now.st_ino == held.st_ino) {
            lockFd_ = fd;
            return true;
        }
        ::close(fd);  // released and removed by its holder meanwhile: the next round takes anew
    }
    return true;
}

#else

ResumeFile::~ResumeFile() { finishWrite(); }

bool ResumeFile::lock() {
    if (lock_ && lock_->isLocked()) return true;
    static_cast<void>(makeDirectory(QFileInfo(path_).absolutePath()));
    lock_ = std::make_unique<QLockFile>(path_ + ".lock");
    // Held for the program's whole life: only the death of its holder makes the lock stale,
    // never its age.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) return true;
    return lock_->error() != QLockFile::LockFailedError;
}

#endif

Result<> ResumeFile::keep(const GameState& g) {
    finishWrite();
    return write(g, path_);
}

void ResumeFile::keepInBackground(const GameState& g) {
    finishWrite();
    pending_ = std::async(std::launch::async, [g, path = path_] {
#ifdef __linux__
        // The write gives way to the windows: a season end's results and the next click are
        // drawn first, and the write takes what processor time is left.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#endif
        Result<> kept = write(g, path);
        if (!kept) qWarning("Торвель: игра не сохранена для продолжения: %s", kept.why().c_str());
        return kept;
    });
}

Result<> ResumeFile::settle() {
    if (!pending_.valid()) return {};
    return pending_.get();
}

void ResumeFile::finishWrite() { static_cast<void>(settle()); }

std::optional<Result<>> ResumeFile::collect() {
    using namespace std::chrono_literals;
    if (!pending_.valid()) return Result<>();
    if (pending_.wait_for(0s) != std::future_status::ready) return std::nullopt;
    return pending_.get();
}

void ResumeFile::forget() {
    finishWrite();
    QFile::remove(path_);
    QFile::remove(historyPath(path_));
}

bool ResumeFile::exists() const {
    const QFileInfo info(path_);
    return info.exists() || info.isSymLink();
}

Result<> ResumeFile::readable() const {
#ifdef Q_OS_UNIX
    const int fd =
        ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return failure(reasonOfErrno(errno));
    struct stat st;
    const bool statted = ::fstat(fd, &st) == 0;
    const int error = errno;
    ::close(fd);
    if (!statted) return failure(reasonOfErrno(error));
    if (S_ISDIR(st.st_mode)) return Failure{"это каталог, а не файл"};
    if (!S_ISREG(st.st_mode)) return Failure{"это не обычный файл, а канал или устройство"};
    return {};
#else
    if (!QFileInfo(path_).isFile()) return Failure{"это не обычный файл"};
    if (!QFileInfo(path_).isReadable()) return Failure{"нет прав доступа"};
    return {};
#endif
}

Result<GameState> ResumeFile::read() const {
    // Only a regular file is read: anything else would hang or mislead the start.
    if (!QFileInfo(path_).isFile()) return Failure{"это не обычный файл"};
    // Reading the kept game to offer it shows nothing and changes no window: the offer comes
    // before the main window is there.
    GameState g;
    QuietScreen unseen;
    if (const Result<Result<>> loaded = loadGameFile(g, unseen, path_); !loaded)
        return Failure{loaded.why()};
    return g;
}

namespace {

// Whether `name` is one a checked write gives its unfinished file: the target's name, a dot and
// six letters or digits.
bool unfinishedOf(QStringView name, QStringView target) {
    constexpr qsizetype kTail = 7;
    if (name.size() != target.size() + kTail || !name.startsWith(target) ||
        name[target.size()] != u'.')
        return false;
    for (QChar c : name.last(kTail - 1))
        if (!(c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) return false;
    return true;
}

}  // namespace

void ResumeFile::sweep() {
    const QFileInfo kept(path_);
    const QDir dir = kept.absoluteDir();
    const QString base = kept.completeBaseName();
    const QString targets[] = {base + kSaveExtension, base + kHistoryExtension};
    const QDateTime old = QDateTime::currentDateTime().addSecs(-60);
    // Names first: only an unfinished file's age is asked of the disk.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        for (const QString& target : targets)
            if (unfinishedOf(name, target)) {
                const QFileInfo f(dir.filePath(name));
                if (f.lastModified() < old) QFile::remove(f.absoluteFilePath());
            }
}

namespace {

// Moves `from` beside itself under `base`, the word of what is wrong with it, the time and
// `extension`. The new path; empty when it could not be moved but was removed; the reason of the
// move when it could be neither.
Result<QString> moveAside(const QString& from, const QString& base, const char* word,
                          const char* extension) {
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    Result<> moved = Failure{"нет свободного имени"};
    for (int n = 0; n < 100; ++n) {
        const QString aside =
            base + "-" + word + "-" + stamp + (n ? QString("-%1").arg(n) : "") + extension;
        if (QFileInfo::exists(aside) || QFileInfo(aside).isSymLink()) continue;
        moved = renamePath(from, aside);
        if (moved) return aside;
        break;
    }
    if (removePath(from)) return QString();
    return Failure{moved.why()};
}

}  // namespace

Result<QString> ResumeFile::setAside(bool damaged) {
    finishWrite();
    const QString base = withoutSaveExtension(path_);
    const Result<QString> aside =
        moveAside(path_, base, damaged ? "повреждена" : "не-читается", kSaveExtension);
    if (!aside) return aside;
    // The history goes with it, so that a look at the damaged game shows its seasons.
    const QString history = historyPath(path_);
    if (QFileInfo::exists(history) || QFileInfo(history).isSymLink()) {
        if (aside->isEmpty())
            static_cast<void>(removePath(history));
        else
            static_cast<void>(renamePath(history, historyPath(*aside)));
    }
    return aside;
}

std::optional<std::string> ResumeFile::strayHistory() const {
    const QString history = historyPath(path_);
    const QFileInfo info(history);
    if (!info.exists() && !info.isSymLink()) return std::nullopt;
    const std::string name = "«" + info.fileName().toStdString() + "»";
    const Result<std::string> bytes = readRegularFile(history, kLargestHistoryFile);
    if (!bytes) return name + ": " + bytes.why();
    const Result<std::string> save = readRegularFile(path_, kLargestSaveFile);
    if (save && readHistory(*bytes, *save)) return std::nullopt;
    return name + " повреждена или записана не для этой игры";
}

Result<QString> ResumeFile::setAsideHistory() {
    finishWrite();
    return moveAside(historyPath(path_), withoutSaveExtension(path_), "повреждена",
                     kHistoryExtension);
}

bool ResumeFile::firstTelling(const std::string& what) {
    if (notePath_.isEmpty()) return true;
    // The file as it stands, and what was said of it: a new file, one changed since, or another
    // word of it is told again. Digits only, so that the note reads the same in any code page.
    const QFileInfo info(path_);
    const std::string bytes = std::to_string(saveFingerprint(
                                  QDir::toNativeSeparators(path_).toStdString() + '\n' + what)) +
                              "\r\n" + std::to_string(info.size()) + "\r\n" +
                              std::to_string(info.lastModified().toMSecsSinceEpoch()) + "\r\n";
    if (const Result<std::string> told = readRegularFile(notePath_, 1 << 16);
        told && *told == bytes)
        return false;
    // A note that cannot be kept only means the next start tells it again.
    if (makeDirectory(QFileInfo(notePath_).absolutePath()))
        static_cast<void>(writeWholeFile(notePath_, bytes));
    return true;
}

}  // namespace torvel
