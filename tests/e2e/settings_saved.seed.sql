-- Setting level C and the exchange rate 6.5 bought.
UPDATE M_Service SET OpenFlg = 1 WHERE ServiceNo = 4 AND ServiceSubNo = 1;
UPDATE M_Service SET OpenFlg = 1 WHERE ServiceNo = 3 AND ServiceSubNo = 1;
