/*
 * Builds a TABLE element from a grid the user fills in and inserts it into an editor. TTableDialog
 * keeps the grid's size in step with its row and column spin boxes and shades heading cells. After
 * it closes, values() copies the controls into a TTableValues and tableMarkup turns that into
 * pieces. WriteTableMarkup then inserts the pieces one at a time, using the frame's case setting.
 */
#include "tags/H_tbld.h"

#include "app/FrameServices.h"
#include "app/H_utils.h"
#include "app/Settings.h"
#include "app/Ustrgrid.h"
#include "platform/controls/tledit.h"
#include "platform/dialogs/prompts.h"
#include "ui_H_tbld.h"

namespace arvolt32 {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QChar kQuote = QLatin1Char('"');

}  // namespace

// Tag words go through ApplyTagCase. Texts, numbers and the caption alignment are appended as they
// are.
QStringList tableMarkup(const TTableValues& Values, bool LowerCase) {
  const auto cased = [LowerCase](const QString& word) { return ApplyTagCase(word, LowerCase); };
  QStringList pieces;
  pieces << cased(QStringLiteral("<TABLE"));
  // A spacing or padding of zero or less writes no attribute. For example, spacing 2, padding 0
  // and Border on give "<TABLE", " CELLSPACING=\"2\"" and " BORDER>\r\n".
  if (Values.CellSpacing > 0)
    pieces << cased(QStringLiteral(" CELLSPACING=\"")) + QString::number(Values.CellSpacing) + kQuote;
  if (Values.CellPadding > 0)
    pieces << cased(QStringLiteral(" CELLPADDING=\"")) + QString::number(Values.CellPadding) + kQuote;
  pieces << (Values.Border ? cased(QStringLiteral(" BORDER>")) : QStringLiteral(">")) + kCrLf;
  // With an empty caption there is no CAPTION element. Otherwise it takes four pieces: the cased
  // opening, the alignment with its closing quote and ">", the caption text, and the cased closing
  // tag.
  if (!Values.Caption.isEmpty()) {
    pieces << cased(QStringLiteral("<CAPTION ALIGN=\"")) << Values.Align + kQuote + QLatin1Char('>')
           << Values.Caption << cased(QStringLiteral(" </CAPTION>")) + kCrLf;
  }
  for (qsizetype r = 0; r < Values.Cells.size(); ++r) {
    pieces << cased(QStringLiteral("<TR>")) + kCrLf;
    const QStringList& row = Values.Cells[r];
    for (qsizetype c = 0; c < row.size(); ++c) {
      // Per TTableValues, HeadingCol makes the first row headings and HeadingRow the first column.
      // In a 2×2 table with only HeadingCol on, row 0 is TH, TH and row 1 is TD, TD. With both on,
      // only cell (1,1) is TD.
      const bool heading = (r == 0 && Values.HeadingCol) || (c == 0 && Values.HeadingRow);
      const QString word = cased(heading ? QStringLiteral("TH") : QStringLiteral("TD"));
      pieces << QStringLiteral("   <") + word + QLatin1Char('>') + row[c] + QStringLiteral(" </") + word +
                    QLatin1Char('>') + kCrLf;
    }
    pieces << cased(QStringLiteral("</TR>")) + kCrLf;
  }
  // The closing tag is upper case whatever the setting.
  pieces << QStringLiteral("</TABLE>") + kCrLf;
  return pieces;
}

TTableDialog::TTableDialog(QWidget* parent) : THelpDialog(parent), ui(std::make_unique<Ui::TTableDialog>()) {
  ui->setupUi(this);
  TXStrGrid* grid = ui->StringGrid1;
  // Row 0 and column 0 are fixed, so a 2×2 grid starts with one editable cell. values() and the
  // colour callback both count from index 1.
  grid->setFixedCols(1);
  grid->setFixedRows(1);
  grid->setColCount(2);
  grid->setRowCount(2);
  grid->setDefaultRowHeight(18);
  grid->setOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goColSizing |
                   goRowMoving | goColMoving | goEditing | goTabs);
  grid->setGrid3D(true);
  // The grid asks this callback for each cell's brush when painting.
  grid->OnGetCellColor = [this](TXStrGrid* sender, int row, int col, int state, QBrush& brush, QFont& font) {
    StringGrid1GetCellColor(sender, row, col, state, brush, font);
  };
  grid->Loaded();
  connect(ui->RowsSE, &QSpinBox::valueChanged, this, &TTableDialog::RowsSEChange);
  connect(ui->ColumnSE, &QSpinBox::valueChanged, this, &TTableDialog::ColumnSEChange);
  connect(ui->HeadingCol, &QCheckBox::clicked, this, &TTableDialog::HeadingColClick);
  connect(ui->HeadingRow, &QCheckBox::clicked, this, &TTableDialog::HeadingColClick);
  connect(ui->OKButton, &QPushButton::clicked, this, &TTableDialog::OKButtonClick);
  connect(ui->CancelButton, &QPushButton::clicked, this, &TTableDialog::CancelButtonClick);
  FormCreate();
  // Locks the dialog at its current size, grown if needed to its minimum size hint.
  setFixedSize(size().expandedTo(minimumSizeHint()));
}

