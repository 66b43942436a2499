-- Completions an earlier run left pending (it was closed before the title):
-- no play is saved.
INSERT INTO D_Achievement VALUES (1, 2100, 1, 1, 12, 0, 0);
INSERT INTO D_Achievement VALUES (2, 2100, 1, 2, 13, 0, 0);
