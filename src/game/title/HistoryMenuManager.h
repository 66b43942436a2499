#pragma once

#include <array>
#include <string>

#include "dbaccess/access/DHistoryAccess.h"
#include "dbaccess/entity/PlayerRecords.h"
#include "engine/Component.h"
#include "engine/NodeRef.h"

namespace lumora::game {

// The history panel of the title's menu frame: the nine lifetime figures of
// the player, each with its unit, as the last ended play left them.
class HistoryMenuManager : public engine::Component {
  public:
    static constexpr std::size_t FIGURE_COUNT = 9;

    void awake() override;

    void showThis();
    void closeThis();

    // The nine labels' texts, txtHistory01 first: figure and unit.
    static std::array<std::string, FIGURE_COUNT> historyTexts(const DHistoryEntity& history);

    engine::NodeRef pnlMenu;
    // txtHistory01 to txtHistory09.
    std::array<engine::NodeRef, FIGURE_COUNT> txtHistory;

  private:
    void dispHistoryData();

    DHistoryAccess _dHistoryAccs;
};

}  // namespace lumora::game
