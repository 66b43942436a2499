SELECT CurrentGold = 50000 FROM D_Game WHERE Idx = 1;
SELECT COUNT(*) = 0 FROM M_Service WHERE OpenFlg = 1;
