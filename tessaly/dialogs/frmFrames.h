#pragma once
// "Frames": a whole frameset page in one of four layouts, with the split percentages, each frame's
// name and source, and the border, resizing, scrolling, margins and spacing; "&OK" writes the page
// right after the selected text.

#include <array>
#include <memory>

#include "dialogs/FramesetPage.h"
#include "dialogs/TagDialog.h"

namespace Ui {
class frmFrames;
}

namespace tessaly {

class frmFrames : public TagDialog {
  Q_OBJECT
 public:
  explicit frmFrames(QWidget* parent = nullptr);
  ~frmFrames() override;

 private Q_SLOTS:
  void Form_Load();
  // Option1_Click to Option4_Click: style 1 to 4.
  void Option_Click(int style);
  void Slider1_Click();
  void Slider2_Click();
  void cboBorder_Click();
  void cmdBorderColor_Click();
  // cmdFrameOneSource_Click to cmdFrameThreeSource_Click: frame 1 to 3.
  void cmdFrameSource_Click(int frame);
  void cmdOK_Click();

 private:
  // What the page writer reads from the dialog.
  FramesetSettings settings() const;
  std::unique_ptr<Ui::frmFrames> ui;
  QString slider1Position_;
  QString slider2Position_;
};

}  // namespace tessaly
