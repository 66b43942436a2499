-- A player who owns the rest of the shop and holds 140000 gold: the first
-- cabinet look is the one line left to buy.
CREATE TEMP TABLE player AS SELECT * FROM D_Game WHERE Idx = 0;
UPDATE player SET Idx = 1, CurrentGold = 140000;
INSERT INTO D_Game SELECT * FROM player;
UPDATE M_Service SET OpenFlg = 1 WHERE ServiceNo < 10 AND ServicePrice >= 0;
UPDATE D_Setting SET SetteiLevel = 5, ChangeRate = 50, TapScreenPlay = 1 WHERE Idx = 1;
UPDATE M_System SET AdHiddenFlg = 1;
