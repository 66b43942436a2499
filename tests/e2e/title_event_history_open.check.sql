SELECT MenuC_OpenFlg = 1 FROM M_System;
