/*
 * Runs the image picker window modally with the stored filter, and on OK with a file chosen keeps
 * its full name, its name relative to the folder current at the start, and its pixel size.
 */
#include "tags/Imgdlgm.h"

#include <QDir>

#include "app/H_utils.h"
#include "platform/dialogs/modal.h"
#include "platform/dialogs/prompts.h"
#include "tags/Imgdlg.h"

namespace arvolt32 {

bool TImgDlg::Execute() {
  const QString startDir = QDir::currentPath();
  TImgDlg_Form form;
  form.setFilter(filter_);
  if (platform::execModal(form) != platform::mrOk) return false;
  const QString name = form.selectedFile();
  if (name.isEmpty()) return false;
  // Only the folder part, up to and including the last "/", is made relative; the file name
  // follows unchanged, e.g. "/a/b/c.gif" gives slash 4, folder "/a/b/" and name "c.gif".
  const int slash = int(name.lastIndexOf(QLatin1Char('/')));
  filename_ = name;
  relFileName_ = MakeRelativePath(startDir, name.left(slash + 1)) + name.mid(slash + 1);
  width_ = form.imageWidth();
  height_ = form.imageHeight();
  return true;
}

}  // namespace arvolt32
