#include "main_window/winMain.h"

void winMain::ReadPrefs() {}

void winMain::WritePrefs() {}
