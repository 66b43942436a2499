#pragma once

#include <array>
#include <utility>

#include "dbaccess/access/DBonusHistoryAccess.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "play/MainSceneObjects.h"

namespace lumora::game {

// The bonus history gauge: for the current run (slot 0) and the last eight
// bonuses (slot 1 the newest), a column of ten lights, one per hundred
// games, with a marker for the bonus kind under each past bonus.
class BonusHistoryController : public engine::Component {
  public:
    explicit BonusHistoryController(MainSceneObjectsRef objects) : _objects(std::move(objects)) {}
    static constexpr int kSlotCount = 9;
    static constexpr int kLightCount = 10;
    using Gage = std::array<engine::Node*, kLightCount>;

    void awake() override;

    void initDisp();
    void dispBonusHistoryAll();
    void dispBonusHistoryCurrent(int gameCount);
    void dispBonusHistory(int targetNum, int bonusType, int gameCount);

    std::array<engine::Node*, kSlotCount> objHistory{};
    Gage imgHistoryGage_Current{};
    Gage imgHistoryGage_01{};
    Gage imgHistoryGage_02{};
    Gage imgHistoryGage_03{};
    Gage imgHistoryGage_04{};
    Gage imgHistoryGage_05{};
    Gage imgHistoryGage_06{};
    Gage imgHistoryGage_07{};
    Gage imgHistoryGage_08{};
    std::array<engine::Node*, kSlotCount> imgHitory_Bottom{};
    engine::Sprite sprtPointNone;
    engine::Sprite sprtPointGreen;
    engine::Sprite sprtPointRed;
    engine::Sprite sprtPointOrange;

    // The lights of slot 0 (the current run) to 8.
    Gage& gage(int slot);

  private:
    MainSceneObjectsRef _objects;
    void setPoint(engine::Node* light, const engine::Sprite& sprite);

    DBonusHistoryAccess _dBonusHistoryAccs;
};

}  // namespace lumora::game
