// Company news: the fifty rows, their rolls, and the waiting mishap messages.
#include "exchange/news.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "recorder.h"

using namespace torvel;
using namespace torvel::test;

namespace {

// The draw that gives a roll of exactly `r` out of 150.
float drawFor(int r) { return static_cast<float>(r) / 150.0f; }

// One game plus every line companyNews adds, so several calls in one test accumulate their lines.
struct News {
    GameState g;
    std::vector<std::string> lines;
    // Feeds one draw scaled to the roll and checks that the game kept that roll as lastNewsRoll.
    void call(int roll) {
        ScriptedRandom rng({drawFor(roll)});
        companyNews(g, rng, lines);
        EXPECT_EQ(g.exchange.lastNewsRoll, roll);
    }
};

// The fifty rows as the game describes them, in the order they are tested: company (1..10, in
// exchange order), severity, the rolls that select the row, and its line.
struct DescribedRow {
    // 1-based position in exchange order, used as company - 1 to index the severity column.
    int company;
    int16_t severity;
    // Every roll that picks this row. The same roll may appear in another row.
    std::vector<int> rolls;
    const char* message;
};

// Built once, on first call, as a function-local static.
const std::vector<DescribedRow>& describedRows() {
    static const std::vector<DescribedRow> rows = {
        {4, 5, {53}, "RussianOIL - Кто-то скупил слишком много нефти и не заплатил за неё"},
        {4, 4, {52, 20}, "RussianOIL - Одна из добывающих станций закрыта - компания несёт убытки"},
        {4, 3, {64, 149, 21}, "RussianOIL - Акции дешевеют из-за плохого качества нефти"},
        {4,
         2,
         {80, 91, 33, 22},
         "RussianOIL - Все спились и не пошли на работу (в России так часто бывает)"},
        {4,
         1,
         {103, 43, 92, 104, 148},
         "RussianOIL - Белорусы опять расковыряли трубу по которой течёт нефть"},
        {7, 5, {114}, "Sony - Такого невезения здесь не было давненько"},
        {7, 4, {65, 13}, "Sony - Похоже у этой компании неприятности, да ещё какие"},
        {7, 3, {121, 93, 128}, "Sony - Акции дешевеют... а что им ещё делать?"},
        {7,
         2,
         {81, 138, 146, 129},
         "Sony - Низкое качество продукции повлияло на уровень стоимости акций"},
        {7, 1, {139, 36, 130, 66, 105}, "Sony - Цены на акции снижаются с молниеносной скоростью"},
        {8,
         5,
         {54},
         "General Motors - Генеральный директор компании умер, авторитет компании подорван"},
        {8, 4, {82, 122}, "General Motors - Один из филиалов был взорван комуннистами"},
        {8, 3, {67, 106, 1}, "General Motors - Акции дешевеют с бешеной скоростью"},
        {8, 2, {41, 37, 131, 23}, "General Motors - Цены на акции снизились"},
        {8,
         1,
         {28, 140, 2, 141, 115},
         "General Motors - Цены снижаются из-за плохого качества моторов"},
        {10, 5, {50}, "Kodak - Кокой-то экстримист обвинил эту компанию в мошенничистве"},
        {10, 4, {11, 55}, "Kodak - Кончилась сырьё для изготовки плёнки"},
        {10, 3, {68, 132, 94}, "Kodak - Акции дешевеют из-за низкого спроса фотопоратов"},
        {10,
         2,
         {10, 83, 25, 107},
         "Kodak - Террористы расстреляли магазин Kodak, уменьшилась посещаемость"},
        {10,
         1,
         {35, 123, 108, 116, 95},
         "Kodak - Вывеска компании свалилась на мимо проходящего прохожего, уменьшилась "
         "посещаемость"},
        {1, 5, {69}, "Microsoft - Компания опорафинилась по ошибке Тромбуса"},
        {1, 4, {84, 42}, "Microsoft - Очередная версия Windows окозалась неудачной"},
        {1,
         3,
         {24, 109, 56},
         "Microsoft - Тромбус напился и целый день волялся в кустах, авторитет компании "
         "уменьшился"},
        {1, 2, {4, 96, 14, 70}, "Microsoft - Компанию в какой раз обвинили в мошенничестве"},
        {1, 1, {117, 124, 110, 49}, "Microsoft - Цена на акции компании резко упали"},
        {2,
         5,
         {8},
         "IBM - Смерч, землетресение,уроган - все эти несчастья обрушились на эту компанию"},
        {2, 4, {142, 143}, "IBM - Похоже у этой компании неприятности"},
        {2, 3, {118, 31, 71}, "IBM - Акции дешевеют"},
        {2, 2, {44, 125, 9, 85}, "IBM - Цены на акции резко упали"},
        {2, 1, {57, 133, 72, 97, 147}, "IBM - Цены на акции снижаются"},
        {3, 5, {58}, "CocaCola - Взорвался завод по производству кока-колы"},
        {3, 4, {73, 27}, "CocaCola - Похоже у этой компании закончились запасы колы"},
        {3, 3, {6, 34, 5}, "CocaCola - Акции дешевеют"},
        {3,
         2,
         {59, 74, 13, 51},
         "CocaCola - Кто-то опять отравился от кока-колы, уменьшилась посещаемость"},
        {3, 1, {7, 32, 86, 43, 75}, "CocaCola - Цены на акции снижаются"},
        {5, 5, {87}, "АО МММ - Тырбека похители, пришлось платить выкуп"},
        {5,
         4,
         {98, 111},
         "АО МММ - Местная мафия взяла в заложники директора компании - пришлось платить выкуп"},
        {5, 3, {126, 60, 26}, "АО МММ - Местная мафия расстреляла из гранатомётов филиал компании"},
        {5, 2, {119, 15, 38, 46}, "АО МММ - Цены на акции резко упали"},
        {5,
         1,
         {88, 76, 19, 99, 100},
         "АО МММ - Местная мафия убила пару сотрудников, понизился авторитет компании"},
        {6,
         5,
         {150},
         "Creative - Директор компании изнасиловал секретаршу, понизился авторитет компании"},
        {6, 4, {30, 47}, "Creative - Компания погарела на выгодном дельце"},
        {6, 3, {144, 112, 61}, "Creative - Акции дешевеют из-за плохого качества продукции"},
        {6,
         2,
         {39, 16, 29, 62},
         "Creative - Низкое качество CD-ROM'ов повлияло на стоимость акций"},
        {6, 1, {17, 145, 77, 120, 89}, "Creative - Избыток продукции"},
        {9,
         5,
         {113},
         "Mitsumi - Смерч, землетресение,уроган - все эти несчастья обрушились на эту компанию"},
        {9, 4, {101, 90}, "Mitsumi - Похоже у этой компании неприятности"},
        {9, 3, {48, 134, 78}, "Mitsumi - Акции дешевеют из-за плохой репутации"},
        {9, 2, {63, 135, 18, 127}, "Mitsumi - Цены на акции резко упали"},
        {9, 1, {136, 137, 79, 102, 90}, "Mitsumi - Цены на акции снижаются"},
    };
    return rows;
}

}  // namespace

