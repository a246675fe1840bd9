#pragma once
// "Sound": a background sound for the chosen browser, a BGSOUND tag for "EXPLORER" or an EMBED tag for
// "NETSCAPE", written right after the selected text, with the download time of the chosen file.

#include <memory>

#include "dialogs/DownloadEstimate.h"
#include "dialogs/TagDialog.h"

namespace Ui {
class frmSound;
}

namespace tessaly {

class frmSound : public TagDialog {
  Q_OBJECT
 public:
  explicit frmSound(QWidget* parent = nullptr);
  ~frmSound() override;

 private Q_SLOTS:
  void Form_Load();
  void cmdFindSound_Click();
  void cmdOK_Click();

 private:
  std::unique_ptr<Ui::frmSound> ui;
  DownloadEstimate estimate_;  // cboModem, lblDownloadTime and the chosen sound's size
};

}  // namespace tessaly
