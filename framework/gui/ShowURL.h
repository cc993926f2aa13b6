// Opens a web address in the user's browser.
#pragma once

#include <string>

void ShowURL(const std::string& url);
