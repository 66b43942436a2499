-- Tables of LUMORA.sqlite. Columns are listed in the order of the game's
-- records; numbers are 32-bit integers and never NULL, texts are UTF-8.

-- Player tables: written while the game is played.

-- Row 0 is the template of a new player, row 1 the player's standing row,
-- row 2 the saved play.
CREATE TABLE D_Game (
    Idx INTEGER NOT NULL,
    CurrentGold INTEGER NOT NULL,
    GameStartCount INTEGER NOT NULL,
    Settei INTEGER NOT NULL,
    DefaultMedal INTEGER NOT NULL,
    CurrentMedal INTEGER NOT NULL,
    MedalInCount INTEGER NOT NULL,
    MedalOutCount INTEGER NOT NULL,
    BigBonusCount INTEGER NOT NULL,
    RegBonusCount INTEGER NOT NULL,
    SlumpGraphDisp INTEGER NOT NULL,
    MedalDiffDisp INTEGER NOT NULL,
    RepGameFlg INTEGER NOT NULL,
    CompBonusFlg INTEGER NOT NULL,
    NowBonus INTEGER NOT NULL,
    TotalGameCount INTEGER NOT NULL,
    BonusAfterGameCount INTEGER NOT NULL,
    RemainingGameCount INTEGER NOT NULL,
    CountForAutoPlay INTEGER NOT NULL,
    RemainingBonusGame INTEGER NOT NULL,
    CurrentBonusGetMedal INTEGER NOT NULL,
    ComboCount INTEGER NOT NULL,
    NoBonusGameCurrentMax INTEGER NOT NULL,
    ComboCountCurrentMax INTEGER NOT NULL,
    SetteiHighByAdMovie INTEGER NOT NULL,
    KoyakuA_Count INTEGER NOT NULL,
    KoyakuB_Count INTEGER NOT NULL,
    KoyakuC_Count INTEGER NOT NULL,
    KoyakuD_Count INTEGER NOT NULL,
    KoyakuE_Count INTEGER NOT NULL,
    SetteiHighPoint INTEGER NOT NULL,
    RemainingAddCount INTEGER NOT NULL,
    OpenSetteiFlg INTEGER NOT NULL,
    OpenSettei1 INTEGER NOT NULL,
    OpenSettei2 INTEGER NOT NULL,
    OpenSettei3 INTEGER NOT NULL,
    LastStopL INTEGER NOT NULL,
    LastStopC INTEGER NOT NULL,
    LastStopR INTEGER NOT NULL,
    SaveYear INTEGER NOT NULL,
    SaveMonth INTEGER NOT NULL,
    SaveDay INTEGER NOT NULL,
    SaveHour INTEGER NOT NULL,
    SaveMinute INTEGER NOT NULL,
    SaveSec INTEGER NOT NULL,
    PRIMARY KEY (Idx)
);

-- Lifetime totals and bests, one row.
CREATE TABLE D_History (
    Idx INTEGER NOT NULL,
    PlayGameCount INTEGER NOT NULL,
    TotalGameCount INTEGER NOT NULL,
    MaxNoBonusGameCount INTEGER NOT NULL,
    TotalBigBonus INTEGER NOT NULL,
    TotalRegBonus INTEGER NOT NULL,
    MaxComboCount INTEGER NOT NULL,
    MaxGetMedal INTEGER NOT NULL,
    TotalGetMedalCount INTEGER NOT NULL,
    ViewAdMovieCount INTEGER NOT NULL,
    PRIMARY KEY (Idx)
);

-- The player's settings, one row.
CREATE TABLE D_Setting (
    Idx INTEGER NOT NULL,
    SoundEffect INTEGER NOT NULL,
    Viberation INTEGER NOT NULL,
    TapScreenPlay INTEGER NOT NULL,
    SetteiLevel INTEGER NOT NULL,
    ChangeRate INTEGER NOT NULL,
    ReelColor INTEGER NOT NULL,
    LampDesign INTEGER NOT NULL,
    BackGroundDesign INTEGER NOT NULL,
    PRIMARY KEY (Idx)
);

-- The bonuses of the current play.
CREATE TABLE D_BonusHistory (
    HistoryNum INTEGER NOT NULL,
    BonusType INTEGER NOT NULL,
    GameCount INTEGER NOT NULL,
    PRIMARY KEY (HistoryNum)
);

-- Missions completed during a play, waiting to be merged at the title.
CREATE TABLE D_Achievement (
    AchievementNo INTEGER NOT NULL,
    CompleteYear INTEGER NOT NULL,
    CompleteMonth INTEGER NOT NULL,
    CompleteDay INTEGER NOT NULL,
    CompleteHour INTEGER NOT NULL,
    CompleteMinute INTEGER NOT NULL,
    CompleteSec INTEGER NOT NULL,
    PRIMARY KEY (AchievementNo)
);

-- The medal difference of the current play after its games, one point per
-- game until the play grows long, then every second, fourth ... game; the
-- games of its bonuses are always kept (BonusType 1 BIG, 2 REG, 0 none),
-- with the medals held after the game.
CREATE TABLE D_SlumpGraph (
    GameCount INTEGER NOT NULL,
    MedalDiff INTEGER NOT NULL,
    BonusType INTEGER NOT NULL,
    CurrentMedal INTEGER NOT NULL,
    PRIMARY KEY (GameCount)
);

