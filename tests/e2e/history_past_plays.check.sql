SELECT COUNT(*) = 3 FROM D_PlayRecord;
SELECT COUNT(DISTINCT PlayNo) = 3 FROM D_PlayRecordGraph;
SELECT SUM(TotalGameCount) = (SELECT TotalGameCount FROM D_History) FROM D_PlayRecord;
