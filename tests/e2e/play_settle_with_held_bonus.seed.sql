-- A play left with the lamp lit: a REG held and not yet lined up.
CREATE TEMP TABLE player AS SELECT * FROM D_Game WHERE Idx = 0;
UPDATE player SET Idx = 1;
INSERT INTO D_Game SELECT * FROM player;
UPDATE player SET Idx = 2, Settei = 2, CurrentMedal = 420, MedalInCount = 240, MedalOutCount = 160,
  TotalGameCount = 80, BonusAfterGameCount = 80, RemainingGameCount = 920, NowBonus = 1,
  LastStopL = 7, LastStopC = 6, LastStopR = 7, SaveYear = 2100, SaveMonth = 1, SaveDay = 1;
INSERT INTO D_Game SELECT * FROM player;
