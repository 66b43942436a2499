-- The play is closed and counted in the history.
SELECT COUNT(*) = 0 FROM D_Game WHERE Idx = 2;
SELECT TotalGameCount = 2000 AND PlayGameCount = 6 FROM D_History WHERE Idx = 1;
-- The gold stored is the gold for the net medals (the medals at the end,
-- kept in the history, less the 500 the play started with) at 7 a hundred.
SELECT CurrentGold = 1000 + (((SELECT TotalGetMedalCount FROM D_History WHERE Idx = 1) - 500) * 10 / 70) * 100 FROM D_Game WHERE Idx = 1;
SELECT CurrentGold = 1000 + 51800 FROM D_Game WHERE Idx = 1;
SELECT COUNT(*) >= 10 FROM D_BonusHistory;
