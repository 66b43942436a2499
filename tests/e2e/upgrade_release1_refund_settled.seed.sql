-- The first release's cheapest video level (setting 4 or more, 8,000 gold)
-- bought, with a play saved.
UPDATE M_Service SET OpenFlg = 1 WHERE ServiceNo = 5 AND ServiceSubNo = 1;
