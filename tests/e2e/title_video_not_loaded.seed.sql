-- The player's row, made from the template, with 150 high-setting points.
CREATE TEMP TABLE player AS SELECT * FROM D_Game WHERE Idx = 0;
UPDATE player SET Idx = 1, SetteiHighPoint = 150;
INSERT INTO D_Game SELECT * FROM player;
