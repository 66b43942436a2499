#pragma once

#include <vector>

#include "dbaccess/entity/PlayerRecords.h"

namespace lumora {

// The medal difference of one play after its games, kept small for a play of
// any length: one point per game until the play has POINT_CAP games, then a
// point every 2, 4, 8 ... games, older points thinned to the same spacing.
// The point of a game that lined up a bonus is never thinned, so every
// bonus stays marked where it came.
class SlumpGraph {
  public:
    static constexpr int POINT_CAP = 512;

    // The spacing of ordinary points once the play has reached `gameCount`.
    static int strideFor(int gameCount);

    // After game `gameCount`; bonusType as stored in D_BonusHistory (0 none).
    void record(int gameCount, int medalDiff, int bonusType, int currentMedal);
    // A continued play's stored points, in game order.
    void restore(std::vector<DSlumpGraphEntity> stored);
    void clear();

    const std::vector<DSlumpGraphEntity>& points() const { return _points; }
    int stride() const { return _stride; }

    // Points recorded since the last markSaved, to be written with the play;
    // the stored rows are to be thinned to stride() first.
    const std::vector<DSlumpGraphEntity>& unsaved() const { return _unsaved; }
    void markSaved() { _unsaved.clear(); }

    // At most `count` points spread evenly over the play, from its first game
    // to `last`, for a small picture of the whole play.
    std::vector<DSlumpGraphEntity> summary(int count, const DSlumpGraphEntity& last) const;

  private:
    void thinTo(int stride);

    std::vector<DSlumpGraphEntity> _points;
    std::vector<DSlumpGraphEntity> _unsaved;
    int _stride = 1;
};

}  // namespace lumora
