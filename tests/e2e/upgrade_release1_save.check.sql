SELECT DbVersion = 7 FROM M_System;
SELECT CurrentGold = 2100 FROM D_Game WHERE Idx = 1;
SELECT TotalGameCount > 232 FROM D_Game WHERE Idx = 2;
SELECT OpenFlg = 1 FROM M_Service WHERE ServiceNo = 1 AND ServiceSubNo = 1;
SELECT COUNT(*) = 3 FROM M_Achievement WHERE CompleteFlg = 1 AND ReceivedReward = 1;
SELECT MenuB_OpenFlg = 1 FROM M_System;
SELECT PlayGameCount = 1 AND TotalGameCount = 1000 FROM D_History;
SELECT COUNT(*) = 1 FROM D_BonusHistory;
SELECT COUNT(*) > 0 AND MIN(GameCount) > 232 FROM D_SlumpGraph;
