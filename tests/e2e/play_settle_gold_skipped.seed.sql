-- A saved play of 350 games, 2 BIG and 1 REG, ending on 1500 medals; the
-- player holds 1000 gold.
CREATE TEMP TABLE player AS SELECT * FROM D_Game WHERE Idx = 0;
UPDATE player SET Idx = 1, CurrentGold = 1000;
INSERT INTO D_Game SELECT * FROM player;
UPDATE player SET Idx = 2, Settei = 4, CurrentMedal = 1500, MedalInCount = 1050, MedalOutCount = 2050,
  BigBonusCount = 2, RegBonusCount = 1, TotalGameCount = 350, BonusAfterGameCount = 20,
  RemainingGameCount = 650, SaveYear = 2100, SaveMonth = 1, SaveDay = 1;
INSERT INTO D_Game SELECT * FROM player;
