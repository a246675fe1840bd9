#pragma once
// The about box (TSplashForm): the program's title, and an Ok button.

#include <QDialog>
#include <memory>

namespace Ui {
class TSplashForm;
}

namespace arvolt32 {

class TSplashForm : public QDialog {
  Q_OBJECT
 public:
  explicit TSplashForm(QWidget* parent = nullptr);
  ~TSplashForm() override;

  static constexpr int HelpContext = 17;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FormCreate();
  const std::unique_ptr<Ui::TSplashForm> ui;
};

}  // namespace arvolt32
