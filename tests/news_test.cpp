// Company news: the fifty rows, their rolls, and the waiting mishap messages.
#include "exchange/news.h"

#include <gtest/gtest.h>

#include <map>

#include "recorder.h"

using namespace torvel;
using namespace torvel::test;

namespace {

// The draw that gives a roll of exactly `r` out of 150.
float drawFor(int r) { return static_cast<float>(r) / 150.0f; }

struct News {
    GameState g;
    std::vector<std::string> lines;
    void call(int roll) {
        ScriptedRandom rng({drawFor(roll)});
        proverkapogoda(g, rng, lines);
        EXPECT_EQ(g.pogoda, roll);
    }
};

}  // namespace

TEST(News, TableShape) {
    std::map<int, int> rowsPerRoll;
    std::map<int, int> rollsPerCompany;
    for (const NewsRow& row : newsTable()) {
        const size_t expected = row.company == 1 && row.severity == 1 ? 4 : 6 - row.severity;
        EXPECT_EQ(row.rolls.size(), expected) << row.message;
        for (int r : row.rolls) ++rowsPerRoll[r];
        ++rollsPerCompany[row.company];
    }
    for (int c = 1; c <= 10; ++c) EXPECT_EQ(rollsPerCompany[c], 5);
    for (int r : {0, 3, 12, 40, 45}) EXPECT_EQ(rowsPerRoll.count(r), 0u) << r;
    for (int r : {13, 43, 90}) EXPECT_EQ(rowsPerRoll[r], 2) << r;
    for (int r = 1; r <= 150; ++r) {
        if (r == 3 || r == 12 || r == 40 || r == 45 || r == 13 || r == 43 || r == 90) continue;
        EXPECT_EQ(rowsPerRoll[r], 1) << r;
    }
}

TEST(News, SingleAndDoubleRolls) {
    struct Case {
        int roll;
        std::vector<std::string> lines;
        std::map<int, int16_t> severities;
    };
    const std::vector<Case> cases = {
        {69, {"Microsoft - Компания опорафинилась по ошибке Тромбуса"}, {{1, 5}}},
        {90,
         {"Mitsumi - Похоже у этой компании неприятности", "Mitsumi - Цены на акции снижаются"},
         {{9, 1}}},
        {13,
         {"Sony - Похоже у этой компании неприятности, да ещё какие",
          "CocaCola - Кто-то опять отравился от кока-колы, уменьшилась посещаемость"},
         {{7, 4}, {3, 2}}},
        {150,
         {"Creative - Директор компании изнасиловал секретаршу, понизился авторитет компании"},
         {{6, 5}}},
        {0, {}, {}},
        {3, {}, {}},
        {12, {}, {}},
        {40, {}, {}},
        {45, {}, {}},
    };
    for (const Case& c : cases) {
        News n;
        n.call(c.roll);
        EXPECT_EQ(n.lines, c.lines) << c.roll;
        EXPECT_EQ(n.g.stroka, static_cast<int16_t>(c.lines.size())) << c.roll;
        for (int i = 0; i < kCompanies; ++i) {
            auto it = c.severities.find(i + 1);
            EXPECT_EQ(n.g.novosti[i], it == c.severities.end() ? 0 : it->second)
                << "roll " << c.roll << " company " << i + 1;
        }
    }
}

TEST(News, WaitingMishapsComeFirstAndOnlyOnce) {
    News n;
    n.g.sluchaibank = n.g.sluchaidelo = n.g.sluchaipersonal = true;
    n.g.sluchaibanktext = "банк";
    n.g.sluchaidelotext = "дело";
    n.g.sluchaipersonaltext = "охрана";
    n.call(90);
    n.call(13);
    n.call(43);
    ASSERT_EQ(n.lines.size(), 9u) << "every line is kept, also past the seventh";
    EXPECT_EQ(n.lines[0], "банк");
    EXPECT_EQ(n.lines[1], "дело");
    EXPECT_EQ(n.lines[2], "охрана");
    EXPECT_EQ(n.lines[3], "Mitsumi - Похоже у этой компании неприятности");
    EXPECT_EQ(n.lines[7], "RussianOIL - Белорусы опять расковыряли трубу по которой течёт нефть");
    EXPECT_EQ(n.lines[8], "CocaCola - Цены на акции снижаются");
    EXPECT_EQ(n.g.stroka, 9);
    EXPECT_FALSE(n.g.sluchaibank || n.g.sluchaidelo || n.g.sluchaipersonal);
    EXPECT_EQ(n.g.sluchaibanktext, "банк") << "texts are left as they are";
}

TEST(News, TheLastSeverityOfASeasonHolds) {
    News n;
    n.call(64);   // RussianOIL, severity 3
    n.call(103);  // RussianOIL, severity 1
    EXPECT_EQ(n.g.novosti[3], 1);
}
