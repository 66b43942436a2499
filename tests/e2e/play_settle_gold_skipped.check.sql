-- The skip changes what is shown, not what was stored.
SELECT CurrentGold = 1000 + 14200 FROM D_Game WHERE Idx = 1;
SELECT COUNT(*) = 0 FROM D_Game WHERE Idx = 2;
