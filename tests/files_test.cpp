// Files on disk: saves written whole, loads refused whole, the high-score table never losing a
// record.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "file_support.h"
#include "game/startup.h"
#include "market/assets.h"
#include "persistence/gamefiles.h"
#include "persistence/savefile.h"
#include "recorder.h"

using namespace torvel;
using namespace torvel::test;

namespace {

// Builds a sound six-line record file: the score between a leading space and " \r\n", the name,
// then a fixed top age 30, age 40, cash 1 and difficulty "Legko", each line ending in CRLF;
// record(7, "Byl") starts " 7 \r\nByl\r\n 30 \r\n".
QByteArray record(int score, const char* name) {
    return QByteArray::number(score).prepend(' ') + " \r\n" + name +
           "\r\n 30 \r\n 40 \r\n 1 \r\nLegko\r\n";
}

}  // namespace

// Two saves to one path must leave the second one's cash, 1, not 123456, and loading into another
// player's game must take over the saved name and cash; the Cyrillic file names put non-ASCII
// paths through the save.
TEST(Files, SaveAndLoadThroughADirectory) {
    QTemporaryDir dir;
    const QString path = dir.filePath("игра.zvk");
    GameState g = startedGame("Первый");
    g.money.cash = 123456;
    ASSERT_TRUE(succeeded(saveGameFile(g, path)));
    g.money.cash = 1;
    ASSERT_TRUE(succeeded(saveGameFile(g, path))) << "a second save replaces the first";
    // QDir lists by name, so the history "игра.zvh" comes before the save; any third entry would
    // be a file the save left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"игра.zvh", "игра.zvk"}))
        << "the save and its history, no temporary file left";

    GameState other = startedGame("Второй");
    Recorder screen;
    ASSERT_TRUE(succeeded(loadGameFile(other, screen, path)));
    EXPECT_EQ(other.player.name, "Первый");
    EXPECT_EQ(other.money.cash, 1);
}

// Three saves that cannot be made, through a regular file, under a missing directory and with a
// name the save refuses, must each give a reason and leave the earlier save's bytes as they were.
TEST(Files, ASaveThatCannotBeMadeChangesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath("старая.zvk");
    const GameState g = startedGame("Игрок");
    ASSERT_TRUE(succeeded(saveGameFile(g, path)));
    const QByteArray before = contents(path);

    // A regular file stands where "файл/игра.zvk" needs a directory.
    put(dir.filePath("файл"), "не каталог");
    EXPECT_NE(saveGameFile(g, dir.filePath("файл/игра.zvk")).why(), "") << "no such directory";
    EXPECT_NE(saveGameFile(g, dir.filePath("нет/игра.zvk")).why(), "");

    GameState bad = g;
    bad.player.name = "Имя 😀";
    EXPECT_NE(saveGameFile(bad, path).why(), "");
    EXPECT_EQ(contents(path), before) << "the file on disk stays whole";
}

// Each failing load must give a reason and leave the game as it was; the game is compared by its
// written form against the copy taken before.
TEST(Files, ALoadThatFailsLeavesTheGameUntouched) {
    QTemporaryDir dir;
    GameState g = startedGame("Игрок");
    const GameState kept = g;
    Recorder screen;
    EXPECT_NE(loadGameFile(g, screen, dir.filePath("нет.zvk")).why(), "");
    put(dir.filePath("пусто.zvk"), "");
    // The empty file is refused with the exact count of lines found, 0, against the 170 a save
    // holds.
    EXPECT_EQ(loadGameFile(g, screen, dir.filePath("пусто.zvk")).why(), "в файле 0 строк из 170");
    // 2 << 20 is 2,097,152 bytes of spaces, which must be refused as well.
    put(dir.filePath("большой.zvk"), QByteArray(2 << 20, ' '));
    EXPECT_NE(loadGameFile(g, screen, dir.filePath("большой.zvk")).why(), "");
    EXPECT_NE(loadGameFile(g, screen, dir.path()).why(), "") << "a directory is no save";
    const Result<std::string> a = writeSave(g), b = writeSave(kept);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a, *b);
    EXPECT_EQ(screen.changes, 0);
}

