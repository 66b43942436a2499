#include "main/MainDataController.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>

#include "base/GameRandom.h"
#include "base/LocalClock.h"
#include "base/Log.h"
#include "dbaccess/WriteScope.h"
#include "dbaccess/access/DAchievementAccess.h"
#include "dbaccess/access/DHistoryAccess.h"
#include "dbaccess/access/DSettingAccess.h"
#include "main/MachineRules.h"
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
// The save row of the play in progress, the player's standing row and the template.
constexpr int kSavedPlayIdx = 2;
constexpr int kStandingIdx = 1;
constexpr int kTemplateIdx = 0;
constexpr int kSettingsIdx = 1;
constexpr int kHistoryIdx = 1;
constexpr int kSetteiDrawMin = 1;
constexpr int kSetteiDrawEnd = 1000;
constexpr int kDefaultChangeRate = 70;
// Enough for the shape of a play in a list row a few hundred pixels wide.
constexpr int kPlayRecordGraphPoints = 40;

int img(KOYAKU_IMG symbol) {
    return static_cast<int>(symbol);
}

// One of the seven reel symbols, each equally likely.
KOYAKU_IMG drawSymbol(GameRandom& random) {
    return static_cast<KOYAKU_IMG>(random.range(0, 7) + 1);
}

// The right reel of every cherry and the centre of a bonus cherry: pierrot
// has two chances in seven, a cherry none.
KOYAKU_IMG drawCherrySideSymbol(GameRandom& random) {
    static constexpr KOYAKU_IMG kMap[] = {
        KOYAKU_IMG::REP,     KOYAKU_IMG::BUDO, KOYAKU_IMG::PIERROT, KOYAKU_IMG::BELL,
        KOYAKU_IMG::PIERROT, KOYAKU_IMG::BAR,  KOYAKU_IMG::SEVEN};
    return kMap[random.range(0, 7)];
}

bool isBonusCarrying(KOYAKU koyaku) {
    return koyaku == KOYAKU::CHERRY_REG || koyaku == KOYAKU::CHERRY_BIG ||
           koyaku == KOYAKU::BONUS_REG || koyaku == KOYAKU::BONUS_BIG;
}

bool isSmallRoleSymbol(KOYAKU_IMG symbol) {
    return symbol == KOYAKU_IMG::REP || symbol == KOYAKU_IMG::BUDO ||
           symbol == KOYAKU_IMG::PIERROT || symbol == KOYAKU_IMG::BELL;
}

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

MainDataController::MainDataController(LocalData& localData, const GlobalData& globalData)
    : _localData(localData), _globalData(globalData), _random(gameRandom()) {
    initKoyakuRange();
}

bool MainDataController::isSetteiHighByMovieAdReward() const {
    return _globalData.isSetteiHighByMovieAdReward;
}

// --- Setting and role lottery -----------------------------------------------

void MainDataController::initKoyakuRange() {
    settei_1_koyakuRange = {8980, 10100, 60, 60, 1840, 44, 68, 100, 160};
    settei_2_koyakuRange = {8980, 10100, 60, 60, 1840, 44, 68, 104, 164};
    settei_3_koyakuRange = {8980, 10100, 60, 60, 1828, 56, 68, 132, 164};
    settei_4_koyakuRange = {8980, 10100, 60, 60, 1820, 60, 72, 144, 168};
    settei_5_koyakuRange = {8980, 10100, 60, 60, 1840, 72, 72, 172, 168};
    settei_6_koyakuRange = {8980, 10600, 60, 60, 1840, 72, 72, 172, 172};
}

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

int MainDataController::adMovieSetteiGuarantee() {
    int guarantee = 4;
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
    const int r = _random.range(kSetteiDrawMin, kSetteiDrawEnd);
    return lotSetteiWithValue(r, setteiLevel, viewAdMovie);
}

GlobalData::SETTEI MainDataController::lotSetteiWithValue(int r, int setteiLevel,
                                                          bool viewAdMovie) {
    return setteiFromWidths(r, viewAdMovie ? setteiGuaranteeWidths(adMovieSetteiGuarantee())
                                           : setteiLevelWidths(setteiLevel));
}

