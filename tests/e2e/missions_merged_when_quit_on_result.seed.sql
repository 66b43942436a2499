-- A saved play that has completed the first mission, still pending; the
-- player settles it and closes the game on the result screen, then starts
-- again. The history menu is open.
CREATE TEMP TABLE player AS SELECT * FROM D_Game WHERE Idx = 0;
UPDATE player SET Idx = 1, CurrentGold = 1000;
INSERT INTO D_Game SELECT * FROM player;
UPDATE player SET Idx = 2, Settei = 4, CurrentMedal = 1500, MedalInCount = 1050, MedalOutCount = 2050,
  BigBonusCount = 2, RegBonusCount = 1, TotalGameCount = 350, BonusAfterGameCount = 20,
  RemainingGameCount = 650, SaveYear = 2100, SaveMonth = 1, SaveDay = 1;
INSERT INTO D_Game SELECT * FROM player;
INSERT INTO D_Achievement VALUES (1, 2100, 1, 1, 12, 0, 0);
UPDATE M_System SET MenuC_OpenFlg = 1;
