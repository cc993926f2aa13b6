#include "framework/core/TextOutputStream.h"

#include <sys/stat.h>

#include <QSaveFile>
#include <QString>
#include <system_error>

#include "framework/core/Text.h"

namespace {
// Opens the file beside the target that the save file writes to. The file is
// created under a mask that keeps everyone else out, and QSaveFile hands on
// the target's permission, which is restricted first: so no one else can
// open the new bytes at any moment, not even the empty file before them.
bool OpenForOwnerOnly(QSaveFile& file, const std::filesystem::path& path) {
  std::error_code error;
  if (std::filesystem::exists(path, error))
    std::filesystem::permissions(
        path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, error);
  if (error) return false;
  mode_t previousMask = ::umask(S_IRWXG | S_IRWXO);
  bool opened = file.open(QIODevice::WriteOnly);
  ::umask(previousMask);
  return opened && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
}  // namespace

std::shared_ptr<TextOutputStream> TextOutputStream::Create(const std::filesystem::path& path,
                                                           FileAccess access) {
  auto file = std::make_unique<QSaveFile>(QString::fromStdString(path.string()));
  bool opened = access == FileAccess::OwnerOnly ? OpenForOwnerOnly(*file, path)
                                                : file->open(QIODevice::WriteOnly);
  if (!opened) return nullptr;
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
