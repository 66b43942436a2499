-- A saved play ending on 500 medals with 0 BIG bonuses.
UPDATE M_System SET MenuB_OpenFlg = 1, MenuC_OpenFlg = 1, ReviewFlg = 1;
UPDATE D_History SET PlayGameCount = 5;
CREATE TEMP TABLE player AS SELECT * FROM D_Game WHERE Idx = 0;
UPDATE player SET Idx = 1;
INSERT INTO D_Game SELECT * FROM player;
UPDATE player SET Idx = 2, Settei = 2, CurrentMedal = 500, BigBonusCount = 0, TotalGameCount = 120,
  GameStartCount = 120, RemainingGameCount = 880, SaveYear = 2100, SaveMonth = 1, SaveDay = 1;
INSERT INTO D_Game SELECT * FROM player;
