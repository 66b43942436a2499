-- The lifetime row after two ended plays.
UPDATE M_System SET MenuC_OpenFlg = 1;
UPDATE D_History SET PlayGameCount = 2, TotalGameCount = 1874, MaxNoBonusGameCount = 412,
  TotalBigBonus = 6, TotalRegBonus = 3, MaxComboCount = 3, MaxGetMedal = 860,
  TotalGetMedalCount = 1530, ViewAdMovieCount = 1 WHERE Idx = 1;
