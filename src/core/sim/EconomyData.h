#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lumora::sim {

// One buyable level of a shop line (sold-out rows are left out).
struct ShopLevel {
    int line = 0;
    int level = 0;
    int type = 0;
    int value = 0;
    int price = 0;
};

struct MissionRow {
    int number = 0;
    int rank = 0;
    int type = 0;
    int value = 0;
};

// What the economy of a new player is made of, as shipped: the starting
// values of a play, the shop and the missions.
struct EconomyData {
    int startMedals = 0;
    int gamesPerPlay = 0;
    int changeRate = 0;
    int setteiLevel = 0;
    // By line, then level.
    std::vector<ShopLevel> shop;
    // By number.
    std::vector<MissionRow> missions;
};

// Reads the packaged database read-only; nullopt with the reason in problem
// when the file cannot be read or lacks a starting row.
std::optional<EconomyData> readEconomyData(const std::filesystem::path& database,
                                           std::string& problem);

}  // namespace lumora::sim
