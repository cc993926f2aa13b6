/*
 * Lets the user pick a folder through the toolkit's directory dialog, or returns whatever a test
 * responder installed in the seam state gives instead.
 */
#include "framework/gui/SelectFolderDialog.h"

#include <QFileDialog>

#include "framework/testing/SeamState.h"

FolderItemPtr SelectFolderDialog::ShowModal() {
  if (const auto& responder = Seams::Current().folderDialogResponder) return responder(*this);
  QFileDialog dialog;
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  if (!ActionButtonCaption.empty())
    dialog.setLabelText(QFileDialog::Accept, QString::fromStdString(ActionButtonCaption));
  if (InitialDirectory) dialog.setDirectory(QString::fromStdString(InitialDirectory->NativePath()));
  // Cancelling, or accepting with nothing selected, both give Nil.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return nullptr;
  return std::make_shared<FolderItem>(dialog.selectedFiles().first().toStdString());
}
