#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lumora::assetgen {

// One level of a shop line as the packaged database describes it: the
// Japanese texts and, when the line has a row for it, what it does.
struct ServiceLevel {
    int line = 0;   // ServiceNo
    int level = 0;  // ServiceSubNo
    // ServiceType, ServiceValue and ServicePrice; no type when the texts
    // have no service row to go with them.
    std::optional<int> type;
    int value = 0;
    int price = 0;
    std::string name;     // ServiceNm
    std::string effect;   // ServiceEffectText
    std::string picture;  // ServiceDetailImg, a file name without extension

    // The last row of a line, shown once every level is bought.
    bool soldOut() const { return type.has_value() && price < 0; }
};

// Every Japanese text row of the shop with its service row, in line and
// level order. Nothing, and the reason in problem, when the file is missing,
// is not a database or lacks the shop's tables.
std::optional<std::vector<ServiceLevel>> readServiceLevels(const std::filesystem::path& database,
                                                           std::string& problem);

}  // namespace lumora::assetgen
