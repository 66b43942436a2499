SELECT CurrentGold = 90000 FROM D_Game WHERE Idx = 1;
SELECT OpenFlg = 0 FROM M_Service WHERE ServiceNo = 1 AND ServiceSubNo = 6;
SELECT COUNT(*) = 5 FROM M_Service WHERE OpenFlg = 1;
