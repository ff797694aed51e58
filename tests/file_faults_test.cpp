// Hostile disks: a full filesystem, a writer that fails part way, a target that may not be
// replaced, FIFOs in the files' places. A failure is always told, in Russian, and every old
// file keeps its bytes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <map>

#include "file_support.h"
#include "game/startup.h"
#include "persistence/diskfiles.h"
#include "persistence/gamefiles.h"
#include "recorder.h"

using namespace torvel;
using namespace torvel::test;

// Reasons show as text when a check fails.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// A fixed winner entered into the high-score table by several tests; its fields are only passed
// along and never checked here.
const Winner kWinner{"Новый", 35, 40, 10000000, 2};

// A new game with one season of history, so that every save has a history beside it.
GameState started(const char* name) {
    GameState g = startedGame(name);
    // One season and its line give every save a nonempty history, so a check can tell a history
    // kept from the file (one season) from one begun afresh at load.
    g.history.add({1, 1999, 1, 2, 3, 4, {}}, {"Банк где хронились ваши капиталы ограбили"});
    return g;
}

// Every file of a directory with its bytes: what a failure must leave exactly as it was.
std::map<std::string, std::string> snapshot(const QString& dir) {
    // Maps each entry name to its bytes, so comparing two maps catches a changed byte, a vanished
    // file and any new or leftover temporary entry alike.
    std::map<std::string, std::string> files;
    // Directories, hidden and system entries are listed too, so a directory or FIFO standing where
    // a file was also counts as a change.
    for (const QString& name : QDir(dir).entryList(QDir::Files | QDir::System | QDir::Dirs |
                                                   QDir::NoDotAndDotDot | QDir::Hidden))
        files[name.toStdString()] = contents(QDir(dir).filePath(name)).toStdString();
    return files;
}

// A reason the player reads: Russian words, no Latin letter outside the file names it quotes.
void expectRussian(const QString& reason) {
    EXPECT_FALSE(reason.isEmpty());
    // Quoted parts are cut out first, so a reason such as «data.dng» followed by Russian words
    // passes, while the same name unquoted would fail.
    EXPECT_FALSE(QString(reason)
                     .remove(QRegularExpression("«[^»]*»"))
                     .contains(QRegularExpression("[A-Za-z]")))
        << reason.toStdString();
}

// A disk that fails part way: writes stop with "no space" after `room` bytes, or, for a lying
// one, report every byte written and keep none, as a buffered write whose flush failed does.
class FailingSaveFile : public QSaveFile {
public:
    FailingSaveFile(const QString& path, qint64 room, bool lies)
        : QSaveFile(path), room_(room), lies_(lies) {}

protected:
    // Each file made by the maker has its own room, so the budget is per file and not shared. With
    // room 700, writes of 500 then 300 keep the first whole, put 200 bytes of the second and fail.
    qint64 writeData(const char* data, qint64 len) override {
        // The caller sees every write succeed; only a check made after writing can find the bytes
        // missing.
        if (lies_) return len;
        if (len > room_) {
            // The part that still fits is written, as a disk that fills in the middle of a write
            // does; with room 0 nothing is written.
            if (room_ > 0) QSaveFile::writeData(data, room_);
            room_ = 0;
            // The error string is set as a full disk would set it, so the reason the code under
            // test gives can be compared with the real one.
            setErrorString(qt_error_string(ENOSPC));
            return -1;
        }
        room_ -= len;
        return QSaveFile::writeData(data, len);
    }

private:
    qint64 room_;
    bool lies_;
};

// Puts the failing disk under every file whose name ends with `suffix`, for one test.
class FailingDisk {
public:
    FailingDisk(QString suffix, qint64 room, bool lies) {
        // Values are captured by copy, because the maker is called long after the constructor's
        // arguments are gone.
        setSaveFileMaker([=](const QString& path) -> std::unique_ptr<QSaveFile> {
            if (path.endsWith(suffix)) return std::make_unique<FailingSaveFile>(path, room, lies);
            return std::make_unique<QSaveFile>(path);
        });
    }
    // Clearing the maker on destruction keeps the failing disk out of the next loop case and out
    // of later tests.
    ~FailingDisk() { setSaveFileMaker({}); }
};

