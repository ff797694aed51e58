// High-score records: the score, the six-line files, the count and the order shown.
#include "persistence/highscores.h"

#include <gtest/gtest.h>

#include "fate/endgame.h"
#include "persistence/lines.h"
#include "recorder.h"

using namespace torvel;
using namespace torvel::test;

// 10,000,000 cash at age 40, top reached at 35, difficulty 2 gives 354; cash of -3,000,000 and
// +3,000,000 score alike, 135; halves round to even, and the last row shows the score held at
// INT16_MAX rather than wrapping.
TEST(HighScores, Score) {
    struct Case {
        int32_t cash;
        int16_t age, topAge, difficulty;
        int16_t score;
    };
    for (Case c : {Case{10000000, 40, 35, 2, 354},
                   {0, 60, 50, 3, 396},
                   {-3000000, 60, 50, 1, 3 + 61 + 71},
                   {3000000, 60, 50, 1, 3 + 61 + 71},
                   {500000, 40, 35, 1, 168},   // 167.5 goes to the even 168
                   {1500000, 40, 35, 1, 168},  // 168.5 goes to the even 168
                   {INT32_MAX, -32768, -32768, 3, INT16_MAX}}) {
        // Case lists age before topAge, but the winner takes topAge first, so the fields are
        // handed over in that order.
        EXPECT_EQ(scoreOf({"Игрок", c.topAge, c.age, c.cash, c.difficulty}), c.score) << c.cash;
    }
}

// A won game reaches the table as its winner, with the ages in their places; the player hears of
// the entry only as the table answers.
TEST(HighScores, AWonGameIsEnteredInTheTable) {
    // Runs once with the table accepting and once with the Recorder's table refusing with a
    // reason; either way the outcome reaches the player as the third message.
    for (const std::string failure : {"", "на диске нет места"}) {
        SCOPED_TRACE(failure);
        GameState g;
        g.player.name = "Кузьма";
        g.career.reachedTop = true;
        g.career.ageAtTop = 35;
        g.player.age = 40;
        g.money.cash = 9000000;
        g.money.wealth = 10000000;
        g.player.difficulty = 3;
        Recorder screen;
        screen.scoreFailure = failure;
        ASSERT_TRUE(endgame(g, screen, screen));
        ASSERT_EQ(screen.winners.size(), 1u);
        const Winner& w = screen.winners[0];
        EXPECT_EQ(w.name, "Кузьма");
        EXPECT_EQ(w.topAge, 35);
        EXPECT_EQ(w.age, 40);
        // The cash entered is money.cash, 9,000,000, not the wealth of 10,000,000.
        EXPECT_EQ(w.cash, 9000000);
        EXPECT_EQ(w.difficulty, 3);
        ASSERT_EQ(screen.messages.size(), 3u);
        EXPECT_EQ(screen.messages[2],
                  (Shown{"Таблица рекордов",
                         failure.empty()
                             ? "Ваши данные занесены в таблицу рекордов"
                             : "Ваши данные не удалось занести в таблицу рекордов: " + failure}));
    }
}

// Numbers are written between a space and " \r\n", difficulty 2 becomes "Средне" (1 "Легко", 3
// "Трудно"), and readRecord must turn the file's bytes for the name and difficulty back into the
// same strings.
TEST(HighScores, RecordFileRoundTrip) {
    const ScoreRecord r = recordOf({"Кузьма Заречный", 35, 40, 10000000, 2});
    const Result<std::string> written = writeRecord(r);
    ASSERT_TRUE(succeeded(written));
    const std::string& bytes = *written;
    EXPECT_EQ(bytes,
              " 354 \r\n\xCA\xF3\xE7\xFC\xEC\xE0 \xC7\xE0\xF0\xE5\xF7\xED\xFB\xE9\r\n 35 \r\n"
              " 40 \r\n 10000000 \r\n\xD1\xF0\xE5\xE4\xED\xE5\r\n");
    auto back = readRecord(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->score, 354);
    EXPECT_EQ(back->name, "Кузьма Заречный");
    EXPECT_EQ(back->topAge, 35);
    EXPECT_EQ(back->age, 40);
    EXPECT_EQ(back->cash, 10000000);
    EXPECT_EQ(back->difficulty, "Средне");
    EXPECT_EQ(recordOf({"", 0, 0, 0, 1}).difficulty, "Легко");
    EXPECT_EQ(recordOf({"", 0, 0, 0, 3}).difficulty, "Трудно");
}

