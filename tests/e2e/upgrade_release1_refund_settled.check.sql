SELECT OpenFlg = 0 FROM M_Service WHERE ServiceNo = 5 AND ServiceSubNo = 1;
SELECT COUNT(*) = 0 FROM D_Game WHERE Idx = 2;
-- 2,100 gold before, 8,000 refunded, and what the settled play earned.
SELECT CurrentGold = 2100 + 8000 + (SELECT GetGold FROM D_PlayRecord) FROM D_Game WHERE Idx = 1;
