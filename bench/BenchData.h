// The files the benchmark's server offers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// One file per day of year (named "dYYYYMMDD.bin"), each size bytes; returns
// the names in date order.
std::vector<std::string> MakeDailyFiles(const std::filesystem::path& folder, int year, size_t size);
// One file of size bytes, written in pieces so it never sits in memory.
void MakeLargeFile(const std::filesystem::path& path, uint64_t size);
// Pseudo-random bytes with a line end now and then, size of them.
std::string MakeBody(size_t size);
