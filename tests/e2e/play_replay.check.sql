SELECT KoyakuA_Count >= 1 AND TotalGameCount = 2 AND MedalInCount = 3 FROM D_Game WHERE Idx = 2;
