SELECT COUNT(*) = 1 FROM D_Game WHERE Idx = 1;
SELECT CurrentGold = (SELECT CurrentGold FROM D_Game WHERE Idx = 0) FROM D_Game WHERE Idx = 1;
SELECT COUNT(*) = 0 FROM D_Game WHERE Idx = 2;