GlobalData::SETTEI MainDataController::lotSetteiWithGuarantee(int guarantee) {
    const int r = gameRandom().range(kSetteiDrawMin, kSetteiDrawEnd);
    return setteiFromWidths(r, setteiGuaranteeWidths(guarantee));
}

GlobalData::SETTEI MainDataController::setteiFromWidths(int r, const SetteiWidths& widths) {
    int bound = 0;
    for (int k = 0; k < static_cast<int>(widths.size()); ++k) {
        bound += widths[static_cast<std::size_t>(k)];
        if (r <= bound) {
            return static_cast<SETTEI>(k + 1);
        }
    }
    return SETTEI::SETTEI_1;
}

GlobalData::KOYAKU MainDataController::lotKoyaku([[maybe_unused]] bool isBonusSpin) {
    return lotKoyakuWithValue(_random.range(0, KOYAKU_DRAW_RANGE));
}

// The band of v by comparing it with each upper bound in turn.
GlobalData::KOYAKU MainDataController::bandByBounds(int v) const {
    const koyaku_range& bounds = currentSetteiKoyakuRange;
    if (v < bounds.rep) {
        return KOYAKU::REPLAY;
    }
    if (v < bounds.budo) {
        return KOYAKU::BUDO;
    }
    if (v < bounds.pierrot) {
        return KOYAKU::PIERROT;
    }
    if (v < bounds.bell) {
        return KOYAKU::BELL;
    }
    if (v < bounds.cherry) {
        return KOYAKU::CHERRY;
    }
    if (v < bounds.cherry_rb) {
        return KOYAKU::CHERRY_REG;
    }
    if (v < bounds.cherry_bb) {
        return KOYAKU::CHERRY_BIG;
    }
    if (v < bounds.bonus_rb) {
        return KOYAKU::BONUS_REG;
    }
    if (v < bounds.bonus_bb) {
        return KOYAKU::BONUS_BIG;
    }
    return KOYAKU::NONE;
}

// The table follows the bounds it was built from, so bounds written straight
// into currentSetteiKoyakuRange are honoured at the next draw.
GlobalData::KOYAKU MainDataController::band(int v) {
    if (!(_bandTable.builtFor == currentSetteiKoyakuRange)) {
        _bandTable.builtFor = currentSetteiKoyakuRange;
        for (std::size_t bucket = 0; bucket < _bandTable.bucketBand.size(); ++bucket) {
            const int first = static_cast<int>(bucket) * BandTable::BUCKET_WIDTH;
            const KOYAKU low = bandByBounds(first);
            const KOYAKU high = bandByBounds(first + BandTable::BUCKET_WIDTH - 1);
            _bandTable.bucketBand[bucket] =
                low == high ? static_cast<std::uint8_t>(low) : BandTable::MIXED;
        }
    }
    const auto bucket = static_cast<std::size_t>(v) / BandTable::BUCKET_WIDTH;
    if (v >= 0 && bucket < _bandTable.bucketBand.size()) [[likely]] {
        const std::uint8_t known = _bandTable.bucketBand[bucket];
        if (known != BandTable::MIXED) [[likely]] {
            return static_cast<KOYAKU>(known);
        }
    }
    return bandByBounds(v);
}

