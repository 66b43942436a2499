-- The bonus was lined up and paid; the play was not settled.
SELECT RegBonusCount = 1 AND NowBonus = 0 AND CurrentMedal = 420 - 3 + 104 FROM D_Game WHERE Idx = 2;
