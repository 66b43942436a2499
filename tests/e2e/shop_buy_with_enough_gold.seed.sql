-- The player's row, made from the template, with 50000 gold.
CREATE TEMP TABLE player AS SELECT * FROM D_Game WHERE Idx = 0;
UPDATE player SET Idx = 1, CurrentGold = 50000;
INSERT INTO D_Game SELECT * FROM player;