GlobalData::KOYAKU MainDataController::lotKoyakuWithValue(int v) {
    KOYAKU koyaku = band(v);

    // The switches first: they hardly ever change, while the role is random.
    if ((_localData.debug_bonusHigh || _localData.yuguNow) && koyaku == KOYAKU::NONE) {
        if (_localData.debug_bonusHigh && _random.range(0, 2) == 0) {
            koyaku = _random.range(0, 2) == 1 ? KOYAKU::BONUS_BIG : KOYAKU::BONUS_REG;
        }
        if (_localData.yuguNow && _localData.dGameEntity.TotalGameCount >= rules::kYuguMinGames &&
            _random.range(0, rules::kYuguOneIn) == 0) {
            koyaku = _random.range(0, 100) >= 50 ? KOYAKU::BONUS_BIG : KOYAKU::BONUS_REG;
            _localData.yuguNow = false;
        }
    }

    if (_localData.debug_noBonus && isBonusCarrying(koyaku)) {
        log::debug("ボナを強制的に無効化しました");
        koyaku = KOYAKU::NONE;
    }

    // What a drawn role becomes, with no bonus held (and the bonus it puts
    // on hold) or with one held; indexed by KOYAKU.
    struct Fresh {
        KOYAKU role;
        BONUS held;
    };
    static constexpr Fresh kFresh[] = {
        {KOYAKU::NONE, BONUS::NONE},      {KOYAKU::REPLAY, BONUS::NONE},
        {KOYAKU::BUDO, BONUS::NONE},      {KOYAKU::PIERROT, BONUS::NONE},
        {KOYAKU::BELL, BONUS::NONE},      {KOYAKU::CHERRY, BONUS::NONE},
        {KOYAKU::CHERRY_REG, BONUS::REG}, {KOYAKU::CHERRY_BIG, BONUS::BIG},
        {KOYAKU::REACH, BONUS::REG},      {KOYAKU::REACH, BONUS::BIG},
        {KOYAKU::REACH, BONUS::NONE},
    };
    // KOYAKU::NONE stands for "the held bonus".
    static constexpr KOYAKU kWhileHeld[] = {
        KOYAKU::NONE, KOYAKU::REPLAY, KOYAKU::BUDO,   KOYAKU::PIERROT,
        KOYAKU::BELL, KOYAKU::CHERRY, KOYAKU::CHERRY, KOYAKU::CHERRY,
        KOYAKU::NONE, KOYAKU::NONE,   KOYAKU::REACH,
    };
    const auto index = static_cast<std::size_t>(koyaku);
    BONUS& held = _localData.compBonus;
    if (held == BONUS::NONE) {
        held = kFresh[index].held;
        return kFresh[index].role;
    }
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
    _localData.isRepGame = false;
    const int taken = isFree ? 0 : std::clamp(game.CurrentMedal, 0, kBet);
    game.CurrentMedal -= taken;
    addSaturated(game.MedalInCount, taken);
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
    bet();
    countGame();
    DGameEntity& game = _localData.dGameEntity;
    _localData.compKoyaku = lotKoyaku(false);
    plusKoyakuCompCount(_localData.compKoyaku);
    setLastStop(_localData.compKoyaku);
    if (!_localData.yuguNow && !isBonusCarrying(_localData.compKoyaku)) {
        _localData.yuguNow =
            checkBonusYugu(_localData.dHistoryEntity.PlayGameCount, game.BonusAfterGameCount,
                           saturatedAdd(game.BigBonusCount, game.RegBonusCount));
    }
    checkToUpdateMaxHamari(game.BonusAfterGameCount);
    if (_localData.compBonus != BONUS::NONE && !_localData.lightOnPekaNow) {
        _localData.isPekaGame = true;
    }
}

void MainDataController::bonusSpin() {
    bet();
    countGame();
    _localData.compKoyaku =
        _localData.compBonus == BONUS::REG ? KOYAKU::BONUS_REG : KOYAKU::BONUS_BIG;
    setLastStop(_localData.compKoyaku);
    checkToUpdateMaxHamari(_localData.dGameEntity.BonusAfterGameCount);
}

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

int MainDataController::getBonusKakuritsu(int totalGameCount, int bonusNum) const {
    return bonusNum < 1 ? 0 : totalGameCount / bonusNum;
}

// --- Stop patterns and payouts ----------------------------------------------

