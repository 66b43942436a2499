#pragma once

#include <tuple>

#include "engine/Component.h"
#include "engine/Node.h"
#include "main/LocalData.h"

namespace lumora::game {

// The data panel (`pnlData`): the slump graph of the play so far, its
// figures and the list of its bonuses, drawn from the play's working records
// and redrawn while it is open whenever a game or a bonus changes them.
class DataPanelController : public engine::Component {
  public:
    void awake() override;
    void update(float dt) override;

    void showThis();
    void closeThis();
    // Redraws the graph, the figures and the list from the play's records.
    void dispData();

  private:
    using Signature = std::tuple<int, int, int, std::size_t>;
    Signature signature() const;
    void dispBonusList();

    LocalData* _localData = nullptr;
    Signature _shown{};
};

}  // namespace lumora::game
