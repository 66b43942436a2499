-- Closing the window saved the game just played.
SELECT TotalGameCount = 1 AND MedalInCount = 3 AND MedalOutCount = 0 AND CurrentMedal = 497 FROM D_Game WHERE Idx = 2;
SELECT RemainingGameCount = 999 FROM D_Game WHERE Idx = 2;
SELECT PlayGameCount = 0 FROM D_History WHERE Idx = 1;
