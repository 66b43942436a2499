SELECT COUNT(*) = 2 FROM D_Achievement WHERE AchievementNo IN (13, 29);
