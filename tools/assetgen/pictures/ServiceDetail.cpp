// The shop's detail pictures: one card per service level of the packaged
// database, and the locked card of the ads line.
#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "pictures/Catalog.h"
#include "pictures/ServiceArt.h"
#include "pictures/ServiceCard.h"

namespace lumora::assetgen {

namespace {

constexpr const char* kFolder = "Images/ServiceDetail/";
// The shop appends this to the ads line's picture while the line is locked.
constexpr const char* kLockedSuffix = "_0";

std::string rowName(const ServiceLevel& level) {
    return "M_ServiceNm row " + std::to_string(level.line) + "/" + std::to_string(level.level);
}

// The name becomes a file in the output folder: no folders, no way out of it.
bool plainFileName(const std::string& name) {
    if (name.empty() || name.front() == '.') {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char ch) {
        return std::isalnum(static_cast<unsigned char>(ch)) != 0 || ch == '_' || ch == '-' ||
               ch == '.';
    });
}

bool buyable(const ServiceLevel& level) {
    return level.type.has_value() && !level.soldOut();
}

service::Card cardFor(const ServiceLevel& level, const std::vector<ServiceLevel>& all) {
    service::Card card;
    card.heading = level.name;
    card.lines = {level.effect};
    card.type = level.type;
    card.soldOut = level.soldOut();
    // The rows come in line and level order.
    for (const ServiceLevel& other : all) {
        if (other.line != level.line || !buyable(other)) {
            continue;
        }
        ++card.levels;
        if (other.level <= level.level) {
            card.reached = card.levels;
            // A sold-out row has no value of its own: it shows the top level bought.
            card.value = other.value;
        }
    }
    if (!card.soldOut && level.type) {
        card.value = level.value;
    }
    return card;
}

service::Card lockedCard() {
    service::Card card;
    card.heading = "NOT FOR SALE";
    card.lines = {"設定レベルを全て解放すると", "購入できます"};
    card.locked = true;
    return card;
}

}  // namespace

std::vector<PictureJob> serviceDetailPictures(const std::vector<ServiceLevel>& levels,
                                              std::vector<std::string>& warnings) {
    std::vector<PictureJob> jobs;
    std::set<std::string> taken;
    auto add = [&](const std::string& file, const ServiceLevel& level, service::Card card) {
        const std::string name = kFolder + file;
        if (!taken.insert(name).second) {
            warnings.push_back(rowName(level) + ": picture " + file +
                               " is already drawn for an earlier row; the earlier one is kept");
            return;
        }
        jobs.push_back(
            {name, service::kCardWidth, service::kCardHeight,
             [card = std::move(card)](Typesetter& t) { return service::drawCard(t, card); }});
    };
    for (const ServiceLevel& level : levels) {
        if (!plainFileName(level.picture)) {
            warnings.push_back(rowName(level) + ": ServiceDetailImg \"" + level.picture +
                               "\" is not a plain file name; no picture drawn");
            continue;
        }
        if (!level.type) {
            warnings.push_back(rowName(level) +
                               ": no M_Service row; its picture shows a plain emblem");
        }
        add(level.picture, level, cardFor(level, levels));
        if (level.type == static_cast<int>(service::Type::HideAds) && !level.soldOut()) {
            add(level.picture + kLockedSuffix, level, lockedCard());
        }
    }
    return jobs;
}

}  // namespace lumora::assetgen
