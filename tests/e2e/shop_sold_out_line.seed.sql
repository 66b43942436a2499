-- Every level of the starting-medal line bought; gold to spare.
CREATE TEMP TABLE player AS SELECT * FROM D_Game WHERE Idx = 0;
UPDATE player SET Idx = 1, CurrentGold = 90000;
INSERT INTO D_Game SELECT * FROM player;
UPDATE M_Service SET OpenFlg = 1 WHERE ServiceNo = 1 AND ServicePrice > 0;