void MainDataController::setLastStop(GlobalData::KOYAKU koyaku) {
    DGameEntity& game = _localData.dGameEntity;
    const auto stop = [&game](KOYAKU_IMG left, KOYAKU_IMG centre, KOYAKU_IMG right) {
        game.LastStopL = img(left);
        game.LastStopC = img(centre);
        game.LastStopR = img(right);
    };
    // The small roles that line up one symbol, by KOYAKU; NONE where the stop
    // is drawn. A table, since the role is random and a switch on it would
    // be mispredicted.
    static constexpr KOYAKU_IMG kLinedUp[] = {
        KOYAKU_IMG::NONE, KOYAKU_IMG::REP,  KOYAKU_IMG::BUDO, KOYAKU_IMG::PIERROT,
        KOYAKU_IMG::BELL, KOYAKU_IMG::NONE, KOYAKU_IMG::NONE, KOYAKU_IMG::NONE,
        KOYAKU_IMG::NONE, KOYAKU_IMG::NONE, KOYAKU_IMG::NONE,
    };
    const auto index = static_cast<std::size_t>(koyaku);
    if (index < std::size(kLinedUp) && kLinedUp[index] != KOYAKU_IMG::NONE) {
        const KOYAKU_IMG symbol = kLinedUp[index];
        stop(symbol, symbol, symbol);
        return;
    }
    stop(KOYAKU_IMG::NONE, KOYAKU_IMG::NONE, KOYAKU_IMG::NONE);
    switch (koyaku) {
        case KOYAKU::NONE:
            setLastStopNone();
            break;
        case KOYAKU::REPLAY:
        case KOYAKU::BUDO:
        case KOYAKU::PIERROT:
        case KOYAKU::BELL:
            break;
        case KOYAKU::CHERRY:
            setLastStopCherry(false);
            break;
        case KOYAKU::CHERRY_REG:
        case KOYAKU::CHERRY_BIG:
            setLastStopCherry(true);
            break;
        case KOYAKU::BONUS_REG:
            if (_random.range(0, 100) < 50) {
                stop(KOYAKU_IMG::SEVEN, KOYAKU_IMG::SEVEN, KOYAKU_IMG::BAR);
            } else {
                stop(KOYAKU_IMG::BAR, KOYAKU_IMG::BAR, KOYAKU_IMG::SEVEN);
            }
            break;
        case KOYAKU::BONUS_BIG:
            if (_random.range(0, 100) < 50) {
                stop(KOYAKU_IMG::SEVEN, KOYAKU_IMG::SEVEN, KOYAKU_IMG::SEVEN);
            } else {
                stop(KOYAKU_IMG::BAR, KOYAKU_IMG::BAR, KOYAKU_IMG::BAR);
            }
            break;
        case KOYAKU::REACH:
            setLastStopReach();
            break;
    }
}

void MainDataController::setLastStopNone() {
    DGameEntity& game = _localData.dGameEntity;
    KOYAKU_IMG left = drawSymbol(_random);
    while (left == KOYAKU_IMG::CHERRY) {
        left = drawSymbol(_random);
    }
    const KOYAKU_IMG centre = drawSymbol(_random);
    KOYAKU_IMG right = drawSymbol(_random);
    if (left == centre) {
        const bool barOrSeven = centre == KOYAKU_IMG::BAR || centre == KOYAKU_IMG::SEVEN;
        while (barOrSeven ? !isSmallRoleSymbol(right) : right == centre) {
            right = drawSymbol(_random);
        }
    }
    game.LastStopL = img(left);
    game.LastStopC = img(centre);
    game.LastStopR = img(right);
}

void MainDataController::setLastStopReach() {
    if (_random.range(0, 100) < 34) {
        setLastStopNone();
        return;
    }
    struct Row {
        KOYAKU_IMG left, centre, right;
    };
    static constexpr Row kRows[] = {
        {KOYAKU_IMG::SEVEN, KOYAKU_IMG::BAR, KOYAKU_IMG::SEVEN},
        {KOYAKU_IMG::SEVEN, KOYAKU_IMG::BAR, KOYAKU_IMG::BAR},
        {KOYAKU_IMG::BAR, KOYAKU_IMG::SEVEN, KOYAKU_IMG::BAR},
        {KOYAKU_IMG::BAR, KOYAKU_IMG::SEVEN, KOYAKU_IMG::SEVEN},
        {KOYAKU_IMG::PIERROT, KOYAKU_IMG::SEVEN, KOYAKU_IMG::PIERROT},
        {KOYAKU_IMG::PIERROT, KOYAKU_IMG::BAR, KOYAKU_IMG::PIERROT},
        {KOYAKU_IMG::BAR, KOYAKU_IMG::CHERRY, KOYAKU_IMG::BAR},
        {KOYAKU_IMG::SEVEN, KOYAKU_IMG::CHERRY, KOYAKU_IMG::SEVEN},
    };
    const Row& row = kRows[_random.range(0, 8)];
    DGameEntity& game = _localData.dGameEntity;
    game.LastStopL = img(row.left);
    game.LastStopC = img(row.centre);
    game.LastStopR = img(row.right);
}

