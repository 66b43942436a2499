-- A new player's first play, saved at setting 6 before its first game; with
-- the run's seed that game lights the lamp.
CREATE TEMP TABLE player AS SELECT * FROM D_Game WHERE Idx = 0;
UPDATE player SET Idx = 1;
INSERT INTO D_Game SELECT * FROM player;
UPDATE player SET Idx = 2, Settei = 6, CurrentMedal = 500, RemainingGameCount = 1000,
  SaveYear = 2100, SaveMonth = 1, SaveDay = 1;
INSERT INTO D_Game SELECT * FROM player;
