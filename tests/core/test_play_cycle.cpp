// The play cycle as a state machine: every (state, input) pair against a
// table of the transitions and their effects, the refusals, the auto-play
// switch, leaving the application and the settled play.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "main/MainDataController.h"
#include "main/PlayCycle.h"

namespace lumora {
namespace {

using State = PlayCycle::State;
using Kind = PlayEffect::Kind;
using Timer = PlayEffect::Timer;
using KOYAKU = GlobalData::KOYAKU;
using BONUS = GlobalData::BONUS;
using MODE = LocalData::START_BUTTON_MODE;

enum class Input {
    PRESS,
    RELEASE,
    MEDALS_LENT,
    PAYOUT_COUNTED,
    BONUS_COUNTED,
    AUTO_RELEASE,
    NEXT_AUTO_GAME,
    LAMP_WAIT,
    BONUS_PAYOUT_WAIT,
    BONUS_READY_WAIT,
};
constexpr Input kInputs[] = {Input::PRESS,          Input::RELEASE,          Input::MEDALS_LENT,
                             Input::PAYOUT_COUNTED, Input::BONUS_COUNTED,    Input::AUTO_RELEASE,
                             Input::NEXT_AUTO_GAME, Input::LAMP_WAIT,        Input::BONUS_PAYOUT_WAIT,
                             Input::BONUS_READY_WAIT};

const char* nameOf(Input input) {
    constexpr const char* names[] = {"PRESS",         "RELEASE",        "MEDALS_LENT",
                                     "PAYOUT_COUNTED", "BONUS_COUNTED", "AUTO_RELEASE",
                                     "NEXT_AUTO_GAME", "LAMP_WAIT",     "BONUS_PAYOUT_WAIT",
                                     "BONUS_READY_WAIT"};
    return names[static_cast<int>(input)];
}

Timer timerOf(Input input) {
    return static_cast<Timer>(static_cast<int>(input) - static_cast<int>(Input::MEDALS_LENT) + 1);
}

// A play with plenty of medals and games, a miss as the role of the game
// under way and a BIG held for the bonus states.
struct Machine {
    Machine() : controller(local, global) {
        controller.setSavingEnabled(false);
        local.dHistoryEntity.PlayGameCount = 10;
        DGameEntity& game = local.dGameEntity;
        game.Settei = 1;
        game.CurrentMedal = 500;
        game.RemainingGameCount = 1000;
        game.CountForAutoPlay = 10;
        controller.setKoyakuRange(GlobalData::SETTEI::SETTEI_1);
        local.compKoyaku = KOYAKU::NONE;
    }

    void holdBonus() {
        local.compBonus = BONUS::BIG;
        local.compKoyaku = KOYAKU::BONUS_BIG;
    }

    const PlayEffects& apply(Input input) {
        switch (input) {
            case Input::PRESS:
                return cycle.press();
            case Input::RELEASE:
                return cycle.release();
            default:
                return cycle.elapsed(timerOf(input));
        }
    }

