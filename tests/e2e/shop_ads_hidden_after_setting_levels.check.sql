SELECT CurrentGold = 0 FROM D_Game WHERE Idx = 1;
SELECT OpenFlg = 1 FROM M_Service WHERE ServiceNo = 4 AND ServiceSubNo = 4;
SELECT SetteiLevel = 5 FROM D_Setting WHERE Idx = 1;
SELECT CompleteFlg = 1 FROM M_Achievement WHERE AchievementType = 14 AND AchievementValue = 1;
SELECT CompleteFlg = 0 FROM M_Achievement WHERE AchievementType = 14 AND AchievementValue = 2;
SELECT OpenFlg = 1 FROM M_Service WHERE ServiceNo = 0 AND ServiceSubNo = 1;
SELECT AdHiddenFlg = 1 FROM M_System;
