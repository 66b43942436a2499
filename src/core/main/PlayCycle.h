#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "dbaccess/access/MAchievementAccess.h"
#include "global/GlobalData.h"
#include "main/LocalData.h"
#include "main/MainDataController.h"

namespace lumora {

// What the play cycle asks of whoever shows it: the play scene turns each
// effect into display calls, sounds and timers; the simulator and the
// campaign answer the timers at once and ignore the rest. Values that the
// effect carries are the ones to show; effects that name a group of counters
// are shown from the record as it stands.
struct PlayEffect {
    enum class Kind {
        SOUND,                    // text: the effect's name
        BUTTON_LIGHT,             // a: on
        REEL_FACES_DOWN,          // a: down (the stopped faces sink while held)
        AUTO_SWITCH_SHOWN,        // a: on
        AUTO_CREDITS_SHOWN,       // a: the credits
        MEDALS_COUNTED_UP,        // a: the starting medals, counted from 0
        BET_SHOWN,                // medals, games and an empty payout after the bet
        NO_GAMES_LEFT,            // a: a video may still add games to this play
        NO_MEDALS_LEFT,           //
        ROLE_SHOWN,               // the stop symbols, medal difference and grape count
        LAMP,                     // a: on
        CHERRY_PAID_AT_ONCE,      // a: the payout, b: the medals after it
        PAYOUT_COUNTED_UP,        // a: the payout, b: a bonus's (1) or a role's (0)
        PAYOUT_SHOWN,             // the medals after the payout and the difference
        GAME_END_SHOWN,           // a: games per bonus, b: games since the last bonus
        MISSION_CHECK,            // mission: the type, a: the figure, b: held (1) for the
                                  // next save and announced later, or announced at once (0)
        HELD_MISSIONS_ANNOUNCED,  // the held missions' banners
        SAVE,                     //
        AWAY_CREDITS_ADDED,       // a: the credits earned while away
        BONUS_REELS_SPINNING,     // the bonus spin's counters and hidden symbols
        REEL_STOPPED,             // a: the reel, 1 to 3
        ALL_REELS_STOPPED,        //
        BONUS_LINED_UP,           // a: the BONUS lined up
        BONUS_RECORDED,           // the bonus counts, the chain and the odds shown
        BONUS_PAYOUT_STARTED,     //
        BONUS_PAID,               // the bonus event over, its history and credits shown
        TIMER,                    // timer: which, seconds: after how long
    };
    // The timers the cycle waits for: its own delays, and the ends of the
    // count-ups it asked for (their length is the display's).
    enum class Timer {
        NONE,
        MEDALS_LENT,        // the starting medals' count-up ended
        PAYOUT_COUNTED,     // a role's payout count-up ended
        BONUS_COUNTED,      // a bonus's payout count-up ended
        AUTO_RELEASE,       // an auto game's press is released
        NEXT_AUTO_GAME,     // auto play presses again
        LAMP_WAIT,          // the lamp has been lit long enough
        BONUS_PAYOUT_WAIT,  // the lined-up bonus starts paying
        BONUS_READY_WAIT,   // the button is back after a bonus
    };

    Kind kind = Kind::SAVE;
    int a = 0;
    int b = 0;
    // Set only for MISSION_CHECK.
    MAchievementAccess::ACHIEVE_TYPE mission{};
    Timer timer = Timer::NONE;
    double seconds = 0.0;
    std::string_view text;

    bool operator==(const PlayEffect&) const = default;
};

using PlayEffects = std::vector<PlayEffect>;

// The play cycle: one game after another as the start button is pressed and
// released, the lamp, the bonus spin with its three stops, the bonus payout
// and auto play, as one state machine. It changes the record through the data
// controller (bet, role, payout, bonus accounting) and says what is to be
// shown, saved and timed as effects; it never shows anything itself.
//
// Inputs are the press and the release of the start button, a timer that
// elapsed, and a few commands (the start of the play, the auto-play switch,
// settling, leaving the application). An input that its state does not
// expect changes nothing, so a late timer can never act twice. The effects
// of an input stay valid until the next input.
//
// The start button's fields of LocalData (startButtonMode, startButtonEnable,
// validTap, tapNow, tapOffToStartEnable, autoPlayEnable, lightOnPekaNow,
// medalLendNow) are written from the state after every input, for the
// readers that look at them; nothing reads them back.
class PlayCycle {
  public:
    enum class State {
        NOT_LOADED,    // no record: nothing is played
        LENDING,       // a new play's starting medals are counted up
        IDLE,          // the button starts a normal game
        GAME_HELD,     // a pressed game waits for its release
        AUTO_GAME,     // an auto game waits for its timed release
        PAYING,        // a role's payout is counted up
        LAMP_LIT,      // the lamp is lit; the bonus spin comes after a wait
        BONUS_ARMED,   // the lamp lit while the button was held: its release readies the bonus spin
        BONUS_READY,   // the button spins the reels for the held bonus
        BONUS_SPUN,    // the reels spin; the release readies the first stop
        REEL_1_READY,  // the button stops reel 1
        REEL_1_STOPPING,  // reel 1 stopped; the release readies the next stop
        REEL_2_READY,
        REEL_2_STOPPING,
        REEL_3_READY,
        REEL_3_STOPPING,
        BONUS_LINED_UP,  // the bonus is lined up and credited; its payout comes after a wait
        BONUS_PAYING,    // the bonus's payout is counted up
        BONUS_SETTLING,  // the bonus is paid; the button comes back after a wait
    };
    static constexpr int STATE_COUNT = static_cast<int>(State::BONUS_SETTLING) + 1;

