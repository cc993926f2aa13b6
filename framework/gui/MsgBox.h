// A modal alert with a message and an OK button.
#pragma once

#include <functional>
#include <string>

void MsgBox(const std::string& text);

// Test seam: the responder receives the text instead of a dialog being shown.
// An empty function restores the dialog.
void SetMsgBoxResponderForTesting(std::function<void(const std::string&)> responder);
