/*
 * Runs the machine behind the play scene: it draws the setting and the role of a game, moves
 * medals and counters, and loads and stores the play. The state sits in the shared LocalData,
 * which the methods change in place. A game goes through spin() or bonusSpin(), which bet, count
 * and choose role and stop, and koyakuProcess() then pays the role out. saveGameData() writes the
 * record, new bonuses, graph and completed missions in one transaction, and its stale flags and
 * stored count move on only after a commit. Load history and settings before setDGameData(), which
 * reads both when it starts a new play.
 */
#include "main/MainDataController.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "base/GameRandom.h"
#include "base/LocalClock.h"
#include "base/Log.h"
#include "dbaccess/WriteTransaction.h"
#include "dbaccess/access/DAchievementAccess.h"
#include "dbaccess/access/DHistoryAccess.h"
#include "dbaccess/access/DSettingAccess.h"
#include "dbaccess/access/MAchievementAccess.h"
#include "main/MachineRules.h"
#include "main/RoleTables.h"
#include "util/CommonUtil.h"
#include "util/Saturating.h"

namespace lumora {
namespace {

using KOYAKU = GlobalData::KOYAKU;
using KOYAKU_IMG = GlobalData::KOYAKU_IMG;
using BONUS = GlobalData::BONUS;
using SETTEI = GlobalData::SETTEI;
using SERVICE_TYPE = MServiceAccess::SERVICE_TYPE_ENUM;

using rules::kBet;
// Used by getChangeRate() when the settings row cannot be read.
constexpr int kDefaultChangeRate = 70;
// Enough for the shape of a play in a list row a few hundred pixels wide.
constexpr int kPlayRecordGraphPoints = 40;

int img(KOYAKU_IMG symbol) {
    return static_cast<int>(symbol);
}

// True for the roles that bring a bonus, alone or together with a cherry. The no-bonus switch
// removes exactly these, and spin() starts no favour on a game that drew one.
bool isBonusCarrying(KOYAKU koyaku) {
    return koyaku == KOYAKU::CHERRY_REG || koyaku == KOYAKU::CHERRY_BIG ||
           koyaku == KOYAKU::BONUS_REG || koyaku == KOYAKU::BONUS_BIG;
}

// Maps the number by cases instead of casting it, so a stored value other than 1 or 2 means no
// held bonus rather than an enum value that does not exist.
BONUS bonusFromStored(int nowBonus) {
    switch (nowBonus) {
        case static_cast<int>(BONUS::REG):
            return BONUS::REG;
        case static_cast<int>(BONUS::BIG):
            return BONUS::BIG;
        default:
            return BONUS::NONE;
    }
}

}  // namespace

// The width tables are filled here, so they are ready before setKoyakuRange() copies one of them.
MainDataController::MainDataController(LocalData& localData, const GlobalData& globalData)
    : _localData(localData), _globalData(globalData), _random(gameRandom()) {
    initKoyakuRange();
}

bool MainDataController::isSetteiHighByMovieAdReward() const {
    return _globalData.isSetteiHighByMovieAdReward;
}

// --- Setting and role lottery -----------------------------------------------

MainDataController::koyaku_range MainDataController::setteiKoyakuWidths(SETTEI settei) {
    // These are widths, not bounds: a role's chance grows with its own number, and
    // setKoyakuRange() sums them. Setting 1 adds up to 21412 and setting 6 to 22028; a draw above
    // the sum lies outside the listed roles. Changing one width moves the bounds of the roles
    // after it but not their widths.
    switch (settei) {
        case SETTEI::SETTEI_1:
            return {8980, 10100, 60, 60, 1840, 44, 68, 100, 160};
        case SETTEI::SETTEI_2:
            return {8980, 10100, 60, 60, 1840, 44, 68, 104, 164};
        case SETTEI::SETTEI_3:
            return {8980, 10100, 60, 60, 1828, 56, 68, 132, 164};
        case SETTEI::SETTEI_4:
            return {8980, 10100, 60, 60, 1820, 60, 72, 144, 168};
        case SETTEI::SETTEI_5:
            return {8980, 10100, 60, 60, 1840, 72, 72, 172, 168};
        case SETTEI::SETTEI_6:
            return {8980, 10600, 60, 60, 1840, 72, 72, 172, 172};
        default:
            return {};
    }
}

// The six tables keep plain widths for the object's life; the summing is done on a copy in
// currentSetteiKoyakuRange.
void MainDataController::initKoyakuRange() {
    settei_1_koyakuRange = setteiKoyakuWidths(SETTEI::SETTEI_1);
    settei_2_koyakuRange = setteiKoyakuWidths(SETTEI::SETTEI_2);
    settei_3_koyakuRange = setteiKoyakuWidths(SETTEI::SETTEI_3);
    settei_4_koyakuRange = setteiKoyakuWidths(SETTEI::SETTEI_4);
    settei_5_koyakuRange = setteiKoyakuWidths(SETTEI::SETTEI_5);
    settei_6_koyakuRange = setteiKoyakuWidths(SETTEI::SETTEI_6);
}

// Call this with the play's setting before a role is drawn, since the lottery reads
// currentSetteiKoyakuRange.
void MainDataController::setKoyakuRange(GlobalData::SETTEI settei) {
    switch (settei) {
        case SETTEI::SETTEI_1:
            currentSetteiKoyakuRange = settei_1_koyakuRange;
            break;
        case SETTEI::SETTEI_2:
            currentSetteiKoyakuRange = settei_2_koyakuRange;
            break;
        case SETTEI::SETTEI_3:
            currentSetteiKoyakuRange = settei_3_koyakuRange;
            break;
        case SETTEI::SETTEI_4:
            currentSetteiKoyakuRange = settei_4_koyakuRange;
            break;
        case SETTEI::SETTEI_5:
            currentSetteiKoyakuRange = settei_5_koyakuRange;
            break;
        case SETTEI::SETTEI_6:
            currentSetteiKoyakuRange = settei_6_koyakuRange;
            break;
        default:
            break;
    }
    // Turns the copied widths into running upper bounds. The order of the lines matters, as each
    // adds the bound finished just before it: widths of 8980 and 10100 give bounds of 8980 and
    // 19080. Since the table itself is not touched, choosing setting 1 to 6 again starts from
    // plain widths.
    koyaku_range& r = currentSetteiKoyakuRange;
    r.budo += r.rep;
    r.pierrot += r.budo;
    r.bell += r.pierrot;
    r.cherry += r.bell;
    r.cherry_rb += r.cherry;
    r.cherry_bb += r.cherry_rb;
    r.bonus_rb += r.cherry_bb;
    r.bonus_bb += r.bonus_rb;
}

// Chances of settings 1 to 6 for a level, in thousandths: every known level's row adds up to 1000,
// and an edit has to keep that sum. An unknown level gives zeros, which setteiFromWidths() turns
// into setting 1.
MainDataController::SetteiWidths MainDataController::setteiLevelWidths(int setteiLevel) {
    switch (setteiLevel) {
        case 1:
            return {250, 250, 200, 175, 75, 50};
        case 2:
            return {175, 200, 200, 200, 125, 100};
        case 3:
            return {100, 150, 200, 250, 175, 125};
        case 4:
            return {0, 100, 175, 275, 250, 200};
        case 5:
            return {0, 0, 150, 300, 300, 250};
        default:
            return {0, 0, 0, 0, 0, 0};
    }
}

// Same form as the level widths, with nothing below the guaranteed setting: 4 gives settings 4, 5
// and 6 with 200, 400 and 400 in a thousand. A guarantee outside 4 to 6 has no row and ends at
// setting 1.
MainDataController::SetteiWidths MainDataController::setteiGuaranteeWidths(int guarantee) {
    switch (guarantee) {
        case 4:
            return {0, 0, 0, 200, 400, 400};
        case 5:
            return {0, 0, 0, 0, 500, 500};
        case 6:
            return {0, 0, 0, 0, 0, 1000};
        default:
            return {0, 0, 0, 0, 0, 0};
    }
}

// Starts from the base every video play gets and takes the highest value among the owned services,
// so values do not add up and a service with a lower value cannot reduce the guarantee.
int MainDataController::adMovieSetteiGuarantee() {
    int guarantee = rules::kVideoSetteiBaseGuarantee;
    const auto rows = _mServiceAccs.selectData(MServiceAccess::M_SERVICE_SELECT_BY_SERVICE_TYPE,
                                               static_cast<int>(SERVICE_TYPE::AD_MOVIE_SETTEI_UP));
    for (const MServiceEntity& row : rows) {
        if (row.OpenFlg != 0) {
            guarantee = std::max(guarantee, row.ServiceValue);
        }
    }
    return guarantee;
}

GlobalData::SETTEI MainDataController::lotSettei(int setteiLevel, bool viewAdMovie) {
    const int r = _random.range(SETTEI_DRAW_MIN, SETTEI_DRAW_END);
    return lotSetteiWithValue(r, setteiLevel, viewAdMovie);
}

// Takes the draw as an argument, so a given r can be followed to its setting without the random
// source. With viewAdMovie the result still depends on the services owned in the database.
GlobalData::SETTEI MainDataController::lotSetteiWithValue(int r, int setteiLevel,
                                                          bool viewAdMovie) {
    return setteiFromWidths(r, setteiDrawWidths(setteiLevel, viewAdMovie));
}

// After a rewarded video the player's level plays no part; the guarantee alone decides the widths.
MainDataController::SetteiWidths MainDataController::setteiDrawWidths(int setteiLevel,
                                                                      bool viewAdMovie) {
    return viewAdMovie ? setteiGuaranteeWidths(adMovieSetteiGuarantee())
                       : setteiLevelWidths(setteiLevel);
}

// Reads no play state and draws from gameRandom() directly, so it does not depend on a loaded
// play.
GlobalData::SETTEI MainDataController::lotSetteiWithGuarantee(int guarantee) {
    const int r = gameRandom().range(SETTEI_DRAW_MIN, SETTEI_DRAW_END);
    return setteiFromWidths(r, setteiGuaranteeWidths(guarantee));
}

// Walks the running sum of the widths and takes the first setting whose bound reaches r. With
// level 1 and r = 501 the bounds go 250, 500, 700, so setting 3 is chosen. r has to start at 1: a
// draw of 0 would match the first bound even where setting 1 has width 0.
GlobalData::SETTEI MainDataController::setteiFromWidths(int r, const SetteiWidths& widths) {
    int bound = 0;
    for (int k = 0; k < static_cast<int>(widths.size()); ++k) {
        bound += widths[static_cast<std::size_t>(k)];
        if (r <= bound) {
            return static_cast<SETTEI>(k + 1);
        }
    }
    // Reached when r lies above the sum of the widths, as with the zeros of an unknown level.
    return SETTEI::SETTEI_1;
}

GlobalData::KOYAKU MainDataController::lotKoyaku([[maybe_unused]] bool isBonusSpin) {
    return lotKoyakuWithValue(_random.range(0, KOYAKU_DRAW_RANGE));
}

// Lists the bounds in the same order in which setKoyakuRange() adds them up, so they never
// decrease from one to the next.
RoleBands::UpperBounds MainDataController::upperBounds() const {
    const koyaku_range& r = currentSetteiKoyakuRange;
    return {r.rep,       r.budo,      r.pierrot,  r.bell,    r.cherry,
            r.cherry_rb, r.cherry_bb, r.bonus_rb, r.bonus_bb};
}

// Keeps the lookup between draws and rebuilds it when the bounds differ from those it was made
// from. Comparing here means that setKoyakuRange() need not reset anything, and a new setting
// cannot be answered from the old bands.
GlobalData::KOYAKU MainDataController::band(int v) {
    const RoleBands::UpperBounds bounds = upperBounds();
    if (!_bands || _bands->bounds() != bounds) {
        _bands.emplace(bounds);
    }
    return (*_bands)(v);
}

// Finds the role for v, lets the favour and the debug switches change it, then settles it against
// the held bonus. It does more than return a role: it can set compBonus and end yuguNow, so
// calling it twice for one game would change the play.
GlobalData::KOYAKU MainDataController::lotKoyakuWithValue(int v) {
    KOYAKU koyaku = band(v);

    // The switches first: they hardly ever change, while the role is random.
    if ((_localData.debug_bonusHigh || _localData.yuguNow) && koyaku == KOYAKU::NONE) {
        // The switch is tested before the random call, so a game with the switch off takes no
        // number from the random source. The same holds for the favour below.
        if (_localData.debug_bonusHigh && _random.range(0, 2) == 0) {
            koyaku = _random.range(0, 2) == 1 ? KOYAKU::BONUS_BIG : KOYAKU::BONUS_REG;
        }
        // spin() has already counted the current game, so game 64 is the first that can win here.
        // A win replaces a bonus the debug switch may have just given.
        if (_localData.yuguNow && _localData.dGameEntity.TotalGameCount >= rules::kYuguMinGames &&
            _random.range(0, rules::kYuguOneIn) == 0) {
            koyaku = _random.range(0, 100) >= 50 ? KOYAKU::BONUS_BIG : KOYAKU::BONUS_REG;
            // The favour ends with the bonus it gives. A bonus from the plain draw does not pass
            // through here and leaves the flag set.
            _localData.yuguNow = false;
        }
    }

    // Comes after the favour and the high-bonus switch so that it removes their bonuses too. It
    // acts on the drawn role, not on a bonus that is already held.
    if (_localData.debug_noBonus && isBonusCarrying(koyaku)) {
        log::debug("ボナを強制的に無効化しました");
        koyaku = KOYAKU::NONE;
    }

    // What a drawn role becomes with a bonus held, indexed by KOYAKU.
    // KOYAKU::NONE stands for "the held bonus".
    static constexpr KOYAKU kWhileHeld[] = {
        KOYAKU::NONE, KOYAKU::REPLAY, KOYAKU::BUDO,   KOYAKU::PIERROT,
        KOYAKU::BELL, KOYAKU::CHERRY, KOYAKU::CHERRY, KOYAKU::CHERRY,
        KOYAKU::NONE, KOYAKU::NONE,   KOYAKU::REACH,
    };
    const auto index = static_cast<std::size_t>(koyaku);
    BONUS& held = _localData.compBonus;
    // With nothing held, the table entry gives both the bonus to hold from now on and the role to
    // show. held is a reference, so the assignment writes compBonus itself.
    if (held == BONUS::NONE) {
        held = roles::kFresh[index].held;
        return roles::kFresh[index].role;
    }
    // A bonus drawn while another is held does not replace it. With REG held, a drawn CHERRY_BIG
    // shows as a plain cherry and REG stays held, while a drawn NONE or BONUS_BIG lines up as
    // BONUS_REG.
    const KOYAKU role = kWhileHeld[index];
    if (role != KOYAKU::NONE) {
        return role;
    }
    return held == BONUS::REG ? KOYAKU::BONUS_REG : KOYAKU::BONUS_BIG;
}

void MainDataController::bet() {
    DGameEntity& game = _localData.dGameEntity;
    // A replay is free; selected rather than branched on, since replays are
    // random. A bonus spin is never refused for medals: with fewer than 3 it
    // takes what there is, and only what was taken counts as bet.
    const bool isFree = _localData.isRepGame;
    // The free game is used up here, after its value was read; koyakuProcess() sets the flag again
    // if this game brings another replay.
    _localData.isRepGame = false;
    // With 2 medals left, 2 are taken and MedalInCount grows by 2. The lower limit of 0 keeps a
    // negative balance from turning the bet into a gift.
    const int taken = isFree ? 0 : std::clamp(game.CurrentMedal, 0, kBet);
    game.CurrentMedal -= taken;
    addSaturated(game.MedalInCount, taken);
    // Balance after the bet and before the payout; koyakuProcess() stores its counterpart once the
    // role is paid.
    _localData.payOutBeforeDispNum = game.CurrentMedal;
}

void MainDataController::countGame() {
    DGameEntity& game = _localData.dGameEntity;
    addSaturated(game.GameStartCount, 1);
    // The bonus spin of a bonus won on the last game is played with none left.
    game.RemainingGameCount = std::max(0, game.RemainingGameCount - 1);
    addSaturated(game.TotalGameCount, 1);
    addSaturated(game.BonusAfterGameCount, 1);
}

// Every game goes through here: its helpers are inlined into it, so the draw,
// the band, the stop and the counters run without calls between them.
[[gnu::flatten]] void MainDataController::spin() {
    // Bet and count come before the draw: the favour reads TotalGameCount and the checks below
    // read BonusAfterGameCount, both with this game included.
    bet();
    countGame();
    DGameEntity& game = _localData.dGameEntity;
    _localData.compKoyaku = lotKoyaku(false);
    plusKoyakuCompCount(_localData.compKoyaku);
    setLastStop(_localData.compKoyaku);
    // Checked after the draw, so a favour that starts here works from the next game on. A game
    // that drew a bonus role does not start one.
    if (!_localData.yuguNow && !isBonusCarrying(_localData.compKoyaku)) {
        _localData.yuguNow =
            checkBonusYugu(_localData.dHistoryEntity.PlayGameCount, game.BonusAfterGameCount,
                           saturatedAdd(game.BigBonusCount, game.RegBonusCount));
    }
    checkToUpdateMaxHamari(game.BonusAfterGameCount);
    // Looks at the held bonus, not at this game's role: while a bonus waits and the lamp is dark,
    // later games are marked as well.
    if (_localData.compBonus != BONUS::NONE && !_localData.lightOnPekaNow) {
        _localData.isPekaGame = true;
    }
}

// There is no lottery here: the role follows from the held bonus. A bonus has to be held when this
// is called, because anything other than REG is played as BIG. compBonus is left as it is.
void MainDataController::bonusSpin() {
    bet();
    countGame();
    _localData.compKoyaku =
        _localData.compBonus == BONUS::REG ? KOYAKU::BONUS_REG : KOYAKU::BONUS_BIG;
    setLastStop(_localData.compKoyaku);
    checkToUpdateMaxHamari(_localData.dGameEntity.BonusAfterGameCount);
}

// spin() passes the history's play count as the first argument, so the cases stand for the
// player's first, second and third play. After exactly 3 or 6 bonuses the favour starts once the
// dry run passes the limit: in the second play 64 games are not enough and 65 are.
bool MainDataController::checkBonusYugu(int gameStartCount, int bonusAfterGameCount,
                                        int bonusTotalNum) const {
    if (bonusTotalNum != 3 && bonusTotalNum != 6) {
        return false;
    }
    switch (gameStartCount) {
        case 1:
            return bonusAfterGameCount > 32;
        case 2:
            return bonusAfterGameCount > 64;
        case 3:
            return bonusAfterGameCount > 96;
        default:
            return false;
    }
}

void MainDataController::checkToUpdateMaxHamari(int bonusAfterGameCount) {
    int& currentMax = _localData.dGameEntity.NoBonusGameCurrentMax;
    currentMax = std::max(currentMax, bonusAfterGameCount);
}

// Whole games per bonus, rounded down: 1000 games with 3 bonuses give 333. Without a bonus the
// answer is 0, which also avoids a division by zero.
int MainDataController::getBonusKakuritsu(int totalGameCount, int bonusNum) const {
    return bonusNum < 1 ? 0 : totalGameCount / bonusNum;
}

// --- Stop patterns and payouts ----------------------------------------------

void MainDataController::writeStop(const reels::Stop& stop) {
    // The symbols are kept as KOYAKU_IMG numbers in the game record, so the last stop belongs to
    // the play's data and not to the scene.
    DGameEntity& game = _localData.dGameEntity;
    game.LastStopL = img(stop.left);
    game.LastStopC = img(stop.centre);
    game.LastStopR = img(stop.right);
}

void MainDataController::setLastStop(GlobalData::KOYAKU koyaku) {
    writeStop(reels::drawStop(_random, koyaku));
}

void MainDataController::setLastStopNone() {
    writeStop(reels::drawStopNone(_random));
}

void MainDataController::setLastStopReach() {
    writeStop(reels::drawStopReach(_random));
}

void MainDataController::setLastStopCherry(bool isBonus) {
    writeStop(reels::drawStopCherry(_random, isBonus));
}

// A role beyond the end of the payout table pays nothing instead of reading past it.
int MainDataController::getKoyakuOutCount(GlobalData::KOYAKU koyaku) const {
    const std::size_t index = roles::index(koyaku);
    return index < roles::kPayout.size() ? roles::kPayout[index] : 0;
}

// Settles a game once its role is known, as the second half of what bet() began. It must run once
// per game: it pays medals, counts a lined-up bonus and adds a graph point.
void MainDataController::koyakuProcess(GlobalData::KOYAKU koyaku) {
    DGameEntity& game = _localData.dGameEntity;
    const int medals = getKoyakuOutCount(koyaku);
    // Branch-free for the same reason as plusKoyakuCompCount.
    _localData.isRepGame = _localData.isRepGame || koyaku == KOYAKU::REPLAY;
    // The comparison gives 0 or 1, so the addition runs in every game and changes the counter only
    // for the matching role.
    addSaturated(game.RegBonusCount, koyaku == KOYAKU::BONUS_REG);
    addSaturated(game.BigBonusCount, koyaku == KOYAKU::BONUS_BIG);
    addSaturated(game.MedalOutCount, medals);
    addSaturated(game.CurrentMedal, medals);
    _localData.payOutAfterDispNum = game.CurrentMedal;
    if (!_savingEnabled) {
        // The simulator's runs are not plays anyone looks back on.
        return;
    }
    // Uses the codes of the stored bonus list, 1 for BIG and 2 for REG, which are the reverse of
    // GlobalData::BONUS.
    const int linedUp = koyaku == KOYAKU::BONUS_BIG ? 1 : koyaku == KOYAKU::BONUS_REG ? 2 : 0;
    // Records medals out minus medals in, not the balance, so the start medals do not shift the
    // curve. The value is widened to 64 bits before the minus sign, since negating the lowest int
    // would overflow.
    _localData.slumpGraph.record(
        game.TotalGameCount,
        saturatedAdd(game.MedalOutCount, -static_cast<std::int64_t>(game.MedalInCount)), linedUp,
        game.CurrentMedal);
}

// Adds without branching on the role: the role is random, and a branch on it
// would be mispredicted about half the time.
void MainDataController::plusKoyakuCompCount(GlobalData::KOYAKU compKoyaku) {
    DGameEntity& game = _localData.dGameEntity;
    addSaturated(game.KoyakuA_Count, compKoyaku == KOYAKU::REPLAY);
    addSaturated(game.KoyakuB_Count, compKoyaku == KOYAKU::BUDO);
    // The letters do not follow the order of KOYAKU here: BELL is counted under C and PIERROT
    // under D, although PIERROT has the lower number.
    addSaturated(game.KoyakuC_Count, compKoyaku == KOYAKU::BELL);
    addSaturated(game.KoyakuD_Count, compKoyaku == KOYAKU::PIERROT);
    // A cherry that carries a bonus counts as a cherry at the draw; the bonus itself is counted by
    // koyakuProcess() when it lines up.
    addSaturated(game.KoyakuE_Count, compKoyaku == KOYAKU::CHERRY ||
                                         compKoyaku == KOYAKU::CHERRY_REG ||
                                         compKoyaku == KOYAKU::CHERRY_BIG);
}

// --- Game record keeping ----------------------------------------------------

void MainDataController::setMSystemData() {
    const auto rows = _mSystemAccs.selectData(MSystemAccess::M_SYSTEM_SELECT);
    if (!rows.empty()) {
        _localData.mSystemEntity = rows.front();
    }
}

WriteResult MainDataController::saveTutorialComplete() {
    // The working copy is set first and stays set if the write fails, so the running scene treats
    // the help as seen while the caller learns of the failure from the result.
    _localData.mSystemEntity.TutorialComplete = 1;
    const WriteResult written = _mSystemAccs.updateData(MSystemAccess::TUTORIAL_COMPLETE, 1);
    if (!written) {
        log::error("the first lamp's help could not be recorded: ", written.reason());
    }
    return written;
}

void MainDataController::setDSettingData() {
    auto rows = DSettingAccess().selectData(DSettingAccess::D_SETTING_SELECT_BY_KEY,
                                            DSettingAccess::settings());
    if (!rows.empty()) {
        // Gives the working copy the key it was looked up by.
        rows.front().Idx = DSettingAccess::settings();
        _localData.dSettingEntity = rows.front();
    }
}

void MainDataController::setDHistoryData() {
    const auto rows = DHistoryAccess().selectData(DHistoryAccess::D_HISTORY_SELECT_BY_KEY,
                                                  DHistoryAccess::lifetime());
    if (rows.empty()) {
        log::debug("DHistoryのデータ取得に失敗しました");
        return;
    }
    _localData.dHistoryEntity = rows.front();
    // Counts the play under way in memory; updateHisttory() writes the number later. The first
    // play is therefore seen as 1 by the checks that read PlayGameCount.
    addSaturated(_localData.dHistoryEntity.PlayGameCount, 1);
}

// Loads the saved play when continuing, or builds a new play from the standing row, the template
// and the owned services. Without any row it returns with hasGameEntity untouched.
void MainDataController::setDGameData(bool isContinue) {
    std::vector<DGameEntity> rows;
    bool isSavedPlay = false;
    if (isContinue) {
        rows = _dGameAccs.selectData(DGameAccess::D_GAME_SELECT_BY_KEY, DGameAccess::savedPlay());
        isSavedPlay = !rows.empty();
    }
    // Also the way out when a continue finds no saved play; isSavedPlay then stays false and no
    // bonus or replay is restored.
    if (rows.empty()) {
        rows = _dGameAccs.selectData(DGameAccess::D_GAME_SELECT_BY_KEY, DGameAccess::standing());
    }
    if (rows.empty()) {
        log::debug("DGameのデータ取得に失敗しました");
        return;
    }
    DGameEntity& game = _localData.dGameEntity;
    game = rows.front();
    // The working copy takes the standing key whichever row it came from; saveGameData() changes
    // it to the saved play's key before writing.
    game.Idx = DGameAccess::standing();
    _localData.hasGameEntity = true;
    if (isContinue) {
        // The held bonus and a pending replay are part of the saved play, so
        // leaving the application cannot lose a won bonus or a free game.
        if (isSavedPlay) {
            _localData.compBonus = bonusFromStored(game.NowBonus);
            _localData.isRepGame = game.RepGameFlg != 0;
        }
        return;
    }

    const auto templateRows =
        _dGameAccs.selectData(DGameAccess::D_GAME_SELECT_BY_KEY, DGameAccess::shippedTemplate());
    if (templateRows.empty()) {
        // Without the template the play starts from the standing row's values.
        log::debug("DGameのデータ取得に失敗しました");
    }
    // Without a template startValues refers to game itself, so the lines below read from the
    // record they are changing. The start numbers are copied out first for that reason.
    const DGameEntity& startValues = templateRows.empty() ? game : templateRows.front();
    const int remainingGames = startValues.RemainingGameCount;
    const int autoPlayCount = startValues.CountForAutoPlay;
    // The start medals come from the standing row's DefaultMedal, while the game counts and the
    // reel layout come from the template.
    game.CurrentMedal = getStartMedal(game.DefaultMedal);
    game.RemainingGameCount = getStartRemainingGameCount(remainingGames);
    game.CountForAutoPlay = autoPlayCount;
    // A new play's reels open on the template's layout.
    game.LastStopL = startValues.LastStopL;
    game.LastStopC = startValues.LastStopC;
    game.LastStopR = startValues.LastStopR;

    const bool videoReward = isSetteiHighByMovieAdReward();
    if (videoReward) {
        addSaturated(game.CurrentMedal, rules::kVideoSetteiHighMedals);
        addSaturated(game.CountForAutoPlay, rules::kVideoSetteiHighAutoGames);
        game.SetteiHighByAdMovie = 1;
    } else {
        // Written in this case too, so a flag in the row just read does not carry over into a play
        // without the reward.
        game.SetteiHighByAdMovie = 0;
    }
    game.Settei = static_cast<int>(lotSettei(_localData.dSettingEntity.SetteiLevel, videoReward));
    // The very first play and a video play begin with the favour on, but lotKoyakuWithValue() lets
    // it win only from game 64.
    if (_localData.dHistoryEntity.PlayGameCount < 2 || videoReward) {
        _localData.yuguNow = true;
    }
    // The bonuses and the graph of the play before go with the new play's
    // first save, in the same transaction: a new play is never saved beside
    // an old history or graph.
    _localData.dBonusHistory.clear();
    // With nothing counted as stored and the rows marked stale, the next save deletes the old
    // bonuses and inserts the list from its first entry.
    _storedBonusHistoryNum = 0;
    _bonusHistoryStale = true;
    _localData.slumpGraph.clear();
    _slumpGraphStale = true;
    // The result can be passed over: after a failed save the stale flags stay set, so the next
    // save does the deleting again.
    saveGameData();
}

// Adds up the values of the owned services of one type: two owned ones worth 50 and 100 give 150,
// and one that is not owned adds nothing.
int MainDataController::ownedServiceValueSum(MServiceAccess::SERVICE_TYPE_ENUM type) {
    int sum = 0;
    const auto rows = _mServiceAccs.selectData(MServiceAccess::M_SERVICE_SELECT_BY_SERVICE_TYPE,
                                               static_cast<int>(type));
    for (const MServiceEntity& row : rows) {
        if (row.OpenFlg != 0) {
            addSaturated(sum, row.ServiceValue);
        }
    }
    return sum;
}

bool MainDataController::anyServiceOwned(MServiceAccess::SERVICE_TYPE_ENUM type) {
    const auto rows = _mServiceAccs.selectData(MServiceAccess::M_SERVICE_SELECT_BY_SERVICE_TYPE,
                                               static_cast<int>(type));
    return std::any_of(rows.begin(), rows.end(),
                       [](const MServiceEntity& row) { return row.OpenFlg != 0; });
}

int MainDataController::getStartMedal(int defaultNum) {
    return saturatedAdd(defaultNum, ownedServiceValueSum(SERVICE_TYPE::START_MEDAL_PLUS));
}

int MainDataController::getStartRemainingGameCount(int defaultNum) {
    return saturatedAdd(defaultNum, ownedServiceValueSum(SERVICE_TYPE::PLUS_GAME_COUNT));
}

WriteResult MainDataController::saveGameData() {
    // With saving off the answer is still a success, so callers carry on as after a real save.
    if (!_savingEnabled) {
        return WriteResult::written();
    }
    DGameEntity& game = _localData.dGameEntity;
    game.Idx = DGameAccess::savedPlay();
    // getAutoPlayGameAddCount() measures the time away from this stamp, so every save starts that
    // period anew.
    const LocalDateTime now = localNow();
    game.SaveYear = now.year;
    game.SaveMonth = now.month;
    game.SaveDay = now.day;
    game.SaveHour = now.hour;
    game.SaveMinute = now.minute;
    game.SaveSec = now.second;
    // The held bonus and the pending replay live in LocalData during play and are copied into the
    // record here; setDGameData() reads them back on a continue.
    game.NowBonus = static_cast<int>(_localData.compBonus);
    game.RepGameFlg = _localData.isRepGame ? 1 : 0;
    // The record, the bonuses it counts and its graph are written together,
    // so a saved play never lists more or fewer bonuses or games than its
    // record; what a failed save did not write is written by the next one.
    WriteTransaction save;
    // The old rows have to go before the new ones are inserted below, or the deletion would take
    // the new ones with it.
    if (_bonusHistoryStale) {
        _dBonusHistoryAccs.deleteDataAll();
    }
    if (_slumpGraphStale) {
        _dSlumpGraphAccs.deleteDataAll();
    }
    writeUnsavedAchievements();
    const std::vector<DBonusHistoryEntity>& history = _localData.dBonusHistory;
    // Inserts only what the database does not have yet: with 3 bonuses stored and 5 in the list,
    // entries 3 and 4 are written.
    for (std::size_t i = _storedBonusHistoryNum; i < history.size(); ++i) {
        _dBonusHistoryAccs.insertData(history[i]);
    }
    if (_dGameAccs.checkDataExist(DGameAccess::savedPlay())) {
        _dGameAccs.updateDataAll(game);
    } else {
        _dGameAccs.insertData(game);
    }
    saveSlumpGraph();
    const WriteResult saved = save.commit();
    // Returns before the bookkeeping below, so flags, stored count, graph points and missions
    // remain as unsaved work for the next call.
    if (!saved) {
        log::error("DGameの保存に失敗しました");
        return saved;
    }
    _storedBonusHistoryNum = history.size();
    _bonusHistoryStale = false;
    _slumpGraphStale = false;
    _localData.slumpGraph.markSaved();
    _localData.unsavedAchievements.clear();
    return saved;
}

void MainDataController::writeUnsavedAchievements() {
    // A refused insert fails the caller's transaction: it writes nothing.
    for (const DAchievementEntity& completion : _localData.unsavedAchievements) {
        DAchievementAccess().insertData(completion);
    }
}

void MainDataController::saveSlumpGraph() {
    const SlumpGraph& graph = _localData.slumpGraph;
    if (graph.unsaved().empty()) {
        return;
    }
    // Once the graph keeps just some of its games, the stored rows are thinned to match. This runs
    // before the inserts, so it works on rows from earlier saves.
    if (graph.stride() > 1) {
        _dSlumpGraphAccs.deleteThinned(graph.stride());
    }
    for (const DSlumpGraphEntity& point : graph.unsaved()) {
        _dSlumpGraphAccs.insertData(point);
    }
}

// Deletes at once in its own transaction, whereas a new play leaves the deletion to its first
// save. The graph in memory is cleared even if the deletion fails.
WriteResult MainDataController::initSlumpGraphData() {
    _localData.slumpGraph.clear();
    return WriteTransaction::run([this] { _dSlumpGraphAccs.deleteDataAll(); });
}

void MainDataController::setSlumpGraph() {
    _localData.slumpGraph.restore(
        _dSlumpGraphAccs.selectData(DSlumpGraphAccess::D_SLUMP_GRAPH_SELECT_ALL));
}

// Opens no transaction of its own: the record, its graph points and the removal of old graphs are
// separate writes, and a caller who needs them to stand or fall together has to open one around
// the call.
DPlayRecordEntity MainDataController::insertPlayRecord(int medalDiff, int getGold) {
    const DGameEntity& game = _localData.dGameEntity;
    const auto latest =
        _dPlayRecordAccs.selectData(DPlayRecordAccess::D_PLAY_RECORD_SELECT_LATEST, 1);
    DPlayRecordEntity play;
    // Numbers run on from the latest record and start at 1 in an empty table.
    play.PlayNo = latest.empty() ? 1 : latest.front().PlayNo + 1;
    const LocalDateTime now = localNow();
    play.PlayYear = now.year;
    play.PlayMonth = now.month;
    play.PlayDay = now.day;
    play.PlayHour = now.hour;
    play.PlayMinute = now.minute;
    play.TotalGameCount = game.TotalGameCount;
    play.BigBonusCount = game.BigBonusCount;
    play.RegBonusCount = game.RegBonusCount;
    play.MedalDiff = medalDiff;
    play.Settei = game.Settei;
    // Stores whether the setting was open to the player at this moment, next to the setting
    // itself.
    play.OpenSetteiFlg = checkOpenSettei() ? 1 : 0;
    play.GetGold = getGold;
    _dPlayRecordAccs.insertData(play);

    // The end point of the play, with the same difference as koyakuProcess() records and no bonus
    // mark; it is handed to the summary so that the small curve can end on the final state.
    const DSlumpGraphEntity last{
        game.TotalGameCount,
        saturatedAdd(game.MedalOutCount, -static_cast<std::int64_t>(game.MedalInCount)), 0,
        game.CurrentMedal};
    int pointNum = 0;
    for (const DSlumpGraphEntity& point :
         _localData.slumpGraph.summary(kPlayRecordGraphPoints, last)) {
        _dPlayRecordAccs.insertGraph({play.PlayNo, ++pointNum, point.GameCount, point.MedalDiff});
    }
    _dPlayRecordAccs.deleteOldGraphs(play.PlayNo);
    return play;
}

// Removes the saved play's record alone; its bonus and graph rows are not touched here.
void MainDataController::deleteSaveGameData() {
    _dGameAccs.deleteData(DGameAccess::savedPlay());
}

WriteResult MainDataController::initBonusHistoryData() {
    _localData.dBonusHistory.clear();
    _storedBonusHistoryNum = 0;
    return WriteTransaction::run([this] { _dBonusHistoryAccs.deleteDataAll(); });
}

// Everything loaded counts as stored, so the next save inserts only bonuses won after this point
// and deletes none.
void MainDataController::setBonusHistory() {
    _localData.dBonusHistory =
        _dBonusHistoryAccs.selectData(DBonusHistoryAccess::D_BONUS_HISTORY_SELECT_ALL);
    _storedBonusHistoryNum = _localData.dBonusHistory.size();
    _bonusHistoryStale = false;
}

void MainDataController::insertBonusHistory(GlobalData::BONUS bonusType, int gameCount) {
    DBonusHistoryEntity entry;
    // Numbered from 1 in the order won: with 4 entries in the list the new one becomes 5.
    entry.HistoryNum = static_cast<int>(_localData.dBonusHistory.size()) + 1;
    // The stored codes run the other way round from GlobalData::BONUS.
    switch (bonusType) {
        case BONUS::BIG:
            entry.BonusType = 1;
            break;
        case BONUS::REG:
            entry.BonusType = 2;
            break;
        default:
            entry.BonusType = 0;
            break;
    }
    entry.GameCount = gameCount;
    // Written by the next save, together with the record that counts it.
    _localData.dBonusHistory.push_back(entry);
}

void MainDataController::checkToUpdateBonusCombo(int afterGameCount) {
    DGameEntity& game = _localData.dGameEntity;
    // A bonus within 99 games of the one before continues the run; at 100 the run falls back to 0.
    // The play's best run is kept in ComboCountCurrentMax.
    if (afterGameCount <= 99) {
        addSaturated(game.ComboCount, 1);
        game.ComboCountCurrentMax = std::max(game.ComboCountCurrentMax, game.ComboCount);
    } else {
        game.ComboCount = 0;
    }
}

// A BIG earns 75 auto-play games and a REG 25; without a bonus nothing is added.
void MainDataController::addAutoPlayCount(GlobalData::BONUS bonus) {
    if (bonus == BONUS::BIG) {
        addSaturated(_localData.dGameEntity.CountForAutoPlay, 75);
    } else if (bonus == BONUS::REG) {
        addSaturated(_localData.dGameEntity.CountForAutoPlay, 25);
    }
}

// Gives 10 auto-play games for each full 10 minutes since the last save, at most 100. An absence
// of 1500 seconds is 2.5 periods, cut to 2, so 20 games. Call it before the next save, which
// overwrites the stamp it reads.
int MainDataController::getAutoPlayGameAddCount() {
    const DGameEntity& game = _localData.dGameEntity;
    const LocalDateTime now = localNow();
    const double elapsed = CommonUtil::getElapsedTimeSec(
        game.SaveYear, game.SaveMonth, game.SaveDay, game.SaveHour, game.SaveMinute, game.SaveSec,
        now.year, now.month, now.day, now.hour, now.minute, now.second);
    const double periods = std::trunc(elapsed / 600.0);
    int n = 0;
    if (!std::isinf(periods)) {
        // A save stamp in the future gives a negative n, as the rule has it;
        // that is harmless, since the caller credits only n >= 1. The clamp
        // only keeps a damaged stamp from overflowing the conversion (n is
        // capped at 100 below anyway).
        n = static_cast<int>(std::clamp(periods, static_cast<double>(INT_MIN / 10), 10.0)) * 10;
    }
    if (n >= 100) {
        n = 100;
    }
    log::debug("AutoGameを", n, "G 加算するよ");
    return n;
}

void MainDataController::addRemainingGameAddCount() {
    addSaturated(_localData.dGameEntity.RemainingAddCount, 1);
}

// Reads the stored row afresh instead of the working copy in dSettingEntity.
int MainDataController::getChangeRate() {
    const auto rows = DSettingAccess().selectData(DSettingAccess::D_SETTING_SELECT_BY_KEY,
                                                  DSettingAccess::settings());
    return rows.empty() ? kDefaultChangeRate : rows.front().ChangeRate;
}

bool MainDataController::chackDAchievementExist() {
    return !DAchievementAccess().selectData(DAchievementAccess::D_ACHIEVEMENT_SELECT_ALL).empty();
}

// Adds a finished play to the lifetime row. The totals grow from the stored values, so a second
// call for the same play would count it twice; the play count and the video count are taken as
// they stand in memory.
void MainDataController::updateHisttory(int gameCount, int bigBonus, int regBonus, int medalDiff,
                                        int getMedalNUm, int maxComboCount, int maxHamari) {
    DHistoryAccess access;
    const auto rows =
        access.selectData(DHistoryAccess::D_HISTORY_SELECT_BY_KEY, DHistoryAccess::lifetime());
    if (rows.empty()) {
        log::debug("Historyデータの取得に失敗しました");
        return;
    }
    const DHistoryEntity& stored = rows.front();
    DHistoryEntity row;
    row.Idx = DHistoryAccess::lifetime();
    row.PlayGameCount = _localData.dHistoryEntity.PlayGameCount;
    row.TotalGameCount = saturatedAdd(stored.TotalGameCount, gameCount);
    row.TotalBigBonus = saturatedAdd(stored.TotalBigBonus, bigBonus);
    row.TotalRegBonus = saturatedAdd(stored.TotalRegBonus, regBonus);
    row.TotalGetMedalCount = saturatedAdd(stored.TotalGetMedalCount, getMedalNUm);
    // The record compares the play's medal difference, not the medals passed as getMedalNUm, which
    // go into the total above.
    row.MaxGetMedal = std::max(stored.MaxGetMedal, medalDiff);
    row.MaxNoBonusGameCount = std::max(stored.MaxNoBonusGameCount, maxHamari);
    row.MaxComboCount = std::max(stored.MaxComboCount, maxComboCount);
    row.ViewAdMovieCount = _localData.dHistoryEntity.ViewAdMovieCount;
    access.updateDataAll(row);
}

// One point for each full 100 games: 99 give 0 and 250 give 2. The test also keeps a negative
// count from giving negative points.
int MainDataController::getSetteiHighPoint(int gameCount) const {
    return gameCount < 100 ? 0 : gameCount / 100;
}

void MainDataController::updateSetteiHighPoint(int addVal) {
    // Writes a finished sum to the standing row; the base is the value in the working copy, which
    // this call does not change.
    _dGameAccs.updateData(DGameAccess::SETTEI_HIGH_POINT, DGameAccess::standing(),
                          saturatedAdd(_localData.dGameEntity.SetteiHighPoint, addVal));
}

bool MainDataController::checkOpenMissionMenu() {
    // A menu that is already open has nothing left to open, so the answer is true only while the
    // flag is still 0.
    if (_localData.mSystemEntity.MenuB_OpenFlg != 0) {
        return false;
    }
    // A play left and continued has its missions merged at the title that
    // continued it: they count as completed all the same.
    return chackDAchievementExist() || MAchievementAccess().checkCompleteExist();
}

// PlayGameCount includes the play under way once setDHistoryData() has run, so the third play is
// the first to pass.
bool MainDataController::checkOpenHistoryMenu() const {
    return _localData.mSystemEntity.MenuC_OpenFlg == 0 &&
           _localData.dHistoryEntity.PlayGameCount > 2;
}

bool MainDataController::checkOpenSettei() {
    return anyServiceOwned(SERVICE_TYPE::RESULT_SETTEI_OPEN);
}

bool MainDataController::checkBudoCountIsOpen() {
    const auto rows = _mServiceAccs.selectData(MServiceAccess::M_SERVICE_SELECT_BY_SERVICE_TYPE,
                                               static_cast<int>(SERVICE_TYPE::KOYAKU_COUNT));
    // Looks at the first row of the type only, unlike anyServiceOwned(), which accepts any owned
    // row.
    return !rows.empty() && rows.front().OpenFlg != 0;
}

// num is the new amount itself, not an amount to add, so the caller does the sum.
void MainDataController::updateCurrentGold(int num) {
    _dGameAccs.updateData(DGameAccess::CURRENT_GOLD, DGameAccess::standing(), num);
}

}  // namespace lumora
