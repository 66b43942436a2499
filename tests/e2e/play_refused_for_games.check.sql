SELECT CurrentMedal = 300 AND TotalGameCount = 1500 AND RemainingGameCount = 0 FROM D_Game WHERE Idx = 2;