void MainDataController::setLastStopCherry(bool isBonus) {
    DGameEntity& game = _localData.dGameEntity;
    game.LastStopL = img(KOYAKU_IMG::CHERRY);
    game.LastStopC = img(isBonus ? drawCherrySideSymbol(_random) : KOYAKU_IMG::CHERRY);
    game.LastStopR = img(drawCherrySideSymbol(_random));
}

int MainDataController::getKoyakuOutCount(GlobalData::KOYAKU koyaku) const {
    // Medals paid, by KOYAKU.
    static constexpr int kPayout[] = {0, 0, 7, 10, 14, 2, 2, 2, 104, 325, 0};
    const auto index = static_cast<std::size_t>(koyaku);
    return index < std::size(kPayout) ? kPayout[index] : 0;
}

void MainDataController::koyakuProcess(GlobalData::KOYAKU koyaku) {
    DGameEntity& game = _localData.dGameEntity;
    const int medals = getKoyakuOutCount(koyaku);
    // Branch-free for the same reason as plusKoyakuCompCount.
    _localData.isRepGame = _localData.isRepGame || koyaku == KOYAKU::REPLAY;
    addSaturated(game.RegBonusCount, koyaku == KOYAKU::BONUS_REG);
    addSaturated(game.BigBonusCount, koyaku == KOYAKU::BONUS_BIG);
    addSaturated(game.MedalOutCount, medals);
    addSaturated(game.CurrentMedal, medals);
    _localData.payOutAfterDispNum = game.CurrentMedal;
    if (!_savingEnabled) {
        // The simulator's runs are not plays anyone looks back on.
        return;
    }
    const int linedUp = koyaku == KOYAKU::BONUS_BIG ? 1 : koyaku == KOYAKU::BONUS_REG ? 2 : 0;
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
    addSaturated(game.KoyakuC_Count, compKoyaku == KOYAKU::BELL);
    addSaturated(game.KoyakuD_Count, compKoyaku == KOYAKU::PIERROT);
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

void MainDataController::setDSettingData() {
    auto rows = DSettingAccess().selectData(DSettingAccess::D_SETTING_SELECT_BY_KEY, kSettingsIdx);
    if (!rows.empty()) {
        rows.front().Idx = kSettingsIdx;
        _localData.dSettingEntity = rows.front();
    }
}

void MainDataController::setDHistoryData() {
    const auto rows =
        DHistoryAccess().selectData(DHistoryAccess::D_HISTORY_SELECT_BY_KEY, kHistoryIdx);
    if (rows.empty()) {
        log::debug("DHistoryのデータ取得に失敗しました");
        return;
    }
    _localData.dHistoryEntity = rows.front();
    addSaturated(_localData.dHistoryEntity.PlayGameCount, 1);
}

void MainDataController::setDGameData(bool isContinue) {
    std::vector<DGameEntity> rows;
    bool isSavedPlay = false;
    if (isContinue) {
        rows = _dGameAccs.selectData(DGameAccess::D_GAME_SELECT_BY_KEY, kSavedPlayIdx);
        isSavedPlay = !rows.empty();
    }
    if (rows.empty()) {
        rows = _dGameAccs.selectData(DGameAccess::D_GAME_SELECT_BY_KEY, kStandingIdx);
    }
    if (rows.empty()) {
        log::debug("DGameのデータ取得に失敗しました");
        return;
    }
    DGameEntity& game = _localData.dGameEntity;
    game = rows.front();
    game.Idx = kStandingIdx;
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
        _dGameAccs.selectData(DGameAccess::D_GAME_SELECT_BY_KEY, kTemplateIdx);
    if (templateRows.empty()) {
        // Without the template the play starts from the standing row's values.
        log::debug("DGameのデータ取得に失敗しました");
    }
    const DGameEntity& startValues = templateRows.empty() ? game : templateRows.front();
    const int remainingGames = startValues.RemainingGameCount;
    const int autoPlayCount = startValues.CountForAutoPlay;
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
        game.SetteiHighByAdMovie = 0;
    }
    game.Settei = static_cast<int>(lotSettei(_localData.dSettingEntity.SetteiLevel, videoReward));
    if (_localData.dHistoryEntity.PlayGameCount < 2 || videoReward) {
        _localData.yuguNow = true;
    }
    // The bonuses of the play before go with the new play's first save, in
    // the same transaction: a new play is never saved beside an old history.
    _localData.dBonusHistory.clear();
    _storedBonusHistoryNum = 0;
    _bonusHistoryStale = true;
    saveGameData();
}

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

