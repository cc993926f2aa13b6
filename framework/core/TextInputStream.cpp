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

std::string TextInputStream::ReadLine(size_t maxBytes) {
  std::string line;
  if (!mStream.is_open()) return line;
  std::streambuf* buffer = mStream.rdbuf();
  for (;;) {
    int c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      mStream.setstate(std::ios::eofbit);
      break;
    }
    if (c == '\n') break;
    if (c == '\r') {
      if (buffer->sgetc() == '\n') buffer->sbumpc();
      break;
    }
    if (line.size() < maxBytes) line += static_cast<char>(c);
  }
  return line;
}

std::string TextInputStream::Read(size_t count) {
  std::string bytes(count, '\0');
  if (!mStream.is_open()) return {};
  mStream.read(bytes.data(), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<size_t>(mStream.gcount()));
  return bytes;
}

bool TextInputStream::EndOfFile() const {
  if (!mStream.is_open()) return true;
  return mStream.rdbuf()->sgetc() == std::char_traits<char>::eof();
}

void TextInputStream::Close() { mStream.close(); }
