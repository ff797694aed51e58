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
    std::map<CompanyId, int> rowsPerCompany;
    for (const NewsRow& row : newsTable()) {
        SCOPED_TRACE(row.message);
        const size_t expected = row.company == CompanyId::Microsoft && row.severity == 1
                                    ? 4
                                    : static_cast<size_t>(6 - row.severity);
        EXPECT_EQ(row.rolls.size(), expected);
        for (int r : row.rolls) ++rowsPerRoll[r];
        ++rowsPerCompany[row.company];
    }
    for (const Company& c : companies()) EXPECT_EQ(rowsPerCompany[c.id], 5) << c.label;
    for (int r : {0, 3, 12, 40, 45}) EXPECT_EQ(rowsPerRoll.count(r), 0u) << "roll " << r;
    for (int r : {13, 43, 90}) EXPECT_EQ(rowsPerRoll[r], 2) << "roll " << r;
    for (int r = 1; r <= 150; ++r) {
        if (r == 3 || r == 12 || r == 40 || r == 45 || r == 13 || r == 43 || r == 90) continue;
        EXPECT_EQ(rowsPerRoll[r], 1) << "roll " << r;
    }
}

TEST(News, SingleAndDoubleRolls) {
    struct Case {
        int roll;
        std::vector<std::string> lines;
        std::map<CompanyId, int16_t> severities;
    };
    const std::vector<Case> cases = {
        {69,
         {"Microsoft - Компания опорафинилась по ошибке Тромбуса"},
         {{CompanyId::Microsoft, 5}}},
        {90,
         {"Mitsumi - Похоже у этой компании неприятности", "Mitsumi - Цены на акции снижаются"},
         {{CompanyId::Mitsumi, 1}}},
        {13,
         {"Sony - Похоже у этой компании неприятности, да ещё какие",
          "CocaCola - Кто-то опять отравился от кока-колы, уменьшилась посещаемость"},
         {{CompanyId::Sony, 4}, {CompanyId::CocaCola, 2}}},
        {150,
         {"Creative - Директор компании изнасиловал секретаршу, понизился авторитет компании"},
         {{CompanyId::Creative, 5}}},
        {0, {}, {}},
        {3, {}, {}},
        {12, {}, {}},
        {40, {}, {}},
        {45, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "roll " << c.roll);
        News n;
        n.call(c.roll);
        EXPECT_EQ(n.lines, c.lines);
        EXPECT_EQ(n.g.stroka, static_cast<int16_t>(c.lines.size()));
        for (const Company& company : companies()) {
            auto it = c.severities.find(company.id);
            EXPECT_EQ(n.g.novosti[companyIndex(company.id)],
                      it == c.severities.end() ? 0 : it->second)
                << company.label;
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
    EXPECT_EQ(n.g.novosti[companyIndex(CompanyId::RussianOil)], 1);
}
