SELECT SetteiHighPoint = 150 FROM D_Game WHERE Idx = 1;
SELECT ViewAdMovieCount = 0 FROM D_History WHERE Idx = 1;