// Every company has five rows, and a row of severity s has 6 - s rolls, so severity 5 has one and
// 1 has five, except Microsoft's severity 1 with four. Rolls 0, 3, 12, 40 and 45 pick no row, 13,
// 43 and 90 pick two, and every other roll 1..150 picks one.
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
    // count, unlike operator[], inserts no entry for the rolls it checks.
    for (int r : {0, 3, 12, 40, 45}) EXPECT_EQ(rowsPerRoll.count(r), 0u) << "roll " << r;
    for (int r : {13, 43, 90}) EXPECT_EQ(rowsPerRoll[r], 2) << "roll " << r;
    for (int r = 1; r <= 150; ++r) {
        if (r == 3 || r == 12 || r == 40 || r == 45 || r == 13 || r == 43 || r == 90) continue;
        EXPECT_EQ(rowsPerRoll[r], 1) << "roll " << r;
    }
}

// A roll writes the lines of every row it picks and sets each company's news to the severity. Roll
// 90 picks two Mitsumi rows and the later one's severity 1 stays. Unused rolls write nothing and
// leave every company at 0.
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
        for (const Company& company : companies()) {
            auto it = c.severities.find(company.id);
            EXPECT_EQ(n.g.exchange[company.id].news, it == c.severities.end() ? 0 : it->second)
                << company.label;
        }
    }
}

// Waiting mishap texts come first, in bank, business, staff order, and only on the first call.
// Their flags are cleared but the texts stay.
TEST(News, WaitingMishapsComeFirstAndOnlyOnce) {
    News n;
    n.g.mishaps[MishapSlot::Bank].waiting = n.g.mishaps[MishapSlot::Business].waiting =
        n.g.mishaps[MishapSlot::Staff].waiting = true;
    n.g.mishaps[MishapSlot::Bank].text = "банк";
    n.g.mishaps[MishapSlot::Business].text = "дело";
    n.g.mishaps[MishapSlot::Staff].text = "охрана";
    // Rolls 90, 13 and 43 each pick two rows: three mishaps plus six news lines make nine.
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
    EXPECT_FALSE(n.g.mishaps[MishapSlot::Bank].waiting ||
                 n.g.mishaps[MishapSlot::Business].waiting ||
                 n.g.mishaps[MishapSlot::Staff].waiting);
    EXPECT_EQ(n.g.mishaps[MishapSlot::Bank].text, "банк") << "texts are left as they are";
}

// Calls on one game keep only the last severity written for a company, not the worst.
TEST(News, TheLastSeverityOfASeasonHolds) {
    News n;
    n.call(64);   // RussianOIL, severity 3
    n.call(103);  // RussianOIL, severity 1
    EXPECT_EQ(n.g.exchange[CompanyId::RussianOil].news, 1);
}

// For every roll 0..150, the lines must be the described rows holding that roll, in table order.
// The severity column must hold each company's last matching severity.
TEST(News, EveryRollWritesTheDescribedRowsInTableOrder) {
    ASSERT_EQ(newsTable().size(), describedRows().size());
    for (int roll = 0; roll <= 150; ++roll) {
        SCOPED_TRACE(testing::Message() << "roll " << roll);
        std::vector<std::string> lines;
        // Zero for every company the roll does not touch.
        Companies16 severities{};
        for (const DescribedRow& row : describedRows()) {
            if (std::find(row.rolls.begin(), row.rolls.end(), roll) == row.rolls.end()) continue;
            lines.push_back(row.message);
            // A later row for the same company overwrites the earlier one, following the
            // last-severity rule.
            severities[static_cast<size_t>(row.company - 1)] = row.severity;
        }
        News n;
        n.call(roll);
        EXPECT_EQ(n.lines, lines);
        EXPECT_EQ(n.g.exchange.column(&Stock::news), severities);
    }
}
