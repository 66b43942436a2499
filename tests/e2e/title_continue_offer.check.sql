SELECT ReviewFlg = 0 FROM M_System;
