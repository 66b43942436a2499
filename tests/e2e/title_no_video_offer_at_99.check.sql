SELECT SetteiHighPoint = 99 FROM D_Game WHERE Idx = 1;
