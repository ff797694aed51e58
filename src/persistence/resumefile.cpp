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

QString write(const GameState& g, const QString& path) {
    // The directory may have gone since the start; the save says why when it cannot be made.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString historyWhy;
    QString why = saveGameFile(g, path, &historyWhy);
    // The game itself is kept; its history will be written again at the next season end.
    if (why.isEmpty() && !historyWhy.isEmpty())
        qWarning("Торвель: история сезонов не сохранена для продолжения: %s",
                 qPrintable(historyWhy));
    return why;
}

}  // namespace

ResumeFile::~ResumeFile() { settle(); }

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

QString ResumeFile::keep(const GameState& g) const {
    settle();
    return write(g, path_);
}

void ResumeFile::keepInBackground(const GameState& g) const {
    settle();
    pending_ = std::async(std::launch::async, [g, path = path_] {
        QString why = write(g, path);
        if (!why.isEmpty())
            qWarning("Торвель: игра не сохранена для продолжения: %s", qPrintable(why));
        return why;
    });
}

QString ResumeFile::settle() const {
    if (!pending_.valid()) return {};
    return pending_.get();
}

std::optional<QString> ResumeFile::collect() const {
    using namespace std::chrono_literals;
    if (!pending_.valid()) return QString();
    if (pending_.wait_for(0s) != std::future_status::ready) return std::nullopt;
    return pending_.get();
}

void ResumeFile::forget() const {
    settle();
    QFile::remove(path_);
    QFile::remove(historyPath(path_));
}

bool ResumeFile::exists() const {
    const QFileInfo info(path_);
    return info.exists() || info.isSymLink();
}

std::optional<GameState> ResumeFile::read(QString& why) const {
    // Only a regular file is read: anything else would hang or mislead the start.
    if (!QFileInfo(path_).isFile()) {
        why = "это не обычный файл";
        return std::nullopt;
    }
    // Reading the kept game to offer it shows nothing and changes no window: the offer comes
    // before the main window is there.
    GameState g;
    QuietScreen unseen;
    why = loadGameFile(g, unseen, path_);
    if (!why.isEmpty()) return std::nullopt;
    return g;
}

void ResumeFile::sweep() const {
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

QString ResumeFile::setAside() const {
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