// Runs `act`, which must be over within a second. Should it hang on the FIFO, the FIFO is
// opened from here so that the test ends and says so.
void withinASecond(const QString& fifo, const std::function<void()>& act) {
    QElapsedTimer clock;
    clock.start();
    // The act runs on its own thread, so a blocking open of a FIFO cannot hang the test thread.
    auto done = std::async(std::launch::async, act);
    // The wait is longer than the one-second limit, so an act that is slow but finishes is told by
    // the check below and not here.
    while (done.wait_for(std::chrono::milliseconds(1500)) != std::future_status::ready) {
        ADD_FAILURE() << "waits on the FIFO " << fifo.toStdString();
        // On Linux, opening a FIFO read-write and non-blocking returns at once and completes the
        // peer a blocked open waits for. The loop repeats until the act ends.
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    }
    // get() also rethrows anything the act threw.
    done.get();
    EXPECT_LT(clock.elapsed(), 1000) << fifo.toStdString();
}

bool makeImmutable(const QString& path, bool on) {
    // O_NONBLOCK keeps the open from waiting should the path be a FIFO.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return false;
    int flags = 0;
    // The flags are read first so that only the immutable bit changes. If reading fails, the
    // short-circuit skips the set.
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    // Setting the bit needs privilege and filesystem support; either lack gives false, which the
    // caller treats as a reason to skip.
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

TEST(FileFaults, AFailingDiskHarmsNoSaveAndNoTable) {
    struct Case {
        const char* suffix;  // the files that fail
        qint64 room;         // bytes they take before "no space"
        bool lies;
    };
    // Each case fails one kind of file: ".zvk" the save, ".zvh" its history, ".dng" every table
    // file, and "data.dng" only the count file.
    for (const Case& c : std::vector<Case>{
             {".zvk", 0, false},
             {".zvk", 700, false},
             {".zvk", 0, true},
             {".zvh", 10, false},
             {".zvh", 0, true},
             {".dng", 0, false},
             {"data.dng", 3, false},
             {"data.dng", 0, true},
         }) {
        SCOPED_TRACE(std::string(c.suffix) + " " + std::to_string(c.room) +
                     (c.lies ? " lies" : ""));
        QTemporaryDir dir;
        const QString old = dir.filePath("партия.zvk");
        GameState g = started("Игрок");
        ASSERT_TRUE(succeeded(saveGameFile(g, old)));
        ASSERT_TRUE(succeeded(enterHighScore(kWinner, dir.path())));
        const auto before = snapshot(dir.path());

        FailingDisk disk(c.suffix, c.room, c.lies);
        g.money.cash = 777;
        const QString suffix = c.suffix;
        // A failing save or history must fail the whole save. The table cases leave saves
        // untouched, because their suffix matches no save file.
        const bool saveFails = suffix.endsWith(".zvk") || suffix.endsWith(".zvh");
        // Both replacing an existing save and creating a new one are tried.
        for (const QString& path : {old, dir.filePath("новая.zvk")}) {
            const Result<Result<>> written = saveGameFile(g, path);
            // An empty reason marks success, so the reason is empty exactly when this case expects
            // the save to work.
            EXPECT_EQ(written.why().empty(), !saveFails) << written.why();
            if (saveFails) expectRussian(QString::fromStdString(written.why()));
            if (!saveFails) {
                // A save that worked here adds files; removing them leaves only the old ones for
                // the table step.
                QFile::remove(dir.filePath("новая.zvk"));
                QFile::remove(dir.filePath("новая.zvh"));
            }
        }
        const bool tableFails = suffix.endsWith(".dng");
        if (saveFails) {
            // Equality proves the old save and its history keep their bytes and that neither the
            // new name nor any temporary file remains.
            EXPECT_EQ(snapshot(dir.path()), before) << "old files whole, no new file";
        }
        const auto saved = snapshot(dir.path());
        // The failing maker is still in place, but for save cases no table file matches it, so the
        // entry must succeed.
        const Result<> entered = enterHighScore(kWinner, dir.path());
        EXPECT_EQ(static_cast<bool>(entered), !tableFails);
        if (tableFails) {
            expectRussian(QString::fromStdString(entered.why()));
            // When only the count file fails, the record written before it must not stay behind.
            EXPECT_EQ(snapshot(dir.path()), saved) << "no record without its count";
        }
    }
}

TEST(FileFaults, AFullFilesystemReportsEveryWriteAndKeepsTheOldFiles) {
    QTemporaryDir dir;
    const QString mnt = dir.filePath("диск");
    ASSERT_TRUE(QDir().mkpath(mnt));
    // Mounting needs privilege; without it the test is skipped.
    if (::mount("tmpfs", QFile::encodeName(mnt).constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "a small filesystem cannot be mounted here (" << std::strerror(errno)
                     << "); the failing writer above stands in for it";
    // The guard unmounts on every exit, including an ASSERT's early return. A lazy detach works
    // even while files on it are still open.
    struct Unmount {
        QByteArray path;
        ~Unmount() { ::umount2(path.constData(), MNT_DETACH); }
    } unmount{QFile::encodeName(mnt)};

    const QString old = QDir(mnt).filePath("partia.zvk");
    GameState g = started("Игрок");
    ASSERT_TRUE(succeeded(saveGameFile(g, old)));
    ASSERT_TRUE(succeeded(enterHighScore(kWinner, mnt)));
    {
        QFile fill(QDir(mnt).filePath("заполнено"));
        // Unbuffered writes reach the filesystem one by one, so the first short write shows that
        // the disk is full. The filler stays and is part of the snapshot.
        ASSERT_TRUE(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (fill.write(block) == block.size()) {
        }
    }
    const auto before = snapshot(mnt);

    g.money.cash = 777;
    // The exact text is required, so a full disk always maps to this one reason.
    EXPECT_EQ(saveGameFile(g, old).why(), "на диске нет места");
    EXPECT_EQ(saveGameFile(g, QDir(mnt).filePath("новая.zvk")).why(), "на диске нет места");
    const Result<> entered = enterHighScore(kWinner, mnt);
    EXPECT_FALSE(entered);
    // Only containment is checked, since the table's reason may carry more, such as a file name.
    EXPECT_NE(entered.why().find("на диске нет места"), std::string::npos) << entered.why();
    EXPECT_EQ(snapshot(mnt), before);

    GameState loaded = started("Другой");
    Recorder screen;
    // After every failure the old save still loads with its own player and its one season.
    ASSERT_TRUE(succeeded(loadGameFile(loaded, screen, old)));
    EXPECT_EQ(loaded.player.name, "Игрок");
    EXPECT_EQ(loaded.history.seasons.size(), 1u) << "the old save keeps its history";
}

TEST(FileFaults, ARefusedSaveLeavesTheOldSaveAndHistoryAndCreatesNothing) {
    QTemporaryDir dir;
    const GameState g = started("Игрок");
    GameState changed = g;
    changed.money.cash = 777;

    // A name that is a directory: refused, and no history of that name appears.
    ASSERT_TRUE(QDir(dir.path()).mkdir("каталог.zvk"));
    auto before = snapshot(dir.path());
    // A directory with a save's name must be refused before any history file is made beside it.
    Result<Result<>> saved = saveGameFile(changed, dir.filePath("каталог.zvk"));
    EXPECT_EQ(saved.why(), "это каталог, а не файл");
    EXPECT_EQ(snapshot(dir.path()), before);

    // A history that cannot be replaced refuses the whole save.
    const QString old = dir.filePath("партия.zvk");
    ASSERT_TRUE(succeeded(saveGameFile(g, old)));
    // The history is replaced by a directory of the same name, so the save itself can be written
    // but its history cannot.
    QFile::remove(dir.filePath("партия.zvh"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("партия.zvh"));
    before = snapshot(dir.path());
    saved = saveGameFile(changed, old);
    // Containment, since this reason may name the history file.
    EXPECT_NE(saved.why().find("это каталог"), std::string::npos) << saved.why();
    EXPECT_EQ(snapshot(dir.path()), before);
    // Removed so the next step can save again under the same name.
    QDir(dir.filePath("партия.zvh")).removeRecursively();

    // A save protected from change, even from root: its history stays its own.
    ASSERT_TRUE(succeeded(saveGameFile(g, old)));
    // The earlier checks of this test still count when it is skipped here.
    if (!makeImmutable(old, true)) GTEST_SKIP() << "no immutable files on this filesystem";
    before = snapshot(dir.path());
    saved = saveGameFile(changed, old);
    // The flag is cleared before the checks, so a failing check still leaves a file that
    // QTemporaryDir can delete.
    makeImmutable(old, false);
    EXPECT_EQ(saved.why(), "операция не разрешена");
    EXPECT_EQ(snapshot(dir.path()), before);
    GameState loaded = started("Другой");
    Recorder screen;
    ASSERT_TRUE(succeeded(loadGameFile(loaded, screen, old)));
    EXPECT_EQ(loaded.history.seasons.size(), 1u);
    // False means the loaded history came from the file and was not begun afresh at load.
    EXPECT_FALSE(loaded.history.startsAtLoad);
}

TEST(FileFaults, AHistoryThatCannotFollowTheSaveIsToldAndTheSaveStands) {
    QTemporaryDir dir;
    const QString path = dir.filePath("партия.zvk");
    const QString history = dir.filePath("партия.zvh");
    GameState g = started("Игрок");
    ASSERT_TRUE(succeeded(saveGameFile(g, path)));
    // Between the write and its commit, something takes the history's place.
    class Usurper : public QSaveFile {
    public:
        using QSaveFile::QSaveFile;

    protected:
        qint64 writeData(const char* data, qint64 len) override {
            // Each write moves the history aside and puts a directory in its place, so QSaveFile's
            // final rename over that path fails after the data is written.
            QFile::remove(target);
            QDir().mkdir(target);
            return QSaveFile::writeData(data, len);
        }

    public:
        QString target;
    };
    // The lambda holds `history` by reference and is cleared before the ASSERT below, so it cannot
    // outlive this scope or leak into other tests.
    setSaveFileMaker([&](const QString& p) -> std::unique_ptr<QSaveFile> {
        if (!p.endsWith(".zvh")) return std::make_unique<QSaveFile>(p);
        auto f = std::make_unique<Usurper>(p);
        f->target = history;
        return f;
    });
    g.money.cash = 777;
    const Result<Result<>> saved = saveGameFile(g, path);
    setSaveFileMaker({});
    // The outer result holds the save itself; the inner one tells the history's failure.
    ASSERT_TRUE(succeeded(saved));
    expectRussian(QString::fromStdString(saved->why()));
    // Only regular files are listed, so the directory left by the usurper is not counted, and no
    // temporary file stays.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"партия.zvk"});

    GameState loaded = started("Другой");
    Recorder screen;
    const Result<Result<>> read = loadGameFile(loaded, screen, path);
    ASSERT_TRUE(succeeded(read));
    EXPECT_EQ(loaded.money.cash, 777) << "the save stands";
    // No history file beside the save, so the history is begun afresh at load.
    EXPECT_TRUE(loaded.history.startsAtLoad);
    EXPECT_NE(read->why().find("это каталог"), std::string::npos) << read->why();
}

TEST(FileFaults, AFifoInAnyFilesPlaceIsRefusedAtOnce) {
    QTemporaryDir dir;
    const auto fifo = [&](const QString& name) {
        const QString path = dir.filePath(name);
        EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return path;
    };
    GameState g = started("Игрок");
    Recorder screen;

    const QString save = fifo("канал.zvk");
    // Opening a FIFO for reading or writing blocks until its other end is opened, so a hang here
    // means the type was not checked first.
    withinASecond(save, [&] {
        EXPECT_EQ(saveGameFile(g, save).why(), "это не обычный файл, а канал или устройство");
        EXPECT_EQ(loadGameFile(g, screen, save).why(),
                  "это не обычный файл, а канал или устройство");
    });
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(save).constData(), &st), 0);
    // The FIFO must not be replaced by a save written in its place.
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "someone else's FIFO stays";

    const QString game = dir.filePath("партия.zvk");
    ASSERT_TRUE(succeeded(saveGameFile(g, game)));
    QFile::remove(dir.filePath("партия.zvh"));
    const QString history = fifo("партия.zvh");
    withinASecond(history, [&] {
        GameState loaded = started("Другой");
        const Result<Result<>> read = loadGameFile(loaded, screen, game);
        ASSERT_TRUE(succeeded(read));
        EXPECT_EQ(loaded.player.name, "Игрок");
        EXPECT_TRUE(loaded.history.startsAtLoad);
        EXPECT_EQ(read->why(), "«партия.zvh»: это не обычный файл, а канал или устройство");
        // A history that is a FIFO refuses the save too, as a directory does.
        EXPECT_NE(saveGameFile(g, game).why(), "") << "nor is it replaced by a save";
    });

    QTemporaryDir table;
    // One record in the table's own format, so the table reads as holding one score.
    put(table.filePath("data0.dng"), " 5 \r\nByl\r\n 30 \r\n 40 \r\n 1 \r\nLegko\r\n");
    const QString record = table.filePath("data1.dng");
    ASSERT_EQ(::mkfifo(QFile::encodeName(record).constData(), 0600), 0);
    withinASecond(record, [&] {
        EXPECT_EQ(readHighScores(table.path()).size(), 1u) << "the FIFO is left out";
        EXPECT_TRUE(succeeded(enterHighScore(kWinner, table.path())));
        // The new record takes the next number past the FIFO instead of reusing data1. The table
        // now holds data0 and data2.
        EXPECT_TRUE(QFile::exists(table.filePath("data2.dng"))) << "numbered past the FIFO";
    });
    // Only a regular file is a record: neither a FIFO that holds a sound record nor a directory.
    const QString fed = table.filePath("data3.dng");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fed).constData(), 0600), 0);
    // Read-write and non-blocking lets a record be put into the pipe with no reader present.
    // Keeping this end open means a reader would find data, not end of file.
    const int writer = ::open(QFile::encodeName(fed).constData(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    const std::string sound = " 9 \r\nKanal\r\n 30 \r\n 40 \r\n 1 \r\nLegko\r\n";
    ASSERT_EQ(::write(writer, sound.data(), sound.size()), static_cast<ssize_t>(sound.size()));
    ASSERT_TRUE(QDir(table.path()).mkdir("data4.dng"));
    // Only data0 and data2 count: neither the FIFO with its record nor the directory is read.
    withinASecond(fed, [&] { EXPECT_EQ(readHighScores(table.path()).size(), 2u); });
    ::close(writer);
    QFile::remove(fed);
    QDir(table.path()).rmdir("data4.dng");
    // Any count file the entry above made is replaced by a FIFO.
    QFile::remove(table.filePath("data.dng"));
    const QString count = table.filePath("data.dng");
    ASSERT_EQ(::mkfifo(QFile::encodeName(count).constData(), 0600), 0);
    withinASecond(count, [&] {
        const Result<> entered = enterHighScore(kWinner, table.path());
        EXPECT_FALSE(entered);
        EXPECT_NE(entered.why().find("это не обычный файл"), std::string::npos) << entered.why();
        // data3 is the number the next record would take, so its absence shows no record was
        // written without its count.
        EXPECT_FALSE(QFile::exists(table.filePath("data3.dng")));
        EXPECT_EQ(readHighScores(table.path()).size(), 2u);
    });
}

TEST(FileFaults, ASaveOverALinkKeepsItsHistoryBesideTheRealFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("игры"));
    const QString real = dir.filePath("игры/настоящая.zvk");
    const QString link = dir.filePath("ссылка.zvk");
    GameState g = started("Игрок");
    ASSERT_TRUE(succeeded(saveGameFile(g, real)));
    // A link to a link, the second relative: both are followed once.
    ASSERT_EQ(::symlink("игры/настоящая.zvk", QFile::encodeName(dir.filePath("середина.zvk"))), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(dir.filePath("середина.zvk")).constData(),
                        QFile::encodeName(link).constData()),
              0);
    g.history.add({2, 1999, 5, 6, 7, 8, {}}, {"Вторая строка"});
    g.money.cash = 777;
    ASSERT_TRUE(succeeded(saveGameFile(g, link)));
    // The history goes beside the real file that the links end at.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("ссылка.zvh"))) << "nothing beside the link";
    EXPECT_TRUE(QFileInfo(link).isSymLink()) << "the link stays a link";
    // Both paths reach the same save with two seasons and a history read from the file.
    for (const QString& path : {real, link}) {
        GameState loaded = started("Другой");
        Recorder screen;
        ASSERT_TRUE(succeeded(loadGameFile(loaded, screen, path)));
        EXPECT_EQ(loaded.money.cash, 777);
        EXPECT_EQ(loaded.history.seasons.size(), 2u) << path.toStdString();
        EXPECT_FALSE(loaded.history.startsAtLoad) << "the history belongs to the save";
    }
}

