#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "dbaccess/entity/PlayerRecords.h"
#include "global/GlobalData.h"
#include "main/LocalData.h"
#include "main/MainDataController.h"

// What the play so far says about the machine's setting, by Bayes' rule over
// the game's own tables: the prior is the setting draw the play was started
// with, the likelihood that of its drawn games under each setting's bands.
namespace lumora::estimate {

// Probabilities of settings 1 to 6 (index 0 is setting 1); they sum to 1.
using SettingOdds = std::array<double, 6>;

// What a play shows of its lottery. Only games with a draw count: a bonus
// spin draws nothing. A bonus counts from the game that won it, held or paid.
struct SettingEvidence {
    std::int64_t drawnGames = 0;
    std::int64_t big = 0;
    std::int64_t reg = 0;
    // Only with the grape counter: the grape band is wider at setting 6.
    std::optional<std::int64_t> grapes;

    bool operator==(const SettingEvidence&) const = default;
};

// The chance of each setting in the draw of a new play under these widths,
// counted over every value the draw can take.
SettingOdds settingPrior(const MainDataController::SetteiWidths& widths);

// The prior reweighed by the evidence. A setting the prior rules out stays
// at 0; evidence no setting can give (more bonuses than games) leaves the
// prior as it is.
SettingOdds settingPosterior(const SettingOdds& prior, const SettingEvidence& evidence);

// The evidence of a play's record: the held bonus counts as won, and a bonus
// spin under way (held bonus, reels spinning) is not a drawn game.
SettingEvidence evidenceOf(const DGameEntity& game, GlobalData::BONUS held, bool bonusSpinUnderWay,
                           bool grapeCounterOwned);

// The estimate of the play in a scene's records, and what it rests on: the
// setting draw the play was started with (its level, or the video's) and
// what its games showed (grapes only with the grape counter).
struct PlayEstimate {
    SettingOdds odds{};
    SettingEvidence evidence;
    bool video = false;
    int setteiLevel = 0;
};
PlayEstimate estimateOfPlay(MainDataController& controller, const LocalData& local);

}  // namespace lumora::estimate
