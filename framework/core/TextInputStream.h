// Reads a file's bytes unchanged.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

class TextInputStream {
 public:
  static std::shared_ptr<TextInputStream> Open(const std::filesystem::path& path);

  // The rest of the file as one text.
  std::string ReadAll();
  // The next count bytes as they are; fewer at the end of the file.
  std::string Read(size_t count);
  void Close();

 private:
  explicit TextInputStream(std::ifstream stream) : mStream(std::move(stream)) {}
  std::ifstream mStream;
};