    GlobalData global;
    LocalData local;
    MainDataController controller;
    PlayCycle cycle{local, controller};
};

std::vector<Kind> kindsOf(const PlayEffects& effects) {
    std::vector<Kind> kinds;
    for (const PlayEffect& effect : effects) {
        kinds.push_back(effect.kind);
    }
    return kinds;
}

// The states a press leads into are walked with the button held.
bool isHeldIn(State state) {
    switch (state) {
        case State::GAME_HELD:
        case State::AUTO_GAME:
        case State::BONUS_ARMED:
        case State::BONUS_SPUN:
        case State::REEL_1_STOPPING:
        case State::REEL_2_STOPPING:
        case State::REEL_3_STOPPING:
            return true;
        default:
            return false;
    }
}

struct Transition {
    State from;
    Input input;
    State to;
    std::vector<Kind> effects;
};

const std::vector<Kind> kMissCompleted = {Kind::ROLE_SHOWN,    Kind::BUTTON_LIGHT,
                                          Kind::MISSION_CHECK, Kind::MISSION_CHECK,
                                          Kind::GAME_END_SHOWN, Kind::SAVE};

std::vector<Kind> join(std::vector<Kind> first, const std::vector<Kind>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// Everything a state does with the button released and auto play off (the
// states after a press with the button held); every pair not listed changes
// nothing and says nothing.
const std::vector<Transition> kManualTransitions = {
    {State::IDLE, Input::PRESS, State::GAME_HELD,
     {Kind::SOUND, Kind::BUTTON_LIGHT, Kind::REEL_FACES_DOWN, Kind::BET_SHOWN}},
    {State::BONUS_READY, Input::PRESS, State::BONUS_SPUN,
     {Kind::SOUND, Kind::BUTTON_LIGHT, Kind::BONUS_REELS_SPINNING}},
    {State::REEL_1_READY, Input::PRESS, State::REEL_1_STOPPING,
     {Kind::SOUND, Kind::BUTTON_LIGHT, Kind::REEL_STOPPED}},
    {State::REEL_2_READY, Input::PRESS, State::REEL_2_STOPPING,
     {Kind::SOUND, Kind::BUTTON_LIGHT, Kind::REEL_STOPPED}},
    {State::REEL_3_READY, Input::PRESS, State::REEL_3_STOPPING,
     {Kind::SOUND, Kind::BUTTON_LIGHT, Kind::REEL_STOPPED}},

    // Every release in the normal spin's mode lifts the reel faces.
    {State::LENDING, Input::RELEASE, State::LENDING, {Kind::REEL_FACES_DOWN}},
    {State::IDLE, Input::RELEASE, State::IDLE, {Kind::REEL_FACES_DOWN}},
    {State::GAME_HELD, Input::RELEASE, State::IDLE, join({Kind::REEL_FACES_DOWN}, kMissCompleted)},
    {State::AUTO_GAME, Input::RELEASE, State::IDLE, join({Kind::REEL_FACES_DOWN}, kMissCompleted)},
    {State::PAYING, Input::RELEASE, State::PAYING, {Kind::REEL_FACES_DOWN}},
    {State::LAMP_LIT, Input::RELEASE, State::LAMP_LIT, {Kind::REEL_FACES_DOWN}},
    {State::BONUS_SETTLING, Input::RELEASE, State::BONUS_SETTLING, {Kind::REEL_FACES_DOWN}},
    {State::BONUS_ARMED, Input::RELEASE, State::BONUS_READY, {Kind::BUTTON_LIGHT}},
    {State::BONUS_SPUN, Input::RELEASE, State::REEL_1_READY, {Kind::BUTTON_LIGHT}},
    {State::REEL_1_STOPPING, Input::RELEASE, State::REEL_2_READY, {Kind::BUTTON_LIGHT}},
    {State::REEL_2_STOPPING, Input::RELEASE, State::REEL_3_READY, {Kind::BUTTON_LIGHT}},
    {State::REEL_3_STOPPING, Input::RELEASE, State::BONUS_LINED_UP,
     {Kind::ALL_REELS_STOPPED, Kind::SOUND, Kind::BONUS_LINED_UP, Kind::MISSION_CHECK,
      Kind::MISSION_CHECK, Kind::SAVE, Kind::BONUS_RECORDED, Kind::HELD_MISSIONS_ANNOUNCED,
      Kind::TIMER}},

    {State::LENDING, Input::MEDALS_LENT, State::IDLE, {Kind::BUTTON_LIGHT}},
    {State::PAYING, Input::PAYOUT_COUNTED, State::IDLE,
     {Kind::PAYOUT_SHOWN, Kind::MISSION_CHECK, Kind::BUTTON_LIGHT}},
    {State::BONUS_PAYING, Input::BONUS_COUNTED, State::BONUS_SETTLING,
     {Kind::BONUS_PAID, Kind::LAMP, Kind::PAYOUT_SHOWN, Kind::MISSION_CHECK, Kind::TIMER}},
    {State::AUTO_GAME, Input::AUTO_RELEASE, State::IDLE,
     join({Kind::REEL_FACES_DOWN}, kMissCompleted)},
    {State::LAMP_LIT, Input::LAMP_WAIT, State::BONUS_READY,
     {Kind::AUTO_SWITCH_SHOWN, Kind::BUTTON_LIGHT}},
    {State::BONUS_LINED_UP, Input::BONUS_PAYOUT_WAIT, State::BONUS_PAYING,
     {Kind::BONUS_PAYOUT_STARTED, Kind::PAYOUT_COUNTED_UP}},
    {State::BONUS_SETTLING, Input::BONUS_READY_WAIT, State::IDLE, {Kind::BUTTON_LIGHT}},
};

// What changes when auto play is on and the button is held.
const std::vector<Transition> kAutoTransitions = {
    {State::IDLE, Input::PRESS, State::AUTO_GAME,
     {Kind::SOUND, Kind::BUTTON_LIGHT, Kind::REEL_FACES_DOWN, Kind::BET_SHOWN,
      Kind::AUTO_CREDITS_SHOWN, Kind::TIMER}},
    {State::IDLE, Input::NEXT_AUTO_GAME, State::AUTO_GAME,
     {Kind::SOUND, Kind::BUTTON_LIGHT, Kind::REEL_FACES_DOWN, Kind::BET_SHOWN,
      Kind::AUTO_CREDITS_SHOWN, Kind::TIMER}},
    // The release ends auto play; the auto game completes on its timer.
    {State::AUTO_GAME, Input::RELEASE, State::AUTO_GAME,
     {Kind::REEL_FACES_DOWN, Kind::AUTO_SWITCH_SHOWN}},
    // A game pressed before auto play was switched on has only its release.
    {State::GAME_HELD, Input::RELEASE, State::IDLE,
     join({Kind::REEL_FACES_DOWN, Kind::AUTO_SWITCH_SHOWN}, kMissCompleted)},
    {State::AUTO_GAME, Input::AUTO_RELEASE, State::IDLE,
     join(join({Kind::REEL_FACES_DOWN}, kMissCompleted), {Kind::TIMER})},
    {State::PAYING, Input::PAYOUT_COUNTED, State::IDLE,
     {Kind::PAYOUT_SHOWN, Kind::MISSION_CHECK, Kind::BUTTON_LIGHT, Kind::TIMER}},
};

std::string describe(State state, Input input) {
    return std::string(PlayCycle::nameOf(state)) + " + " + nameOf(input);
}

void walkEveryPair(const std::vector<Transition>& table, bool autoRunning) {
    std::map<std::pair<State, Input>, const Transition*> listed;
    for (const Transition& t : table) {
        listed[{t.from, t.input}] = &t;
    }
    for (int s = 0; s < PlayCycle::STATE_COUNT; ++s) {
        const auto state = static_cast<State>(s);
        for (const Input input : kInputs) {
            SCOPED_TRACE(describe(state, input));
            Machine machine;
            if (state >= State::BONUS_ARMED && state <= State::BONUS_PAYING) {
                machine.holdBonus();
            }
            machine.cycle.enterForTest(state, autoRunning || isHeldIn(state), autoRunning);
            const PlayEffects effects = machine.apply(input);
            const auto found = listed.find({state, input});
            const Transition* expected = found != listed.end() ? found->second : nullptr;
            if (expected == nullptr && autoRunning) {
                // Not listed for auto play: as in the manual table, except
                // that a release ends auto play where it lifts the faces.
                continue;
            }
            EXPECT_EQ(machine.cycle.state(), expected ? expected->to : state);
            EXPECT_EQ(kindsOf(effects), expected ? expected->effects : std::vector<Kind>{});
            // The button's fields follow the state.
            EXPECT_EQ(machine.local.startButtonMode, PlayCycle::modeOf(machine.cycle.state()));
            EXPECT_EQ(machine.local.lightOnPekaNow, machine.cycle.isLampLit());
            EXPECT_EQ(machine.local.medalLendNow, machine.cycle.state() == State::LENDING);
            EXPECT_EQ(machine.local.tapOffToStartEnable,
                      machine.cycle.state() == State::BONUS_ARMED);
        }
    }
}

TEST(PlayCycleTable, EveryStateAndInputWithTheButtonAsAPlayerHoldsIt) {
    walkEveryPair(kManualTransitions, false);
}

TEST(PlayCycleTable, EveryStateAndInputInAutoPlay) {
    walkEveryPair(kAutoTransitions, true);
}

// The button is usable exactly in the states where a press does something.
TEST(PlayCycleTable, TheButtonIsEnabledWhereAPressActs) {
    for (int s = 0; s < PlayCycle::STATE_COUNT; ++s) {
        const auto state = static_cast<State>(s);
        SCOPED_TRACE(std::string(PlayCycle::nameOf(state)));
        Machine machine;
        machine.cycle.enterForTest(state, false, false);
        const bool enabled = machine.local.startButtonEnable;
        const PlayEffects effects = machine.cycle.press();
        // A second press while a game or a stop is under way does nothing.
        const bool secondPress = isHeldIn(state) && state != State::BONUS_ARMED;
        EXPECT_EQ(enabled, !effects.empty() || secondPress);
    }
}

TEST(PlayCycle, RefusedPressesSayWhyAndPlayNothing) {
    struct Case {
        const char* name;
        int medals;
        int games;
        int addedByVideo;
        bool replay;
        bool autoRunning;
        int credits;
        std::vector<Kind> effects;
        std::optional<int> offersVideo;
    };
    const Case cases[] = {
        {"no games left", 500, 0, 0, false, false, 10, {Kind::SAVE, Kind::NO_GAMES_LEFT}, 1},
        {"no games left, video used", 500, 0, 1, false, false, 10,
         {Kind::SAVE, Kind::NO_GAMES_LEFT}, 0},
        {"two medals", 2, 10, 0, false, false, 10, {Kind::NO_MEDALS_LEFT}, std::nullopt},
        {"auto credits used up", 500, 10, 0, false, true, 0, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Machine machine;
        DGameEntity& game = machine.local.dGameEntity;
        game.CurrentMedal = c.medals;
        game.RemainingGameCount = c.games;
        game.RemainingAddCount = c.addedByVideo;
        game.CountForAutoPlay = c.credits;
        machine.local.isRepGame = c.replay;
        machine.cycle.enterForTest(State::IDLE, false, c.autoRunning);
        const DGameEntity before = game;
        const PlayEffects effects = machine.cycle.press();
        EXPECT_EQ(kindsOf(effects), c.effects);
        if (c.offersVideo) {
            EXPECT_EQ(effects.back().a, *c.offersVideo);
        }
        EXPECT_EQ(machine.cycle.state(), State::IDLE);
        EXPECT_FALSE(machine.local.validTap);
        EXPECT_EQ(game.CurrentMedal, before.CurrentMedal);
        EXPECT_EQ(game.TotalGameCount, before.TotalGameCount);
        // Its release pays nothing (and ends auto play).
        std::vector<Kind> released = {Kind::REEL_FACES_DOWN};
        if (c.autoRunning) {
            released.push_back(Kind::AUTO_SWITCH_SHOWN);
        }
        EXPECT_EQ(kindsOf(machine.cycle.release()), released);
        EXPECT_EQ(game.MedalOutCount, before.MedalOutCount);
    }
}

TEST(PlayCycle, AReplayPlaysWithTooFewMedalsForFree) {
    Machine machine;
    machine.local.dGameEntity.CurrentMedal = 2;
    machine.local.isRepGame = true;
    machine.cycle.enterForTest(State::IDLE, false, false);
    machine.cycle.press();
    EXPECT_EQ(machine.cycle.state(), State::GAME_HELD);
    EXPECT_EQ(machine.local.dGameEntity.MedalInCount, 0);
}

// The payouts the cycle asks to count are the role's and the bonus's.
TEST(PlayCycle, CountsUpTheRolesAndTheBonusesPayout) {
    const std::pair<KOYAKU, int> roles[] = {
        {KOYAKU::BUDO, 7}, {KOYAKU::PIERROT, 10}, {KOYAKU::BELL, 14}, {KOYAKU::CHERRY, 2}};
    for (const auto& [role, medals] : roles) {
        Machine machine;
        machine.local.compKoyaku = role;
        machine.cycle.enterForTest(State::GAME_HELD, true, false);
        const PlayEffects effects = machine.cycle.release();
        EXPECT_EQ(machine.cycle.state(), State::PAYING);
        ASSERT_EQ(effects[2].kind, Kind::PAYOUT_COUNTED_UP);
        EXPECT_EQ(effects[2].a, medals);
        EXPECT_EQ(effects[2].b, 0);
        EXPECT_EQ(machine.local.dGameEntity.CurrentMedal, 500 + medals);
    }
    Machine machine;
    machine.holdBonus();
    machine.cycle.enterForTest(State::REEL_3_STOPPING, true, false);
    machine.cycle.release();
    EXPECT_EQ(machine.local.dGameEntity.CurrentMedal, 825);
    EXPECT_EQ(machine.local.dGameEntity.CountForAutoPlay, 85);
    EXPECT_EQ(machine.local.compBonus, BONUS::NONE);
    const PlayEffects effects = machine.cycle.elapsed(Timer::BONUS_PAYOUT_WAIT);
    EXPECT_EQ(effects.back().a, 325);
    EXPECT_EQ(effects.back().b, 1);
}

// A lamp game: lit at once, the bonus spin 2.5 s later; held through the
// wait, the release only readies the button, unlit until then.
TEST(PlayCycle, TheLampWaitsAndAButtonHeldThroughItIsArmedByItsRelease) {
    Machine machine;
    machine.local.compKoyaku = KOYAKU::REACH;
    machine.local.compBonus = BONUS::REG;
    machine.local.isPekaGame = true;
    machine.cycle.enterForTest(State::GAME_HELD, true, false);
    PlayEffects effects = machine.cycle.release();
    EXPECT_EQ(machine.cycle.state(), State::LAMP_LIT);
    EXPECT_TRUE(machine.local.lightOnPekaNow);
    ASSERT_EQ(effects[2].kind, Kind::LAMP);
    const auto timer = std::find_if(effects.begin(), effects.end(),
                                    [](const PlayEffect& e) { return e.kind == Kind::TIMER; });
    ASSERT_NE(timer, effects.end());
    EXPECT_EQ(timer->timer, Timer::LAMP_WAIT);
    EXPECT_EQ(timer->seconds, 2.5);
    EXPECT_TRUE(machine.cycle.switchAutoPlay().empty()) << "the switch is dead while lit";

    machine.cycle.press();  // refused while the lamp waits
    effects = machine.cycle.elapsed(Timer::LAMP_WAIT);
    EXPECT_EQ(machine.cycle.state(), State::BONUS_ARMED);
    EXPECT_EQ(kindsOf(effects), std::vector<Kind>{Kind::AUTO_SWITCH_SHOWN});
    EXPECT_FALSE(machine.local.startButtonEnable);
    machine.cycle.release();
    EXPECT_EQ(machine.cycle.state(), State::BONUS_READY);
    EXPECT_TRUE(machine.local.startButtonEnable);
}

TEST(PlayCycle, TheAutoPlaySwitchFlipsOutsideTheLampOnly) {
    for (int s = 1; s < PlayCycle::STATE_COUNT; ++s) {
        const auto state = static_cast<State>(s);
        SCOPED_TRACE(std::string(PlayCycle::nameOf(state)));
        Machine machine;
        machine.cycle.enterForTest(state, false, false);
        const PlayEffects effects = machine.cycle.switchAutoPlay();
        EXPECT_EQ(machine.cycle.isAutoPlay(), !machine.cycle.isLampLit());
        EXPECT_EQ(machine.local.autoPlayEnable, machine.cycle.isAutoPlay());
        EXPECT_EQ(effects.size(), machine.cycle.isLampLit() ? 0U : 1U);
    }
    Machine notLoaded;
    EXPECT_TRUE(notLoaded.cycle.switchAutoPlay().empty());
}

// Leaving saves the play, except under a pressed game whose release is still
// to come; a bonus spin already bet for is credited first, once.
TEST(PlayCycle, LeavingSavesAndCreditsABonusSpinAlreadyBetFor) {
    for (int s = 0; s < PlayCycle::STATE_COUNT; ++s) {
        const auto state = static_cast<State>(s);
        SCOPED_TRACE(std::string(PlayCycle::nameOf(state)));
        Machine machine;
        machine.holdBonus();
        machine.cycle.enterForTest(state, isHeldIn(state), false);
        const bool credits = state == State::BONUS_SPUN ||
                             (state >= State::REEL_1_READY && state <= State::REEL_3_STOPPING);
        const bool saves =
            state != State::NOT_LOADED && state != State::GAME_HELD && state != State::AUTO_GAME;
        std::vector<Kind> expected;
        if (credits) {
            // Its missions are held for the save that credits it.
            expected = {Kind::MISSION_CHECK, Kind::MISSION_CHECK, Kind::SAVE};
        }
        if (saves) {
            expected.push_back(Kind::SAVE);
        }
        EXPECT_EQ(kindsOf(machine.cycle.leave()), expected);
        machine.cycle.leave();
        EXPECT_EQ(machine.local.dGameEntity.CurrentMedal, credits ? 825 : 500);
    }
}

TEST(PlayCycle, ASettledPlayTakesNoPressAndShowsNoButton) {
    Machine machine;
    machine.cycle.enterForTest(State::IDLE, false, true);
    machine.cycle.setSettled(true);
    EXPECT_FALSE(machine.cycle.isAutoPlay());
    EXPECT_EQ(machine.local.startButtonMode, MODE::NONE);
    EXPECT_FALSE(machine.local.startButtonEnable);
    EXPECT_TRUE(machine.cycle.press().empty());
    EXPECT_TRUE(machine.cycle.release().empty());
    EXPECT_EQ(machine.local.dGameEntity.TotalGameCount, 0);
    // A settlement that failed gives the play back as it was.
    machine.cycle.setSettled(false);
    EXPECT_EQ(machine.local.startButtonMode, MODE::NORMAL_SPIN);
    EXPECT_TRUE(machine.local.startButtonEnable);
}

TEST(PlayCycle, ANewPlayLendsItsMedalsAContinuedOneLightsAHeldBonusAgain) {
    Machine fresh;
    PlayEffects effects = fresh.cycle.begin(false, 0);
    EXPECT_EQ(fresh.cycle.state(), State::LENDING);
    EXPECT_EQ(kindsOf(effects), (std::vector<Kind>{Kind::BUTTON_LIGHT, Kind::MEDALS_COUNTED_UP}));
    EXPECT_EQ(effects.back().a, 500);

    Machine continued;
    continued.local.compBonus = BONUS::BIG;
    effects = continued.cycle.begin(true, 20);
    EXPECT_EQ(continued.cycle.state(), State::LAMP_LIT);
    EXPECT_EQ(continued.local.dGameEntity.CountForAutoPlay, 30);
    EXPECT_EQ(kindsOf(effects),
              (std::vector<Kind>{Kind::BUTTON_LIGHT, Kind::AUTO_CREDITS_SHOWN, Kind::SAVE,
                                 Kind::AWAY_CREDITS_ADDED, Kind::LAMP, Kind::AUTO_SWITCH_SHOWN,
                                 Kind::TIMER}));
}

}  // namespace
}  // namespace lumora