TEST(FileFaults, ADirectoryThatCannotBeMadeGivesItsOwnReason) {
    QTemporaryDir dir;
    put(dir.filePath("файл"), "не каталог");
    // A file standing in the path and a file standing at the path itself give the same reason.
    EXPECT_EQ(makeDirectory(dir.filePath("файл/ниже")).why(), "часть пути не является каталогом");
    EXPECT_EQ(makeDirectory(dir.filePath("файл")).why(), "часть пути не является каталогом");
    // Missing parents are made along the way.
    EXPECT_TRUE(makeDirectory(dir.filePath("а/б/в")));
    EXPECT_TRUE(QFileInfo(dir.filePath("а/б/в")).isDir());
    const QString mnt = dir.filePath("только-чтение");
    ASSERT_TRUE(QDir().mkpath(mnt));
    if (::mount("tmpfs", QFile::encodeName(mnt).constData(), "tmpfs", MS_RDONLY, "size=64k") != 0)
        GTEST_SKIP() << "a read-only filesystem cannot be mounted here";
    struct Unmount {
        QByteArray path;
        ~Unmount() { ::umount2(path.constData(), MNT_DETACH); }
    } unmount{QFile::encodeName(mnt)};
    // The first call that failed is the one told: the directory, not the file it was to hold.
    EXPECT_EQ(makeDirectory(QDir(mnt).filePath("torvel/ниже")).why(),
              "файловая система доступна только для чтения");
    const Result<> entered = enterHighScore(kWinner, mnt);
    EXPECT_NE(entered.why().find("файловая система доступна только для чтения"), std::string::npos)
        << entered.why();
}

