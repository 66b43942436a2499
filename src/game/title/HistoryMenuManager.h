#pragma once

#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "dbaccess/access/DHistoryAccess.h"
#include "dbaccess/access/DPersonalRecordAccess.h"
#include "dbaccess/access/DPlayRecordAccess.h"
#include "dbaccess/entity/PlayerRecords.h"
#include "engine/Component.h"
#include "engine/NodeRef.h"
#include "main/PersonalRecords.h"

namespace lumora::game {

// The history panel of the title's menu frame: the nine lifetime figures of
// the player, each with its unit, as the last ended play left them; on a
// page of their own the player's bests, each with the date of the play that
// set it; and on another the last settled plays, each with its small graph.
class HistoryMenuManager : public engine::Component {
  public:
    static constexpr std::size_t FIGURE_COUNT = 9;
    static constexpr std::size_t RECORD_COUNT = std::size(records::kRecordTypes);

    void awake() override;

    static constexpr int PAST_PLAY_COUNT = 50;
    static constexpr float PAST_PLAY_PITCH = 104.0f;

    void showThis();
    void closeThis();
    // Each leads to its page, and from there back to the lifetime figures.
    void tapPage();
    void tapRecords();
    bool pastPlaysShown() const { return _page == PAGE::PAST_PLAYS; }
    bool recordsShown() const { return _page == PAGE::RECORDS; }

    // The nine labels' texts, txtHistory01 first: figure and unit.
    static std::array<std::string, FIGURE_COUNT> historyTexts(const DHistoryEntity& history);

    // One best as its row shows it: the figure, and when it was set.
    struct RecordText {
        std::string value;
        std::string date;
        bool operator==(const RecordText&) const = default;
    };
    // The rows of the bests page in the order of records::kRecordTypes; a
    // kind not set yet shows a dash.
    static std::array<RecordText, RECORD_COUNT> recordTexts(
        const std::vector<DPersonalRecordEntity>& stored);

    engine::NodeRef pnlMenu;
    // txtHistory01 to txtHistory09.
    std::array<engine::NodeRef, FIGURE_COUNT> txtHistory;

  private:
    enum class PAGE { LIFETIME, RECORDS, PAST_PLAYS };

    void dispHistoryData();
    void dispRecords();
    void dispPastPlays();
    void showPage(PAGE page);

    DHistoryAccess _dHistoryAccs;
    DPersonalRecordAccess _dPersonalRecordAccs;
    DPlayRecordAccess _dPlayRecordAccs;
    PAGE _page = PAGE::LIFETIME;
};

}  // namespace lumora::game
