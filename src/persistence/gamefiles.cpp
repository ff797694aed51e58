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

Result<Result<>> saveGameFile(const GameState& g, const QString& asked) {
    // Over a link, the save goes into the file the link leads to, and its history beside that
    // file: the link is followed once, here, for both.
    const QString path = linkTarget(asked);
    const Result<std::string> bytes = writeSave(g);
    if (!bytes) return Failure{bytes.why()};
    const Result<std::string> history = writeHistory(g.history, *bytes);
    if (!history) return Failure{history.why()};
    // One act: both are written in full beside their targets before either replaces anything,
    // and the save goes first. A save that fails leaves the old save and its old history as
    // they were; a history that fails after the save worked leaves a stale history, which its
    // fingerprint tells apart from the new save.
    const QString hPath = historyPath(path);
    CheckedWrite save(path), hist(hPath);
    if (Result<> r = save.prepare(*bytes); !r) return Failure{r.why()};
    if (Result<> r = hist.prepare(*history); !r)
        return Failure{
            ("не записывается его история «" + QFileInfo(hPath).fileName() + "»: ").toStdString() +
            r.why()};
    // The two renames follow each other at once, and one sync of the directory keeps both: a
    // program killed between them would leave the new save with the old history.
    if (Result<> r = save.commit(CheckedWrite::Sync::WithNext); !r) return Failure{r.why()};
    // The save stands, whatever becomes of its history.
    return hist.commit();
}

Result<Result<>> loadGameFile(GameState& g, Screen& screen, const QString& asked) {
    // Through a link, the history is the one beside the file it leads to, where a save wrote it.
    const QString path = linkTarget(asked);
    const Result<std::string> bytes = readRegularFile(path, kLargestSaveFile);
    if (!bytes) return Failure{bytes.why()};
    std::optional<History> history;
    Result<> historyRead;
    const QString hPath = historyPath(path);
    // No history file is no fault: the history then begins at the load. One that is there and
    // cannot be read is told; one that is damaged or belongs to another save is left aside.
    if (QFileInfo::exists(hPath) || QFileInfo(hPath).isSymLink()) {
        if (const Result<std::string> h = readRegularFile(hPath, kLargestHistoryFile))
            history = readHistory(*h, *bytes);
        else
            historyRead =
                Failure{("«" + QFileInfo(hPath).fileName() + "»: ").toStdString() + h.why()};
    }
    if (Result<> loaded = loadGame(g, screen, *bytes, std::move(history)); !loaded)
        return Failure{loaded.why()};
    return historyRead;
}

Result<> loadGameFileTold(GameState& g, Screen& screen, const QString& path,
                          const std::string& title) {
    const Result<Result<>> loaded = loadGameFile(g, screen, path);
    if (!loaded) return Failure{loaded.why()};
    if (!*loaded)
        screen.message(title,
                       "История сезонов не прочитана, она начнётся с загрузки: " + loaded->why(),
                       Icon::Exclamation);
    return {};
}

char csvSeparator(const QLocale& locale) { return locale.decimalPoint() == "," ? ';' : ','; }

Result<> exportHistoryCsv(const History& h, const QString& path, char separator) {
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

Result<> enterHighScore(const Winner& w, const QString& dir) {
    // The next number is one past the highest record there, readable or not: a count that is
    // damaged or too high neither blocks the table nor leaves a gap, and nothing is overwritten.
    int last = -1;
    for (const auto& [n, path] : recordFiles(dir)) last = std::max(last, n);
    if (last >= INT16_MAX) return Failure{"таблица рекордов заполнена"};
    const int next = last + 1;
    const Result<std::string> bytes = writeRecord(recordOf(w));
    if (!bytes) return Failure{bytes.why()};
    const QString record = recordPath(dir, next);
    CheckedWrite rec(record), count(countPath(dir));
    const auto failed = [](const QString& file, const std::string& reason) {
        return Failure{("«" + QDir::toNativeSeparators(file) + "»: ").toStdString() + reason};
    };
    // A directory that cannot be listed shows no records; it must not lose one all the same.
    if (QFileInfo::exists(record) || QFileInfo(record).isSymLink())
        return failed(record, "файл уже существует");
    if (Result<> r = rec.prepare(*bytes); !r) return failed(record, r.why());
    if (Result<> r = count.prepare(writeCount(static_cast<int16_t>(next))); !r)
        return failed(countPath(dir), r.why());
    if (Result<> r = rec.commit(); !r) return failed(record, r.why());
    // The entry is the record and the count together: without its count the new record goes
    // again, and the player is told that the entry failed.
    if (Result<> r = count.commit(); !r) {
        QFile::remove(record);
        return failed(countPath(dir), r.why());
    }
    return {};
}

Result<> HighScoreFiles::enter(const Winner& w) {
    const QString dir = scoreDirectory();
    // A directory that could not be made is told by the system's reason for it, not by the
    // missing file that the record's write would then meet.
    if (Result<> made = makeDirectory(dir); !made)
        return Failure{"«" + QDir::toNativeSeparators(dir).toStdString() + "»: " + made.why()};
    return enterHighScore(w, dir);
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
