SELECT CurrentGold = 1000 FROM D_Game WHERE Idx = 1;
SELECT COUNT(*) = 0 FROM M_Achievement WHERE ReceivedReward = 1;
