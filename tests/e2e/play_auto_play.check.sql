SELECT TotalGameCount = 6 AND CountForAutoPlay = 0 FROM D_Game WHERE Idx = 2;