// The new record takes one more than the highest data<n>.dng number on disk, broken files
// included, or 0 when there is none; the count file, missing, broken, lower or higher, does not
// change that number: count 1 with records 0, 1 and 4 gives 5, count 0 with record 0 and broken 7
// gives 8.
TEST(Files, HighScoreEntriesTakeTheNumberAfterTheRecordsOnDisk) {
    struct Case {
        const char* count;         // nullptr: no count file
        std::vector<int> records;  // sound record files already there
        std::vector<int> broken;   // record files that cannot be read as records
        int written;               // the number the new record takes
    };
    for (const Case& c : std::vector<Case>{
             {nullptr, {}, {}, 0},
             {" 2 \r\n", {0, 1, 2}, {}, 3},
             {nullptr, {0, 1, 2}, {}, 3},
             {"сломан", {5}, {}, 6},
             {" 1 \r\n", {0, 1, 4}, {}, 5},
             {" 9 \r\n", {0}, {}, 1},
             {" 10 \r\n", {0, 1, 2}, {}, 3},
             {" 32767 \r\n", {}, {}, 0},
             {" 32767 \r\n", {0}, {}, 1},
             {"-1 \r\n", {}, {}, 0},
             {" 0 \r\n", {0}, {7}, 8},
         }) {
        QTemporaryDir dir;
        if (c.count) put(dir.filePath("data.dng"), c.count);
        for (int n : c.records) put(dir.filePath(QString("data%1.dng").arg(n)), record(n, "Byl"));
        for (int n : c.broken) put(dir.filePath(QString("data%1.dng").arg(n)), "сломан");
        // A winner aged 40 who reached the top at 35, with 10,000,000 cash on difficulty 2, scores
        // 354, the first line checked below.
        ASSERT_TRUE(succeeded(enterHighScore({"Новый", 35, 40, 10000000, 2}, dir.path())));
        const QString written = dir.filePath(QString("data%1.dng").arg(c.written));
        EXPECT_TRUE(contents(written).startsWith(" 354 \r\n")) << c.written;
        // The count file is rewritten with the new record's number, padded like the record files.
        EXPECT_EQ(contents(dir.filePath("data.dng")),
                  QByteArray::number(c.written).prepend(' ') + " \r\n");
        for (int n : c.records)
            EXPECT_EQ(contents(dir.filePath(QString("data%1.dng").arg(n))), record(n, "Byl"));
        for (int n : c.broken)
            EXPECT_EQ(contents(dir.filePath(QString("data%1.dng").arg(n))), "сломан");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(),
                  c.records.size() + c.broken.size() + 2)
            << "one record and the count, nothing else";
    }

    // Only a record numbered 32767 fills the table.
    QTemporaryDir dir;
    // The file's name, not its score of 1, decides: the next number, 32768, is past the largest
    // that recordNumber accepts, so the entry is refused and not even a count file is written.
    put(dir.filePath("data32767.dng"), record(1, "Byl"));
    const Result<> entered = enterHighScore({"Новый", 35, 40, 10000000, 2}, dir.path());
    EXPECT_FALSE(entered);
    EXPECT_EQ(entered.why(), "таблица рекордов заполнена");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"data32767.dng"});
}

// Records 0 to 11 score as their numbers, but data11.dng is broken and data012.dng, despite its
// 500, is no record name because of its leading zero; the sound scores 0 to 10 leave 10 down to 1,
// with the 0 dropped.
TEST(Files, TheTableShowsTheBestTenSoundRecords) {
    QTemporaryDir dir;
    put(dir.filePath("data.dng"), " 12 \r\n");
    for (int n = 0; n < 12; ++n)
        put(dir.filePath(QString("data%1.dng").arg(n)), record(n, "Igrok"));
    put(dir.filePath("data11.dng"), "сломан");
    put(dir.filePath("data012.dng"), record(500, "Chuzhoi"));
    const auto best = readHighScores(dir.path());
    ASSERT_EQ(best.size(), 10u);
    EXPECT_EQ(best.front().score, 10);
    EXPECT_EQ(best.back().score, 1);
    EXPECT_EQ(contents(dir.filePath("data11.dng")), "сломан") << "never rewritten";
    // A missing directory reads as an empty table.
    EXPECT_TRUE(readHighScores(dir.filePath("нет")).empty());
}

