-- Two rewards waiting, and a database that refuses to mark the second one
-- received: the gold would be written first.
CREATE TEMP TABLE player AS SELECT * FROM D_Game WHERE Idx = 0;
UPDATE player SET Idx = 1, CurrentGold = 1000;
INSERT INTO D_Game SELECT * FROM player;
UPDATE M_System SET MenuB_OpenFlg = 1;
UPDATE M_Achievement SET CompleteFlg = 1 WHERE AchievementNo IN (6, 36);
CREATE TRIGGER refuse_reward BEFORE UPDATE OF ReceivedReward ON M_Achievement
WHEN NEW.AchievementNo = 36 BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END;
