-- The play is closed: no saved play, the gold shown is the gold stored.
SELECT COUNT(*) = 0 FROM D_Game WHERE Idx = 2;
SELECT CurrentGold = 1000 + 14200 AND SetteiHighPoint = 3 FROM D_Game WHERE Idx = 1;
SELECT TotalGameCount = 350 AND TotalBigBonus = 2 AND TotalRegBonus = 1 AND TotalGetMedalCount = 1500 FROM D_History WHERE Idx = 1;
SELECT MaxGetMedal = 1000 FROM D_History WHERE Idx = 1;
