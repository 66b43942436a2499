SELECT MenuB_OpenFlg = 1 FROM M_System;
SELECT CompleteFlg = 1 FROM M_Achievement WHERE AchievementType = 1 AND AchievementValue = 1;
SELECT COUNT(*) = 0 FROM D_Achievement;
