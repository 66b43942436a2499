SELECT CurrentGold = 12000 FROM D_Game WHERE Idx = 1;
SELECT COUNT(*) = 3 FROM M_Achievement WHERE ReceivedReward = 1;
SELECT ReceivedReward = 1 FROM M_Achievement WHERE AchievementNo = 36;
