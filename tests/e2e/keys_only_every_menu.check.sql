-- The shop's first line was bought, the mission's reward collected, the sound
-- switched off and saved, and the play of three games settled.
SELECT OpenFlg = 1 FROM M_Service WHERE ServiceNo = 1 AND ServiceSubNo = 1;
SELECT COUNT(*) = 1 FROM M_Service WHERE OpenFlg = 1;
SELECT ReceivedReward = 1 FROM M_Achievement WHERE AchievementNo = 1;
SELECT SoundEffect = 0 FROM D_Setting WHERE Idx = 1;
SELECT COUNT(*) = 0 FROM D_Game WHERE Idx = 2;
SELECT TotalGameCount = 3 AND PlayGameCount = 1 FROM D_History WHERE Idx = 1;
SELECT CurrentGold > 47000 FROM D_Game WHERE Idx = 1;
