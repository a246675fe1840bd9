#pragma once
// "Body": a background image and five colours (background, text, link, visited link, clicked link),
// written as a BODY tag pair around the selected text, with the download time of the image.

#include <memory>

#include "dialogs/DownloadEstimate.h"
#include "dialogs/TagDialog.h"

namespace Ui {
class frmBody;
}

namespace tessaly {

class frmBody : public TagDialog {
  Q_OBJECT
 public:
  explicit frmBody(QWidget* parent = nullptr);
  ~frmBody() override;

 private Q_SLOTS:
  void Form_Load();
  void cmdBackcolor_Click();
  void cmdTextColor_Click();
  void cmdLinkColor_Click();
  void cmdVLink_Click();
  void cmdCLink_Click();
  void cmdBackgroundImage_Click();
  void cmdOK_Click();

 private:
  // A colour button: the chosen colour's digits go to `hexLabel`, then `preview` shows the colour.
  void chooseColor(QLabel* hexLabel, const std::function<void(const QColor&)>& preview);

  std::unique_ptr<Ui::frmBody> ui;
  DownloadEstimate estimate_;  // cboModemSpeed, lblDownloadTime and the background image's size
};

}  // namespace tessaly
