SELECT KoyakuB_Count = 1 AND MedalOutCount = 7 AND CurrentMedal = 504 FROM D_Game WHERE Idx = 2;
