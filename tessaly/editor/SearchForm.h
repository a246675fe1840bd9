#pragma once
// What the find window and the find-and-replace window share: the find text, the direction, the
// Match Case box, the Find button and the Close button, all working on the program-wide search state.

#include <array>

#include "editor/ToolForms.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tessaly {

class SearchForm : public ToolForm {
  Q_OBJECT
 public:
  explicit SearchForm(QWidget* parent = nullptr);

  // As the Edit menu opens the window: `findText` in the find box, the Match Case box ticked when
  // `tickMatchCase` is true (otherwise left alone), a new search.
  void fill(const QString& findText, bool tickMatchCase);

 protected Q_SLOTS:
  virtual void Form_Load();
  virtual void Text1_Change();
  void optDirection_Click(int index);
  void chkCase_Click();
  virtual void cmdFind_Click();
  void cmdCancel_Click();

 protected:
  // NOLINTBEGIN(misc-non-private-member-variables-in-classes): the controls the two forms share, which each form's own code uses
  QLineEdit* Text1 = nullptr;
  QCheckBox* chkCase = nullptr;
  QPushButton* cmdFind = nullptr;
  QPushButton* cmdCancel = nullptr;
  std::array<QRadioButton*, 2> optDirection{};  // index 0 up, 1 down
  // NOLINTEND(misc-non-private-member-variables-in-classes)

  // Binds the shared controls (from the form's design) to their handlers; then Form_Load runs.
  void bindSearchControls(QLineEdit* text1, QRadioButton* up, QRadioButton* down, QCheckBox* matchCase,
                          QPushButton* find, QPushButton* close);
  // Esc clicks Close.
  void reject() override;
};

}  // namespace tessaly
