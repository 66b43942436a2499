-- 50000 gold, every menu of the title open, and the first mission completed
-- with its reward waiting.
CREATE TEMP TABLE player AS SELECT * FROM D_Game WHERE Idx = 0;
UPDATE player SET Idx = 1, CurrentGold = 50000;
INSERT INTO D_Game SELECT * FROM player;
UPDATE M_System SET MenuB_OpenFlg = 1, MenuC_OpenFlg = 1;
UPDATE M_Achievement SET CompleteFlg = 1, ReceivedReward = 0 WHERE AchievementNo = 1;
