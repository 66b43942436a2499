SELECT SoundEffect = 0 FROM D_Setting WHERE Idx = 1;
SELECT Viberation = 1 FROM D_Setting WHERE Idx = 1;
SELECT SetteiLevel = 2 FROM D_Setting WHERE Idx = 1;
SELECT ChangeRate = 65 FROM D_Setting WHERE Idx = 1;
SELECT ReelColor = 2 FROM D_Setting WHERE Idx = 1;
SELECT LampDesign = 2 FROM D_Setting WHERE Idx = 1;
SELECT BackGroundDesign = 1 FROM D_Setting WHERE Idx = 1;
