-- The bonus part of the tour: a play left with a BIG held, one BIG before it.
CREATE TEMP TABLE player AS SELECT * FROM D_Game WHERE Idx = 0;
UPDATE player SET Idx = 1;
INSERT INTO D_Game SELECT * FROM player;
UPDATE player SET Idx = 2, Settei = 4, CurrentMedal = 640, MedalInCount = 420, MedalOutCount = 560,
  BigBonusCount = 1, TotalGameCount = 140, BonusAfterGameCount = 36, RemainingGameCount = 860,
  NowBonus = 2, LastStopL = 7, LastStopC = 7, LastStopR = 6, SaveYear = 2100, SaveMonth = 1, SaveDay = 1;
INSERT INTO D_Game SELECT * FROM player;
INSERT INTO D_BonusHistory (HistoryNum, BonusType, GameCount) VALUES (1, 1, 104);
