#pragma once
// The hot-spot properties dialog of the image-map editor (TForm_Imgp, window "Properties"): the link
// address of one hot spot, typed, built in the HREF builder or chosen as a file.

#include <memory>

#include "tags/HelpDialog.h"

namespace Ui {
class TForm_Imgp;
}

namespace arvolt32 {

class TForm_Imgp : public THelpDialog {
  Q_OBJECT
 public:
  explicit TForm_Imgp(QWidget* parent = nullptr);
  ~TForm_Imgp() override;

  // The address in the box.
  QString hRef() const;
  void setHRef(const QString& HRef);

 private Q_SLOTS:
  void Button1Click();       // the HREF builder into HRefE
  void SpeedButton1Click();  // a file, relative to the current folder, into HRefE

 private:
  const std::unique_ptr<Ui::TForm_Imgp> ui;
};

}  // namespace arvolt32
