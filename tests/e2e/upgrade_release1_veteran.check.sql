SELECT DbVersion = 7 FROM M_System;
-- 5,000 gold, 8,000 back for the old video level, 44 rank-1 rewards.
SELECT CurrentGold = 5000 + 8000 + 44000 FROM D_Game WHERE Idx = 1;
SELECT COUNT(*) = 0 FROM M_Achievement WHERE CompleteFlg = 1 AND ReceivedReward = 0;
SELECT COUNT(*) = 76 FROM M_Achievement WHERE CompleteFlg = 1;
SELECT OpenFlg = 0 FROM M_Service WHERE ServiceNo = 5 AND ServiceSubNo = 1;
SELECT COUNT(*) = 0 FROM M_Service WHERE ServiceNo <> 5 AND ServiceType <> 10 AND ServicePrice >= 0 AND OpenFlg = 0;
-- The cabinet looks came after that release: every one is for sale.
SELECT COUNT(*) = 4 FROM M_Service WHERE ServiceType = 10 AND ServicePrice >= 0 AND OpenFlg = 0;
SELECT group_concat(RecordType || ':' || RecordValue || ':' || RecordYear) = '1:3100:0,2:6:0,3:910:0' FROM (SELECT * FROM D_PersonalRecord ORDER BY RecordType);
