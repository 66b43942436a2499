SELECT COUNT(*) = 0 FROM D_Game WHERE Idx = 2;
SELECT COUNT(*) = 0 FROM D_Achievement;
SELECT CompleteFlg = 1 AND CompleteYear = 2100 AND CompleteHour = 12 FROM M_Achievement WHERE AchievementNo = 1;
