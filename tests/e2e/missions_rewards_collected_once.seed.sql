-- 1000 gold; the first play (rank 1) was collected already, the first bonus
-- (rank 1) and a chain of 10 (rank 6) wait for their rewards, and a run of
-- 500 games (rank 3) is not completed.
CREATE TEMP TABLE player AS SELECT * FROM D_Game WHERE Idx = 0;
UPDATE player SET Idx = 1, CurrentGold = 1000;
INSERT INTO D_Game SELECT * FROM player;
UPDATE M_System SET MenuB_OpenFlg = 1;
UPDATE M_Achievement SET CompleteFlg = 1, ReceivedReward = 1 WHERE AchievementNo = 1;
UPDATE M_Achievement SET CompleteFlg = 1 WHERE AchievementNo IN (6, 36);
