// Files through QSaveFile for writing and a size-checked whole read.
#include "persistence/gamefiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <optional>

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

QString saveGameFile(const GameState& g, const QString& path) {
    std::string bytes, why;
    if (!writeSave(g, bytes, why)) return QString::fromStdString(why);
    return writeWhole(path, bytes);
}

QString loadGameFile(GameState& g, Screen& screen, const QString& path) {
    QString why;
    auto bytes = readWhole(path, why);
    if (!bytes) return why;
    std::string reason;
    if (!loadGame(g, screen, *bytes, reason)) return QString::fromStdString(reason);
    return {};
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
    const QStringList names = QDir(dir).entryList({"data*.dng"}, QDir::Files);
    for (const QString& name : names)
        if (auto n = recordNumber(name.toStdString())) last = std::max(last, *n);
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
    std::vector<NumberedRecord> records;
    const QStringList names = QDir(dir).entryList({"data*.dng"}, QDir::Files);
    records.reserve(static_cast<size_t>(names.size()));
    for (const QString& name : names) {
        auto n = recordNumber(name.toStdString());
        if (!n) continue;
        QString why;
        auto bytes = readWhole(recordPath(dir, *n), why);
        if (!bytes) continue;
        if (auto r = readRecord(*bytes)) records.push_back({*n, std::move(*r)});
    }
    return bestTen(std::move(records));
}

}  // namespace torvel
