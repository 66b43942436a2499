-- Both later menus open, so the tour reaches all four.
UPDATE M_System SET MenuB_OpenFlg = 1, MenuC_OpenFlg = 1;
-- Two settled plays for the history's second page, the longer figures first.
INSERT INTO D_PlayRecord VALUES (1, 2026, 12, 1, 9, 5, 12345, 38, 27, -2480, 6, 1, 0);
INSERT INTO D_PlayRecord VALUES (2, 2026, 12, 2, 23, 59, 4000, 12, 9, 11840, 2, 0, 169100);
INSERT INTO D_PlayRecordGraph VALUES (1, 1, 0, 0), (1, 2, 6000, -1200), (1, 3, 12345, -2480);
INSERT INTO D_PlayRecordGraph VALUES (2, 1, 0, 0), (2, 2, 2000, 5000), (2, 3, 4000, 11840);
-- Bests of every kind for the history's bests page, the widest figures.
INSERT INTO D_PersonalRecord VALUES (1, 11840, 2, 2026, 12, 2), (2, 12, 1, 2026, 12, 1),
    (3, 1888, 0, 0, 0, 0), (4, 6, 1, 2026, 12, 1), (5, 1, 2, 2026, 12, 2);
