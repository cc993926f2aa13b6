// Opens a web address in the user's browser.
#pragma once

#include <functional>
#include <string>

void ShowURL(const std::string& url);

// Test seam: the responder receives the address instead of a browser being
// started. An empty function restores the browser.
void SetShowURLResponderForTesting(std::function<void(const std::string&)> responder);
