// The game's files on disk: saves with their histories, the high-score table and its place.
#include "persistence/gamefiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <filesystem>
#include <future>
#include <optional>

#include "persistence/diskfiles.h"
#include "persistence/historyfile.h"
#include "persistence/savefile.h"

namespace torvel {

namespace {

// A save is 170 short lines; a larger file is not the game's.
constexpr qint64 kLargestSave = 1 << 20;

// The record files of a directory by number. Listing by name alone, without a look at each
// file, keeps the table quick over thousands of records.
std::vector<std::pair<int, std::filesystem::path>> recordFiles(const QString& dir) {
    std::vector<std::pair<int, std::filesystem::path>> found;
    std::error_code error;
    std::filesystem::directory_iterator it(QFile::encodeName(dir).toStdString(), error), end;
    for (; !error && it != end; it.increment(error))
        if (auto n = recordNumber(it->path().filename().string()))
            found.emplace_back(*n, it->path());
    return found;
}

// A small regular file read whole straight from the system, which is what keeps the table
// quick over thousands of records; nothing when it cannot be read, is no regular file (a FIFO
// is never waited on) or is larger than any record.
std::optional<std::string> readSmall(const std::filesystem::path& path) {
    char buffer[4096];
    size_t n = 0;
#ifdef Q_OS_UNIX
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat st;
    ssize_t got = -1;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) got = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    if (got < 0) return std::nullopt;
    n = static_cast<size_t>(got);
#else
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::FILE* f = std::fopen(path.string().c_str(), "rb");
    if (!f) return std::nullopt;
    n = std::fread(buffer, 1, sizeof buffer, f);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return std::nullopt;
#endif
    if (n == sizeof buffer) return std::nullopt;
    return std::string(buffer, n);
}

QString countPath(const QString& dir) { return QDir(dir).filePath("data.dng"); }
QString recordPath(const QString& dir, int n) {
    return QDir(dir).filePath(QString("data%1.dng").arg(n));
}

}  // namespace

QString historyPath(const QString& savePath) {
    QString base = savePath;
    if (base.endsWith(kSaveExtension, Qt::CaseInsensitive)) base.chop(4);
    return base + ".zvh";
}

QString saveGameFile(const GameState& g, const QString& path, QString* historyWhy) {
    std::string bytes, history, why;
    if (!writeSave(g, bytes, why)) return QString::fromStdString(why);
    if (!writeHistory(g.history, bytes, history, why)) return QString::fromStdString(why);
    // One act: both are written in full beside their targets before either replaces anything,
    // and the save goes first. A save that fails leaves the old save and its old history as
    // they were; a history that fails after the save worked leaves a stale history, which its
    // fingerprint tells apart from the new save.
    const QString hPath = historyPath(path);
    CheckedWrite save(path), hist(hPath);
    if (!save.prepare(bytes)) return save.why();
    if (!hist.prepare(history))
        return "не записывается его история «" + QFileInfo(hPath).fileName() + "»: " + hist.why();
    if (!save.commit()) return save.why();
    if (!hist.commit() && historyWhy) *historyWhy = hist.why();
    return {};
}

QString loadGameFile(GameState& g, Screen& screen, const QString& path, QString* historyWhy) {
    std::string bytes;
    if (QString why = readRegularFile(path, kLargestSave, bytes); !why.isEmpty()) return why;
    std::optional<History> history;
    const QString hPath = historyPath(path);
    // No history file is no fault: the history then begins at the load. One that is there and
    // cannot be read is told; one that is damaged or belongs to another save is left aside.
    std::string h;
    if (QFileInfo::exists(hPath) || QFileInfo(hPath).isSymLink()) {
        if (QString why = readRegularFile(hPath, kLargestHistoryFile, h); why.isEmpty())
            history = readHistory(h, bytes);
        else if (historyWhy)
            *historyWhy = "«" + QFileInfo(hPath).fileName() + "»: " + why;
    }
    std::string reason;
    if (!loadGame(g, screen, bytes, reason, std::move(history))) {
        if (historyWhy) historyWhy->clear();
        return QString::fromStdString(reason);
    }
    return {};
}

