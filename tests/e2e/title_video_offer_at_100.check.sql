SELECT SetteiHighPoint = 0 FROM D_Game WHERE Idx = 1;
SELECT ViewAdMovieCount = 1 FROM D_History WHERE Idx = 1;
SELECT COUNT(*) = 1 FROM M_Achievement WHERE AchievementType = 15 AND AchievementValue = 1 AND CompleteFlg = 1;