-- Every settled play, numbered in order.
CREATE TABLE D_PlayRecord (
    PlayNo INTEGER NOT NULL,
    PlayYear INTEGER NOT NULL,
    PlayMonth INTEGER NOT NULL,
    PlayDay INTEGER NOT NULL,
    PlayHour INTEGER NOT NULL,
    PlayMinute INTEGER NOT NULL,
    TotalGameCount INTEGER NOT NULL,
    BigBonusCount INTEGER NOT NULL,
    RegBonusCount INTEGER NOT NULL,
    MedalDiff INTEGER NOT NULL,
    Settei INTEGER NOT NULL,
    OpenSetteiFlg INTEGER NOT NULL,
    GetGold INTEGER NOT NULL,
    PRIMARY KEY (PlayNo)
);

-- A few points of each recent settled play's graph, for the past plays list.
CREATE TABLE D_PlayRecordGraph (
    PlayNo INTEGER NOT NULL,
    PointNum INTEGER NOT NULL,
    GameCount INTEGER NOT NULL,
    MedalDiff INTEGER NOT NULL,
    PRIMARY KEY (PlayNo, PointNum)
);

-- The player's bests over the settled plays, one row per kind once it has
-- been set (RecordType 1 medals won, 2 BIG chain, 3 run without a bonus,
-- 4 highest setting revealed, 5 fewest games to a play's first bonus), with
-- the play and the date that set it; PlayNo and RecordYear are 0 where an
-- upgrade took the figure from the lifetime totals, which keep no date.
CREATE TABLE D_PersonalRecord (
    RecordType INTEGER NOT NULL,
    RecordValue INTEGER NOT NULL,
    PlayNo INTEGER NOT NULL,
    RecordYear INTEGER NOT NULL,
    RecordMonth INTEGER NOT NULL,
    RecordDay INTEGER NOT NULL,
    PRIMARY KEY (RecordType)
);

-- Master tables: read by the game, only a few flags are written.

-- System flags, exactly one row.
CREATE TABLE M_System (
    DbVersion INTEGER NOT NULL,
    TutorialComplete INTEGER NOT NULL,
    LimitGameCount INTEGER NOT NULL,
    TwitterFlg INTEGER NOT NULL,
    ReviewFlg INTEGER NOT NULL,
    MenuA_OpenFlg INTEGER NOT NULL,
    MenuB_OpenFlg INTEGER NOT NULL,
    MenuC_OpenFlg INTEGER NOT NULL,
    AdHiddenFlg INTEGER NOT NULL
);

-- Reel strips: one row per symbol position.
CREATE TABLE M_Reel (
    ReelNo INTEGER NOT NULL,
    KoyakuIdx INTEGER NOT NULL,
    Koyaku INTEGER NOT NULL,
    PRIMARY KEY (ReelNo, KoyakuIdx)
);

-- Shop services: one row per level of a line, plus a sold-out row.
CREATE TABLE M_Service (
    ServiceNo INTEGER NOT NULL,
    ServiceSubNo INTEGER NOT NULL,
    ServiceType INTEGER NOT NULL,
    ServiceSubType INTEGER NOT NULL,
    ServiceValue INTEGER NOT NULL,
    ServicePrice INTEGER NOT NULL,
    OpenFlg INTEGER NOT NULL,
    PRIMARY KEY (ServiceNo, ServiceSubNo)
);

-- Texts of each service level, per language.
CREATE TABLE M_ServiceNm (
    Language INTEGER NOT NULL,
    ServiceNo INTEGER NOT NULL,
    ServiceSubNo INTEGER NOT NULL,
    ServiceNm TEXT,
    ServiceEffectText TEXT,
    ServiceComment TEXT,
    ServiceDetailImg TEXT,
    PRIMARY KEY (Language, ServiceNo, ServiceSubNo)
);

-- Missions with their completion state.
CREATE TABLE M_Achievement (
    AchievementNo INTEGER NOT NULL,
    AchievementRank INTEGER NOT NULL,
    AchievementType INTEGER NOT NULL,
    AchievementValue INTEGER NOT NULL,
    ReceivedReward INTEGER NOT NULL,
    CompleteFlg INTEGER NOT NULL,
    CompleteYear INTEGER NOT NULL,
    CompleteMonth INTEGER NOT NULL,
    CompleteDay INTEGER NOT NULL,
    CompleteHour INTEGER NOT NULL,
    CompleteMinute INTEGER NOT NULL,
    CompleteSec INTEGER NOT NULL,
    PRIMARY KEY (AchievementNo)
);

-- Mission names, per language.
CREATE TABLE M_AchievementNm (
    Language INTEGER NOT NULL,
    AchievementNo INTEGER NOT NULL,
    AchievementNm TEXT,
    PRIMARY KEY (Language, AchievementNo)
);

-- Alert dialogs, one row per alert type.
CREATE TABLE M_Alert (
    AlertType INTEGER NOT NULL,
    FrameType INTEGER NOT NULL,
    FrameSizeWidth INTEGER NOT NULL,
    FrameSizeHeight INTEGER NOT NULL,
    ButtonLayout INTEGER NOT NULL,
    ButtonA_Type INTEGER NOT NULL,
    ButtonB_Type INTEGER NOT NULL,
    ButtonA_Text TEXT,
    ButtonB_Text TEXT,
    ButtonA_Color INTEGER NOT NULL,
    ButtonB_Color INTEGER NOT NULL,
    ButtonA_TextColor INTEGER NOT NULL,
    ButtonB_TextColor INTEGER NOT NULL,
    ShowEffect INTEGER NOT NULL,
    AlertImgNo INTEGER NOT NULL,
    AlertText TEXT,
    ProgressType INTEGER NOT NULL,
    ProgressWait INTEGER NOT NULL,
    PRIMARY KEY (AlertType)
);

-- Labels of the lifetime figures, per language.
CREATE TABLE M_HistoryNm (
    Language INTEGER NOT NULL,
    HistoryNo INTEGER NOT NULL,
    HistoryNm TEXT,
    PRIMARY KEY (Language, HistoryNo)
);
