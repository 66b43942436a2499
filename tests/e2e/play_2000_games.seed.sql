-- A saved play with exactly 2000 games left (its video already used) and
-- medals enough for them;
-- the player holds 1000 gold and has played before.
CREATE TEMP TABLE player AS SELECT * FROM D_Game WHERE Idx = 0;
UPDATE player SET Idx = 1, CurrentGold = 1000;
INSERT INTO D_Game SELECT * FROM player;
UPDATE player SET Idx = 2, Settei = 1, CurrentMedal = 3000, RemainingGameCount = 2000, RemainingAddCount = 1,
  SaveYear = 2100, SaveMonth = 1, SaveDay = 1;
INSERT INTO D_Game SELECT * FROM player;
UPDATE D_History SET PlayGameCount = 5 WHERE Idx = 1;
