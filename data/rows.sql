-- Rows shipped in LUMORA.sqlite: the starting player data and all master data.
-- The economy behind the numbers (start values, prices, rewards) is explained
-- in README.md beside this file.

-- ---------------------------------------------------------------------------
-- D_Game
-- Row 0 is the template of a new player (copied to row 1 at the first start)
-- and holds the base games and auto-play credits of every new play. Row 1 is
-- made by the title from this row; row 2 exists only while a play is saved.
INSERT INTO D_Game (Idx, CurrentGold, GameStartCount, Settei, DefaultMedal, CurrentMedal, MedalInCount, MedalOutCount, BigBonusCount, RegBonusCount, SlumpGraphDisp, MedalDiffDisp, RepGameFlg, CompBonusFlg, NowBonus, TotalGameCount, BonusAfterGameCount, RemainingGameCount, CountForAutoPlay, RemainingBonusGame, CurrentBonusGetMedal, ComboCount, NoBonusGameCurrentMax, ComboCountCurrentMax, SetteiHighByAdMovie, KoyakuA_Count, KoyakuB_Count, KoyakuC_Count, KoyakuD_Count, KoyakuE_Count, SetteiHighPoint, RemainingAddCount, OpenSetteiFlg, OpenSettei1, OpenSettei2, OpenSettei3, LastStopL, LastStopC, LastStopR, SaveYear, SaveMonth, SaveDay, SaveHour, SaveMinute, SaveSec) VALUES (0, 0, 0, 0, 500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1000, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 7, 2, 1900, 1, 1, 0, 0, 0);

