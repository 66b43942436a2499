#pragma once

#include <array>
#include <string>

#include "dbaccess/access/DHistoryAccess.h"
#include "dbaccess/access/DPlayRecordAccess.h"
#include "dbaccess/entity/PlayerRecords.h"
#include "engine/Component.h"
#include "engine/NodeRef.h"

namespace lumora::game {

// The history panel of the title's menu frame: the nine lifetime figures of
// the player, each with its unit, as the last ended play left them, and on
// a second page the last settled plays, each with its small graph.
class HistoryMenuManager : public engine::Component {
  public:
    static constexpr std::size_t FIGURE_COUNT = 9;

    void awake() override;

    static constexpr int PAST_PLAY_COUNT = 50;
    static constexpr float PAST_PLAY_PITCH = 104.0f;

    void showThis();
    void closeThis();
    // Between the lifetime figures and the past plays.
    void tapPage();
    bool pastPlaysShown() const { return _pastPlaysShown; }

    // The nine labels' texts, txtHistory01 first: figure and unit.
    static std::array<std::string, FIGURE_COUNT> historyTexts(const DHistoryEntity& history);

    engine::NodeRef pnlMenu;
    // txtHistory01 to txtHistory09.
    std::array<engine::NodeRef, FIGURE_COUNT> txtHistory;

  private:
    void dispHistoryData();
    void dispPastPlays();
    void showPage(bool pastPlays);

    DHistoryAccess _dHistoryAccs;
    DPlayRecordAccess _dPlayRecordAccs;
    bool _pastPlaysShown = false;
};

}  // namespace lumora::game