TEST(Files, AnEntryThatCannotBeWrittenSaysSo) {
    QTemporaryDir dir;
    put(dir.filePath("файл"), "не каталог");
    const Result<> entered = enterHighScore({"Новый", 35, 40, 10000000, 2}, dir.filePath("файл"));
    EXPECT_FALSE(entered);
    EXPECT_FALSE(entered.why().empty());
}

// The save writes its history beside it under the same name with a lower-case "zvh" extension, as
// historyPath shows for an upper-case "ZVK", and the load brings back the one season with its
// line.
TEST(Files, TheHistoryTravelsWithTheSave) {
    QTemporaryDir dir;
    const QString path = dir.filePath("игра.zvk");
    GameState g = startedGame("Первый");
    g.history.add({2, 1999, 1, 2, 3, 4, {}}, {"Бар обонкротился и был продан"});
    ASSERT_TRUE(succeeded(saveGameFile(g, path)));
    EXPECT_TRUE(QFile::exists(dir.filePath("игра.zvh")));
    EXPECT_EQ(historyPath(dir.filePath("x.ZVK")), dir.filePath("x.zvh"));

    Recorder screen;
    GameState loaded = startedGame("Второй");
    ASSERT_TRUE(succeeded(loadGameFile(loaded, screen, path)));
    ASSERT_EQ(loaded.history.seasons.size(), 1u);
    EXPECT_EQ(loaded.history.lines(loaded.history.seasons[0])[0], "Бар обонкротился и был продан");

    // A damaged history never refuses the load: the history begins at it.
    put(dir.filePath("игра.zvh"), "испорчено");
    // A damaged history loads as an empty one marked startsAtLoad, and so does a missing one
    // below.
    ASSERT_TRUE(succeeded(loadGameFile(loaded, screen, path)));
    EXPECT_TRUE(loaded.history.seasons.empty());
    EXPECT_TRUE(loaded.history.startsAtLoad);
    QFile::remove(dir.filePath("игра.zvh"));
    ASSERT_TRUE(succeeded(loadGameFile(loaded, screen, path)));
    EXPECT_TRUE(loaded.history.startsAtLoad);
}

// A spreadsheet reads the table as UTF-8 by its byte-order mark and parts the fields by the
// separator its locale expects: ";" where the decimal separator is a comma.
TEST(Files, TheCsvOpensInTheSpreadsheetsOfThePlayersLocale) {
    // One season is exported per locale to the same path, each run overwriting the last; its -1
    // checks that a negative figure is written as is.
    QTemporaryDir dir;
    History h;
    h.add({2, 1999, -1, 2, 3, 4, {}}, {});
    struct Case {
        QLocale locale;
        char separator;
    };
    for (const Case& c : {Case{QLocale(QLocale::Russian, QLocale::Russia), ';'},
                          Case{QLocale(QLocale::English, QLocale::UnitedStates), ','},
                          Case{QLocale(QLocale::German, QLocale::Germany), ';'},
                          Case{QLocale(QLocale::English, QLocale::UnitedKingdom), ','}}) {
        SCOPED_TRACE(c.locale.name().toStdString());
        EXPECT_EQ(csvSeparator(c.locale), c.separator);
        const QString path = dir.filePath("история.csv");
        ASSERT_TRUE(succeeded(exportHistoryCsv(h, path, csvSeparator(c.locale))));
        const QByteArray bytes = contents(path);
        QByteArray header = "\xEF\xBB\xBFСезон,Год,Наличные";
        // The entry {2, 1999, -1, 2, 3, 4, {}} comes out as the season's name, the year, the four
        // numbers and ten zero columns.
        QByteArray row = "\r\nЛето,1999,-1,2,3,4,0,0,0,0,0,0,0,0,0,0\r\n";
        // The expected text is written with commas and turned to the case's separator, so one pair
        // of strings serves all four locales; only the file's start and end are pinned.
        header.replace(',', c.separator);
        row.replace(',', c.separator);
        EXPECT_TRUE(bytes.startsWith(header)) << bytes.left(40).toStdString();
        EXPECT_TRUE(bytes.endsWith(row)) << bytes.right(60).toStdString();
    }
}
