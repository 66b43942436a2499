-- Both later menus open, so the tour reaches all four.
UPDATE M_System SET MenuB_OpenFlg = 1, MenuC_OpenFlg = 1;
