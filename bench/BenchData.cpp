/*
 * Writes the benchmark's files from a 64-bit Mersenne Twister seeded by the year for the daily
 * files, by 1 for the large file and by its size for a body, so every run reproduces the same
 * bytes.
 */
#include "bench/BenchData.h"

#include <cstdio>
#include <fstream>
#include <random>

namespace {
// Pseudo-random bytes with a line end now and then, like a binary download.
void Fill(std::string& buffer, std::mt19937_64& random) {
  // Each draw supplies eight bytes, low byte first; when the size is not a multiple of eight, the
  // last few bytes keep what they held.
  for (size_t i = 0; i + 8 <= buffer.size(); i += 8) {
    const uint64_t value = random();
    for (int b = 0; b < 8; ++b) buffer[i + b] = static_cast<char>(value >> (8 * b));
  }
}
}  // namespace

std::vector<std::string> MakeDailyFiles(const std::filesystem::path& folder, int year, size_t size) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Gregorian rule: 2024 and 2000 are leap years, 2100 is not.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  std::mt19937_64 random(year);
  std::string bytes(size, '\0');
  std::vector<std::string> names;
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= kDays[month - 1] + (month == 2 && leap); ++day) {
      char name[32];
      std::snprintf(name, sizeof name, "d%04d%02d%02d.bin", year, month, day);
      Fill(bytes, random);
      std::ofstream(folder / name, std::ios::binary).write(bytes.data(), bytes.size());
      names.push_back(name);
    }
  }
  return names;
}

void MakeLargeFile(const std::filesystem::path& path, uint64_t size) {
  std::mt19937_64 random(1);
  std::string piece(1 << 20, '\0');
  std::ofstream out(path, std::ios::binary);
  for (uint64_t written = 0; written < size; written += piece.size()) {
    Fill(piece, random);
    // The last piece is cut short: for 2.5 MiB, pieces of 1, 1 and then 0.5 MiB are written.
    out.write(piece.data(), static_cast<std::streamsize>(std::min<uint64_t>(piece.size(), size - written)));
  }
}

std::string MakeBody(size_t size) {
  std::mt19937_64 random(size);
  std::string body(size, '\0');
  Fill(body, random);
  return body;
}
