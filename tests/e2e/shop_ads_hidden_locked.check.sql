SELECT CurrentGold = 200000 FROM D_Game WHERE Idx = 1;
SELECT COUNT(*) = 0 FROM M_Service WHERE ServiceNo = 0 AND OpenFlg = 1;
SELECT AdHiddenFlg = 0 FROM M_System;
