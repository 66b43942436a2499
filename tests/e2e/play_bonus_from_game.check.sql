SELECT BigBonusCount = 1 AND NowBonus = 0 AND TotalGameCount = 2 AND BonusAfterGameCount = 0 FROM D_Game WHERE Idx = 2;
SELECT CurrentMedal = 500 + MedalOutCount - MedalInCount AND MedalOutCount >= 325 FROM D_Game WHERE Idx = 2;
SELECT COUNT(*) = 1 FROM D_BonusHistory WHERE BonusType = 1 AND GameCount = 2;
SELECT COUNT(*) >= 1 FROM D_Achievement WHERE AchievementNo = 6;
