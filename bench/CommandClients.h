// The command-line clients the program is compared with, each one process
// fetching every url into folder (under its own name), one connection a file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// curl --http1.0; trusts authority (a PEM file) for https URLs when given.
// False when curl failed.
bool RunCurl(const std::vector<std::string>& urls, const std::filesystem::path& folder,
             const std::filesystem::path& authority);
// wget --no-http-keep-alive, likewise.
bool RunWget(const std::vector<std::string>& urls, const std::filesystem::path& folder,
             const std::filesystem::path& authority);
