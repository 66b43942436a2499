SELECT SoundEffect = 0 FROM D_Setting WHERE Idx = 1;
