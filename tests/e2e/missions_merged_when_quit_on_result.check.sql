SELECT COUNT(*) = 0 FROM D_Game WHERE Idx = 2;
SELECT COUNT(*) = 0 FROM D_Achievement;
SELECT CompleteFlg = 1 AND CompleteYear = 2100 AND CompleteHour = 12 FROM M_Achievement WHERE AchievementNo = 1;
-- Collected on the next start: 14200 gold of the play and the mission's reward.
SELECT ReceivedReward = 1 FROM M_Achievement WHERE AchievementNo = 1;
SELECT CurrentGold > 1000 + 14200 FROM D_Game WHERE Idx = 1;
SELECT r.RecordValue = 1000 AND r.PlayNo = 1 AND r.RecordYear = p.PlayYear AND r.RecordDay = p.PlayDay FROM D_PersonalRecord r, D_PlayRecord p WHERE r.RecordType = 1 AND p.PlayNo = 1;