    static constexpr double kAutoPressToRelease = 0.025;
    static constexpr double kAutoNextGame = 0.025;
    static constexpr double kAutoAfterPayOut = 0.05;
    static constexpr double kPekaWait = 2.5;
    static constexpr double kBonusPayOutWait = 2.5;
    static constexpr double kBonusReadyWait = 0.5;

    PlayCycle(LocalData& localData, MainDataController& mainDataCtrl);

    PlayCycle(const PlayCycle&) = delete;
    PlayCycle& operator=(const PlayCycle&) = delete;

    // The play's record is loaded: a new play counts its starting medals up;
    // a continued one is ready at once, is credited with the auto games it
    // earned while away, and lights the lamp again for a bonus it held.
    const PlayEffects& begin(bool isContinue, int awayAutoGames);

    const PlayEffects& press();
    const PlayEffects& release();
    const PlayEffects& elapsed(PlayEffect::Timer timer);

    // Flips the auto-play switch, unless the lamp is lit.
    const PlayEffects& switchAutoPlay();
    // The play is settled (or its settlement failed and it goes on): presses
    // do nothing and nothing is saved while it is.
    void setSettled(bool settled);
    // The application is closing or going to the background: a bonus already
    // bet for is credited, and the play is saved unless a pressed game's
    // release is still to come (the last finished game's save stands for it).
    const PlayEffects& leave();

    State state() const { return _state; }
    bool isLoaded() const { return _state != State::NOT_LOADED; }
    bool isSettled() const { return _settled; }
    bool isAutoPlay() const { return _autoPlay; }
    bool isHeld() const { return _held; }
    // Whether the lamp is lit, from its lighting to the end of the bonus payout.
    bool isLampLit() const;
    // What the button's mode is in a state, as LocalData shows it.
    static LocalData::START_BUTTON_MODE modeOf(State state);
    static std::string_view nameOf(State state);

    // Only effects of these kinds are listed (every kind unless told): a
    // simulation listens to the timers and the missions alone, and a game
    // then costs little more than its draws.
    void listenOnly(std::initializer_list<PlayEffect::Kind> kinds);

    // Forces a state, for tests that walk every state; the record and the
    // data controller are left as they are.
    void enterForTest(State state, bool held, bool autoPlay);

  private:
    void trySpin(PlayEffects& out);
    void completeGame(PlayEffects& out);
    void lampLitAfterWait(PlayEffects& out);
    void startBonusSpin(PlayEffects& out);
    void stopReel(int reelNo, PlayEffects& out);
    void lineUpBonus(PlayEffects& out);
    // False when it was credited already.
    bool creditLinedUpBonus(PlayEffects& out);
    void bonusCounted(PlayEffects& out);
    void payoutCounted(PlayEffects& out);
    void autoPlayOff(PlayEffects& out);
    bool isAutoRunning() const { return _autoPlay && _held; }
    void project();

    bool wants(PlayEffect::Kind kind) const {
        return (_listened & (std::uint32_t{1} << static_cast<unsigned>(kind))) != 0;
    }
    void emit(PlayEffects& out, PlayEffect::Kind kind, int a = 0, int b = 0) const;
    void emitTimer(PlayEffects& out, PlayEffect::Timer timer, double seconds) const;
    void emitSound(PlayEffects& out, std::string_view name) const;
    void emitMission(PlayEffects& out, MAchievementAccess::ACHIEVE_TYPE type, int value,
                     bool held = false) const;

    LocalData& _localData;
    MainDataController& _mainDataCtrl;
    State _state = State::NOT_LOADED;
    bool _held = false;
    bool _autoPlay = false;
    bool _settled = false;
    // Whether the last press in the normal or the bonus spin started its game.
    bool _validTap = false;
    // The lined-up bonus's medals and history were credited (at the third
    // stop, or when the application left during the stops).
    bool _linedUpBonusCredited = false;
    // Kept from input to input: a simulated game allocates nothing.
    PlayEffects _out;
    std::uint32_t _listened = ~std::uint32_t{0};
};

}  // namespace lumora
