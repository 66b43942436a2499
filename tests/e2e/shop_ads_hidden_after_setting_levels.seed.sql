-- Setting levels C to A bought and exactly the gold for S and the ads-hidden
-- service. The ads-hidden service is renumbered to line 0, so it is the
-- first button of the list; the setting-level line is the fifth.
CREATE TEMP TABLE player AS SELECT * FROM D_Game WHERE Idx = 0;
UPDATE player SET Idx = 1, CurrentGold = 124000;
INSERT INTO D_Game SELECT * FROM player;
UPDATE M_Service SET OpenFlg = 1 WHERE ServiceNo = 4 AND ServiceSubNo <= 3;
UPDATE D_Setting SET SetteiLevel = 4;
UPDATE M_Service SET ServiceNo = 0 WHERE ServiceNo = 9;
UPDATE M_ServiceNm SET ServiceNo = 0 WHERE ServiceNo = 9;
