#include "main/PlayCycle.h"

#include "base/Log.h"
#include "main/MachineRules.h"
#include "util/Saturating.h"

namespace lumora {
namespace {

using Kind = PlayEffect::Kind;
using Timer = PlayEffect::Timer;
using State = PlayCycle::State;
using KOYAKU = GlobalData::KOYAKU;
using BONUS = GlobalData::BONUS;
using MODE = LocalData::START_BUTTON_MODE;
using MISSION = MAchievementAccess::ACHIEVE_TYPE;

// Roles whose payout is counted up on the display; the next game waits for it.
bool isCountedPayOut(KOYAKU koyaku) {
    return koyaku == KOYAKU::BUDO || koyaku == KOYAKU::PIERROT || koyaku == KOYAKU::BELL ||
           koyaku == KOYAKU::CHERRY;
}

bool isBonusCherry(KOYAKU koyaku) {
    return koyaku == KOYAKU::CHERRY_REG || koyaku == KOYAKU::CHERRY_BIG;
}

// States in which a press starts or stops something.
bool acceptsPress(State state) {
    switch (state) {
        case State::IDLE:
        case State::GAME_HELD:
        case State::AUTO_GAME:
        case State::BONUS_READY:
        case State::BONUS_SPUN:
        case State::REEL_1_READY:
        case State::REEL_1_STOPPING:
        case State::REEL_2_READY:
        case State::REEL_2_STOPPING:
        case State::REEL_3_READY:
        case State::REEL_3_STOPPING:
            return true;
        default:
            return false;
    }
}

bool isReelStop(State state) {
    return state >= State::REEL_1_READY && state <= State::REEL_3_STOPPING;
}

}  // namespace

PlayCycle::PlayCycle(LocalData& localData, MainDataController& mainDataCtrl)
    : _localData(localData), _mainDataCtrl(mainDataCtrl) {}

LocalData::START_BUTTON_MODE PlayCycle::modeOf(State state) {
    switch (state) {
        case State::NOT_LOADED:
        case State::BONUS_LINED_UP:
        case State::BONUS_PAYING:
            return MODE::NONE;
        case State::BONUS_ARMED:
        case State::BONUS_READY:
        case State::BONUS_SPUN:
            return MODE::BONUS_SPIN;
        case State::REEL_1_READY:
        case State::REEL_1_STOPPING:
            return MODE::REEL_STOP_1ST;
        case State::REEL_2_READY:
        case State::REEL_2_STOPPING:
            return MODE::REEL_STOP_2ND;
        case State::REEL_3_READY:
        case State::REEL_3_STOPPING:
            return MODE::REEL_STOP_3RD;
        default:
            return MODE::NORMAL_SPIN;
    }
}

std::string_view PlayCycle::nameOf(State state) {
    constexpr std::string_view names[STATE_COUNT] = {
        "NOT_LOADED",      "LENDING",         "IDLE",         "GAME_HELD",       "AUTO_GAME",
        "PAYING",          "LAMP_LIT",        "BONUS_ARMED",  "BONUS_READY",     "BONUS_SPUN",
        "REEL_1_READY",    "REEL_1_STOPPING", "REEL_2_READY", "REEL_2_STOPPING", "REEL_3_READY",
        "REEL_3_STOPPING", "BONUS_LINED_UP",  "BONUS_PAYING", "BONUS_SETTLING"};
    return names[static_cast<int>(state)];
}

bool PlayCycle::isLampLit() const {
    return _state >= State::LAMP_LIT && _state <= State::BONUS_PAYING;
}

void PlayCycle::listenOnly(std::initializer_list<Kind> kinds) {
    _listened = 0;
    for (const Kind kind : kinds) {
        _listened |= std::uint32_t{1} << static_cast<unsigned>(kind);
    }
}

void PlayCycle::emit(PlayEffects& out, Kind kind, int a, int b) const {
    if (!wants(kind)) {
        return;
    }
    PlayEffect effect;
    effect.kind = kind;
    effect.a = a;
    effect.b = b;
    out.push_back(effect);
}

void PlayCycle::emitTimer(PlayEffects& out, Timer timer, double seconds) const {
    if (!wants(Kind::TIMER)) {
        return;
    }
    PlayEffect effect;
    effect.kind = Kind::TIMER;
    effect.timer = timer;
    effect.seconds = seconds;
    out.push_back(effect);
}

void PlayCycle::emitSound(PlayEffects& out, std::string_view name) const {
    if (!wants(Kind::SOUND)) {
        return;
    }
    PlayEffect effect;
    effect.kind = Kind::SOUND;
    effect.text = name;
    out.push_back(effect);
}

void PlayCycle::emitMission(PlayEffects& out, MISSION type, int value, bool held) const {
    if (!wants(Kind::MISSION_CHECK)) {
        return;
    }
    PlayEffect effect;
    effect.kind = Kind::MISSION_CHECK;
    effect.mission = type;
    effect.a = value;
    effect.b = held ? 1 : 0;
    out.push_back(effect);
}

void PlayCycle::project() {
    LocalData& local = _localData;
    local.startButtonMode = _settled ? MODE::NONE : modeOf(_state);
    local.startButtonEnable = !_settled && acceptsPress(_state);
    local.validTap = _validTap;
    local.tapNow = _held;
    local.tapOffToStartEnable = _state == State::BONUS_ARMED;
    local.autoPlayEnable = _autoPlay;
    local.lightOnPekaNow = isLampLit();
    local.medalLendNow = _state == State::LENDING;
}

const PlayEffects& PlayCycle::begin(bool isContinue, int awayAutoGames) {
    PlayEffects& out = _out;
    out.clear();
    DGameEntity& game = _localData.dGameEntity;
    if (!isContinue) {
        _state = State::LENDING;
        emit(out, Kind::BUTTON_LIGHT, 0);
        emit(out, Kind::MEDALS_COUNTED_UP, game.CurrentMedal);
        project();
        return out;
    }
    _state = State::IDLE;
    emit(out, Kind::BUTTON_LIGHT, 1);
    if (awayAutoGames >= 1) {
        addSaturated(game.CountForAutoPlay, awayAutoGames);
        emit(out, Kind::AUTO_CREDITS_SHOWN, game.CountForAutoPlay);
        emit(out, Kind::SAVE);
        emit(out, Kind::AWAY_CREDITS_ADDED, awayAutoGames);
    }
    // A play saved while a bonus was held (the data controller has restored
    // it): the lamp lights again and the bonus spin follows, so a won bonus
    // is never lost by leaving the application.
    if (_localData.compBonus != BONUS::NONE) {
        emit(out, Kind::LAMP, 1);
        autoPlayOff(out);
        _state = State::LAMP_LIT;
        emitTimer(out, Timer::LAMP_WAIT, kPekaWait);
    }
    project();
    return out;
}

const PlayEffects& PlayCycle::press() {
    PlayEffects& out = _out;
    out.clear();
    _held = true;
    if (_settled || !acceptsPress(_state)) {
        _validTap = false;
        project();
        return out;
    }
    switch (_state) {
        case State::IDLE:
            trySpin(out);
            break;
        case State::BONUS_READY:
            startBonusSpin(out);
            break;
        case State::REEL_1_READY:
            stopReel(1, out);
            break;
        case State::REEL_2_READY:
            stopReel(2, out);
            break;
        case State::REEL_3_READY:
            stopReel(3, out);
            break;
        default:
            // A second press (another finger, key or timer) while a game or a
            // stop is under way: its own release completes it.
            break;
    }
    project();
    return out;
}

const PlayEffects& PlayCycle::release() {
    PlayEffects& out = _out;
    out.clear();
    _held = false;
    if (_settled) {
        project();
        return out;
    }
    switch (_state) {
        case State::NOT_LOADED:
            break;
        case State::BONUS_ARMED:
            emit(out, Kind::BUTTON_LIGHT, 1);
            _state = State::BONUS_READY;
            break;
        case State::BONUS_SPUN:
            emit(out, Kind::BUTTON_LIGHT, 1);
            _state = State::REEL_1_READY;
            break;
        case State::REEL_1_STOPPING:
            emit(out, Kind::BUTTON_LIGHT, 1);
            _state = State::REEL_2_READY;
            break;
        case State::REEL_2_STOPPING:
            emit(out, Kind::BUTTON_LIGHT, 1);
            _state = State::REEL_3_READY;
            break;
        case State::REEL_3_STOPPING:
            log::debug("ボナ処理開始");
            lineUpBonus(out);
            break;
        default:
            if (modeOf(_state) != MODE::NORMAL_SPIN) {
                break;
            }
            emit(out, Kind::REEL_FACES_DOWN, 0);
            if (_autoPlay) {
                // Releasing ends auto play. An auto game already started
                // completes through its own timer; a game pressed before auto
                // play was switched on has only this release.
                autoPlayOff(out);
                if (_state == State::GAME_HELD) {
                    completeGame(out);
                }
            } else if (_state == State::GAME_HELD || _state == State::AUTO_GAME) {
                completeGame(out);
            }
            break;
    }
    project();
    return out;
}

const PlayEffects& PlayCycle::elapsed(Timer timer) {
    PlayEffects& out = _out;
    out.clear();
    switch (timer) {
        case Timer::MEDALS_LENT:
            if (_state == State::LENDING) {
                emit(out, Kind::BUTTON_LIGHT, 1);
                _state = State::IDLE;
            }
            break;
        case Timer::PAYOUT_COUNTED:
            if (_state == State::PAYING) {
                payoutCounted(out);
            }
            break;
        case Timer::BONUS_COUNTED:
            if (_state == State::BONUS_PAYING) {
                bonusCounted(out);
            }
            break;
        case Timer::AUTO_RELEASE:
            if (_state == State::AUTO_GAME) {
                emit(out, Kind::REEL_FACES_DOWN, 0);
                completeGame(out);
            }
            break;
        case Timer::NEXT_AUTO_GAME:
            // The button may have been released (ending auto play) since the
            // timer was set, and then no game may start without a press.
            if (_state == State::IDLE && isAutoRunning() && !_settled) {
                trySpin(out);
            }
            break;
        case Timer::LAMP_WAIT:
            if (_state == State::LAMP_LIT) {
                lampLitAfterWait(out);
            }
            break;
        case Timer::BONUS_PAYOUT_WAIT:
            if (_state == State::BONUS_LINED_UP) {
                emit(out, Kind::BONUS_PAYOUT_STARTED);
                emit(out, Kind::PAYOUT_COUNTED_UP,
                     _mainDataCtrl.getKoyakuOutCount(_localData.compKoyaku), 1);
                _state = State::BONUS_PAYING;
            }
            break;
        case Timer::BONUS_READY_WAIT:
            if (_state == State::BONUS_SETTLING) {
                emit(out, Kind::BUTTON_LIGHT, 1);
                _state = State::IDLE;
            }
            break;
        case Timer::NONE:
            break;
    }
    project();
    return out;
}

const PlayEffects& PlayCycle::switchAutoPlay() {
    PlayEffects& out = _out;
    out.clear();
    if (_state == State::NOT_LOADED || isLampLit()) {
        return out;
    }
    _autoPlay = !_autoPlay;
    emit(out, Kind::AUTO_SWITCH_SHOWN, _autoPlay ? 1 : 0);
    project();
    return out;
}

void PlayCycle::setSettled(bool settled) {
    _settled = settled;
    if (settled) {
        _autoPlay = false;
    }
    project();
}

const PlayEffects& PlayCycle::leave() {
    PlayEffects& out = _out;
    out.clear();
    if (_state == State::NOT_LOADED) {
        return out;
    }
    // A bonus spin already bet for is credited before saving: continuing
    // would otherwise light the lamp again and take the spin's medals and
    // game twice.
    if (_state == State::BONUS_SPUN || isReelStop(_state)) {
        creditLinedUpBonus(out);
    }
    // A game pressed and not yet released has its symbols drawn but not
    // paid; the save of the last finished game stands for it.
    if (_state != State::GAME_HELD && _state != State::AUTO_GAME) {
        emit(out, Kind::SAVE);
    }
    project();
    return out;
}

void PlayCycle::enterForTest(State state, bool held, bool autoPlay) {
    _state = state;
    _held = held;
    _autoPlay = autoPlay;
    _settled = false;
    _linedUpBonusCredited = false;
    project();
}

void PlayCycle::autoPlayOff(PlayEffects& out) {
    _autoPlay = false;
    emit(out, Kind::AUTO_SWITCH_SHOWN, 0);
}

// The press of a normal game: refused with the reason when no game or too
// few medals are left; otherwise the bet, the draw of the role and its stop.
void PlayCycle::trySpin(PlayEffects& out) {
    LocalData& local = _localData;
    DGameEntity& game = local.dGameEntity;
    _validTap = false;
    if (isAutoRunning() && game.CountForAutoPlay <= 0) {
        // The auto credits are used up; nothing is shown.
        return;
    }
    if (game.RemainingGameCount <= 0) {
        emit(out, Kind::SAVE);
        emit(out, Kind::NO_GAMES_LEFT, game.RemainingAddCount <= 0 ? 1 : 0);
        return;
    }
    if (!local.isRepGame && game.CurrentMedal < rules::kBet) {
        emit(out, Kind::NO_MEDALS_LEFT);
        return;
    }
    _validTap = true;
    _state = _autoPlay ? State::AUTO_GAME : State::GAME_HELD;
    emitSound(out, "se_start");
    emit(out, Kind::BUTTON_LIGHT, 0);
    emit(out, Kind::REEL_FACES_DOWN, 1);
    // The projection is current, so the draw sees the lamp as it is.
    _mainDataCtrl.spin();
    emit(out, Kind::BET_SHOWN);

    if (_autoPlay) {
        addSaturated(game.CountForAutoPlay, -1);
        emit(out, Kind::AUTO_CREDITS_SHOWN, game.CountForAutoPlay);
        emitTimer(out, Timer::AUTO_RELEASE, kAutoPressToRelease);
        return;
    }
    // Every third manual game earns one auto game.
    ++local.currentForAutoPlay;
    if (local.currentForAutoPlay >= 3) {
        addSaturated(game.CountForAutoPlay, 1);
        local.currentForAutoPlay = 0;
        emit(out, Kind::AUTO_CREDITS_SHOWN, game.CountForAutoPlay);
    }
}

// The release of a normal game: its symbols, its payout, and the lamp when
// it won a bonus.
void PlayCycle::completeGame(PlayEffects& out) {
    LocalData& local = _localData;
    DGameEntity& game = local.dGameEntity;
    const KOYAKU koyaku = local.compKoyaku;
    _mainDataCtrl.koyakuProcess(koyaku);
    emit(out, Kind::ROLE_SHOWN);

    if (local.isPekaGame) {
        emit(out, Kind::LAMP, 1);
        local.isPekaGame = false;
        if (isBonusCherry(koyaku)) {
            // The cherry's payout is shown at once, without a count.
            emit(out, Kind::CHERRY_PAID_AT_ONCE, _mainDataCtrl.getKoyakuOutCount(koyaku),
                 game.CurrentMedal);
        }
        // The games since the previous bonus: only a play that has had one
        // counts them (a new play's first game is not a game after a bonus).
        if (saturatedAdd(game.BigBonusCount, game.RegBonusCount) > 0) {
            emitMission(out, MISSION::SPECIAL_PEKA_1G, game.BonusAfterGameCount);
        }
        if (isAutoRunning()) {
            // Auto play stops and goes to the bonus spin without the wait;
            // the button is usable once it has been released.
            autoPlayOff(out);
            _state = State::BONUS_ARMED;
            emit(out, Kind::BUTTON_LIGHT, 1);
        } else {
            autoPlayOff(out);
            _state = State::LAMP_LIT;
            emitTimer(out, Timer::LAMP_WAIT, kPekaWait);
        }
    } else {
        if (isCountedPayOut(koyaku)) {
            _state = State::PAYING;
            emit(out, Kind::PAYOUT_COUNTED_UP, _mainDataCtrl.getKoyakuOutCount(koyaku), 0);
        } else {
            emit(out, Kind::BUTTON_LIGHT, 1);
            _state = State::IDLE;
        }
        emitMission(out, MISSION::GAME_COUNT_GRAND_TOTAL,
                    saturatedAdd(local.dHistoryEntity.TotalGameCount, game.TotalGameCount));
        emitMission(out, MISSION::HAMARI, game.NoBonusGameCurrentMax);
    }

    emit(out, Kind::GAME_END_SHOWN,
         _mainDataCtrl.getBonusKakuritsu(game.TotalGameCount,
                                         saturatedAdd(game.BigBonusCount, game.RegBonusCount)),
         game.BonusAfterGameCount);
    // The game is over on screen: it is saved now, so that leaving or a kill
    // never takes it back.
    emit(out, Kind::SAVE);

    // A replay or a miss goes straight on; a paid role goes on when its
    // count has ended.
    const bool paidByCount = isCountedPayOut(koyaku) || isBonusCherry(koyaku);
    if (isAutoRunning() && !paidByCount) {
        emitTimer(out, Timer::NEXT_AUTO_GAME, kAutoNextGame);
    }
}

void PlayCycle::payoutCounted(PlayEffects& out) {
    emit(out, Kind::PAYOUT_SHOWN);
    emitMission(out, MISSION::GET_MEDAL_IN_GAME, _localData.dGameEntity.CurrentMedal);
    emit(out, Kind::BUTTON_LIGHT, 1);
    _state = State::IDLE;
    if (isAutoRunning()) {
        emitTimer(out, Timer::NEXT_AUTO_GAME, kAutoAfterPayOut);
    }
}

void PlayCycle::lampLitAfterWait(PlayEffects& out) {
    autoPlayOff(out);
    if (_held) {
        // The lamp lit while the button was held: its release readies it.
        _state = State::BONUS_ARMED;
        return;
    }
    _state = State::BONUS_READY;
    emit(out, Kind::BUTTON_LIGHT, 1);
}

// The bonus spin is never refused for games or medals: it ends the game that
// won the bonus, and nothing else leads out of it.
void PlayCycle::startBonusSpin(PlayEffects& out) {
    emitSound(out, "se_reelspin");
    emit(out, Kind::BUTTON_LIGHT, 0);
    _validTap = true;
    _mainDataCtrl.bonusSpin();
    _linedUpBonusCredited = false;
    emit(out, Kind::BONUS_REELS_SPINNING);
    _state = State::BONUS_SPUN;
}

void PlayCycle::stopReel(int reelNo, PlayEffects& out) {
    emitSound(out, "se_start");
    emit(out, Kind::BUTTON_LIGHT, 0);
    emit(out, Kind::REEL_STOPPED, reelNo);
    _state = reelNo == 1   ? State::REEL_1_STOPPING
             : reelNo == 2 ? State::REEL_2_STOPPING
                           : State::REEL_3_STOPPING;
}

void PlayCycle::lineUpBonus(PlayEffects& out) {
    const LocalData& local = _localData;
    _state = State::BONUS_LINED_UP;
    emit(out, Kind::ALL_REELS_STOPPED);
    if (local.compBonus == BONUS::BIG) {
        emitSound(out, "se_big");
    } else if (local.compBonus == BONUS::REG) {
        emitSound(out, "se_reg");
    }
    emit(out, Kind::BONUS_LINED_UP, static_cast<int>(local.compBonus));
    const bool credited = creditLinedUpBonus(out);
    emit(out, Kind::BONUS_RECORDED);
    if (credited) {
        emit(out, Kind::HELD_MISSIONS_ANNOUNCED);
    }
    emitTimer(out, Timer::BONUS_PAYOUT_WAIT, kBonusPayOutWait);
}

// The record's side of a lined-up bonus: its medals, count, chain, history
// entry and auto-play credits, once per bonus spin. From here on the bonus is
// paid: a save before the payout count ends (a mission, or leaving the
// application) stores it as paid and its run as ended, so continuing neither
// pays it again nor carries the old run into the next one.
bool PlayCycle::creditLinedUpBonus(PlayEffects& out) {
    if (_linedUpBonusCredited) {
        return false;
    }
    _linedUpBonusCredited = true;
    LocalData& local = _localData;
    DGameEntity& game = local.dGameEntity;
    _mainDataCtrl.koyakuProcess(local.compKoyaku);
    _mainDataCtrl.checkToUpdateBonusCombo(game.BonusAfterGameCount);
    _mainDataCtrl.insertBonusHistory(local.compBonus, game.BonusAfterGameCount);
    _mainDataCtrl.addAutoPlayCount(local.compBonus);
    local.compBonus = BONUS::NONE;
    local.yuguNow = false;
    game.BonusAfterGameCount = 0;
    // Both complete on an exact figure that this bonus alone reaches.
    emitMission(
        out, MISSION::BONUS_TOTAL_COUNT,
        saturated(std::int64_t{local.dHistoryEntity.TotalBigBonus} +
                  local.dHistoryEntity.TotalRegBonus + game.RegBonusCount + game.BigBonusCount),
        true);
    emitMission(out, MISSION::BONUS_COMBO, game.ComboCount, true);
    // The payout, its history entry, the end of the held bonus and its
    // missions are saved together, so continuing can neither pay it again,
    // list it twice nor lose a mission it completed.
    emit(out, Kind::SAVE);
    return true;
}

void PlayCycle::bonusCounted(PlayEffects& out) {
    LocalData& local = _localData;
    emit(out, Kind::BONUS_PAID);
    local.dGameEntity.BonusAfterGameCount = 0;
    local.compBonus = BONUS::NONE;
    emit(out, Kind::LAMP, 0);
    _state = State::BONUS_SETTLING;
    emit(out, Kind::PAYOUT_SHOWN);
    emitMission(out, MISSION::GET_MEDAL_IN_GAME, local.dGameEntity.CurrentMedal);
    emitTimer(out, Timer::BONUS_READY_WAIT, kBonusReadyWait);
}

}  // namespace lumora
