-- A player row with points, and a saved play (row 2).
CREATE TEMP TABLE player AS SELECT * FROM D_Game WHERE Idx = 0;
UPDATE player SET Idx = 1, SetteiHighPoint = 7;
INSERT INTO D_Game SELECT * FROM player;
UPDATE player SET Idx = 2, Settei = 3, TotalGameCount = 40;
INSERT INTO D_Game SELECT * FROM player;
