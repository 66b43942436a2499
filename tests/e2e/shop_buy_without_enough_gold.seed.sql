-- One gold short of the first starting-medal level.
CREATE TEMP TABLE player AS SELECT * FROM D_Game WHERE Idx = 0;
UPDATE player SET Idx = 1, CurrentGold = 2999;
INSERT INTO D_Game SELECT * FROM player;
