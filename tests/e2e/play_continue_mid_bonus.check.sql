SELECT RegBonusCount = 1 AND NowBonus = 0 AND CurrentMedal = 521 AND TotalGameCount = 81 FROM D_Game WHERE Idx = 2;
SELECT COUNT(*) = 1 FROM D_BonusHistory WHERE BonusType = 2 AND GameCount = 81;
SELECT CountForAutoPlay = 125 FROM D_Game WHERE Idx = 2;
