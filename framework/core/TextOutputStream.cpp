#include "framework/core/TextOutputStream.h"

#include <QSaveFile>
#include <QString>

#include "framework/core/Text.h"

std::shared_ptr<TextOutputStream> TextOutputStream::Create(const std::filesystem::path& path) {
  auto file = std::make_unique<QSaveFile>(QString::fromStdString(path.string()));
  if (!file->open(QIODevice::WriteOnly)) return nullptr;
  return std::shared_ptr<TextOutputStream>(new TextOutputStream(std::move(file)));
}

TextOutputStream::TextOutputStream(std::unique_ptr<QSaveFile> file) : mFile(std::move(file)) {}

TextOutputStream::~TextOutputStream() { Close(); }

void TextOutputStream::Write(const std::string& text) {
  if (!mFile || text.empty()) return;
  if (mFile->write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()))
    mFile->cancelWriting();
}

void TextOutputStream::WriteLine(const std::string& text) { Write(text + EndOfLine); }

bool TextOutputStream::Close() {
  if (!mFile) return true;
  bool committed = mFile->commit();
  mFile.reset();
  return committed;
}
