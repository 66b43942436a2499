-- A saved play whose games have run out; the video has not been used yet.
CREATE TEMP TABLE player AS SELECT * FROM D_Game WHERE Idx = 0;
UPDATE player SET Idx = 1;
INSERT INTO D_Game SELECT * FROM player;
UPDATE player SET Idx = 2, Settei = 1, CurrentMedal = 300, TotalGameCount = 1000,
  RemainingGameCount = 0, RemainingAddCount = 0, CountForAutoPlay = 7,
  SaveYear = 2100, SaveMonth = 1, SaveDay = 1;
INSERT INTO D_Game SELECT * FROM player;
