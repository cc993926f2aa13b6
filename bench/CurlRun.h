// Times curl fetching the same URLs with HTTP/1.0, in one curl process.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Seconds that curl took to fetch every url into folder (under its name);
// negative when curl failed.
double TimeCurl(const std::vector<std::string>& urls, const std::filesystem::path& folder);
