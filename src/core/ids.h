// The typed ids of the game's families, and the record's tables reached by them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace torvel {

// Businesses first (the bar up to the plant), then personal property (the motorcycle up to the
// palace): the order of the market window's rows and of the saved game.
enum class AssetId : uint8_t {
    Bar,
    Diner,
    Tenement,
    Hotel3,
    Hotel4,
    Hotel5,
    Airport,
    Factory,
    Plant,
    Motorcycle,
    Car,
    Flat,
    Villa,
    Plane,
    Palace,
};
inline constexpr size_t kBusinessCount = 9;
inline constexpr size_t kAssetCount = 15;
constexpr bool isBusiness(AssetId a) { return static_cast<size_t>(a) < kBusinessCount; }

// The personal services, in the order of the saved game.
enum class ServiceId : uint8_t { Doctor, Lawyer, Guards };
inline constexpr size_t kServiceCount = 3;

// The exchange order, named by the row labels the player reads.
enum class CompanyId : uint8_t {
    Microsoft,
    Ibm,
    CocaCola,
    RussianOil,
    Mmm,
    Creative,
    Sony,
    GeneralMotors,
    Mitsumi,
    Kodak,
};
inline constexpr size_t kCompanyCount = 10;
inline constexpr int kCompanies = static_cast<int>(kCompanyCount);

// The three mishaps whose lines wait for the season's results, in the order they are shown.
enum class MishapSlot : uint8_t { Bank, Business, Staff };
inline constexpr size_t kMishapSlotCount = 3;

// The headings under which the season's cash moves, in the order a breakdown tells them.
enum class Flow : uint8_t {
    Income,     // the businesses' income at the season end
    Expenses,   // the season's upkeep and wages
    Dividends,  // the stakes' income at the season end
    Purchases,  // businesses and property bought, workers and staff hired
    Sales,      // businesses and property sold, by the player or by a mishap
    Shares,     // stakes bought and sold
    Bank,       // deposits, withdrawals, credit taken and repaid
    Thefts,     // what thieves took
    Health,     // the hospital course
    Casino,     // the door, chips bought and changed back
};
inline constexpr size_t kFlowCount = 10;

template <class Id>
inline constexpr size_t kCountOf = 0;
template <>
inline constexpr size_t kCountOf<AssetId> = kAssetCount;
template <>
inline constexpr size_t kCountOf<ServiceId> = kServiceCount;
template <>
inline constexpr size_t kCountOf<CompanyId> = kCompanyCount;
template <>
inline constexpr size_t kCountOf<MishapSlot> = kMishapSlotCount;
template <>
inline constexpr size_t kCountOf<Flow> = kFlowCount;

template <class Id>
constexpr size_t indexOf(Id id) {
    return static_cast<size_t>(id);
}

// The id at a position of its family's order.
template <class Id>
constexpr Id idAt(size_t i) {
    return static_cast<Id>(i);
}

// Every id of a family, in its order.
template <class Id>
constexpr std::array<Id, kCountOf<Id>> allIds() {
    std::array<Id, kCountOf<Id>> ids{};
    for (size_t i = 0; i < ids.size(); ++i) ids[i] = idAt<Id>(i);
    return ids;
}

// One entry for each member of a family, reached by its id alone, walked in the family's order.
template <class Id, class T>
struct ById {
    std::array<T, kCountOf<Id>> rows{};

    constexpr T& operator[](Id id) { return rows[indexOf(id)]; }
    constexpr const T& operator[](Id id) const { return rows[indexOf(id)]; }
    constexpr auto begin() { return rows.begin(); }
    constexpr auto end() { return rows.end(); }
    constexpr auto begin() const { return rows.begin(); }
    constexpr auto end() const { return rows.end(); }
    static constexpr size_t size() { return kCountOf<Id>; }
    friend bool operator==(const ById&, const ById&) = default;
};

}  // namespace torvel
