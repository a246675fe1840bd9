#pragma once
// "Image": one IMAGE tag from a chosen image file (or a source typed by hand) with its alternative
// text, size, spacing, border and alignment, written right after the selected text, with the download
// time of the file.

#include <memory>

#include "dialogs/DownloadEstimate.h"
#include "dialogs/TagDialog.h"

namespace Ui {
class frmImage;
}

namespace tessaly {

class frmImage : public TagDialog {
  Q_OBJECT
 public:
  explicit frmImage(QWidget* parent = nullptr);
  ~frmImage() override;

 private Q_SLOTS:
  void Form_Load();
  void cmdImage_Click();
  void cboAlignment_Click();
  void cmdOK_Click();

 private:
  std::unique_ptr<Ui::frmImage> ui;
  DownloadEstimate estimate_;  // cboModemSpeed, lblDownloadTime and the chosen image's size
};

}  // namespace tessaly
