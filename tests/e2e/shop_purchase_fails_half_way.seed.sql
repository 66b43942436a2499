-- 50000 gold, and a database that refuses to write the gold: the level's
-- flag would be written first, the charge second.
CREATE TEMP TABLE player AS SELECT * FROM D_Game WHERE Idx = 0;
UPDATE player SET Idx = 1, CurrentGold = 50000;
INSERT INTO D_Game SELECT * FROM player;
CREATE TRIGGER refuse_gold BEFORE UPDATE OF CurrentGold ON D_Game
BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END;
