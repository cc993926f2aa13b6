// A modal alert with a message and an OK button.
#pragma once

#include <string>

void MsgBox(const std::string& text);
