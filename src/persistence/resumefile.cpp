// The kept game: written and read through the save-game files, moved aside when damaged.
#include "persistence/resumefile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <chrono>

#include "persistence/gamefiles.h"
#include "screen/quietscreen.h"

namespace torvel {

QString ResumeFile::defaultPath() {
    const QString own = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(own);
    return QDir(own).filePath(QString("resume") + kSaveExtension);
}

namespace {

Result<> write(const GameState& g, const QString& path) {
    // The directory may have gone since the start; the save says why when it cannot be made.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const Result<Result<>> saved = saveGameFile(g, path);
    if (!saved) return Failure{saved.why()};
    // The game itself is kept; its history will be written again at the next season end.
    if (!*saved)
        qWarning("Торвель: история сезонов не сохранена для продолжения: %s", saved->why().c_str());
    return {};
}

}  // namespace

ResumeFile::~ResumeFile() { finishWrite(); }

bool ResumeFile::lock() {
    if (lock_ && lock_->isLocked()) return true;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    lock_ = std::make_unique<QLockFile>(path_ + ".lock");
    // Held for the program's whole life: only the death of its holder makes the lock stale,
    // never its age.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) return true;
    return lock_->error() != QLockFile::LockFailedError;
}

Result<> ResumeFile::keep(const GameState& g) {
    finishWrite();
    return write(g, path_);
}

void ResumeFile::keepInBackground(const GameState& g) {
    finishWrite();
    pending_ = std::async(std::launch::async, [g, path = path_] {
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

void ResumeFile::sweep() {
    const QFileInfo kept(path_);
    QDir dir = kept.absoluteDir();
    // The names the checked writes give their unfinished files: the target's name and six more.
    const QString base = QRegularExpression::escape(kept.completeBaseName());
    const QRegularExpression unfinished(
        "^" + base + "(" + QRegularExpression::escape(kSaveExtension) + "|" +
        QRegularExpression::escape(kHistoryExtension) + R"()\.[A-Za-z0-9]{6}$)");
    const QDateTime old = QDateTime::currentDateTime().addSecs(-60);
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Hidden))
        if (unfinished.match(f.fileName()).hasMatch() && f.lastModified() < old)
            QFile::remove(f.absoluteFilePath());
}

QString ResumeFile::setAside() {
    const QString base = withoutSaveExtension(path_);
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    for (int n = 0; n < 100; ++n) {
        const QString aside =
            base + "-повреждена-" + stamp + (n ? QString("-%1").arg(n) : "") + kSaveExtension;
        if (QFileInfo::exists(aside) || QFileInfo(aside).isSymLink()) continue;
        if (!QFile::rename(path_, aside)) break;
        // The history goes with it, so that a look at the damaged game shows its seasons.
        if (QFileInfo::exists(historyPath(path_)))
            QFile::rename(historyPath(path_), historyPath(aside));
        return aside;
    }
    forget();
    return {};
}

}  // namespace torvel
