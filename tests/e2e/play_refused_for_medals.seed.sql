-- A saved play with 2 medals left and no replay pending.
CREATE TEMP TABLE player AS SELECT * FROM D_Game WHERE Idx = 0;
UPDATE player SET Idx = 1;
INSERT INTO D_Game SELECT * FROM player;
UPDATE player SET Idx = 2, Settei = 1, CurrentMedal = 2, MedalInCount = 498, TotalGameCount = 166,
  BonusAfterGameCount = 166, RemainingGameCount = 834, LastStopL = 3, LastStopC = 1, LastStopR = 6,
  SaveYear = 2100, SaveMonth = 1, SaveDay = 1;
INSERT INTO D_Game SELECT * FROM player;
