#include "framework/gui/SelectFolderDialog.h"

#include <QFileDialog>

namespace {
std::function<FolderItemPtr(const SelectFolderDialog&)>& Responder() {
  static std::function<FolderItemPtr(const SelectFolderDialog&)> responder;
  return responder;
}
}  // namespace

FolderItemPtr SelectFolderDialog::ShowModal() {
  if (Responder()) return Responder()(*this);
  QFileDialog dialog;
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  if (!ActionButtonCaption.empty())
    dialog.setLabelText(QFileDialog::Accept, QString::fromStdString(ActionButtonCaption));
  if (InitialDirectory) dialog.setDirectory(QString::fromStdString(InitialDirectory->NativePath()));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return nullptr;
  return std::make_shared<FolderItem>(dialog.selectedFiles().first().toStdString());
}

void SetSelectFolderDialogResponderForTesting(
    std::function<FolderItemPtr(const SelectFolderDialog&)> responder) {
  Responder() = std::move(responder);
}
