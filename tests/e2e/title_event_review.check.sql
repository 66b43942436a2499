SELECT ReviewFlg = 1 FROM M_System;
