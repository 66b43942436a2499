SELECT CurrentGold = 2999 FROM D_Game WHERE Idx = 1;
SELECT COUNT(*) = 0 FROM M_Service WHERE OpenFlg = 1;
