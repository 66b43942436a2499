SELECT SoundEffect = 1 AND Viberation = 1 AND ReelColor = 1 FROM D_Setting WHERE Idx = 1;
