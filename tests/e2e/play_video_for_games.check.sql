SELECT RemainingAddCount = 1 AND RemainingGameCount = 499 AND TotalGameCount = 1001 FROM D_Game WHERE Idx = 2;
SELECT CountForAutoPlay >= 107 FROM D_Game WHERE Idx = 2;
SELECT ViewAdMovieCount = 1 FROM D_History WHERE Idx = 1;
