#pragma once

#include <string>
#include <vector>

#include "dbaccess/TableAccess.h"
#include "dbaccess/entity/PlayerRecords.h"

namespace lumora {

// The settled plays, and the small graph kept with each recent one.
class DPlayRecordAccess : public TableAccess {
  public:
    static constexpr const char* TABLE_NM = "D_PlayRecord";
    static constexpr const char* GRAPH_TABLE_NM = "D_PlayRecordGraph";

    // Plays whose graph is kept; older plays keep their figures only.
    static constexpr int GRAPH_KEPT_PLAYS = 50;

    enum SELECT_PATERN : int {
        // The newest A plays, newest first.
        D_PLAY_RECORD_SELECT_LATEST = 0,
    };

    std::vector<DPlayRecordEntity> selectData(SELECT_PATERN selectPatern, int A = 0, int B = 0,
                                              int C = 0);
    // The graph points of play A, in order.
    std::vector<DPlayRecordGraphEntity> selectGraph(int playNo);
    WriteResult insertData(const DPlayRecordEntity& entity);
    WriteResult insertGraph(const DPlayRecordGraphEntity& entity);
    // Drops the graphs of every play older than the last GRAPH_KEPT_PLAYS up to `newestPlayNo`.
    WriteResult deleteOldGraphs(int newestPlayNo);

  private:
    std::string selectSql(SELECT_PATERN selectPatern, int A) const;
};

}  // namespace lumora
