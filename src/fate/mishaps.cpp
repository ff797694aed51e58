// Mishaps: a robbed bank, a lost business, a lost doctor or guard.
#include "fate/mishaps.h"

#include <array>

#include "core/numbers.h"
#include "market/assets.h"

namespace torvel {

namespace {

struct BusinessLoss {
    int16_t draw;
    const char* key;  // the business, as the market knows it
    const char* text;
};

// No draw threatens two businesses, and 45 threatens none.
constexpr std::array<BusinessLoss, 9> kBusinessLosses = {{
    {0, "bar", "Бар обонкротился и был продан"},
    {10, "zabegalovka",
     "Полиция нашла в забегаловке наркоманов, в связи с этим забегаловка была продана"},
    {15, "dom",
     "В доме было слишком много тароканов и все жильцы переехали в другое место, дом был продан"},
    {20, "hotel3", "Отель (3-хзвёздочный) ушёл под землю, но перед этим вы его успели продать"},
    {25, "hotel4", "Вы по пьянке продали 4-хзвёздочный отель"},
    {30, "hotel5", "5-тизвёздочный отель не уплотил налоги и был продан на аукционе"},
    {35, "airport",
     "Террористы захвотили аэропорт и вы быстренько продали его ничего незнающему "
     "предпринемателю"},
    {40, "fabrika", "ПОЖАР на фабрике, всё что уцелело было распродано"},
    {50, "zavod", "Завод взорвался из-за ошибки работника, всё что уцелело было распродано"},
}};

// Guards widen every range by 30; the difficulty narrows it by 20 a step.
int16_t draw(Random& rng, const GameState& g, int base) {
    return roll(rng.next(), base + (g.ohrana ? 30 : 0) - 20 * g.sloznost);
}

}  // namespace

void sluchai(GameState& g, Screen& screen, Random& rng) {
    g.sluchaibank = g.sluchaidelo = g.sluchaipersonal = false;
    g.sluchaibanktext.clear();
    g.sluchaidelotext.clear();
    g.sluchaipersonaltext.clear();

    if (draw(rng, g, 140) == 10 && g.bank > 0) {
        g.sluchaibank = true;
        g.sluchaibanktext = "Банк где хронились ваши капиталы ограбили";
        g.bank = 0;
    }

    const int16_t lost = draw(rng, g, 150);
    for (const BusinessLoss& row : kBusinessLosses) {
        if (row.draw != lost || !sellAsset(g, screen, business(row.key))) continue;
        g.sluchaidelo = true;
        g.sluchaidelotext = row.text;
        break;
    }

    const int16_t staff = draw(rng, g, 70);
    if (staff == 0 && g.vrach) {
        g.sluchaipersonal = true;
        dismissService(g, screen, service("vrach"));
        g.sluchaipersonaltext = "Врач скончался";
    } else if (staff == 9 && g.ohrana) {
        g.sluchaipersonal = true;
        dismissService(g, screen, service("ohrana"));
        g.sluchaipersonaltext = "Охрану расстреляла из базук местная банда";
    }
}

}  // namespace torvel
