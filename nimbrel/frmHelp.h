#pragma once
// The balloon of the balloon help: a small light-yellow window without caption that shows a toolbar
// button's tip, sized to the text.

#include <QPoint>
#include <QWidget>
#include <memory>

namespace Ui {
class frmHelp;
}

namespace nimbrel {

class frmHelp : public QWidget {
  Q_OBJECT

 public:
  explicit frmHelp(QWidget* parent = nullptr);
  ~frmHelp() override;

  // Shows the tip with its top centre at `at` (screen coordinates).
  void showTip(const QString& tip, const QPoint& at);

 private:
  std::unique_ptr<Ui::frmHelp> ui;
};

}  // namespace nimbrel