-- ---------------------------------------------------------------------------
-- D_History: the single lifetime row, every figure still zero.
INSERT INTO D_History (Idx, PlayGameCount, TotalGameCount, MaxNoBonusGameCount, TotalBigBonus, TotalRegBonus, MaxComboCount, MaxGetMedal, TotalGetMedalCount, ViewAdMovieCount) VALUES (1, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- ---------------------------------------------------------------------------
-- D_Setting: sound and vibration on, tap-to-play off until it is bought,
-- the lowest setting level and the base exchange rate of 7 medals per 100 gold.
INSERT INTO D_Setting (Idx, SoundEffect, Viberation, TapScreenPlay, SetteiLevel, ChangeRate, ReelColor, LampDesign, BackGroundDesign) VALUES (1, 1, 1, 0, 1, 70, 1, 1, 1);

-- D_BonusHistory, D_Achievement, D_SlumpGraph, D_PlayRecord,
-- D_PlayRecordGraph and D_PersonalRecord ship empty.

-- ---------------------------------------------------------------------------
-- M_System: one row. DbVersion 2 is the release that added the graph and
-- the past plays, 3 the one that carried the mission ladders on past play
-- 300, 4 the notices of a restored save and of a read-only folder (M_Alert
-- 30 to 32), 5 the desktop's quit question (alert 12), 6 the personal
-- records (D_PersonalRecord), 7 the cabinet looks (shop line 10); a player
-- file of an older version is upgraded at start, and so gains every master
-- row of this one.
-- The shop button is shown from the first start; the
-- missions and history menus are unlocked later by the result screen.
-- (DbVersion, TutorialComplete, LimitGameCount, TwitterFlg, ReviewFlg,
--  MenuA_OpenFlg, MenuB_OpenFlg, MenuC_OpenFlg, AdHiddenFlg)
INSERT INTO M_System VALUES (7, 0, 0, 0, 0, 1, 0, 0, 0);

-- ---------------------------------------------------------------------------
-- M_Reel: the strips the bonus spin scrolls, 21 positions per reel.
-- Symbols: 1 REP, 2 BUDO (grape), 3 PIERROT, 4 BELL, 5 CHERRY, 6 BAR, 7 SEVEN.
-- Sevens and bars sit about half a strip apart, replays and grapes fill the
-- gaps, and cherries belong to the left reel. No symbol follows itself, the
-- wrap from the last position back to the first included.
-- (ReelNo, KoyakuIdx, Koyaku)

-- Left reel: three cherries, one bell.
INSERT INTO M_Reel VALUES (1, 0, 7);
INSERT INTO M_Reel VALUES (1, 1, 2);
INSERT INTO M_Reel VALUES (1, 2, 1);
INSERT INTO M_Reel VALUES (1, 3, 5);
INSERT INTO M_Reel VALUES (1, 4, 2);
INSERT INTO M_Reel VALUES (1, 5, 6);
INSERT INTO M_Reel VALUES (1, 6, 1);
INSERT INTO M_Reel VALUES (1, 7, 2);
INSERT INTO M_Reel VALUES (1, 8, 3);
INSERT INTO M_Reel VALUES (1, 9, 1);
INSERT INTO M_Reel VALUES (1, 10, 7);
INSERT INTO M_Reel VALUES (1, 11, 2);
INSERT INTO M_Reel VALUES (1, 12, 5);
INSERT INTO M_Reel VALUES (1, 13, 1);
INSERT INTO M_Reel VALUES (1, 14, 4);
INSERT INTO M_Reel VALUES (1, 15, 6);
INSERT INTO M_Reel VALUES (1, 16, 2);
INSERT INTO M_Reel VALUES (1, 17, 1);
INSERT INTO M_Reel VALUES (1, 18, 5);
INSERT INTO M_Reel VALUES (1, 19, 2);
INSERT INTO M_Reel VALUES (1, 20, 3);

-- Centre reel: replays most often, a single cherry.
INSERT INTO M_Reel VALUES (2, 0, 7);
INSERT INTO M_Reel VALUES (2, 1, 1);
INSERT INTO M_Reel VALUES (2, 2, 2);
INSERT INTO M_Reel VALUES (2, 3, 4);
INSERT INTO M_Reel VALUES (2, 4, 1);
INSERT INTO M_Reel VALUES (2, 5, 2);
INSERT INTO M_Reel VALUES (2, 6, 6);
INSERT INTO M_Reel VALUES (2, 7, 1);
INSERT INTO M_Reel VALUES (2, 8, 2);
INSERT INTO M_Reel VALUES (2, 9, 3);
INSERT INTO M_Reel VALUES (2, 10, 1);
INSERT INTO M_Reel VALUES (2, 11, 7);
INSERT INTO M_Reel VALUES (2, 12, 2);
INSERT INTO M_Reel VALUES (2, 13, 5);
INSERT INTO M_Reel VALUES (2, 14, 1);
INSERT INTO M_Reel VALUES (2, 15, 4);
INSERT INTO M_Reel VALUES (2, 16, 2);
INSERT INTO M_Reel VALUES (2, 17, 6);
INSERT INTO M_Reel VALUES (2, 18, 1);
INSERT INTO M_Reel VALUES (2, 19, 2);
INSERT INTO M_Reel VALUES (2, 20, 3);

-- Right reel: grapes most often, a single cherry.
INSERT INTO M_Reel VALUES (3, 0, 7);
INSERT INTO M_Reel VALUES (3, 1, 2);
INSERT INTO M_Reel VALUES (3, 2, 1);
INSERT INTO M_Reel VALUES (3, 3, 2);
INSERT INTO M_Reel VALUES (3, 4, 4);
INSERT INTO M_Reel VALUES (3, 5, 6);
INSERT INTO M_Reel VALUES (3, 6, 2);
INSERT INTO M_Reel VALUES (3, 7, 1);
INSERT INTO M_Reel VALUES (3, 8, 3);
INSERT INTO M_Reel VALUES (3, 9, 2);
INSERT INTO M_Reel VALUES (3, 10, 1);
INSERT INTO M_Reel VALUES (3, 11, 7);
INSERT INTO M_Reel VALUES (3, 12, 2);
INSERT INTO M_Reel VALUES (3, 13, 4);
INSERT INTO M_Reel VALUES (3, 14, 1);
INSERT INTO M_Reel VALUES (3, 15, 2);
INSERT INTO M_Reel VALUES (3, 16, 6);
INSERT INTO M_Reel VALUES (3, 17, 5);
INSERT INTO M_Reel VALUES (3, 18, 2);
INSERT INTO M_Reel VALUES (3, 19, 1);
INSERT INTO M_Reel VALUES (3, 20, 3);

-- ---------------------------------------------------------------------------
-- M_Service: the shop. One line per service, levels bought in order at rising
-- prices, and a last row per line with price -1 that the shop shows as
-- "SOLD OUT" once every level is bought. The settings menu reads the
-- exchange rates from line 3 and the setting levels from line 4.
-- (ServiceNo, ServiceSubNo, ServiceType, ServiceSubType, ServiceValue,
--  ServicePrice, OpenFlg)

-- Line 1, START_MEDAL_PLUS: +100 starting medals per level (500 up to 1000).
INSERT INTO M_Service VALUES (1, 1, 1, 0, 100, 3000, 0);
INSERT INTO M_Service VALUES (1, 2, 1, 0, 100, 8000, 0);
INSERT INTO M_Service VALUES (1, 3, 1, 0, 100, 12000, 0);
INSERT INTO M_Service VALUES (1, 4, 1, 0, 100, 16000, 0);
INSERT INTO M_Service VALUES (1, 5, 1, 0, 100, 20000, 0);
INSERT INTO M_Service VALUES (1, 6, 1, 0, 0, -1, 0);

-- Line 2, PLUS_GAME_COUNT: +200 games per play per level (1000 up to 2000).
INSERT INTO M_Service VALUES (2, 1, 8, 0, 200, 10000, 0);
INSERT INTO M_Service VALUES (2, 2, 8, 0, 200, 16000, 0);
INSERT INTO M_Service VALUES (2, 3, 8, 0, 200, 23000, 0);
INSERT INTO M_Service VALUES (2, 4, 8, 0, 200, 33000, 0);
INSERT INTO M_Service VALUES (2, 5, 8, 0, 200, 42000, 0);
INSERT INTO M_Service VALUES (2, 6, 8, 0, 0, -1, 0);

-- Line 3, CHANGE_RATE: medals (in tenths) per 100 gold, 7 down to 5.
INSERT INTO M_Service VALUES (3, 1, 2, 0, 65, 16000, 0);
INSERT INTO M_Service VALUES (3, 2, 2, 0, 60, 26000, 0);
INSERT INTO M_Service VALUES (3, 3, 2, 0, 55, 42000, 0);
INSERT INTO M_Service VALUES (3, 4, 2, 0, 50, 65000, 0);
INSERT INTO M_Service VALUES (3, 5, 2, 0, 0, -1, 0);

-- Line 4, SETTEI_LEVEL: setting levels 2 to 5 (shown as C, B, A, S).
INSERT INTO M_Service VALUES (4, 1, 3, 0, 2, 26000, 0);
INSERT INTO M_Service VALUES (4, 2, 3, 0, 3, 39000, 0);
INSERT INTO M_Service VALUES (4, 3, 3, 0, 4, 59000, 0);
INSERT INTO M_Service VALUES (4, 4, 3, 0, 5, 85000, 0);
INSERT INTO M_Service VALUES (4, 5, 3, 0, 0, -1, 0);

-- Line 5, AD_MOVIE_SETTEI_UP: setting 6 guaranteed after a rewarded video (a
-- video guarantees 4 or more without any purchase).
INSERT INTO M_Service VALUES (5, 1, 4, 0, 6, 60000, 0);
INSERT INTO M_Service VALUES (5, 2, 4, 0, 0, -1, 0);

-- Line 6, SCREEN_TAP_SPIN: tapping anywhere on the screen starts a game.
INSERT INTO M_Service VALUES (6, 1, 5, 0, 1, 8000, 0);
INSERT INTO M_Service VALUES (6, 2, 5, 0, 0, -1, 0);

-- Line 7, RESULT_SETTEI_OPEN: the result screen reveals the play's setting.
INSERT INTO M_Service VALUES (7, 1, 7, 0, 1, 26000, 0);
INSERT INTO M_Service VALUES (7, 2, 7, 0, 0, -1, 0);

-- Line 8, KOYAKU_COUNT: the grape counter on the play screen.
INSERT INTO M_Service VALUES (8, 1, 9, 0, 1, 13000, 0);
INSERT INTO M_Service VALUES (8, 2, 9, 0, 0, -1, 0);

-- Line 9, AD_HIDDEN: no banners or interstitials; the shop keeps it locked
-- until every setting level of line 4 is bought.
INSERT INTO M_Service VALUES (9, 1, 99, 0, 1, 39000, 0);
INSERT INTO M_Service VALUES (9, 2, 99, 0, 0, -1, 0);

-- Line 10, BACK_GROUND_DESIGN: cabinet looks, each a colour scheme and a trim
-- of the reel windows; the value is the look's number, chosen in the settings
-- menu as BackGroundDesign (1 is the standard look every player has). They
-- change nothing in the odds, so they cost more than any level that pays and
-- come after the rest of the shop.
INSERT INTO M_Service VALUES (10, 1, 10, 0, 2, 130000, 0);
INSERT INTO M_Service VALUES (10, 2, 10, 0, 3, 175000, 0);
INSERT INTO M_Service VALUES (10, 3, 10, 0, 4, 220000, 0);
INSERT INTO M_Service VALUES (10, 4, 10, 0, 5, 280000, 0);
INSERT INTO M_Service VALUES (10, 5, 10, 0, 0, -1, 0);

-- ---------------------------------------------------------------------------
-- M_ServiceNm: Japanese texts of every M_Service row, sold-out rows included.
-- The detail picture is loaded from Images/ServiceDetail/<name>.
-- (Language, ServiceNo, ServiceSubNo, ServiceNm, ServiceEffectText,
--  ServiceComment, ServiceDetailImg)

-- Line 1, starting medals.
INSERT INTO M_ServiceNm VALUES (1, 1, 1, '開始メダル追加', '開始メダル +100枚', 'プレイ開始時のメダルが100枚増えて、600枚から始められます。', 'Service1_1');
INSERT INTO M_ServiceNm VALUES (1, 1, 2, '開始メダル追加', '開始メダル +100枚', 'プレイ開始時のメダルが100枚増えて、700枚から始められます。', 'Service1_2');
INSERT INTO M_ServiceNm VALUES (1, 1, 3, '開始メダル追加', '開始メダル +100枚', 'プレイ開始時のメダルが100枚増えて、800枚から始められます。', 'Service1_3');
INSERT INTO M_ServiceNm VALUES (1, 1, 4, '開始メダル追加', '開始メダル +100枚', 'プレイ開始時のメダルが100枚増えて、900枚から始められます。', 'Service1_4');
INSERT INTO M_ServiceNm VALUES (1, 1, 5, '開始メダル追加', '開始メダル +100枚', 'プレイ開始時のメダルが100枚増えて、1000枚から始められます。', 'Service1_5');
INSERT INTO M_ServiceNm VALUES (1, 1, 6, '開始メダル追加', 'すべて購入済み', '開始メダルの追加はすべて購入しました。', 'Service1_6');

-- Line 2, games per play.
INSERT INTO M_ServiceNm VALUES (1, 2, 1, 'ゲーム数追加', '1プレイ +200ゲーム', '1回のプレイで遊べるゲーム数が200増えて、1200ゲームになります。', 'Service2_1');
INSERT INTO M_ServiceNm VALUES (1, 2, 2, 'ゲーム数追加', '1プレイ +200ゲーム', '1回のプレイで遊べるゲーム数が200増えて、1400ゲームになります。', 'Service2_2');
INSERT INTO M_ServiceNm VALUES (1, 2, 3, 'ゲーム数追加', '1プレイ +200ゲーム', '1回のプレイで遊べるゲーム数が200増えて、1600ゲームになります。', 'Service2_3');
INSERT INTO M_ServiceNm VALUES (1, 2, 4, 'ゲーム数追加', '1プレイ +200ゲーム', '1回のプレイで遊べるゲーム数が200増えて、1800ゲームになります。', 'Service2_4');
INSERT INTO M_ServiceNm VALUES (1, 2, 5, 'ゲーム数追加', '1プレイ +200ゲーム', '1回のプレイで遊べるゲーム数が200増えて、2000ゲームになります。', 'Service2_5');
INSERT INTO M_ServiceNm VALUES (1, 2, 6, 'ゲーム数追加', 'すべて購入済み', 'ゲーム数の追加はすべて購入しました。', 'Service2_6');

-- Line 3, exchange rate.
INSERT INTO M_ServiceNm VALUES (1, 3, 1, '交換率アップ', '6.5枚で100ゴールド', '精算時に6.5枚ごとに100ゴールドへ交換されます。交換率は設定メニューで選べます。', 'Service3_1');
INSERT INTO M_ServiceNm VALUES (1, 3, 2, '交換率アップ', '6枚で100ゴールド', '精算時に6枚ごとに100ゴールドへ交換されます。交換率は設定メニューで選べます。', 'Service3_2');
INSERT INTO M_ServiceNm VALUES (1, 3, 3, '交換率アップ', '5.5枚で100ゴールド', '精算時に5.5枚ごとに100ゴールドへ交換されます。交換率は設定メニューで選べます。', 'Service3_3');
INSERT INTO M_ServiceNm VALUES (1, 3, 4, '交換率アップ', '5枚で100ゴールド', '精算時に5枚ごとに100ゴールドへ交換される、最高の交換率です。', 'Service3_4');
INSERT INTO M_ServiceNm VALUES (1, 3, 5, '交換率アップ', 'すべて購入済み', '交換率はすべて購入しました。', 'Service3_5');

-- Line 4, setting levels.
INSERT INTO M_ServiceNm VALUES (1, 4, 1, '設定レベル解放', '設定レベルC 解放', '高設定が出やすくなる設定レベルCを選べるようになります。', 'Service4_1');
INSERT INTO M_ServiceNm VALUES (1, 4, 2, '設定レベル解放', '設定レベルB 解放', '設定4以上がさらに出やすくなる設定レベルBを選べるようになります。', 'Service4_2');
INSERT INTO M_ServiceNm VALUES (1, 4, 3, '設定レベル解放', '設定レベルA 解放', '設定1が出なくなる設定レベルAを選べるようになります。', 'Service4_3');
INSERT INTO M_ServiceNm VALUES (1, 4, 4, '設定レベル解放', '設定レベルS 解放', '設定1と2が出なくなる、最高の設定レベルSを選べるようになります。', 'Service4_4');
INSERT INTO M_ServiceNm VALUES (1, 4, 5, '設定レベル解放', 'すべて購入済み', '設定レベルはすべて解放しました。', 'Service4_5');

-- Line 5, setting after a rewarded video.
INSERT INTO M_ServiceNm VALUES (1, 5, 1, '動画高設定アップ', '動画後 設定6確定', '高設定ポイントで動画を見たプレイは、最高の設定6が確定します。', 'Service5_1');
INSERT INTO M_ServiceNm VALUES (1, 5, 2, '動画高設定アップ', 'すべて購入済み', '動画の高設定アップは購入済みです。', 'Service5_2');

-- Line 6, tap-to-play.
INSERT INTO M_ServiceNm VALUES (1, 6, 1, '画面タップで遊ぶ', '画面タップでスタート', '画面のどこをタップしてもゲームを始められます。設定メニューでオン・オフできます。', 'Service6_1');
INSERT INTO M_ServiceNm VALUES (1, 6, 2, '画面タップで遊ぶ', 'すべて購入済み', '画面タップで遊ぶは購入済みです。', 'Service6_2');

-- Line 7, setting revealed on the result screen.
INSERT INTO M_ServiceNm VALUES (1, 7, 1, '設定確認', '結果画面に設定を表示', 'プレイを精算したとき、そのプレイの設定が結果画面に表示されます。', 'Service7_1');
INSERT INTO M_ServiceNm VALUES (1, 7, 2, '設定確認', 'すべて購入済み', '設定確認は購入済みです。', 'Service7_2');

-- Line 8, grape counter.
INSERT INTO M_ServiceNm VALUES (1, 8, 1, 'ブドウカウンター', 'ブドウ回数を表示', 'プレイ中にブドウの回数が表示されます。設定を見抜く手がかりになります。', 'Service8_1');
INSERT INTO M_ServiceNm VALUES (1, 8, 2, 'ブドウカウンター', 'すべて購入済み', 'ブドウカウンターは購入済みです。', 'Service8_2');

-- Line 9, advertisements hidden.
INSERT INTO M_ServiceNm VALUES (1, 9, 1, '広告非表示', 'バナー・全画面広告なし', 'バナー広告と全画面広告が表示されなくなります。設定レベルをすべて解放すると購入できます。', 'Service9_1');
INSERT INTO M_ServiceNm VALUES (1, 9, 2, '広告非表示', 'すべて購入済み', '広告非表示は購入済みです。', 'Service9_2');

-- Line 10, cabinet looks.
INSERT INTO M_ServiceNm VALUES (1, 10, 1, '筐体デザイン', '紅蓮ゴールド', '深紅の筐体に金のリール枠。設定メニューの筐体デザインで選べます。', 'Service10_1');
INSERT INTO M_ServiceNm VALUES (1, 10, 2, '筐体デザイン', 'アクアパール', '青緑の筐体に真珠色のリール枠。設定メニューの筐体デザインで選べます。', 'Service10_2');
INSERT INTO M_ServiceNm VALUES (1, 10, 3, '筐体デザイン', 'サクラピンク', '桜色の筐体に丸いローズゴールドの枠。設定メニューの筐体デザインで選べます。', 'Service10_3');
INSERT INTO M_ServiceNm VALUES (1, 10, 4, '筐体デザイン', 'カーボンブラック', '黒い筐体に銅色の角ばった枠とオレンジのネオン。設定メニューの筐体デザインで選べます。', 'Service10_4');
INSERT INTO M_ServiceNm VALUES (1, 10, 5, '筐体デザイン', 'すべて購入済み', '筐体デザインはすべて購入しました。', 'Service10_5');

-- ---------------------------------------------------------------------------
-- M_Achievement: the missions. Rank is the difficulty and fixes the reward
-- (rank 1..5 = 1000..5000 gold, rank 6 = 10000). Within a threshold type
-- (lifetime games, medals held, lifetime medals, longest run without a bonus)
-- the values rise with the number, because the checker walks them in that
-- order. No mission of the first-bonus or lamp-count types: nothing ever
-- checks those, so they could never be completed.
-- (AchievementNo, AchievementRank, AchievementType, AchievementValue,
--  ReceivedReward, CompleteFlg, CompleteYear, CompleteMonth, CompleteDay,
--  CompleteHour, CompleteMinute, CompleteSec)

-- Type 1, exact number of plays started.
INSERT INTO M_Achievement VALUES (1, 1, 1, 1, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (2, 2, 1, 10, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (3, 3, 1, 30, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (4, 4, 1, 50, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (5, 5, 1, 100, 0, 0, 1900, 1, 1, 0, 0, 0);

-- Type 3, exact lifetime number of bonuses.
INSERT INTO M_Achievement VALUES (6, 1, 3, 1, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (7, 1, 3, 10, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (8, 2, 3, 50, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (9, 3, 3, 100, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (10, 4, 3, 300, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (11, 5, 3, 500, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (12, 6, 3, 1000, 0, 0, 1900, 1, 1, 0, 0, 0);

-- Type 4, lifetime games reached.
INSERT INTO M_Achievement VALUES (13, 1, 4, 1000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (14, 1, 4, 5000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (15, 2, 4, 10000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (16, 3, 4, 30000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (17, 4, 4, 50000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (18, 5, 4, 100000, 0, 0, 1900, 1, 1, 0, 0, 0);

-- Type 5, medals held during a play reached (whole hundreds).
INSERT INTO M_Achievement VALUES (19, 1, 5, 1000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (20, 2, 5, 1500, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (21, 3, 5, 2000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (22, 4, 5, 2500, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (23, 5, 5, 3000, 0, 0, 1900, 1, 1, 0, 0, 0);

-- Type 6, lifetime medals held at the end of plays reached.
INSERT INTO M_Achievement VALUES (24, 1, 6, 1000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (25, 2, 6, 10000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (26, 3, 6, 30000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (27, 4, 6, 50000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (28, 5, 6, 100000, 0, 0, 1900, 1, 1, 0, 0, 0);

-- Type 7, longest run without a bonus in one play reached.
INSERT INTO M_Achievement VALUES (29, 3, 7, 500, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (30, 5, 7, 800, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (31, 6, 7, 1000, 0, 0, 1900, 1, 1, 0, 0, 0);

-- Type 8, exact bonus chain length (a chain of 2 never counts).
INSERT INTO M_Achievement VALUES (32, 2, 8, 3, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (33, 3, 8, 4, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (34, 4, 8, 5, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (35, 5, 8, 7, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (36, 6, 8, 10, 0, 0, 1900, 1, 1, 0, 0, 0);

-- Type 9, the lamp lights in the first game after a bonus. Only the first row
-- of this type is ever read, so there is exactly one.
INSERT INTO M_Achievement VALUES (37, 4, 9, 1, 0, 0, 1900, 1, 1, 0, 0, 0);

-- Type 14, completed by the shop: value 1 when the setting-level line is
-- complete, value 2 when the exchange-rate line is complete.
INSERT INTO M_Achievement VALUES (38, 6, 14, 1, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (39, 5, 14, 2, 0, 0, 1900, 1, 1, 0, 0, 0);

-- Type 15, exact lifetime number of rewarded videos watched.
INSERT INTO M_Achievement VALUES (40, 1, 15, 1, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (41, 2, 15, 5, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (42, 3, 15, 10, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (43, 4, 15, 30, 0, 0, 1900, 1, 1, 0, 0, 0);

-- Ladders that reward playing, not only winning: one completes in most
-- plays. Type 1, plays 2 to 9 (the first plays of a new player).
INSERT INTO M_Achievement VALUES (44, 1, 1, 2, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (45, 1, 1, 3, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (46, 1, 1, 4, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (47, 1, 1, 5, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (48, 1, 1, 6, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (49, 1, 1, 7, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (50, 1, 1, 8, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (51, 1, 1, 9, 0, 0, 1900, 1, 1, 0, 0, 0);

-- Type 3, every 5 lifetime bonuses up to 95, every 10 up to 990, every 20
-- up to 1600: about one per play of 1000 games.
INSERT INTO M_Achievement VALUES (52, 1, 3, 5, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (53, 1, 3, 15, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (54, 1, 3, 20, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (55, 1, 3, 25, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (56, 1, 3, 30, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (57, 1, 3, 35, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (58, 1, 3, 40, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (59, 1, 3, 45, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (60, 1, 3, 55, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (61, 1, 3, 60, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (62, 1, 3, 65, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (63, 1, 3, 70, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (64, 1, 3, 75, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (65, 1, 3, 80, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (66, 1, 3, 85, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (67, 1, 3, 90, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (68, 1, 3, 95, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (69, 1, 3, 110, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (70, 1, 3, 120, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (71, 1, 3, 130, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (72, 1, 3, 140, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (73, 1, 3, 150, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (74, 1, 3, 160, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (75, 1, 3, 170, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (76, 1, 3, 180, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (77, 1, 3, 190, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (78, 1, 3, 200, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (79, 1, 3, 210, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (80, 1, 3, 220, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (81, 1, 3, 230, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (82, 1, 3, 240, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (83, 1, 3, 250, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (84, 1, 3, 260, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (85, 1, 3, 270, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (86, 1, 3, 280, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (87, 1, 3, 290, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (88, 1, 3, 310, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (89, 1, 3, 320, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (90, 1, 3, 330, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (91, 1, 3, 340, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (92, 1, 3, 350, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (93, 1, 3, 360, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (94, 1, 3, 370, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (95, 1, 3, 380, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (96, 1, 3, 390, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (97, 1, 3, 400, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (98, 1, 3, 410, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (99, 1, 3, 420, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (100, 1, 3, 430, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (101, 1, 3, 440, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (102, 1, 3, 450, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (103, 1, 3, 460, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (104, 1, 3, 470, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (105, 1, 3, 480, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (106, 1, 3, 490, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (107, 1, 3, 510, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (108, 1, 3, 520, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (109, 1, 3, 530, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (110, 1, 3, 540, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (111, 1, 3, 550, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (112, 1, 3, 560, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (113, 1, 3, 570, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (114, 1, 3, 580, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (115, 1, 3, 590, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (116, 1, 3, 600, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (117, 1, 3, 610, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (118, 1, 3, 620, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (119, 1, 3, 630, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (120, 1, 3, 640, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (121, 1, 3, 650, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (122, 1, 3, 660, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (123, 1, 3, 670, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (124, 1, 3, 680, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (125, 1, 3, 690, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (126, 1, 3, 700, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (127, 1, 3, 710, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (128, 1, 3, 720, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (129, 1, 3, 730, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (130, 1, 3, 740, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (131, 1, 3, 750, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (132, 1, 3, 760, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (133, 1, 3, 770, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (134, 1, 3, 780, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (135, 1, 3, 790, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (136, 1, 3, 800, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (137, 1, 3, 810, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (138, 1, 3, 820, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (139, 1, 3, 830, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (140, 1, 3, 840, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (141, 1, 3, 850, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (142, 1, 3, 860, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (143, 1, 3, 870, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (144, 1, 3, 880, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (145, 1, 3, 890, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (146, 1, 3, 900, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (147, 1, 3, 910, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (148, 1, 3, 920, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (149, 1, 3, 930, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (150, 1, 3, 940, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (151, 1, 3, 950, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (152, 1, 3, 960, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (153, 1, 3, 970, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (154, 1, 3, 980, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (155, 1, 3, 990, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (156, 1, 3, 1020, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (157, 1, 3, 1040, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (158, 1, 3, 1060, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (159, 1, 3, 1080, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (160, 1, 3, 1100, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (161, 1, 3, 1120, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (162, 1, 3, 1140, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (163, 1, 3, 1160, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (164, 1, 3, 1180, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (165, 1, 3, 1200, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (166, 1, 3, 1220, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (167, 1, 3, 1240, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (168, 1, 3, 1260, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (169, 1, 3, 1280, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (170, 1, 3, 1300, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (171, 1, 3, 1320, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (172, 1, 3, 1340, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (173, 1, 3, 1360, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (174, 1, 3, 1380, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (175, 1, 3, 1400, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (176, 1, 3, 1420, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (177, 1, 3, 1440, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (178, 1, 3, 1460, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (179, 1, 3, 1480, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (180, 1, 3, 1500, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (181, 1, 3, 1520, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (182, 1, 3, 1540, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (183, 1, 3, 1560, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (184, 1, 3, 1580, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (185, 1, 3, 1600, 0, 0, 1900, 1, 1, 0, 0, 0);

-- Type 4, lifetime games past 100000 (numbers after the first rows of the
-- type, so the values still rise with the number).
INSERT INTO M_Achievement VALUES (186, 2, 4, 120000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (187, 2, 4, 140000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (188, 2, 4, 160000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (189, 2, 4, 180000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (190, 2, 4, 200000, 0, 0, 1900, 1, 1, 0, 0, 0);

-- Type 6, lifetime medals past 100000.
INSERT INTO M_Achievement VALUES (191, 3, 6, 150000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (192, 3, 6, 200000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (193, 2, 1, 105, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (194, 2, 1, 110, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (195, 2, 1, 115, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (196, 2, 1, 120, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (197, 2, 1, 125, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (198, 2, 1, 130, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (199, 2, 1, 135, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (200, 2, 1, 140, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (201, 2, 1, 145, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (202, 4, 1, 150, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (203, 2, 1, 155, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (204, 2, 1, 160, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (205, 2, 1, 165, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (206, 2, 1, 170, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (207, 2, 1, 175, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (208, 2, 1, 180, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (209, 2, 1, 185, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (210, 2, 1, 190, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (211, 2, 1, 195, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (212, 5, 1, 200, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (213, 3, 1, 205, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (214, 3, 1, 210, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (215, 3, 1, 215, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (216, 3, 1, 220, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (217, 3, 1, 225, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (218, 3, 1, 230, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (219, 3, 1, 235, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (220, 3, 1, 240, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (221, 3, 1, 245, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (222, 5, 1, 250, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (223, 3, 1, 255, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (224, 3, 1, 260, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (225, 3, 1, 265, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (226, 3, 1, 270, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (227, 3, 1, 275, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (228, 3, 1, 280, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (229, 3, 1, 285, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (230, 3, 1, 290, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (231, 3, 1, 295, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (232, 6, 1, 300, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (233, 1, 3, 1625, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (234, 1, 3, 1650, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (235, 1, 3, 1675, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (236, 1, 3, 1700, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (237, 1, 3, 1725, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (238, 1, 3, 1750, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (239, 1, 3, 1775, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (240, 1, 3, 1800, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (241, 1, 3, 1825, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (242, 1, 3, 1850, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (243, 1, 3, 1875, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (244, 1, 3, 1900, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (245, 1, 3, 1925, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (246, 1, 3, 1950, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (247, 1, 3, 1975, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (248, 4, 3, 2000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (249, 2, 3, 2025, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (250, 2, 3, 2050, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (251, 2, 3, 2075, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (252, 2, 3, 2100, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (253, 2, 3, 2125, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (254, 2, 3, 2150, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (255, 2, 3, 2175, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (256, 2, 3, 2200, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (257, 2, 3, 2225, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (258, 2, 3, 2250, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (259, 2, 3, 2275, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (260, 2, 3, 2300, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (261, 2, 3, 2325, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (262, 2, 3, 2350, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (263, 2, 3, 2375, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (264, 2, 3, 2400, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (265, 2, 3, 2425, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (266, 2, 3, 2450, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (267, 2, 3, 2475, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (268, 5, 3, 2500, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (269, 2, 3, 2525, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (270, 2, 3, 2550, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (271, 2, 3, 2575, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (272, 2, 3, 2600, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (273, 2, 3, 2625, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (274, 2, 3, 2650, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (275, 2, 3, 2675, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (276, 2, 3, 2700, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (277, 2, 3, 2725, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (278, 2, 3, 2750, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (279, 2, 3, 2775, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (280, 2, 3, 2800, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (281, 2, 3, 2825, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (282, 2, 3, 2850, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (283, 2, 3, 2875, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (284, 2, 3, 2900, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (285, 2, 3, 2925, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (286, 2, 3, 2950, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (287, 2, 3, 2975, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (288, 6, 3, 3000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (289, 2, 3, 3025, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (290, 2, 3, 3050, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (291, 2, 3, 3075, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (292, 2, 3, 3100, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (293, 2, 3, 3125, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (294, 2, 3, 3150, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (295, 2, 3, 3175, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (296, 2, 3, 3200, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (297, 2, 3, 3225, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (298, 2, 3, 3250, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (299, 2, 3, 3275, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (300, 2, 3, 3300, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (301, 2, 3, 3325, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (302, 2, 3, 3350, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (303, 2, 3, 3375, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (304, 2, 3, 3400, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (305, 2, 3, 3425, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (306, 2, 3, 3450, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (307, 2, 3, 3475, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (308, 5, 3, 3500, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (309, 3, 3, 3525, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (310, 3, 3, 3550, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (311, 3, 3, 3575, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (312, 3, 3, 3600, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (313, 3, 3, 3625, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (314, 3, 3, 3650, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (315, 3, 3, 3675, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (316, 3, 3, 3700, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (317, 3, 3, 3725, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (318, 3, 3, 3750, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (319, 3, 3, 3775, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (320, 3, 3, 3800, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (321, 3, 3, 3825, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (322, 3, 3, 3850, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (323, 3, 3, 3875, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (324, 3, 3, 3900, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (325, 3, 3, 3925, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (326, 3, 3, 3950, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (327, 3, 3, 3975, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (328, 6, 3, 4000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (329, 3, 3, 4025, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (330, 3, 3, 4050, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (331, 3, 3, 4075, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (332, 3, 3, 4100, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (333, 3, 3, 4125, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (334, 3, 3, 4150, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (335, 3, 3, 4175, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (336, 3, 3, 4200, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (337, 3, 3, 4225, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (338, 3, 3, 4250, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (339, 3, 3, 4275, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (340, 3, 3, 4300, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (341, 3, 3, 4325, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (342, 3, 3, 4350, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (343, 3, 3, 4375, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (344, 3, 3, 4400, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (345, 3, 3, 4425, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (346, 3, 3, 4450, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (347, 3, 3, 4475, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (348, 6, 3, 4500, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (349, 2, 4, 210000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (350, 2, 4, 220000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (351, 2, 4, 230000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (352, 2, 4, 240000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (353, 3, 4, 250000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (354, 2, 4, 260000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (355, 2, 4, 270000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (356, 2, 4, 280000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (357, 2, 4, 290000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (358, 5, 4, 300000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (359, 2, 4, 310000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (360, 2, 4, 320000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (361, 2, 4, 330000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (362, 2, 4, 340000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (363, 3, 4, 350000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (364, 2, 4, 360000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (365, 2, 4, 370000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (366, 2, 4, 380000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (367, 2, 4, 390000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (368, 5, 4, 400000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (369, 3, 4, 410000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (370, 3, 4, 420000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (371, 3, 4, 430000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (372, 3, 4, 440000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (373, 4, 4, 450000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (374, 3, 4, 460000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (375, 3, 4, 470000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (376, 3, 4, 480000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (377, 3, 4, 490000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (378, 6, 4, 500000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (379, 3, 4, 510000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (380, 3, 4, 520000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (381, 3, 4, 530000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (382, 3, 4, 540000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (383, 4, 4, 550000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (384, 3, 4, 560000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (385, 3, 4, 570000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (386, 3, 4, 580000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (387, 3, 4, 590000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (388, 6, 4, 600000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (389, 3, 4, 610000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (390, 3, 4, 620000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (391, 3, 4, 630000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (392, 3, 4, 640000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (393, 4, 4, 650000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (394, 3, 4, 660000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (395, 3, 4, 670000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (396, 3, 4, 680000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (397, 3, 4, 690000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (398, 6, 4, 700000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (399, 2, 6, 220000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (400, 2, 6, 240000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (401, 2, 6, 260000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (402, 2, 6, 280000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (403, 4, 6, 300000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (404, 2, 6, 320000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (405, 2, 6, 340000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (406, 2, 6, 360000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (407, 2, 6, 380000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (408, 5, 6, 400000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (409, 3, 6, 420000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (410, 3, 6, 440000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (411, 3, 6, 460000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (412, 3, 6, 480000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (413, 6, 6, 500000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (414, 3, 6, 520000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (415, 3, 6, 540000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (416, 3, 6, 560000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (417, 3, 6, 580000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (418, 6, 6, 600000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (419, 3, 6, 620000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (420, 3, 6, 640000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (421, 3, 6, 660000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (422, 3, 6, 680000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (423, 6, 6, 700000, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (424, 6, 8, 12, 0, 0, 1900, 1, 1, 0, 0, 0);
INSERT INTO M_Achievement VALUES (425, 6, 8, 15, 0, 0, 1900, 1, 1, 0, 0, 0);

-- ---------------------------------------------------------------------------
-- M_AchievementNm: Japanese mission names, one per mission.
-- (Language, AchievementNo, AchievementNm)
INSERT INTO M_AchievementNm VALUES (1, 1, '初めてのプレイ');
INSERT INTO M_AchievementNm VALUES (1, 2, 'プレイ回数10回');
INSERT INTO M_AchievementNm VALUES (1, 3, 'プレイ回数30回');
INSERT INTO M_AchievementNm VALUES (1, 4, 'プレイ回数50回');
INSERT INTO M_AchievementNm VALUES (1, 5, 'プレイ回数100回');
INSERT INTO M_AchievementNm VALUES (1, 6, '初めてのボーナス');
INSERT INTO M_AchievementNm VALUES (1, 7, 'ボーナス累計10回');
INSERT INTO M_AchievementNm VALUES (1, 8, 'ボーナス累計50回');
INSERT INTO M_AchievementNm VALUES (1, 9, 'ボーナス累計100回');
INSERT INTO M_AchievementNm VALUES (1, 10, 'ボーナス累計300回');
INSERT INTO M_AchievementNm VALUES (1, 11, 'ボーナス累計500回');
INSERT INTO M_AchievementNm VALUES (1, 12, 'ボーナス累計1000回');
INSERT INTO M_AchievementNm VALUES (1, 13, '累計1000ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 14, '累計5000ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 15, '累計1万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 16, '累計3万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 17, '累計5万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 18, '累計10万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 19, '持ちメダル1000枚');
INSERT INTO M_AchievementNm VALUES (1, 20, '持ちメダル1500枚');
INSERT INTO M_AchievementNm VALUES (1, 21, '持ちメダル2000枚');
INSERT INTO M_AchievementNm VALUES (1, 22, '持ちメダル2500枚');
INSERT INTO M_AchievementNm VALUES (1, 23, '持ちメダル3000枚');
INSERT INTO M_AchievementNm VALUES (1, 24, '累計獲得1000枚');
INSERT INTO M_AchievementNm VALUES (1, 25, '累計獲得1万枚');
INSERT INTO M_AchievementNm VALUES (1, 26, '累計獲得3万枚');
INSERT INTO M_AchievementNm VALUES (1, 27, '累計獲得5万枚');
INSERT INTO M_AchievementNm VALUES (1, 28, '累計獲得10万枚');
INSERT INTO M_AchievementNm VALUES (1, 29, '500ゲームハマリ');
INSERT INTO M_AchievementNm VALUES (1, 30, '800ゲームハマリ');
INSERT INTO M_AchievementNm VALUES (1, 31, '1000ゲームハマリ');
INSERT INTO M_AchievementNm VALUES (1, 32, '3連チャン');
INSERT INTO M_AchievementNm VALUES (1, 33, '4連チャン');
INSERT INTO M_AchievementNm VALUES (1, 34, '5連チャン');
INSERT INTO M_AchievementNm VALUES (1, 35, '7連チャン');
INSERT INTO M_AchievementNm VALUES (1, 36, '10連チャン');
INSERT INTO M_AchievementNm VALUES (1, 37, 'ボーナス直後の1G連');
INSERT INTO M_AchievementNm VALUES (1, 38, '設定レベルS解放');
INSERT INTO M_AchievementNm VALUES (1, 39, '交換率5枚解放');
INSERT INTO M_AchievementNm VALUES (1, 40, '初めての動画視聴');
INSERT INTO M_AchievementNm VALUES (1, 41, '動画視聴5回');
INSERT INTO M_AchievementNm VALUES (1, 42, '動画視聴10回');
INSERT INTO M_AchievementNm VALUES (1, 43, '動画視聴30回');
INSERT INTO M_AchievementNm VALUES (1, 44, 'プレイ回数2回');
INSERT INTO M_AchievementNm VALUES (1, 45, 'プレイ回数3回');
INSERT INTO M_AchievementNm VALUES (1, 46, 'プレイ回数4回');
INSERT INTO M_AchievementNm VALUES (1, 47, 'プレイ回数5回');
INSERT INTO M_AchievementNm VALUES (1, 48, 'プレイ回数6回');
INSERT INTO M_AchievementNm VALUES (1, 49, 'プレイ回数7回');
INSERT INTO M_AchievementNm VALUES (1, 50, 'プレイ回数8回');
INSERT INTO M_AchievementNm VALUES (1, 51, 'プレイ回数9回');
INSERT INTO M_AchievementNm VALUES (1, 52, 'ボーナス累計5回');
INSERT INTO M_AchievementNm VALUES (1, 53, 'ボーナス累計15回');
INSERT INTO M_AchievementNm VALUES (1, 54, 'ボーナス累計20回');
INSERT INTO M_AchievementNm VALUES (1, 55, 'ボーナス累計25回');
INSERT INTO M_AchievementNm VALUES (1, 56, 'ボーナス累計30回');
INSERT INTO M_AchievementNm VALUES (1, 57, 'ボーナス累計35回');
INSERT INTO M_AchievementNm VALUES (1, 58, 'ボーナス累計40回');
INSERT INTO M_AchievementNm VALUES (1, 59, 'ボーナス累計45回');
INSERT INTO M_AchievementNm VALUES (1, 60, 'ボーナス累計55回');
INSERT INTO M_AchievementNm VALUES (1, 61, 'ボーナス累計60回');
INSERT INTO M_AchievementNm VALUES (1, 62, 'ボーナス累計65回');
INSERT INTO M_AchievementNm VALUES (1, 63, 'ボーナス累計70回');
INSERT INTO M_AchievementNm VALUES (1, 64, 'ボーナス累計75回');
INSERT INTO M_AchievementNm VALUES (1, 65, 'ボーナス累計80回');
INSERT INTO M_AchievementNm VALUES (1, 66, 'ボーナス累計85回');
INSERT INTO M_AchievementNm VALUES (1, 67, 'ボーナス累計90回');
INSERT INTO M_AchievementNm VALUES (1, 68, 'ボーナス累計95回');
INSERT INTO M_AchievementNm VALUES (1, 69, 'ボーナス累計110回');
INSERT INTO M_AchievementNm VALUES (1, 70, 'ボーナス累計120回');
INSERT INTO M_AchievementNm VALUES (1, 71, 'ボーナス累計130回');
INSERT INTO M_AchievementNm VALUES (1, 72, 'ボーナス累計140回');
INSERT INTO M_AchievementNm VALUES (1, 73, 'ボーナス累計150回');
INSERT INTO M_AchievementNm VALUES (1, 74, 'ボーナス累計160回');
INSERT INTO M_AchievementNm VALUES (1, 75, 'ボーナス累計170回');
INSERT INTO M_AchievementNm VALUES (1, 76, 'ボーナス累計180回');
INSERT INTO M_AchievementNm VALUES (1, 77, 'ボーナス累計190回');
INSERT INTO M_AchievementNm VALUES (1, 78, 'ボーナス累計200回');
INSERT INTO M_AchievementNm VALUES (1, 79, 'ボーナス累計210回');
INSERT INTO M_AchievementNm VALUES (1, 80, 'ボーナス累計220回');
INSERT INTO M_AchievementNm VALUES (1, 81, 'ボーナス累計230回');
INSERT INTO M_AchievementNm VALUES (1, 82, 'ボーナス累計240回');
INSERT INTO M_AchievementNm VALUES (1, 83, 'ボーナス累計250回');
INSERT INTO M_AchievementNm VALUES (1, 84, 'ボーナス累計260回');
INSERT INTO M_AchievementNm VALUES (1, 85, 'ボーナス累計270回');
INSERT INTO M_AchievementNm VALUES (1, 86, 'ボーナス累計280回');
INSERT INTO M_AchievementNm VALUES (1, 87, 'ボーナス累計290回');
INSERT INTO M_AchievementNm VALUES (1, 88, 'ボーナス累計310回');
INSERT INTO M_AchievementNm VALUES (1, 89, 'ボーナス累計320回');
INSERT INTO M_AchievementNm VALUES (1, 90, 'ボーナス累計330回');
INSERT INTO M_AchievementNm VALUES (1, 91, 'ボーナス累計340回');
INSERT INTO M_AchievementNm VALUES (1, 92, 'ボーナス累計350回');
INSERT INTO M_AchievementNm VALUES (1, 93, 'ボーナス累計360回');
INSERT INTO M_AchievementNm VALUES (1, 94, 'ボーナス累計370回');
INSERT INTO M_AchievementNm VALUES (1, 95, 'ボーナス累計380回');
INSERT INTO M_AchievementNm VALUES (1, 96, 'ボーナス累計390回');
INSERT INTO M_AchievementNm VALUES (1, 97, 'ボーナス累計400回');
INSERT INTO M_AchievementNm VALUES (1, 98, 'ボーナス累計410回');
INSERT INTO M_AchievementNm VALUES (1, 99, 'ボーナス累計420回');
INSERT INTO M_AchievementNm VALUES (1, 100, 'ボーナス累計430回');
INSERT INTO M_AchievementNm VALUES (1, 101, 'ボーナス累計440回');
INSERT INTO M_AchievementNm VALUES (1, 102, 'ボーナス累計450回');
INSERT INTO M_AchievementNm VALUES (1, 103, 'ボーナス累計460回');
INSERT INTO M_AchievementNm VALUES (1, 104, 'ボーナス累計470回');
INSERT INTO M_AchievementNm VALUES (1, 105, 'ボーナス累計480回');
INSERT INTO M_AchievementNm VALUES (1, 106, 'ボーナス累計490回');
INSERT INTO M_AchievementNm VALUES (1, 107, 'ボーナス累計510回');
INSERT INTO M_AchievementNm VALUES (1, 108, 'ボーナス累計520回');
INSERT INTO M_AchievementNm VALUES (1, 109, 'ボーナス累計530回');
INSERT INTO M_AchievementNm VALUES (1, 110, 'ボーナス累計540回');
INSERT INTO M_AchievementNm VALUES (1, 111, 'ボーナス累計550回');
INSERT INTO M_AchievementNm VALUES (1, 112, 'ボーナス累計560回');
INSERT INTO M_AchievementNm VALUES (1, 113, 'ボーナス累計570回');
INSERT INTO M_AchievementNm VALUES (1, 114, 'ボーナス累計580回');
INSERT INTO M_AchievementNm VALUES (1, 115, 'ボーナス累計590回');
INSERT INTO M_AchievementNm VALUES (1, 116, 'ボーナス累計600回');
INSERT INTO M_AchievementNm VALUES (1, 117, 'ボーナス累計610回');
INSERT INTO M_AchievementNm VALUES (1, 118, 'ボーナス累計620回');
INSERT INTO M_AchievementNm VALUES (1, 119, 'ボーナス累計630回');
INSERT INTO M_AchievementNm VALUES (1, 120, 'ボーナス累計640回');
INSERT INTO M_AchievementNm VALUES (1, 121, 'ボーナス累計650回');
INSERT INTO M_AchievementNm VALUES (1, 122, 'ボーナス累計660回');
INSERT INTO M_AchievementNm VALUES (1, 123, 'ボーナス累計670回');
INSERT INTO M_AchievementNm VALUES (1, 124, 'ボーナス累計680回');
INSERT INTO M_AchievementNm VALUES (1, 125, 'ボーナス累計690回');
INSERT INTO M_AchievementNm VALUES (1, 126, 'ボーナス累計700回');
INSERT INTO M_AchievementNm VALUES (1, 127, 'ボーナス累計710回');
INSERT INTO M_AchievementNm VALUES (1, 128, 'ボーナス累計720回');
INSERT INTO M_AchievementNm VALUES (1, 129, 'ボーナス累計730回');
INSERT INTO M_AchievementNm VALUES (1, 130, 'ボーナス累計740回');
INSERT INTO M_AchievementNm VALUES (1, 131, 'ボーナス累計750回');
INSERT INTO M_AchievementNm VALUES (1, 132, 'ボーナス累計760回');
INSERT INTO M_AchievementNm VALUES (1, 133, 'ボーナス累計770回');
INSERT INTO M_AchievementNm VALUES (1, 134, 'ボーナス累計780回');
INSERT INTO M_AchievementNm VALUES (1, 135, 'ボーナス累計790回');
INSERT INTO M_AchievementNm VALUES (1, 136, 'ボーナス累計800回');
INSERT INTO M_AchievementNm VALUES (1, 137, 'ボーナス累計810回');
INSERT INTO M_AchievementNm VALUES (1, 138, 'ボーナス累計820回');
INSERT INTO M_AchievementNm VALUES (1, 139, 'ボーナス累計830回');
INSERT INTO M_AchievementNm VALUES (1, 140, 'ボーナス累計840回');
INSERT INTO M_AchievementNm VALUES (1, 141, 'ボーナス累計850回');
INSERT INTO M_AchievementNm VALUES (1, 142, 'ボーナス累計860回');
INSERT INTO M_AchievementNm VALUES (1, 143, 'ボーナス累計870回');
INSERT INTO M_AchievementNm VALUES (1, 144, 'ボーナス累計880回');
INSERT INTO M_AchievementNm VALUES (1, 145, 'ボーナス累計890回');
INSERT INTO M_AchievementNm VALUES (1, 146, 'ボーナス累計900回');
INSERT INTO M_AchievementNm VALUES (1, 147, 'ボーナス累計910回');
INSERT INTO M_AchievementNm VALUES (1, 148, 'ボーナス累計920回');
INSERT INTO M_AchievementNm VALUES (1, 149, 'ボーナス累計930回');
INSERT INTO M_AchievementNm VALUES (1, 150, 'ボーナス累計940回');
INSERT INTO M_AchievementNm VALUES (1, 151, 'ボーナス累計950回');
INSERT INTO M_AchievementNm VALUES (1, 152, 'ボーナス累計960回');
INSERT INTO M_AchievementNm VALUES (1, 153, 'ボーナス累計970回');
INSERT INTO M_AchievementNm VALUES (1, 154, 'ボーナス累計980回');
INSERT INTO M_AchievementNm VALUES (1, 155, 'ボーナス累計990回');
INSERT INTO M_AchievementNm VALUES (1, 156, 'ボーナス累計1020回');
INSERT INTO M_AchievementNm VALUES (1, 157, 'ボーナス累計1040回');
INSERT INTO M_AchievementNm VALUES (1, 158, 'ボーナス累計1060回');
INSERT INTO M_AchievementNm VALUES (1, 159, 'ボーナス累計1080回');
INSERT INTO M_AchievementNm VALUES (1, 160, 'ボーナス累計1100回');
INSERT INTO M_AchievementNm VALUES (1, 161, 'ボーナス累計1120回');
INSERT INTO M_AchievementNm VALUES (1, 162, 'ボーナス累計1140回');
INSERT INTO M_AchievementNm VALUES (1, 163, 'ボーナス累計1160回');
INSERT INTO M_AchievementNm VALUES (1, 164, 'ボーナス累計1180回');
INSERT INTO M_AchievementNm VALUES (1, 165, 'ボーナス累計1200回');
INSERT INTO M_AchievementNm VALUES (1, 166, 'ボーナス累計1220回');
INSERT INTO M_AchievementNm VALUES (1, 167, 'ボーナス累計1240回');
INSERT INTO M_AchievementNm VALUES (1, 168, 'ボーナス累計1260回');
INSERT INTO M_AchievementNm VALUES (1, 169, 'ボーナス累計1280回');
INSERT INTO M_AchievementNm VALUES (1, 170, 'ボーナス累計1300回');
INSERT INTO M_AchievementNm VALUES (1, 171, 'ボーナス累計1320回');
INSERT INTO M_AchievementNm VALUES (1, 172, 'ボーナス累計1340回');
INSERT INTO M_AchievementNm VALUES (1, 173, 'ボーナス累計1360回');
INSERT INTO M_AchievementNm VALUES (1, 174, 'ボーナス累計1380回');
INSERT INTO M_AchievementNm VALUES (1, 175, 'ボーナス累計1400回');
INSERT INTO M_AchievementNm VALUES (1, 176, 'ボーナス累計1420回');
INSERT INTO M_AchievementNm VALUES (1, 177, 'ボーナス累計1440回');
INSERT INTO M_AchievementNm VALUES (1, 178, 'ボーナス累計1460回');
INSERT INTO M_AchievementNm VALUES (1, 179, 'ボーナス累計1480回');
INSERT INTO M_AchievementNm VALUES (1, 180, 'ボーナス累計1500回');
INSERT INTO M_AchievementNm VALUES (1, 181, 'ボーナス累計1520回');
INSERT INTO M_AchievementNm VALUES (1, 182, 'ボーナス累計1540回');
INSERT INTO M_AchievementNm VALUES (1, 183, 'ボーナス累計1560回');
INSERT INTO M_AchievementNm VALUES (1, 184, 'ボーナス累計1580回');
INSERT INTO M_AchievementNm VALUES (1, 185, 'ボーナス累計1600回');
INSERT INTO M_AchievementNm VALUES (1, 186, '累計12万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 187, '累計14万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 188, '累計16万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 189, '累計18万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 190, '累計20万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 191, '累計獲得15万枚');
INSERT INTO M_AchievementNm VALUES (1, 192, '累計獲得20万枚');
INSERT INTO M_AchievementNm VALUES (1, 193, 'プレイ回数105回');
INSERT INTO M_AchievementNm VALUES (1, 194, 'プレイ回数110回');
INSERT INTO M_AchievementNm VALUES (1, 195, 'プレイ回数115回');
INSERT INTO M_AchievementNm VALUES (1, 196, 'プレイ回数120回');
INSERT INTO M_AchievementNm VALUES (1, 197, 'プレイ回数125回');
INSERT INTO M_AchievementNm VALUES (1, 198, 'プレイ回数130回');
INSERT INTO M_AchievementNm VALUES (1, 199, 'プレイ回数135回');
INSERT INTO M_AchievementNm VALUES (1, 200, 'プレイ回数140回');
INSERT INTO M_AchievementNm VALUES (1, 201, 'プレイ回数145回');
INSERT INTO M_AchievementNm VALUES (1, 202, 'プレイ回数150回');
INSERT INTO M_AchievementNm VALUES (1, 203, 'プレイ回数155回');
INSERT INTO M_AchievementNm VALUES (1, 204, 'プレイ回数160回');
INSERT INTO M_AchievementNm VALUES (1, 205, 'プレイ回数165回');
INSERT INTO M_AchievementNm VALUES (1, 206, 'プレイ回数170回');
INSERT INTO M_AchievementNm VALUES (1, 207, 'プレイ回数175回');
INSERT INTO M_AchievementNm VALUES (1, 208, 'プレイ回数180回');
INSERT INTO M_AchievementNm VALUES (1, 209, 'プレイ回数185回');
INSERT INTO M_AchievementNm VALUES (1, 210, 'プレイ回数190回');
INSERT INTO M_AchievementNm VALUES (1, 211, 'プレイ回数195回');
INSERT INTO M_AchievementNm VALUES (1, 212, 'プレイ回数200回');
INSERT INTO M_AchievementNm VALUES (1, 213, 'プレイ回数205回');
INSERT INTO M_AchievementNm VALUES (1, 214, 'プレイ回数210回');
INSERT INTO M_AchievementNm VALUES (1, 215, 'プレイ回数215回');
INSERT INTO M_AchievementNm VALUES (1, 216, 'プレイ回数220回');
INSERT INTO M_AchievementNm VALUES (1, 217, 'プレイ回数225回');
INSERT INTO M_AchievementNm VALUES (1, 218, 'プレイ回数230回');
INSERT INTO M_AchievementNm VALUES (1, 219, 'プレイ回数235回');
INSERT INTO M_AchievementNm VALUES (1, 220, 'プレイ回数240回');
INSERT INTO M_AchievementNm VALUES (1, 221, 'プレイ回数245回');
INSERT INTO M_AchievementNm VALUES (1, 222, 'プレイ回数250回');
INSERT INTO M_AchievementNm VALUES (1, 223, 'プレイ回数255回');
INSERT INTO M_AchievementNm VALUES (1, 224, 'プレイ回数260回');
INSERT INTO M_AchievementNm VALUES (1, 225, 'プレイ回数265回');
INSERT INTO M_AchievementNm VALUES (1, 226, 'プレイ回数270回');
INSERT INTO M_AchievementNm VALUES (1, 227, 'プレイ回数275回');
INSERT INTO M_AchievementNm VALUES (1, 228, 'プレイ回数280回');
INSERT INTO M_AchievementNm VALUES (1, 229, 'プレイ回数285回');
INSERT INTO M_AchievementNm VALUES (1, 230, 'プレイ回数290回');
INSERT INTO M_AchievementNm VALUES (1, 231, 'プレイ回数295回');
INSERT INTO M_AchievementNm VALUES (1, 232, 'プレイ回数300回');
INSERT INTO M_AchievementNm VALUES (1, 233, 'ボーナス累計1625回');
INSERT INTO M_AchievementNm VALUES (1, 234, 'ボーナス累計1650回');
INSERT INTO M_AchievementNm VALUES (1, 235, 'ボーナス累計1675回');
INSERT INTO M_AchievementNm VALUES (1, 236, 'ボーナス累計1700回');
INSERT INTO M_AchievementNm VALUES (1, 237, 'ボーナス累計1725回');
INSERT INTO M_AchievementNm VALUES (1, 238, 'ボーナス累計1750回');
INSERT INTO M_AchievementNm VALUES (1, 239, 'ボーナス累計1775回');
INSERT INTO M_AchievementNm VALUES (1, 240, 'ボーナス累計1800回');
INSERT INTO M_AchievementNm VALUES (1, 241, 'ボーナス累計1825回');
INSERT INTO M_AchievementNm VALUES (1, 242, 'ボーナス累計1850回');
INSERT INTO M_AchievementNm VALUES (1, 243, 'ボーナス累計1875回');
INSERT INTO M_AchievementNm VALUES (1, 244, 'ボーナス累計1900回');
INSERT INTO M_AchievementNm VALUES (1, 245, 'ボーナス累計1925回');
INSERT INTO M_AchievementNm VALUES (1, 246, 'ボーナス累計1950回');
INSERT INTO M_AchievementNm VALUES (1, 247, 'ボーナス累計1975回');
INSERT INTO M_AchievementNm VALUES (1, 248, 'ボーナス累計2000回');
INSERT INTO M_AchievementNm VALUES (1, 249, 'ボーナス累計2025回');
INSERT INTO M_AchievementNm VALUES (1, 250, 'ボーナス累計2050回');
INSERT INTO M_AchievementNm VALUES (1, 251, 'ボーナス累計2075回');
INSERT INTO M_AchievementNm VALUES (1, 252, 'ボーナス累計2100回');
INSERT INTO M_AchievementNm VALUES (1, 253, 'ボーナス累計2125回');
INSERT INTO M_AchievementNm VALUES (1, 254, 'ボーナス累計2150回');
INSERT INTO M_AchievementNm VALUES (1, 255, 'ボーナス累計2175回');
INSERT INTO M_AchievementNm VALUES (1, 256, 'ボーナス累計2200回');
INSERT INTO M_AchievementNm VALUES (1, 257, 'ボーナス累計2225回');
INSERT INTO M_AchievementNm VALUES (1, 258, 'ボーナス累計2250回');
INSERT INTO M_AchievementNm VALUES (1, 259, 'ボーナス累計2275回');
INSERT INTO M_AchievementNm VALUES (1, 260, 'ボーナス累計2300回');
INSERT INTO M_AchievementNm VALUES (1, 261, 'ボーナス累計2325回');
INSERT INTO M_AchievementNm VALUES (1, 262, 'ボーナス累計2350回');
INSERT INTO M_AchievementNm VALUES (1, 263, 'ボーナス累計2375回');
INSERT INTO M_AchievementNm VALUES (1, 264, 'ボーナス累計2400回');
INSERT INTO M_AchievementNm VALUES (1, 265, 'ボーナス累計2425回');
INSERT INTO M_AchievementNm VALUES (1, 266, 'ボーナス累計2450回');
INSERT INTO M_AchievementNm VALUES (1, 267, 'ボーナス累計2475回');
INSERT INTO M_AchievementNm VALUES (1, 268, 'ボーナス累計2500回');
INSERT INTO M_AchievementNm VALUES (1, 269, 'ボーナス累計2525回');
INSERT INTO M_AchievementNm VALUES (1, 270, 'ボーナス累計2550回');
INSERT INTO M_AchievementNm VALUES (1, 271, 'ボーナス累計2575回');
INSERT INTO M_AchievementNm VALUES (1, 272, 'ボーナス累計2600回');
INSERT INTO M_AchievementNm VALUES (1, 273, 'ボーナス累計2625回');
INSERT INTO M_AchievementNm VALUES (1, 274, 'ボーナス累計2650回');
INSERT INTO M_AchievementNm VALUES (1, 275, 'ボーナス累計2675回');
INSERT INTO M_AchievementNm VALUES (1, 276, 'ボーナス累計2700回');
INSERT INTO M_AchievementNm VALUES (1, 277, 'ボーナス累計2725回');
INSERT INTO M_AchievementNm VALUES (1, 278, 'ボーナス累計2750回');
INSERT INTO M_AchievementNm VALUES (1, 279, 'ボーナス累計2775回');
INSERT INTO M_AchievementNm VALUES (1, 280, 'ボーナス累計2800回');
INSERT INTO M_AchievementNm VALUES (1, 281, 'ボーナス累計2825回');
INSERT INTO M_AchievementNm VALUES (1, 282, 'ボーナス累計2850回');
INSERT INTO M_AchievementNm VALUES (1, 283, 'ボーナス累計2875回');
INSERT INTO M_AchievementNm VALUES (1, 284, 'ボーナス累計2900回');
INSERT INTO M_AchievementNm VALUES (1, 285, 'ボーナス累計2925回');
INSERT INTO M_AchievementNm VALUES (1, 286, 'ボーナス累計2950回');
INSERT INTO M_AchievementNm VALUES (1, 287, 'ボーナス累計2975回');
INSERT INTO M_AchievementNm VALUES (1, 288, 'ボーナス累計3000回');
INSERT INTO M_AchievementNm VALUES (1, 289, 'ボーナス累計3025回');
INSERT INTO M_AchievementNm VALUES (1, 290, 'ボーナス累計3050回');
INSERT INTO M_AchievementNm VALUES (1, 291, 'ボーナス累計3075回');
INSERT INTO M_AchievementNm VALUES (1, 292, 'ボーナス累計3100回');
INSERT INTO M_AchievementNm VALUES (1, 293, 'ボーナス累計3125回');
INSERT INTO M_AchievementNm VALUES (1, 294, 'ボーナス累計3150回');
INSERT INTO M_AchievementNm VALUES (1, 295, 'ボーナス累計3175回');
INSERT INTO M_AchievementNm VALUES (1, 296, 'ボーナス累計3200回');
INSERT INTO M_AchievementNm VALUES (1, 297, 'ボーナス累計3225回');
INSERT INTO M_AchievementNm VALUES (1, 298, 'ボーナス累計3250回');
INSERT INTO M_AchievementNm VALUES (1, 299, 'ボーナス累計3275回');
INSERT INTO M_AchievementNm VALUES (1, 300, 'ボーナス累計3300回');
INSERT INTO M_AchievementNm VALUES (1, 301, 'ボーナス累計3325回');
INSERT INTO M_AchievementNm VALUES (1, 302, 'ボーナス累計3350回');
INSERT INTO M_AchievementNm VALUES (1, 303, 'ボーナス累計3375回');
INSERT INTO M_AchievementNm VALUES (1, 304, 'ボーナス累計3400回');
INSERT INTO M_AchievementNm VALUES (1, 305, 'ボーナス累計3425回');
INSERT INTO M_AchievementNm VALUES (1, 306, 'ボーナス累計3450回');
INSERT INTO M_AchievementNm VALUES (1, 307, 'ボーナス累計3475回');
INSERT INTO M_AchievementNm VALUES (1, 308, 'ボーナス累計3500回');
INSERT INTO M_AchievementNm VALUES (1, 309, 'ボーナス累計3525回');
INSERT INTO M_AchievementNm VALUES (1, 310, 'ボーナス累計3550回');
INSERT INTO M_AchievementNm VALUES (1, 311, 'ボーナス累計3575回');
INSERT INTO M_AchievementNm VALUES (1, 312, 'ボーナス累計3600回');
INSERT INTO M_AchievementNm VALUES (1, 313, 'ボーナス累計3625回');
INSERT INTO M_AchievementNm VALUES (1, 314, 'ボーナス累計3650回');
INSERT INTO M_AchievementNm VALUES (1, 315, 'ボーナス累計3675回');
INSERT INTO M_AchievementNm VALUES (1, 316, 'ボーナス累計3700回');
INSERT INTO M_AchievementNm VALUES (1, 317, 'ボーナス累計3725回');
INSERT INTO M_AchievementNm VALUES (1, 318, 'ボーナス累計3750回');
INSERT INTO M_AchievementNm VALUES (1, 319, 'ボーナス累計3775回');
INSERT INTO M_AchievementNm VALUES (1, 320, 'ボーナス累計3800回');
INSERT INTO M_AchievementNm VALUES (1, 321, 'ボーナス累計3825回');
INSERT INTO M_AchievementNm VALUES (1, 322, 'ボーナス累計3850回');
INSERT INTO M_AchievementNm VALUES (1, 323, 'ボーナス累計3875回');
INSERT INTO M_AchievementNm VALUES (1, 324, 'ボーナス累計3900回');
INSERT INTO M_AchievementNm VALUES (1, 325, 'ボーナス累計3925回');
INSERT INTO M_AchievementNm VALUES (1, 326, 'ボーナス累計3950回');
INSERT INTO M_AchievementNm VALUES (1, 327, 'ボーナス累計3975回');
INSERT INTO M_AchievementNm VALUES (1, 328, 'ボーナス累計4000回');
INSERT INTO M_AchievementNm VALUES (1, 329, 'ボーナス累計4025回');
INSERT INTO M_AchievementNm VALUES (1, 330, 'ボーナス累計4050回');
INSERT INTO M_AchievementNm VALUES (1, 331, 'ボーナス累計4075回');
INSERT INTO M_AchievementNm VALUES (1, 332, 'ボーナス累計4100回');
INSERT INTO M_AchievementNm VALUES (1, 333, 'ボーナス累計4125回');
INSERT INTO M_AchievementNm VALUES (1, 334, 'ボーナス累計4150回');
INSERT INTO M_AchievementNm VALUES (1, 335, 'ボーナス累計4175回');
INSERT INTO M_AchievementNm VALUES (1, 336, 'ボーナス累計4200回');
INSERT INTO M_AchievementNm VALUES (1, 337, 'ボーナス累計4225回');
INSERT INTO M_AchievementNm VALUES (1, 338, 'ボーナス累計4250回');
INSERT INTO M_AchievementNm VALUES (1, 339, 'ボーナス累計4275回');
INSERT INTO M_AchievementNm VALUES (1, 340, 'ボーナス累計4300回');
INSERT INTO M_AchievementNm VALUES (1, 341, 'ボーナス累計4325回');
INSERT INTO M_AchievementNm VALUES (1, 342, 'ボーナス累計4350回');
INSERT INTO M_AchievementNm VALUES (1, 343, 'ボーナス累計4375回');
INSERT INTO M_AchievementNm VALUES (1, 344, 'ボーナス累計4400回');
INSERT INTO M_AchievementNm VALUES (1, 345, 'ボーナス累計4425回');
INSERT INTO M_AchievementNm VALUES (1, 346, 'ボーナス累計4450回');
INSERT INTO M_AchievementNm VALUES (1, 347, 'ボーナス累計4475回');
INSERT INTO M_AchievementNm VALUES (1, 348, 'ボーナス累計4500回');
INSERT INTO M_AchievementNm VALUES (1, 349, '累計21万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 350, '累計22万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 351, '累計23万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 352, '累計24万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 353, '累計25万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 354, '累計26万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 355, '累計27万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 356, '累計28万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 357, '累計29万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 358, '累計30万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 359, '累計31万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 360, '累計32万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 361, '累計33万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 362, '累計34万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 363, '累計35万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 364, '累計36万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 365, '累計37万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 366, '累計38万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 367, '累計39万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 368, '累計40万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 369, '累計41万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 370, '累計42万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 371, '累計43万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 372, '累計44万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 373, '累計45万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 374, '累計46万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 375, '累計47万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 376, '累計48万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 377, '累計49万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 378, '累計50万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 379, '累計51万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 380, '累計52万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 381, '累計53万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 382, '累計54万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 383, '累計55万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 384, '累計56万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 385, '累計57万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 386, '累計58万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 387, '累計59万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 388, '累計60万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 389, '累計61万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 390, '累計62万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 391, '累計63万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 392, '累計64万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 393, '累計65万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 394, '累計66万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 395, '累計67万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 396, '累計68万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 397, '累計69万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 398, '累計70万ゲーム達成');
INSERT INTO M_AchievementNm VALUES (1, 399, '累計獲得22万枚');
INSERT INTO M_AchievementNm VALUES (1, 400, '累計獲得24万枚');
INSERT INTO M_AchievementNm VALUES (1, 401, '累計獲得26万枚');
INSERT INTO M_AchievementNm VALUES (1, 402, '累計獲得28万枚');
INSERT INTO M_AchievementNm VALUES (1, 403, '累計獲得30万枚');
INSERT INTO M_AchievementNm VALUES (1, 404, '累計獲得32万枚');
INSERT INTO M_AchievementNm VALUES (1, 405, '累計獲得34万枚');
INSERT INTO M_AchievementNm VALUES (1, 406, '累計獲得36万枚');
INSERT INTO M_AchievementNm VALUES (1, 407, '累計獲得38万枚');
INSERT INTO M_AchievementNm VALUES (1, 408, '累計獲得40万枚');
INSERT INTO M_AchievementNm VALUES (1, 409, '累計獲得42万枚');
INSERT INTO M_AchievementNm VALUES (1, 410, '累計獲得44万枚');
INSERT INTO M_AchievementNm VALUES (1, 411, '累計獲得46万枚');
INSERT INTO M_AchievementNm VALUES (1, 412, '累計獲得48万枚');
INSERT INTO M_AchievementNm VALUES (1, 413, '累計獲得50万枚');
INSERT INTO M_AchievementNm VALUES (1, 414, '累計獲得52万枚');
INSERT INTO M_AchievementNm VALUES (1, 415, '累計獲得54万枚');
INSERT INTO M_AchievementNm VALUES (1, 416, '累計獲得56万枚');
INSERT INTO M_AchievementNm VALUES (1, 417, '累計獲得58万枚');
INSERT INTO M_AchievementNm VALUES (1, 418, '累計獲得60万枚');
INSERT INTO M_AchievementNm VALUES (1, 419, '累計獲得62万枚');
INSERT INTO M_AchievementNm VALUES (1, 420, '累計獲得64万枚');
INSERT INTO M_AchievementNm VALUES (1, 421, '累計獲得66万枚');
INSERT INTO M_AchievementNm VALUES (1, 422, '累計獲得68万枚');
INSERT INTO M_AchievementNm VALUES (1, 423, '累計獲得70万枚');
INSERT INTO M_AchievementNm VALUES (1, 424, '12連チャン');
INSERT INTO M_AchievementNm VALUES (1, 425, '15連チャン');

-- ---------------------------------------------------------------------------
-- M_Alert: one row per alert that the scenes raise. ButtonLayout 1 is a single
-- button (A1), 2 a negative left button (B1, A columns) and a positive right
-- one (B2, B columns), 0 no dialog at all. Button type 1 is PLANE; colours:
-- 3 RED, 4 BLUE, 6 GREEN for answers that go on, 8 DARK_GRAY for the way back.
-- x1, x2 and x3 in a text are filled in by the caller.
-- (AlertType, FrameType, FrameSizeWidth, FrameSizeHeight, ButtonLayout,
--  ButtonA_Type, ButtonB_Type, ButtonA_Text, ButtonB_Text, ButtonA_Color,
--  ButtonB_Color, ButtonA_TextColor, ButtonB_TextColor, ShowEffect,
--  AlertImgNo, AlertText, ProgressType, ProgressWait)

-- Title scene.
INSERT INTO M_Alert VALUES (1, 1, 480, 300, 1, 1, 0, '続きから', '', 6, 0, 1, 1, 1, 0, '前回のプレイが保存されています。<br>続きから遊びましょう！', 0, 0);
INSERT INTO M_Alert VALUES (2, 1, 480, 360, 2, 1, 1, 'あとで', 'レビューする', 8, 3, 1, 1, 1, 0, 'いつもLUMORAで遊んでいただき<br>ありがとうございます！<br>よろしければストアで<br>レビューをお願いします。', 0, 0);
INSERT INTO M_Alert VALUES (3, 1, 480, 320, 1, 1, 0, 'OK', '', 4, 0, 1, 1, 1, 0, 'ミッションメニューが開放されました！<br>達成したミッションの報酬を<br>受け取りましょう。', 0, 0);
INSERT INTO M_Alert VALUES (4, 1, 480, 320, 1, 1, 0, 'OK', '', 4, 0, 1, 1, 1, 0, 'ヒストリーメニューが開放されました！<br>これまでのプレイの記録を<br>見ることができます。', 0, 0);
INSERT INTO M_Alert VALUES (9, 1, 480, 460, 2, 1, 1, '見ずに遊ぶ', '動画を見る', 8, 3, 1, 1, 1, 0, '高設定ポイントをx1使って<br>動画を見ると、次のプレイが<br>高設定（設定4以上）で始まります！<br>メダルとオートプレイのおまけ付き！<br><br>所持ポイント：x2', 0, 0);
-- On a desktop, Escape at the title with nothing open.
INSERT INTO M_Alert VALUES (12, 1, 480, 300, 2, 1, 1, 'いいえ', 'はい', 8, 4, 1, 1, 1, 0, 'ゲームを終了しますか？', 0, 0);
INSERT INTO M_Alert VALUES (11, 1, 480, 460, 1, 1, 0, 'OK', '', 4, 0, 1, 1, 1, 0, '高設定ポイントは<br>100ゲーム遊ぶごとに1ポイント<br>たまります。<br><br>x1ポイント以上たまったら<br>スタート時に動画を見て<br>高設定で遊べます！', 0, 0);
INSERT INTO M_Alert VALUES (81, 1, 480, 440, 1, 1, 0, 'スタート', '', 3, 0, 1, 1, 1, 0, '動画を見ていただき<br>ありがとうございます！<br><br>高設定でプレイが始まります。<br>メダルx1枚とオートx2ゲームを<br>プレゼント！', 0, 0);
INSERT INTO M_Alert VALUES (82, 1, 480, 340, 1, 1, 0, '閉じる', '', 4, 0, 1, 1, 1, 0, '動画を再生できませんでした。<br>ポイントは減っていません。<br>時間をおいてお試しください。', 0, 0);

-- Shop, settings and missions menus.
INSERT INTO M_Alert VALUES (5, 1, 480, 400, 2, 1, 1, 'やめる', '購入する', 8, 3, 1, 1, 1, 0, '「x1」を<br>購入しますか？<br><br>価格：x2ゴールド<br>所持：x3ゴールド', 0, 0);
INSERT INTO M_Alert VALUES (6, 1, 480, 340, 1, 1, 0, '閉じる', '', 4, 0, 1, 1, 1, 0, 'ゴールドが足りません。<br>プレイの精算でゴールドを<br>貯めてから購入しましょう。', 0, 0);
INSERT INTO M_Alert VALUES (7, 1, 480, 520, 1, 1, 0, 'OK', '', 3, 0, 1, 1, 1, 0, 'ミッション報酬を受け取りました！<br><br>x1<br>合計x2ゴールドを獲得！', 0, 0);
INSERT INTO M_Alert VALUES (8, 1, 480, 300, 2, 1, 1, '保存しない', '保存する', 8, 4, 1, 1, 1, 0, '設定が変更されています。<br>変更を保存しますか？', 0, 0);
INSERT INTO M_Alert VALUES (10, 1, 480, 340, 1, 1, 0, '閉じる', '', 4, 0, 1, 1, 1, 0, 'このサービスはまだ購入できません。<br>設定レベルをすべて解放すると<br>購入できるようになります。', 0, 0);
INSERT INTO M_Alert VALUES (19, 1, 480, 340, 1, 1, 0, 'OK', '', 4, 0, 1, 1, 1, 0, '広告非表示を購入しました！<br>これからはバナー広告と<br>全画面広告が表示されません。', 0, 0);

-- Play scene.
INSERT INTO M_Alert VALUES (21, 1, 480, 340, 1, 1, 0, '閉じる', '', 4, 0, 1, 1, 1, 0, 'メダルが足りません。<br>精算ボタンからプレイを<br>終了しましょう。', 0, 0);
INSERT INTO M_Alert VALUES (22, 1, 480, 340, 1, 1, 0, '閉じる', '', 4, 0, 1, 1, 1, 0, '残りゲーム数がなくなりました。<br>精算ボタンからプレイを<br>終了しましょう。', 0, 0);
INSERT INTO M_Alert VALUES (23, 1, 480, 420, 2, 1, 1, '閉じる', '動画を見る', 8, 3, 1, 1, 1, 0, '残りゲーム数がなくなりました。<br>動画を見ると500ゲームと<br>オート100ゲームを追加できます！<br>（1プレイにつき1回まで）', 0, 0);
INSERT INTO M_Alert VALUES (24, 1, 480, 340, 2, 1, 1, '戻る', '精算する', 8, 4, 1, 1, 1, 0, 'プレイを精算して終了しますか？<br>増えたメダルはゴールドに<br>交換されます。', 0, 0);
INSERT INTO M_Alert VALUES (26, 1, 480, 380, 1, 1, 0, 'OK', '', 6, 0, 1, 1, 1, 0, 'おかえりなさい！<br>離れていた間に<br>オートプレイがx1ゲーム分<br>たまりました。', 0, 0);
-- The saved data was found damaged at start and its last good copy (made
-- after the last settlement) took its place; x1 and x2 are the name the
-- damaged file is kept under, beside it, and the date in it.
INSERT INTO M_Alert VALUES (30, 1, 480, 560, 1, 1, 0, 'OK', '', 4, 0, 1, 1, 1, 0, 'セーブデータが壊れていたため、<br>最後に精算したときの状態に<br>戻しました。<br>そのあとに遊んでいたプレイは<br>失われました。<br><br>壊れたファイルは<br>x1<br>x2<br>として残してあります。', 0, 0);
-- A save or the settlement refused by the disk (full, read-only): the play
-- goes on in memory and the next save tries again.
INSERT INTO M_Alert VALUES (27, 1, 480, 380, 1, 1, 0, 'OK', '', 4, 0, 1, 1, 1, 0, 'プレイを保存できませんでした。<br>端末の空き容量を確保してください。<br>次のゲームで保存を<br>もう一度試みます。', 0, 0);
INSERT INTO M_Alert VALUES (28, 1, 480, 380, 1, 1, 0, 'OK', '', 4, 0, 1, 1, 1, 0, '精算を保存できませんでした。<br>プレイはそのまま残っています。<br>端末の空き容量を確保して<br>もう一度精算してください。', 0, 0);
-- The same where the data folder or the file cannot be written at all.
INSERT INTO M_Alert VALUES (31, 1, 480, 380, 1, 1, 0, 'OK', '', 4, 0, 1, 1, 1, 0, 'プレイを保存できませんでした。<br>データフォルダに書き込めません。<br>次のゲームで保存を<br>もう一度試みます。', 0, 0);
INSERT INTO M_Alert VALUES (32, 1, 480, 380, 1, 1, 0, 'OK', '', 4, 0, 1, 1, 1, 0, '精算を保存できませんでした。<br>プレイはそのまま残っています。<br>データフォルダに書き込めません。', 0, 0);
INSERT INTO M_Alert VALUES (29, 1, 480, 420, 2, 1, 1, '戻る', '精算する', 8, 4, 1, 1, 1, 0, 'ボーナスが成立しています。<br>精算すると消えます。<br><br>それでもプレイを精算して<br>終了しますか？', 0, 0);
INSERT INTO M_Alert VALUES (83, 1, 480, 400, 1, 1, 0, 'OK', '', 6, 0, 1, 1, 1, 0, '動画を見ていただき<br>ありがとうございます！<br><br>x1ゲームとオートx2ゲームを<br>追加しました。', 0, 0);
INSERT INTO M_Alert VALUES (84, 1, 480, 340, 1, 1, 0, '閉じる', '', 4, 0, 1, 1, 1, 0, '動画を再生できませんでした。<br>ゲーム数は追加されていません。<br>時間をおいてお試しください。', 0, 0);

-- Never shown as a dialog: settling runs the progress overlay (20 steps of
-- 0.05 s) and then opens the result screen.
INSERT INTO M_Alert VALUES (25, 1, 480, 300, 0, 0, 0, '', '', 0, 0, 1, 1, 1, 0, '', 1, 20);

-- Advertisements: the row is loaded before the advertisement starts, so no
-- progress overlay and no dialog.
INSERT INTO M_Alert VALUES (97, 1, 480, 300, 0, 0, 0, '', '', 0, 0, 1, 1, 1, 0, '', 0, 0);
INSERT INTO M_Alert VALUES (98, 1, 480, 300, 0, 0, 0, '', '', 0, 0, 1, 1, 1, 0, '', 0, 0);
INSERT INTO M_Alert VALUES (99, 1, 480, 300, 0, 0, 0, '', '', 0, 0, 1, 1, 1, 0, '', 0, 0);

-- ---------------------------------------------------------------------------
-- M_HistoryNm: labels of the nine lifetime figures.
-- (Language, HistoryNo, HistoryNm)
INSERT INTO M_HistoryNm VALUES (1, 1, 'プレイ回数');
INSERT INTO M_HistoryNm VALUES (1, 2, '総ゲーム数');
INSERT INTO M_HistoryNm VALUES (1, 3, '最大ハマリ');
INSERT INTO M_HistoryNm VALUES (1, 4, 'BIG回数');
INSERT INTO M_HistoryNm VALUES (1, 5, 'REG回数');
INSERT INTO M_HistoryNm VALUES (1, 6, '最大連チャン');
INSERT INTO M_HistoryNm VALUES (1, 7, '最大獲得枚数');
INSERT INTO M_HistoryNm VALUES (1, 8, '累計獲得枚数');
INSERT INTO M_HistoryNm VALUES (1, 9, '動画視聴回数');
