SELECT CurrentGold = 39000 FROM D_Game WHERE Idx = 1;
SELECT OpenFlg = 1 FROM M_Service WHERE ServiceNo = 1 AND ServiceSubNo = 1;
SELECT OpenFlg = 0 FROM M_Service WHERE ServiceNo = 1 AND ServiceSubNo = 2;
SELECT OpenFlg = 1 FROM M_Service WHERE ServiceNo = 6 AND ServiceSubNo = 1;
SELECT TapScreenPlay = 1 FROM D_Setting WHERE Idx = 1;
SELECT COUNT(*) = 2 FROM M_Service WHERE OpenFlg = 1;
