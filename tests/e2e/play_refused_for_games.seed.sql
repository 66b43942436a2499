-- A saved play whose games have run out after its video was watched.
CREATE TEMP TABLE player AS SELECT * FROM D_Game WHERE Idx = 0;
UPDATE player SET Idx = 1;
INSERT INTO D_Game SELECT * FROM player;
UPDATE player SET Idx = 2, Settei = 1, CurrentMedal = 300, TotalGameCount = 1500,
  RemainingGameCount = 0, RemainingAddCount = 1, SaveYear = 2100, SaveMonth = 1, SaveDay = 1;
INSERT INTO D_Game SELECT * FROM player;