TTableDialog::~TTableDialog() = default;

void TTableDialog::FormCreate() {
  setHelpContext(99);
  // The fixed row and column carry nothing: they are only grips for moving rows and columns.
  ui->StringGrid1->setRowHeights(0, 4);
  ui->StringGrid1->setColWidths(0, 4);
  ui->AlignCB->setCurrentIndex(0);
}

TTableValues TTableDialog::values() const {
  TTableValues v;
  v.Caption = ui->CaptionEdit->text();
  v.Align = ui->AlignCB->currentText();
  v.HeadingCol = ui->HeadingCol->isChecked();
  v.HeadingRow = ui->HeadingRow->isChecked();
  // SpinEdit1 holds the cell spacing and SpinEdit2 the cell padding.
  v.CellSpacing = ui->SpinEdit1->value();
  v.CellPadding = ui->SpinEdit2->value();
  v.Border = ui->BorderCB->isChecked();
  const TXStrGrid* grid = ui->StringGrid1;
  // Starts at 1 to skip the fixed row and column. Cells(c, r) takes the column first.
  for (int r = 1; r < grid->RowCount(); ++r) {
    QStringList row;
    for (int c = 1; c < grid->ColCount(); ++c) row << grid->Cells(c, r);
    v.Cells << row;
  }
  return v;
}

void TTableDialog::RowsSEChange() {
  const int v = ui->RowsSE->value();
  // The grid has one extra fixed row, so a spin value of 3 gives 4 grid rows and 3 table rows. The
  // count check skips resizing when the grid already matches.
  if (v >= ui->RowsSE->minimum() && v <= ui->RowsSE->maximum() && ui->StringGrid1->RowCount() != v + 1)
    ui->StringGrid1->setRowCount(v + 1);
}

void TTableDialog::ColumnSEChange() {
  const int v = ui->ColumnSE->value();
  if (v >= ui->ColumnSE->minimum() && v <= ui->ColumnSE->maximum() && ui->StringGrid1->ColCount() != v + 1)
    ui->StringGrid1->setColCount(v + 1);
}

void TTableDialog::StringGrid1GetCellColor(TXStrGrid*, int ARow, int ACol, int AState, QBrush& ABrush, QFont&) {
  // Fixed cells keep the grid's own look. Grid row 1 and column 1 are the table's first row and
  // column, the same ones tableMarkup writes as TH.
  if (AState == gdFixed) return;
  // Heading cells look like buttons.
  if ((ui->HeadingCol->isChecked() && ARow == 1) || (ui->HeadingRow->isChecked() && ACol == 1))
    ABrush = palette().brush(QPalette::Button);
}

// Both heading check boxes land here. The repaint makes the colour callback run again with their
// new states.
void TTableDialog::HeadingColClick() { ui->StringGrid1->viewport()->update(); }

void TTableDialog::OKButtonClick() {
  // A cell still being edited keeps what was typed.
  ui->StringGrid1->endEdit();
  done(platform::mrOk);
}

void TTableDialog::CancelButtonClick() { done(platform::mrCancel); }

void WriteTableMarkup(const TTableDialog& Dialog, platform::TLEdit& Editor) {
  // The case comes from frameSettings(), not from a parameter as in the tag editors.
  for (const QString& piece : tableMarkup(Dialog.values(), frameSettings().LowerCase)) Editor.insertCommandText(piece);
}

}  // namespace arvolt32