bool MainDataController::saveGameData() {
    if (!_savingEnabled) {
        return true;
    }
    DGameEntity& game = _localData.dGameEntity;
    game.Idx = kSavedPlayIdx;
    const LocalDateTime now = localNow();
    game.SaveYear = now.year;
    game.SaveMonth = now.month;
    game.SaveDay = now.day;
    game.SaveHour = now.hour;
    game.SaveMinute = now.minute;
    game.SaveSec = now.second;
    game.NowBonus = static_cast<int>(_localData.compBonus);
    game.RepGameFlg = _localData.isRepGame ? 1 : 0;
    // The record, the bonuses it counts and its graph are written together,
    // so a saved play never lists more or fewer bonuses or games than its
    // record; what a failed save did not write is written by the next one.
    WriteScope save;
    if (_bonusHistoryStale) {
        _dBonusHistoryAccs.deleteDataAll();
    }
    const std::vector<DBonusHistoryEntity>& history = _localData.dBonusHistory;
    for (std::size_t i = _storedBonusHistoryNum; i < history.size(); ++i) {
        _dBonusHistoryAccs.insertData(history[i]);
    }
    if (_dGameAccs.checkDataExist(kSavedPlayIdx)) {
        _dGameAccs.updateDataAll(game);
    } else {
        _dGameAccs.insertData(game);
    }
    saveSlumpGraph();
    if (!save.commit()) {
        log::error("DGameの保存に失敗しました");
        return false;
    }
    _storedBonusHistoryNum = history.size();
    _bonusHistoryStale = false;
    _localData.slumpGraph.markSaved();
    return true;
}

void MainDataController::saveSlumpGraph() {
    const SlumpGraph& graph = _localData.slumpGraph;
    if (graph.unsaved().empty()) {
        return;
    }
    if (graph.stride() > 1) {
        _dSlumpGraphAccs.deleteThinned(graph.stride());
    }
    for (const DSlumpGraphEntity& point : graph.unsaved()) {
        _dSlumpGraphAccs.insertData(point);
    }
}

void MainDataController::initSlumpGraphData() {
    _dSlumpGraphAccs.deleteDataAll();
    _localData.slumpGraph.clear();
}

void MainDataController::setSlumpGraph() {
    _localData.slumpGraph.restore(
        _dSlumpGraphAccs.selectData(DSlumpGraphAccess::D_SLUMP_GRAPH_SELECT_ALL));
}

void MainDataController::insertPlayRecord(int medalDiff, int getGold) {
    const DGameEntity& game = _localData.dGameEntity;
    const auto latest =
        _dPlayRecordAccs.selectData(DPlayRecordAccess::D_PLAY_RECORD_SELECT_LATEST, 1);
    DPlayRecordEntity play;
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
    play.OpenSetteiFlg = checkOpenSettei() ? 1 : 0;
    play.GetGold = getGold;
    _dPlayRecordAccs.insertData(play);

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
}

void MainDataController::deleteSaveGameData() {
    _dGameAccs.deleteData(kSavedPlayIdx);
}

