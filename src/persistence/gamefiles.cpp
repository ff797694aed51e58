// Files through QSaveFile for writing and a size-checked whole read.
#include "persistence/gamefiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <filesystem>
#include <future>
#include <optional>

#include "persistence/historyfile.h"
#include "persistence/savefile.h"

namespace torvel {

namespace {

// No file of the game comes near this; a larger one is not the game's.
constexpr qint64 kLargestFile = 1 << 20;

std::optional<std::string> readWhole(const QString& path, QString& why) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        why = f.errorString();
        return std::nullopt;
    }
    if (f.size() > kLargestFile) {
        why = "файл слишком велик для игры";
        return std::nullopt;
    }
    const QByteArray bytes = f.read(kLargestFile + 1);
    if (bytes.size() > kLargestFile) {
        why = "файл слишком велик для игры";
        return std::nullopt;
    }
    return bytes.toStdString();
}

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

// A small file read whole straight from the system, which is what keeps the table quick over
// thousands of records; nothing when it cannot be read or is larger than any record.
std::optional<std::string> readSmall(const std::filesystem::path& path) {
    char buffer[4096];
    size_t n = 0;
#ifdef Q_OS_UNIX
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    if (got < 0) return std::nullopt;
    n = static_cast<size_t>(got);
#else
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

QString writeWhole(const QString& path, const std::string& bytes) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return f.errorString();
    if (f.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
        static_cast<qint64>(bytes.size())) {
        const QString why = f.errorString();
        f.cancelWriting();
        return why;
    }
    if (!f.commit()) return f.errorString();
    return {};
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

QString saveGameFile(const GameState& g, const QString& path) {
    std::string bytes, history, why;
    if (!writeSave(g, bytes, why)) return QString::fromStdString(why);
    if (!writeHistory(g.history, bytes, history, why)) return QString::fromStdString(why);
    // The history goes first and names the save it belongs to: should the save then fail, the
    // old save keeps its old history, since the new one does not match it.
    if (QString e = writeWhole(historyPath(path), history); !e.isEmpty()) return e;
    return writeWhole(path, bytes);
}

QString loadGameFile(GameState& g, Screen& screen, const QString& path) {
    QString why;
    auto bytes = readWhole(path, why);
    if (!bytes) return why;
    std::optional<History> history;
    QString unused;
    if (auto h = readWhole(historyPath(path), unused)) history = readHistory(*h, *bytes);
    std::string reason;
    if (!loadGame(g, screen, *bytes, reason, std::move(history)))
        return QString::fromStdString(reason);
    return {};
}

char csvSeparator(const QLocale& locale) { return locale.decimalPoint() == "," ? ';' : ','; }

QString exportHistoryCsv(const History& h, const QString& path, char separator) {
    return writeWhole(path, historyCsv(h, separator));
}

QString scoreDirectory() {
    const QString beside = QCoreApplication::applicationDirPath();
    if (QFileInfo::exists(countPath(beside)) || QFileInfo(beside).isWritable()) return beside;
    const QString own = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(own);
    return own;
}

bool enterHighScore(const Winner& w, const QString& dir, std::string& why) {
    int last = -1;
    QString unused;
    if (auto bytes = readWhole(countPath(dir), unused))
        if (auto n = readCount(*bytes)) last = *n;
    for (const auto& [n, path] : recordFiles(dir)) last = std::max(last, n);
    if (last >= INT16_MAX) {
        why = "таблица рекордов заполнена";
        return false;
    }
    const int next = last + 1;
    std::string bytes;
    if (!writeRecord(recordOf(w), bytes, why)) return false;
    if (QString e = writeWhole(recordPath(dir, next), bytes); !e.isEmpty()) {
        why = e.toStdString();
        return false;
    }
    // The record is on disk and the table shows it; a count that could not follow is rebuilt
    // from the records at the next entry.
    writeWhole(countPath(dir), writeCount(static_cast<int16_t>(next)));
    return true;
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