TEST(FileFaults, ReasonsAreRussian) {
    QTemporaryDir dir;
    const GameState g = started("Игрок");
    Recorder screen;
    GameState loaded = g;
    EXPECT_EQ(saveGameFile(g, dir.filePath("нет/игра.zvk")).why(), "нет такого файла или каталога");
    EXPECT_EQ(loadGameFile(loaded, screen, dir.filePath("нет.zvk")).why(),
              "нет такого файла или каталога");
    // A name of 304 characters is past the usual 255-byte limit for one name.
    EXPECT_EQ(saveGameFile(g, dir.filePath(QString(300, QChar('x')) + ".zvk")).why(),
              "слишком длинное имя файла");
    EXPECT_EQ(loadGameFile(loaded, screen, dir.path()).why(), "это каталог, а не файл");
    // A device is refused as not a regular file.
    EXPECT_EQ(loadGameFile(loaded, screen, "/dev/zero").why(),
              "это не обычный файл, а канал или устройство");
    put(dir.filePath("файл"), "не каталог");
    EXPECT_EQ(saveGameFile(g, dir.filePath("файл/игра.zvk")).why(),
              "часть пути не является каталогом");
    // An unknown number such as 12345 must still get a Russian reason.
    for (int e : {EACCES, ENOSPC, EROFS, EDQUOT, EIO, 12345}) expectRussian(reasonOfErrno(e));
}

TEST(FileFaults, TheTableLivesBesideTheProgramOnlyWhenItIsThere) {
    QTemporaryDir dir;
    // A writable empty program directory still sends the table to user data.
    EXPECT_EQ(scorePlaceOf(dir.path()), ScorePlace::UserData)
        << "a writable program directory is no reason to fill it";
    // A count file present beside the program makes that directory the table's place.
    put(dir.filePath("data.dng"), " 0 \r\n");
    EXPECT_EQ(scorePlaceOf(dir.path()), ScorePlace::BesideProgram);
}
