#include "main_window/winMain.h"

void winMain::PushButton1_Action() {}

void winMain::start() {}

void winMain::GetFile() {}

void winMain::done() {}
