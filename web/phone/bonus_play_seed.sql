-- After auto_play_seed.sql: the saved play holds a BIG, for measuring the bonus.
UPDATE D_Game SET NowBonus = 2, LastStopL = 7, LastStopC = 7, LastStopR = 6 WHERE Idx = 2;
