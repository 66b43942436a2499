#pragma once

#include <tuple>
#include <utility>

#include "engine/Component.h"
#include "engine/Node.h"
#include "main/LocalData.h"
#include "main/MainDataController.h"
#include "play/MainSceneObjects.h"

namespace lumora::game {

// The data panel (`pnlData`): the play's counter (its slump graph, its
// figures and the list of its bonuses) and the estimate of its setting, drawn
// from the play's working records and redrawn while it is open whenever a
// game or a bonus changes them.
class DataPanelController : public engine::Component {
  public:
    explicit DataPanelController(MainSceneObjectsRef objects) : _objects(std::move(objects)) {}
    enum class PAGE { COUNTER, ESTIMATE };

    void awake() override;
    void update(float dt) override;

    void showThis();
    void closeThis();
    void showPage(PAGE page);
    // Redraws both pages from the play's records.
    void dispData();

  private:
    MainSceneObjectsRef _objects;
    using Signature = std::tuple<int, int, int, std::size_t, int, int>;
    Signature signature() const;
    void dispFigures();
    void dispBonusList();
    void dispEstimate();

    LocalData* _localData = nullptr;
    MainDataController* _mainDataCtrl = nullptr;
    Signature _shown{};
    PAGE _page = PAGE::COUNTER;
};

}  // namespace lumora::game
