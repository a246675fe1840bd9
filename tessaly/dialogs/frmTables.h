#pragma once
// "Tables": writes a whole table right after the selected text: the TABLE element with its attributes,
// an optional caption and a grid of empty cells, each holding the chosen FONT pair, optionally inside a
// CENTER element. Counts above 100 are confirmed first.

#include <memory>

#include "dialogs/TagDialog.h"

class QLineEdit;

namespace Ui {
class frmTables;
}

namespace tessaly {

class frmTables : public TagDialog {
  Q_OBJECT
 public:
  explicit frmTables(QWidget* parent = nullptr);
  ~frmTables() override;

 private Q_SLOTS:
  void Form_Load();
  void cmdTableColor_Click();
  void cmdFont_Click();
  void cmdFontColor_Click();
  void cmdOK_Click();

 private:
  // The table text, or nullopt when the user declined a count above 100 (the count box is then "1").
  std::optional<TagText> tableText();
  // Whether a count above 100 is wanted ("Do you really want N columns?"); on Cancel the box becomes "1".
  bool confirmCount(QLineEdit* box, const QString& what);

  std::unique_ptr<Ui::frmTables> ui;
};

}  // namespace tessaly
