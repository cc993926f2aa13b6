// A modal alert with a message.
#pragma once

#include <functional>
#include <string>

void MsgBox(const std::string& message);

// Test seam: alerts go to responder instead of the screen; an empty
// function restores the real alert.
void SetMsgBoxResponderForTesting(std::function<void(const std::string&)> responder);
