-- A player at 999 lifetime games in a play 499 games without a bonus: the
-- next game completes two missions at once.
CREATE TEMP TABLE player AS SELECT * FROM D_Game WHERE Idx = 0;
UPDATE player SET Idx = 1;
INSERT INTO D_Game SELECT * FROM player;
UPDATE player SET Idx = 2, Settei = 1, CurrentMedal = 500, TotalGameCount = 0,
  BonusAfterGameCount = 499, NoBonusGameCurrentMax = 499, RemainingGameCount = 1000,
  SaveYear = 2100, SaveMonth = 1, SaveDay = 1;
INSERT INTO D_Game SELECT * FROM player;
UPDATE D_History SET TotalGameCount = 999 WHERE Idx = 1;
