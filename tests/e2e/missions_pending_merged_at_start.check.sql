SELECT COUNT(*) = 0 FROM D_Achievement;
SELECT COUNT(*) = 2 FROM M_Achievement WHERE AchievementNo IN (1, 2) AND CompleteFlg = 1 AND CompleteYear = 2100;
