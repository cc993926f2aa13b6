/*
 * Answers a month number with the name that MonthName gives for it.
 */
#include "main_window/URLTemplate.h"
#include "main_window/winMain.h"

std::string winMain::GetMStr(int32_t month) { return MonthName(month); }
