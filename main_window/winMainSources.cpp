#include "main_window/winMain.h"

void winMain::LoadSources() {}

void winMain::SaveSources() {}
