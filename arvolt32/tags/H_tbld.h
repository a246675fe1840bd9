#pragma once
// The table writer: the dialog "Table Editor" (TTableDialog), in which the user lays out a new table in a
// grid with a caption, heading row and column, border, cell spacing and padding, and WriteTableMarkup,
// which writes the whole TABLE element into an editor control at the caret, piece by piece.

#include <QBrush>
#include <QFont>
#include <QList>
#include <QStringList>
#include <memory>

#include "tags/HelpDialog.h"

namespace Ui {
class TTableDialog;
}
namespace platform {
class TLEdit;
}

namespace arvolt32 {

class TXStrGrid;

// What the writer takes from the dialog.
struct TTableValues {
  QString Caption;
  QString Align = QStringLiteral("Top");  // the caption's alignment as listed: "Top" or "Bottom"
  bool HeadingCol = false;  // the first row holds column headings
  bool HeadingRow = false;  // the first column holds row headings
  int CellSpacing = 0;
  int CellPadding = 0;
  bool Border = true;
  QList<QStringList> Cells;  // the table's rows, each with its cells' texts
};

// The pieces of the TABLE element, in the order they are inserted. Tag words and attribute names are
// lower case when LowerCase is on, except the closing "</TABLE>"; texts are written as typed.
QStringList tableMarkup(const TTableValues& Values, bool LowerCase);

class TTableDialog : public THelpDialog {
  Q_OBJECT
 public:
  explicit TTableDialog(QWidget* parent = nullptr);
  ~TTableDialog() override;

  // The dialog's values: the table's rows and columns are the grid's, less its fixed row and column.
  TTableValues values() const;

 private Q_SLOTS:
  void RowsSEChange();
  void ColumnSEChange();
  void StringGrid1GetCellColor(TXStrGrid* Sender, int ARow, int ACol, int AState, QBrush& ABrush, QFont& AFont);
  void HeadingColClick();
  void OKButtonClick();
  void CancelButtonClick();

 private:
  void FormCreate();

  const std::unique_ptr<Ui::TTableDialog> ui;
};

// Writes the table of the closed dialog into the editor at the caret (the first piece replaces the
// selection); the case follows the frame's LowerCase setting.
void WriteTableMarkup(const TTableDialog& Dialog, platform::TLEdit& Editor);

}  // namespace arvolt32
