SELECT CurrentMedal = 2 AND TotalGameCount = 166 AND RemainingGameCount = 834 FROM D_Game WHERE Idx = 2;
SELECT LastStopL = 3 AND LastStopC = 1 AND LastStopR = 6 FROM D_Game WHERE Idx = 2;
