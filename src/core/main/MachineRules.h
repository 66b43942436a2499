#pragma once

// The numbers of the machine's rules, shared by the machine logic and the
// scenes so that a rule changes in one place.
namespace lumora::rules {

// Medals one game costs; a replay game costs none.
inline constexpr int kBet = 3;

// The favour rule of a play's first games: once this many games are played,
// each game without a role draws a bonus with a chance of one in kYuguOneIn.
inline constexpr int kYuguMinGames = 64;
inline constexpr int kYuguOneIn = 32;

// The title's rewarded video: it costs this many high-setting points and
// gives the next play a high setting and these extra medals and auto-play
// games.
inline constexpr int kVideoSetteiHighCost = 100;
inline constexpr int kVideoSetteiHighMedals = 250;
inline constexpr int kVideoSetteiHighAutoGames = 100;
// The lowest setting a video play gets without any purchase.
inline constexpr int kVideoSetteiBaseGuarantee = 4;

// The play scene's rewarded video, when the games have run out.
inline constexpr int kVideoAddGames = 500;
inline constexpr int kVideoAddAutoGames = 100;

}  // namespace lumora::rules
