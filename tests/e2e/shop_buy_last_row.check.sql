SELECT CurrentGold = 11000 FROM D_Game WHERE Idx = 1;
SELECT OpenFlg = 1 FROM M_Service WHERE ServiceNo = 9 AND ServiceSubNo = 1;
