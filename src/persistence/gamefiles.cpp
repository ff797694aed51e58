// The game's files on disk: saves with their histories, the high-score table and its place.
#include "persistence/gamefiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

#include <memory>
#include <optional>

#include "persistence/diskfiles.h"
#include "persistence/historyfile.h"
#include "persistence/savefile.h"

namespace torvel {

namespace {

// A save is 170 short lines; a larger file is not the game's.
constexpr qint64 kLargestSave = 1 << 20;
// A record is six short lines; a larger file is not the game's.
constexpr qint64 kLargestRecord = 4095;

// The record files of a directory by number, whatever they are. Listing by name alone, without
// a look at each file, keeps the table quick over thousands of records.
std::vector<std::pair<int, QString>> recordFiles(const QString& dir) {
    std::vector<std::pair<int, QString>> found;
    QDirIterator it(dir, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString path = it.next();
        if (auto n = recordNumber(it.fileName().toStdString())) found.emplace_back(*n, path);
    }
    return found;
}

// A record file read whole through `f`, which is left closed; nothing when the file cannot be
// read, is no regular file or is larger than any record. One QFile serves every record of the
// table, which is read whole at each opening. A FIFO is never waited on: QFile would open it
// waiting for a writer, so on Unix the file is opened here without waiting and handed to QFile.
std::optional<std::string> readRecordFile(QFile& f, const QString& path) {
#ifdef Q_OS_UNIX
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    if (!f.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
#else
    if (!QFileInfo(path).isFile()) return std::nullopt;
    f.setFileName(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return std::nullopt;
#endif
    struct Closer {
        QFile& f;
        ~Closer() { f.close(); }
    } closer{f};
    // Qt takes any file that is not a regular file (a FIFO, a device) as sequential.
    if (f.isSequential()) return std::nullopt;
    char buffer[kLargestRecord + 1];
    const qint64 n = f.read(buffer, sizeof buffer);
    if (n < 0 || n > kLargestRecord) return std::nullopt;
    return std::string(buffer, static_cast<size_t>(n));
}

QString countPath(const QString& dir) { return QDir(dir).filePath("data.dng"); }
QString recordPath(const QString& dir, int n) {
    return QDir(dir).filePath(QString("data%1.dng").arg(n));
}

}  // namespace

QString withoutSaveExtension(const QString& path) {
    QString base = path;
    const QString extension = kSaveExtension;
    if (base.endsWith(extension, Qt::CaseInsensitive)) base.chop(extension.size());
    return base;
}

QString historyPath(const QString& savePath) {
    return withoutSaveExtension(savePath) + kHistoryExtension;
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

namespace {

// The records of `files[from, to)` that read whole and well, each with its number.
std::vector<NumberedRecord> readRecords(const std::vector<std::pair<int, QString>>& files,
                                        size_t from, size_t to) {
    std::vector<NumberedRecord> records;
    QFile f;
    for (size_t i = from; i < to; ++i)
        if (auto bytes = readRecordFile(f, files[i].second))
            if (auto r = readRecord(*bytes)) records.push_back({files[i].first, std::move(*r)});
    return records;
}

}  // namespace

std::vector<ScoreRecord> readHighScores(const QString& dir) {
    const auto files = recordFiles(dir);
    // Opening a file is the table's whole cost, and nearly all of it is the system's: a long
    // table is read in two halves at once, so that thousands of records still open within a
    // frame or three on two cores.
    constexpr size_t kReadAlone = 256;
    if (files.size() <= kReadAlone) return bestTen(readRecords(files, 0, files.size()));
    const size_t half = files.size() / 2;
    std::vector<NumberedRecord> second;
    std::unique_ptr<QThread> other(
        QThread::create([&] { second = readRecords(files, half, files.size()); }));
    other->start();
    std::vector<NumberedRecord> records = readRecords(files, 0, half);
    other->wait();
    records.insert(records.end(), std::make_move_iterator(second.begin()),
                   std::make_move_iterator(second.end()));
    return bestTen(std::move(records));
}

}  // namespace torvel