void MainDataController::initBonusHistoryData() {
    _dBonusHistoryAccs.deleteDataAll();
    _localData.dBonusHistory.clear();
    _storedBonusHistoryNum = 0;
}

void MainDataController::setBonusHistory() {
    _localData.dBonusHistory =
        _dBonusHistoryAccs.selectData(DBonusHistoryAccess::D_BONUS_HISTORY_SELECT_ALL);
    _storedBonusHistoryNum = _localData.dBonusHistory.size();
    _bonusHistoryStale = false;
}

void MainDataController::insertBonusHistory(GlobalData::BONUS bonusType, int gameCount) {
    DBonusHistoryEntity entry;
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
    if (afterGameCount <= 99) {
        addSaturated(game.ComboCount, 1);
        game.ComboCountCurrentMax = std::max(game.ComboCountCurrentMax, game.ComboCount);
    } else {
        game.ComboCount = 0;
    }
}

void MainDataController::addAutoPlayCount(GlobalData::BONUS bonus) {
    if (bonus == BONUS::BIG) {
        addSaturated(_localData.dGameEntity.CountForAutoPlay, 75);
    } else if (bonus == BONUS::REG) {
        addSaturated(_localData.dGameEntity.CountForAutoPlay, 25);
    }
}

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

int MainDataController::getChangeRate() {
    const auto rows =
        DSettingAccess().selectData(DSettingAccess::D_SETTING_SELECT_BY_KEY, kSettingsIdx);
    return rows.empty() ? kDefaultChangeRate : rows.front().ChangeRate;
}

bool MainDataController::chackDAchievementExist() {
    return !DAchievementAccess().selectData(DAchievementAccess::D_ACHIEVEMENT_SELECT_ALL).empty();
}

void MainDataController::updateHisttory(int gameCount, int bigBonus, int regBonus, int medalDiff,
                                        int getMedalNUm, int maxComboCount, int maxHamari) {
    DHistoryAccess access;
    const auto rows = access.selectData(DHistoryAccess::D_HISTORY_SELECT_BY_KEY, kHistoryIdx);
    if (rows.empty()) {
        log::debug("Historyデータの取得に失敗しました");
        return;
    }
    const DHistoryEntity& stored = rows.front();
    DHistoryEntity row;
    row.Idx = kHistoryIdx;
    row.PlayGameCount = _localData.dHistoryEntity.PlayGameCount;
    row.TotalGameCount = saturatedAdd(stored.TotalGameCount, gameCount);
    row.TotalBigBonus = saturatedAdd(stored.TotalBigBonus, bigBonus);
    row.TotalRegBonus = saturatedAdd(stored.TotalRegBonus, regBonus);
    row.TotalGetMedalCount = saturatedAdd(stored.TotalGetMedalCount, getMedalNUm);
    row.MaxGetMedal = std::max(stored.MaxGetMedal, medalDiff);
    row.MaxNoBonusGameCount = std::max(stored.MaxNoBonusGameCount, maxHamari);
    row.MaxComboCount = std::max(stored.MaxComboCount, maxComboCount);
    row.ViewAdMovieCount = _localData.dHistoryEntity.ViewAdMovieCount;
    access.updateDataAll(row);
}

int MainDataController::getSetteiHighPoint(int gameCount) const {
    return gameCount < 100 ? 0 : gameCount / 100;
}

void MainDataController::updateSetteiHighPoint(int addVal) {
    _dGameAccs.updateData(DGameAccess::SETTEI_HIGH_POINT, kStandingIdx,
                          saturatedAdd(_localData.dGameEntity.SetteiHighPoint, addVal));
}

bool MainDataController::checkOpenMissionMenu() {
    if (_localData.mSystemEntity.MenuB_OpenFlg != 0) {
        return false;
    }
    return chackDAchievementExist();
}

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
    return !rows.empty() && rows.front().OpenFlg != 0;
}

void MainDataController::updateCurrentGold(int num) {
    _dGameAccs.updateData(DGameAccess::CURRENT_GOLD, kStandingIdx, num);
}

}  // namespace lumora
