// The save-game file: its exact bytes, the round trip, and every file refused whole.
#include "persistence/savefile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/cp1251.h"
#include "game/startup.h"
#include "market/assets.h"
#include "persistence/lines.h"
#include "recorder.h"
#include "started_game.h"

using namespace torvel;
using namespace torvel::test;

namespace {

std::string fixture(const char* name) {
    std::ifstream in(std::string(TORVEL_FIXTURES) + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The state of the golden file, every field set by its name.
GameState goldenState() {
    GameState g;
    g.novsezon = true;
    g.sekundi = 7, g.minuti = -8, g.chasi = 0, g.sloznost = 3;
    g.name = "Кузьма Заречный";
    g.birzday = 45;
    g.nalichnie = INT32_MIN, g.nedvizimost = INT32_MAX, g.bank = 0, g.procenti = 12;
    g.kredit = 13, g.letkredita = 14, g.rabocii = 15, g.dohod = -16, g.all = 17;
    g.god = 2003, g.sezon = 4, g.nazvsezona = "Зима", g.rashod = 20, g.naim = 15;
    g.cenarabochego = 22, g.cenavrach = 23, g.cenaadvokat = 24, g.cenaohrana = 25;
    g.normakredita = 26;
    g.kolvrach = 1, g.koladvokat = 0, g.kolohrana = 1;
    for (size_t i = 0; i < g.novosti.size(); ++i) g.novosti[i] = static_cast<int16_t>(i % 6);
    g.pogoda = 40, g.dolgojitie = 41, g.zdorovie = -5, g.sluchainost = 43, g.dolznost = 5;
    g.ozidanie = 4, g.draka = 46, g.pobeda = false;
    g.kolbar = 0, g.kolzabegalovka = 1, g.koldom = 0, g.kolhotel3 = 1, g.kolhotel4 = 0;
    g.kolhotel5 = 1, g.kolairport = 0, g.kolfabrika = 1, g.kolzavod = 0;
    g.zarplata[51] = INT16_MIN;
    g.rashodvrach = 58, g.rashodadvokat = 59, g.rashodohrana = 60;
    g.cenabara = 6100, g.cenazabegalovki = 6200, g.cenadoma = 6300, g.cenahotel3 = 6400;
    g.cenahotel4 = 6500, g.cenahotel5 = 6600, g.cenaairporta = 6700, g.cenafabriki = 6800;
    g.cenazavoda = 6900;
    g.rashodbar = 7000, g.rashodzabegalovka = 7100, g.rashoddom = 7200, g.rashodhotel3 = 7300;
    g.rashodhotel4 = 7400, g.rashodhotel5 = 7500, g.rashodairport = 7600;
    g.rashodfabrika = 7700, g.rashodzavod = 7800;
    g.dohodbar = 7900, g.dohodzabegalovka = 8000, g.dohoddom = 8100, g.dohodhotel3 = 8200;
    g.dohodhotel4 = 8300, g.dohodhotel5 = 8400, g.dohodairport = 8500, g.dohodfabrika = 8600;
    g.dohodzavod = 8700;
    g.pokupkabar = 8800, g.pokupkazabegalovka = 8900, g.pokupkadom = 9000;
    g.pokupkahotel3 = 9100, g.pokupkahotel4 = 9200, g.pokupkahotel5 = 9300;
    g.pokupkaairport = 9400, g.pokupkafabrika = 9500, g.pokupkazavod = 9600;
    g.kolmotocikl = 1, g.kolcar = 0, g.kolhome = 1, g.kolwilla = 0, g.kolair = 1, g.kolcastle = 0;
    g.rashodmotocikl = 10300, g.rashodcar = 10400, g.rashodhome = 10500, g.rashodwilla = 10600;
    g.rashodair = 10700, g.rashodcastle = 10800;
    g.pokupkamotocikl = 10900, g.pokupkacar = 11000, g.pokupkahome = 11100;
    g.pokupkawilla = 11200, g.pokupkaair = 11300, g.pokupkacastle = 11400;
    g.cenamotocikl = 11500, g.cenacar = 11600, g.cenahome = 11700, g.cenawilla = 11800;
    g.cenaair = 11900, g.cenacastle = 12000;
    for (int i = 0; i < kCompanies; ++i) {
        const auto k = static_cast<size_t>(i);
        g.stoimost[k] = (121 + i) * 1000;
        g.stoimostakcii[k] = (131 + i) * 1000;
        g.prodazaakcii[k] = (141 + i) * 1000;
        g.dahod[k] = (151 + i) * 1000;
        g.procentakcii[k] = i * 11;
    }
    return g;
}

std::string saved(const GameState& g) {
    const Result<std::string> bytes = writeSave(g);
    EXPECT_TRUE(succeeded(bytes));
    return bytes ? *bytes : std::string();
}

// A game some seasons in, as a player leaves it.
GameState playedGame() {
    StartedGame t("Игрок Первый");
    t.g.nalichnie = 5000000;
    for (int i = 0; i < 3; ++i) hireWorker(t.g, t.screen);
    buyAsset(t.g, t.screen, asset(AssetId::Bar));
    buyAsset(t.g, t.screen, asset(AssetId::Car));
    hireService(t.g, t.screen, service(ServiceId::Vrach));
    return t.g;
}

}  // namespace

TEST(SaveFile, WritesTheGoldenBytes) {
    const std::string golden = fixture("golden.zvk");
    ASSERT_EQ(golden.size(), 1301u);
    EXPECT_EQ(saved(goldenState()), golden);
    EXPECT_EQ(splitLines(golden).size(), static_cast<size_t>(kSaveLines));
}

TEST(SaveFile, ReadsTheGoldenFileIntoTheSameRecord) {
    GameState loaded;
    ASSERT_TRUE(succeeded(readSave(fixture("golden.zvk"), loaded)));
    GameState expected = goldenState();
    EXPECT_EQ(saved(loaded), saved(expected));
    EXPECT_EQ(loaded.name, "Кузьма Заречный");
    EXPECT_EQ(loaded.nalichnie, INT32_MIN);
    EXPECT_EQ(loaded.zarplata[51], INT16_MIN);
    // Flags follow the counts.
    EXPECT_TRUE(loaded.zabegalovka && loaded.hotel3 && loaded.motocikl && loaded.vrach);
    EXPECT_FALSE(loaded.bar || loaded.car || loaded.advokat);
    EXPECT_TRUE(loaded.ohrana);
}

TEST(SaveFile, NumberLines) {
    EXPECT_EQ(numberLine(0), " 0 ");
    EXPECT_EQ(numberLine(5), " 5 ");
    EXPECT_EQ(numberLine(-3), "-3 ");
    EXPECT_EQ(numberLine(INT32_MIN), "-2147483648 ");
    for (const char* line : {" 12 ", "12", "  12\t", "+12", "012"})
        EXPECT_EQ(parseNumber(line, 0, 100), 12) << line;
    for (const char* line : {"", " ", "-", "1 2", "12a", "0x1", "101", "-1"})
        EXPECT_EQ(parseNumber(line, 0, 100), std::nullopt) << line;
}

TEST(SaveFile, RoundTripOfAPlayedGame) {
    GameState g = playedGame();
    g.name = "  Имя, с \"кавычками\" и  пробелами ";
    g.kredit = -1;
    g.pobeda = true;
    GameState loaded;
    ASSERT_TRUE(succeeded(readSave(saved(g), loaded)));
    EXPECT_EQ(saved(loaded), saved(g));
    EXPECT_EQ(loaded.name, g.name);
    EXPECT_EQ(loaded.vozrastpobedi, 30) << "the loaded age when the win flag is set";
}

TEST(SaveFile, LineEndsOfEveryKindAreRead) {
    const std::string crlf = fixture("golden.zvk");
    std::string lf;
    for (char c : crlf)
        if (c != '\r') lf += c;
    for (const std::string& bytes :
         {lf, lf.substr(0, lf.size() - 1), crlf.substr(0, crlf.size() - 2), crlf + "\r\n\r\n"}) {
        GameState loaded;
        EXPECT_TRUE(succeeded(readSave(bytes, loaded)));
        EXPECT_EQ(saved(loaded), crlf);
    }
}

TEST(SaveFile, ADamagedFileIsRefusedWholeAndTheGameStaysAsItWas) {
    const std::string golden = fixture("golden.zvk");
    const auto lines = splitLines(golden);
    const auto with = [&](int line, const std::string& text) {
        std::vector<std::string> out(lines.begin(), lines.end());
        out[static_cast<size_t>(line - 1)] = text;
        return joinLines(out);
    };
    struct Case {
        std::string bytes;
        std::string why;
    };
    const auto first = [&](int n) {
        return joinLines(std::vector<std::string>(lines.begin(), lines.begin() + n));
    };
    for (const Case& c : std::vector<Case>{
             {"", "в файле 0 строк из 170"},
             {first(1), "в файле 1 строка из 170"},
             {first(3), "в файле 3 строки из 170"},
             {first(11), "в файле 11 строк из 170"},
             {first(21), "в файле 21 строка из 170"},
             {first(112), "в файле 112 строк из 170"},
             {first(122), "в файле 122 строки из 170"},
             {golden.substr(0, golden.rfind("\r\n", golden.size() - 3) + 2),
              "в файле 169 строк из 170"},
             {golden + "лишнее\r\n", "после строки 170 есть лишние строки"},
             {with(1, "true"), "строка 1: ожидалось True или False"},
             {with(47, "-1"), "строка 47: ожидалось True или False"},
             {with(2, " 32768 "), "строка 2: ожидалось целое число от -32768 до 32767"},
             {with(5, " 4 "), "строка 5: ожидалось целое число от 1 до 3"},
             {with(5, " 0 "), "строка 5: ожидалось целое число от 1 до 3"},
             {with(6, "Кузьма\x98"),
              "строка 6: ожидался текст в одну строку в кодировке "
              "Windows-1251"},
             {with(8, " 2147483648 "),
              "строка 8: ожидалось целое число от -2147483648 до 2147483647"},
             {with(8, "много"), "строка 8: ожидалось целое число от -2147483648 до 2147483647"},
             {with(14, " 51 "), "строка 14: ожидалось целое число от 0 до 50"},
             {with(18, " 5 "), "строка 18: ожидалось целое число от 1 до 4"},
             {with(21, "-1 "), "строка 21: ожидалось целое число от 0 до 50"},
             {with(27, " 2 "), "строка 27: ожидалось целое число от 0 до 1"},
             {with(35, " 6 "), "строка 35: ожидалось целое число от 0 до 5"},
             {with(44, " 6 "), "строка 44: ожидалось целое число от 0 до 5"},
             {with(45, " 5 "), "строка 45: ожидалось целое число от 0 до 4"},
             {with(56, " 1.0 "), "строка 56: ожидалось целое число от 0 до 1"},
             {with(102, " -1 "), "строка 102: ожидалось целое число от 0 до 1"},
             {with(170, " 101 "), "строка 170: ожидалось целое число от 0 до 100"},
         }) {
        SCOPED_TRACE(c.why);
        GameState g = playedGame();
        const std::string before = saved(g);
        Recorder screen;
        const Result<> loaded = loadGame(g, screen, c.bytes);
        EXPECT_FALSE(loaded);
        EXPECT_EQ(loaded.why(), c.why);
        EXPECT_EQ(saved(g), before);
        EXPECT_TRUE(g.bar && g.car && g.vrach);
        EXPECT_EQ(screen.changes, 0);
    }
}

TEST(SaveFile, HealthOutsideItsRangeIsBroughtToTheNearestBound) {
    const std::string golden = fixture("golden.zvk");
    const auto lines = splitLines(golden);
    for (auto [text, health] : {std::pair{"-6 ", -5}, {" 9 ", 5}, {"-1 ", -1}}) {
        std::vector<std::string> out(lines.begin(), lines.end());
        out[41] = text;
        GameState loaded;
        ASSERT_TRUE(succeeded(readSave(joinLines(out), loaded)));
        EXPECT_EQ(loaded.zdorovie, health);
    }
}

TEST(SaveFile, ALoadedGameIsThatGameAlone) {
    // Saved: a game with three workers, a bar, a car and a doctor.
    GameState before = playedGame();
    const std::string file = saved(before);
    // In memory: another game that owns more and has mishaps waiting.
    GameState g = playedGame();
    Recorder screen;
    hireService(g, screen, service(ServiceId::Advokat));
    buyAsset(g, screen, asset(AssetId::Zavod));
    buyAsset(g, screen, asset(AssetId::Castle));
    g.pobeda = true;
    g.vozrastpobedi = 77;
    g.sluchaibank = true;
    g.sluchaibanktext = "Банк где хронились ваши капиталы ограбили";
    ASSERT_TRUE(succeeded(loadGame(g, screen, file)));
    EXPECT_FALSE(g.advokat || g.zavod || g.castle) << "flags cleared with their counts";
    EXPECT_TRUE(g.bar && g.car && g.vrach);
    EXPECT_FALSE(g.pobeda);
    EXPECT_EQ(g.vozrastpobedi, 0);
    EXPECT_FALSE(g.sluchaibank);
    EXPECT_EQ(g.sluchaibanktext, "");
    EXPECT_EQ(saved(g), file);
    EXPECT_GT(screen.changes, 0) << "every window redraws";

    // Dismissing every worker takes out exactly the wages the books held.
    const int32_t upkeep = g.rashodbar + g.rashodcar + g.rashodvrach;
    while (g.naim > 0) dismissWorker(g, screen);
    EXPECT_EQ(g.rashod, upkeep);
    EXPECT_EQ(g.rabocii, 0);
}

TEST(SaveFile, ANameTheFileCannotCarryIsRefused) {
    for (const char* name : {"Две\nстроки", "Возврат\r", "Смайлик 😀", "中文"}) {
        SCOPED_TRACE(name);
        GameState g = goldenState();
        g.name = name;
        const Result<std::string> bytes = writeSave(g);
        EXPECT_FALSE(bytes);
        EXPECT_FALSE(bytes.why().empty());
        EXPECT_FALSE(fitsOneLine(name));
    }
    EXPECT_TRUE(fitsOneLine("Ёжик № 1 — «Торвель» €"));
}

TEST(SaveFile, TheStartUpQuestionRefusesSuchANameAndAsksAgain) {
    GameState g;
    Recorder screen;
    ScriptedRandom rng;
    screen.answers = {"Смайлик 😀", "Вася", "20"};
    rng.addN(kPriceDraws, 0.5f);
    formLoad(g, screen, rng);
    EXPECT_EQ(g.name, "Вася");
    ASSERT_EQ(screen.messages.size(), 1u);
    EXPECT_EQ(screen.messages[0].title, "Имя");
    EXPECT_EQ(screen.prompts.size(), 3u);
}

TEST(Cp1251, EveryByteBut0x98MapsBothWays) {
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        auto text = fromCp1251(byte);
        if (b == 0x98) {
            EXPECT_FALSE(text);
            continue;
        }
        ASSERT_TRUE(text) << b;
        EXPECT_EQ(toCp1251(*text), byte) << b;
    }
    EXPECT_EQ(fromCp1251("\xC0\xFF\xA8\xB8\xB9"), "АяЁё№");
    EXPECT_FALSE(toCp1251("\xC3"));      // cut short
    EXPECT_FALSE(toCp1251("\xC0\x80"));  // overlong
}
