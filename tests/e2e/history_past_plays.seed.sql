-- A player who has both menus and has been asked for a review already.
UPDATE M_System SET MenuB_OpenFlg = 1, MenuC_OpenFlg = 1, ReviewFlg = 1;
