-- A player with 50000 gold who owns every setting level, so the last line
-- (hiding the advertisements) is for sale.
CREATE TEMP TABLE player AS SELECT * FROM D_Game WHERE Idx = 0;
UPDATE player SET Idx = 1, CurrentGold = 50000;
INSERT INTO D_Game SELECT * FROM player;
UPDATE M_Service SET OpenFlg = 1 WHERE ServiceNo = 4 AND ServiceSubNo <= 4;