QString loadGameFileTold(GameState& g, Screen& screen, const QString& path,
                         const std::string& title) {
    QString historyWhy;
    const QString why = loadGameFile(g, screen, path, &historyWhy);
    if (why.isEmpty() && !historyWhy.isEmpty())
        screen.message(
            title,
            "История сезонов не прочитана, она начнётся с загрузки: " + historyWhy.toStdString(),
            Icon::Exclamation);
    return why;
}

char csvSeparator(const QLocale& locale) { return locale.decimalPoint() == "," ? ';' : ','; }

QString exportHistoryCsv(const History& h, const QString& path, char separator) {
    return writeWholeFile(path, historyCsv(h, separator));
}

ScorePlace scorePlaceOf(const QString& programDir) {
    // A copy of the game carried with its table keeps using it; any other install, whoever runs
    // it and whatever it may write, keeps the table in the player's own data directory, never in
    // a system directory beside the program.
    return QFileInfo::exists(countPath(programDir)) ? ScorePlace::BesideProgram
                                                    : ScorePlace::UserData;
}

ScorePlace scorePlace() { return scorePlaceOf(QCoreApplication::applicationDirPath()); }

QString scoreDirectory() {
    if (scorePlace() == ScorePlace::BesideProgram) return QCoreApplication::applicationDirPath();
    const QString own = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(own);
    return own;
}

bool enterHighScore(const Winner& w, const QString& dir, std::string& why) {
    // The next number is one past the highest record there, readable or not: a count that is
    // damaged or too high neither blocks the table nor leaves a gap, and nothing is overwritten.
    int last = -1;
    for (const auto& [n, path] : recordFiles(dir)) last = std::max(last, n);
    if (last >= INT16_MAX) {
        why = "таблица рекордов заполнена";
        return false;
    }
    const int next = last + 1;
    std::string bytes;
    if (!writeRecord(recordOf(w), bytes, why)) return false;
    const QString record = recordPath(dir, next);
    CheckedWrite rec(record), count(countPath(dir));
    const auto failed = [&why](const QString& file, const QString& reason) {
        why = ("«" + QDir::toNativeSeparators(file) + "»: " + reason).toStdString();
        return false;
    };
    // A directory that cannot be listed shows no records; it must not lose one all the same.
    if (QFileInfo::exists(record) || QFileInfo(record).isSymLink())
        return failed(record, "файл уже существует");
    if (!rec.prepare(bytes)) return failed(record, rec.why());
    if (!count.prepare(writeCount(static_cast<int16_t>(next))))
        return failed(countPath(dir), count.why());
    if (!rec.commit()) return failed(record, rec.why());
    // The entry is the record and the count together: without its count the new record goes
    // again, and the player is told that the entry failed.
    if (!count.commit()) {
        QFile::remove(record);
        return failed(countPath(dir), count.why());
    }
    return true;
}

bool HighScoreFiles::enter(const Winner& w, std::string& why) {
    return enterHighScore(w, scoreDirectory(), why);
}

std::vector<ScoreRecord> readHighScores(const QString& dir) {
    const auto files = recordFiles(dir);
    const auto readRange = [&files](size_t from, size_t to) {
        std::vector<NumberedRecord> records;
        for (size_t i = from; i < to; ++i)
            if (auto bytes = readSmall(files[i].second))
                if (auto r = readRecord(*bytes)) records.push_back({files[i].first, std::move(*r)});
        return records;
    };
    // Thousands of small files read faster on two threads; the order is the table's own.
    const size_t half = files.size() / 2;
    auto second = std::async(files.size() > 256 ? std::launch::async : std::launch::deferred,
                             readRange, half, files.size());
    std::vector<NumberedRecord> records = readRange(0, half);
    auto rest = second.get();
    records.insert(records.end(), std::make_move_iterator(rest.begin()),
                   std::make_move_iterator(rest.end()));
    return bestTen(std::move(records));
}

}  // namespace torvel
