#include "framework/core/TextInputStream.h"

#include <iterator>

std::shared_ptr<TextInputStream> TextInputStream::Open(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) return nullptr;
  return std::shared_ptr<TextInputStream>(new TextInputStream(std::move(stream)));
}

std::string TextInputStream::ReadAll() {
  if (!mStream.is_open()) return {};
  return std::string(std::istreambuf_iterator<char>(mStream), std::istreambuf_iterator<char>());
}

std::string TextInputStream::Read(size_t count) {
  std::string bytes(count, '\0');
  if (!mStream.is_open()) return {};
  mStream.read(bytes.data(), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<size_t>(mStream.gcount()));
  return bytes;
}

void TextInputStream::Close() { mStream.close(); }