// Refused: no bytes, too few lines, a score that is no number, cash past the int32 range, a name
// holding byte 0x98, and a seventh line.
TEST(HighScores, DamagedRecordsAndCounts) {
    for (const char* bytes : {"", " 1 \r\nИмя\r\n", "x\r\nA\r\n 1 \r\n 2 \r\n 3 \r\nЛегко\r\n",
                              " 1 \r\nA\r\n 1 \r\n 2 \r\n 99999999999 \r\nЛегко\r\n",
                              " 1 \r\nA\x98\r\n 1 \r\n 2 \r\n 3 \r\nLegko\r\n",
                              " 1 \r\nA\r\n 1 \r\n 2 \r\n 3 \r\nLegko\r\nлишнее\r\n"})
        EXPECT_FALSE(readRecord(bytes)) << bytes;
    // Bare "\n" endings and no final line ending are accepted.
    EXPECT_TRUE(readRecord(" 1 \nA\n 1 \n 2 \n 3 \nLegko"));
    // A negative count takes no leading space; readCount accepts -1 but not -2, words or two
    // lines.
    EXPECT_EQ(writeCount(-1), "-1 \r\n");
    EXPECT_EQ(readCount(" 7 \r\n"), 7);
    EXPECT_EQ(readCount("-1 "), -1);
    for (const char* bytes : {"", "-2 ", "семь", " 7 \r\n 8 \r\n"})
        EXPECT_FALSE(readCount(bytes)) << bytes;
}

// A record name is exactly "data", a decimal number from 0 to 32767 with no leading zero, and
// ".dng", in that letter case.
TEST(HighScores, RecordNumbers) {
    EXPECT_EQ(recordNumber("data0.dng"), 0);
    EXPECT_EQ(recordNumber("data12.dng"), 12);
    EXPECT_EQ(recordNumber("data32767.dng"), 32767);
    for (const char* name : {"data.dng", "data012.dng", "dataX.dng", "data1.dng.bak", "data-1.dng",
                             "data32768.dng", "Data1.dng", "data1.DNG"})
        EXPECT_FALSE(recordNumber(name)) << name;
}

TEST(HighScores, BestTenHighestFirstEqualScoresInFileOrder) {
    // Numbers each record by its position and names it by that position, then lists name:score in
    // the order bestTen returns.
    const auto order = [](std::vector<int16_t> scores) {
        std::vector<NumberedRecord> records;
        for (size_t i = 0; i < scores.size(); ++i)
            records.push_back({static_cast<int>(i), {scores[i], std::to_string(i), 0, 0, 0, ""}});
        std::string shown;
        for (const ScoreRecord& r : bestTen(records))
            shown += r.name + ":" + std::to_string(r.score) + " ";
        return shown;
    };
    EXPECT_EQ(order({1, 3, 2}), "1:3 2:2 0:1 ");
    // Equal scores keep their file order, so records 1 to 5 come before the lone 0.
    EXPECT_EQ(order({0, 1, 1, 1, 1, 1}), "1:1 2:1 3:1 4:1 5:1 0:0 ");
    EXPECT_EQ(order({5, 5}), "0:5 1:5 ");
    EXPECT_EQ(order({0}), "0:0 ");
    // Of twelve records, the two lowest, numbered 0 and 1, drop out.
    EXPECT_EQ(order({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
              "11:12 10:11 9:10 8:9 7:8 6:7 5:6 4:5 3:4 2:3 ");
}
