/*
 * Paints the bonus history as columns of lights, from the stored rows and from the running game
 * count. awake resolves the lights by child name and loads the sprites, so it has to run before
 * any drawing. dispBonusHistoryAll blanks everything and paints the past bonuses through
 * dispBonusHistory, while dispBonusHistoryCurrent repaints slot 0 alone. dispBonusHistory only
 * turns lights on, so a column whose count may have dropped must be blanked first.
 */
#include "play/BonusHistoryController.h"

#include <algorithm>
#include <string>

#include "base/Log.h"
#include "engine/App.h"
#include "engine/Scene.h"

namespace lumora::game {
namespace {

// Bonus kinds as D_BonusHistory stores them.
constexpr int kStoredBig = 1;
constexpr int kStoredReg = 2;
constexpr int kGamesPerLight = 100;
constexpr int kShownBonuses = 8;

}  // namespace

void BonusHistoryController::awake() {
    static_assert(MainSceneObjects::kHistorySlots == kSlotCount);
    objHistory = _objects->objHistory;
    imgHitory_Bottom = _objects->imgHitory_Bottom;
    // The lights are addressed by index from here on.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        engine::Node* column = objHistory[static_cast<std::size_t>(slot)];
        Gage& lights = gage(slot);
        for (int k = 0; k < kLightCount; ++k) {
            lights[static_cast<std::size_t>(k)] =
                column ? column->findChild("ImgHistoryGage_" + std::to_string(k + 1)) : nullptr;
        }
    }
    engine::Resources& resources = app().resources();
    sprtPointNone = resources.sprite("Images/History/PointNone");
    sprtPointGreen = resources.sprite("Images/History/PointGreen");
    sprtPointRed = resources.sprite("Images/History/PointRed");
    sprtPointOrange = resources.sprite("Images/History/PointOrange");
}

BonusHistoryController::Gage& BonusHistoryController::gage(int slot) {
    switch (slot) {
        case 1:
            return imgHistoryGage_01;
        case 2:
            return imgHistoryGage_02;
        case 3:
            return imgHistoryGage_03;
        case 4:
            return imgHistoryGage_04;
        case 5:
            return imgHistoryGage_05;
        case 6:
            return imgHistoryGage_06;
        case 7:
            return imgHistoryGage_07;
        case 8:
            return imgHistoryGage_08;
        // Slot 0 lands here, and so does a number outside 0 to 8, which would paint over the
        // current run; dispBonusHistory therefore checks its range first.
        default:
            return imgHistoryGage_Current;
    }
}

void BonusHistoryController::setPoint(engine::Node* light, const engine::Sprite& sprite) {
    if (light != nullptr) {
        light->setSprite(sprite);
    }
}

void BonusHistoryController::initDisp() {
    for (engine::Node* marker : imgHitory_Bottom) {
        setPoint(marker, sprtPointNone);
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (engine::Node* light : gage(slot)) {
            setPoint(light, sprtPointNone);
        }
    }
}

void BonusHistoryController::dispBonusHistoryAll() {
    // This blanks slot 0 too, and the loop below starts at 1, so the current run has to be drawn
    // again afterwards.
    initDisp();
    const auto rows =
        _dBonusHistoryAccs.selectData(DBonusHistoryAccess::D_BONUS_HISTORY_SELECT_ALL);
    const int count = static_cast<int>(rows.size());
    for (int k = 1; k <= std::min(count, kShownBonuses); ++k) {
        // Rows are taken from the back: with 12 rows, slots 1 to 8 get indices 11 down to 4.
        const DBonusHistoryEntity& row = rows[static_cast<std::size_t>(count - k)];
        dispBonusHistory(k, row.BonusType, row.GameCount);
    }
}

void BonusHistoryController::dispBonusHistoryCurrent(int gameCount) {
    for (engine::Node* light : imgHistoryGage_Current) {
        setPoint(light, sprtPointNone);
    }
    // Without this test a run of 0 games would light one lamp.
    if (gameCount > 0) {
        dispBonusHistory(0, -1, gameCount);
    }
}

void BonusHistoryController::dispBonusHistory(int targetNum, int bonusType, int gameCount) {
    if (targetNum < 0 || targetNum >= kSlotCount) {
        log::debug("無効なボナ履歴オブジェクトが対象になりました");
        return;
    }
    if (targetNum >= 1) {
        // Slot 1's marker sits at index 0. A kind other than the three below leaves the marker as
        // it was.
        engine::Node* marker = imgHitory_Bottom[static_cast<std::size_t>(targetNum - 1)];
        if (bonusType == kStoredBig) {
            setPoint(marker, sprtPointRed);
        } else if (bonusType == kStoredReg) {
            setPoint(marker, sprtPointOrange);
        } else if (bonusType == 0) {
            setPoint(marker, sprtPointNone);
        }
    }
    // Division truncates toward zero, so -99 to 99 games give one light, 250 give 3 and 950 give
    // 10; from -100 down there is nothing to light.
    if (gameCount < -(kGamesPerLight - 1)) {
        return;
    }
    // A run of 1000 games or more fills the whole column.
    const int lit = std::min(gameCount / kGamesPerLight + 1, kLightCount);
    Gage& lights = gage(targetNum);
    for (int k = 0; k < lit; ++k) {
        setPoint(lights[static_cast<std::size_t>(k)], sprtPointGreen);
    }
}

}  // namespace lumora::game
