-- A player with medals and games enough for a long play that never stops
-- for a notice: the standing row starts every play with 50000 medals and
-- 100000 games.
UPDATE D_Game SET RemainingGameCount = 100000 WHERE Idx = 0;
CREATE TEMP TABLE player AS SELECT * FROM D_Game WHERE Idx = 0;
UPDATE player SET Idx = 1, DefaultMedal = 50000;
INSERT INTO D_Game SELECT * FROM player;
