/*
 * A wizard that writes a frameset. Five layout buttons pick how the page is split, and up to three
 * rows of controls describe one frame each. values() gathers the rows into TFramesetValues,
 * framesetMarkup turns them into FRAMESET and FRAME lines ending in CRLF, and WriteFrameset
 * inserts those lines into the editor. The chosen layout, kept in layout_, decides which row and
 * which size boxes are shown.
 */
#include "tags/Framwiz.h"

#include <QDir>
#include <QPainter>
#include <QPixmap>

#include "app/FrameServices.h"
#include "app/H_utils.h"
#include "app/Settings.h"
#include "platform/controls/tledit.h"
#include "platform/dialogs/commondialogs.h"
#include "platform/dialogs/prompts.h"
#include "ui_Framwiz.h"

namespace arvolt32 {
namespace {

const QChar kQuote = QLatin1Char('"');

// The picture of a layout on its button: the page and the lines between its frames.
QIcon layoutIcon(int layout) {
  QPixmap pm(32, 24);
  pm.fill(Qt::white);
  QPainter p(&pm);
  p.setPen(Qt::black);
  p.drawRect(0, 0, 31, 23);
  // The lines split the page. Layout 1 has two columns and layout 2 has two rows. Layout 3 has a
  // top strip over two columns, layout 4 has two columns over a bottom strip, and layout 5 has
  // three rows.
  switch (layout) {
    case 1: p.drawLine(16, 0, 16, 23); break;
    case 2: p.drawLine(0, 12, 31, 12); break;
    case 3: p.drawLine(0, 8, 31, 8); p.drawLine(16, 8, 16, 23); break;
    case 4: p.drawLine(0, 16, 31, 16); p.drawLine(16, 0, 16, 16); break;
    case 5: p.drawLine(0, 8, 31, 8); p.drawLine(0, 16, 31, 16); break;
    default: break;
  }
  return QIcon(pm);
}

// The hints of the controls of a frame's row.
const QString kSrcHint = QStringLiteral(
    "The SRC attribute takes as its value the \rURL of the document to be displayed in \rthis particular "
    "frame.|URL filename for window");
// Each hint holds a long text broken by \r, then a "|" and a short text. The hint for the open
// button has only the short part.
const QString kOpenHint = QStringLiteral("|Select URL");
const QString kNameHint = QStringLiteral(
    "The NAME attribute is used to assign a \rname to a frame so it can be targeted by \rlinks in other "
    "documents. The NAME \rattribute is optional; by default all windows \rare unnamed|Window Name");
const QString kSizeHint = QStringLiteral(
    "The value can be * for remainder of value,\ror a percentage of the full screen or a \rpixel count|Frame Size");
const QString kMarginWidthHint = QStringLiteral(
    "The MARGINWIDTH attribute is used when \rthe document author wants some control of \rthe margins for this "
    "frame. If specified, the \rvalue for MARGINWIDTH is in pixels|Margin width");
const QString kMarginHeightHint = QStringLiteral(
    "The MARGINHEIGHT attribute is just like \rMARGINWIDTH above, except it controls \rthe upper and lower "
    "margins instead of \rthe left and right margins|Margin Height");
const QString kScrollingHint = QStringLiteral(
    "The SCROLLING attribute is used to \rdescribe if the frame should have a \rscrollbar or not|Scrolling");
const QString kNoResizeHint = QStringLiteral("indicates that the frame is not resizable by \rthe user|No Resize");

// The controls of frame n's row.
struct RowControls {
  QLabel* Label;
  QLineEdit* Src;
  QToolButton* Open;
  QComboBox* Name;
  QLineEdit* Width;
  QLineEdit* Height;
  QSpinBox* MarginWidth;
  QSpinBox* MarginHeight;
  QComboBox* Scrolling;
  QCheckBox* NoResize;
};

// Rows 1 and 2 map to their own controls; any other n maps to the third row's controls.
RowControls rowOf(const Ui::TForm_FrameWiz& ui, int n) {
  switch (n) {
    case 1:
      return {ui.Label2, ui.SrcE1, ui.OPenFile1, ui.NameLB1, ui.WidthE1, ui.HeightE1, ui.MarginWidthSE1,
              ui.MarginHeight1, ui.ScrollingLB1, ui.NoResizeCB1};
    case 2:
      return {ui.Label3, ui.SrcE2, ui.OpenFile2, ui.NameLB2, ui.WidthE2, ui.HeightE2, ui.MarginWidthSE2,
              ui.MarginHeight2, ui.ScrollingLB2, ui.NoResizeCB2};
    default:
      return {ui.RowLabel3, ui.SrcE3, ui.Openfile3, ui.NameLB3, ui.WidthE3, ui.HeightE3, ui.MarginWidthSE3,
              ui.MarginHeight3, ui.ScrollingLB3, ui.NoResizeCB3};
  }
}

}  // namespace

// SRC is always written, even when it is empty. NAME and SCROLLING are written only when not
// empty, the margins only when above 0, and NORESIZE bare. Each attribute starts with a space. For
// example, Src "a.htm" with MarginWidth 5 gives ` SRC="a.htm" MARGINWIDTH=5`.
QString FrameAttributes(const TFrameRow& Row) {
  QString a = QStringLiteral(" SRC=") + kQuote + Row.Src + kQuote;
  if (!Row.Name.isEmpty()) a += QStringLiteral(" NAME=") + kQuote + Row.Name + kQuote;
  if (Row.MarginWidth > 0) a += QStringLiteral(" MARGINWIDTH=") + QString::number(Row.MarginWidth);
  if (Row.MarginHeight > 0) a += QStringLiteral(" MARGINHEIGHT=") + QString::number(Row.MarginHeight);
  if (!Row.Scrolling.isEmpty()) a += QStringLiteral(" SCROLLING=") + kQuote + Row.Scrolling + kQuote;
  if (Row.NoResize) a += QStringLiteral(" NORESIZE");
  return a;
}

// Frames, Widths and Heights are indexed 0 to 2 by row. Layout 3 nests a COLS of W[1],W[2] under a
// top frame sized H[0]. Layout 4 nests a COLS of W[0],W[1] above a bottom frame sized H[2]. For
// example, layout 1 with widths "30%" and "*" opens with `<FRAMESET COLS="30%,*">`. Any other
// layout writes only the NOFRAMES block and the closing tag.
QStringList framesetMarkup(const TFramesetValues& v) {
  const auto& W = v.Widths;
  const auto& H = v.Heights;
  const auto frame = [&v](const char* indent, int n) {
    return QLatin1String(indent) + QStringLiteral("<FRAME ") + FrameAttributes(v.Frames[size_t(n)]) +
           QLatin1Char('>');
  };
  const auto frameset = [](const char* indent, const char* kind, const QString& sizes) {
    return QLatin1String(indent) + QStringLiteral("<FRAMESET ") + QLatin1String(kind) + QLatin1Char('=') + kQuote +
           sizes + kQuote + QLatin1Char('>');
  };
  const QString comma = QStringLiteral(",");
  QStringList lines;
  switch (v.Layout) {
    case 1:
      lines << frameset("", "COLS", W[0] + comma + W[1]) << frame("   ", 0) << frame("   ", 1);
      break;
    case 2:
      lines << frameset("", "ROWS", H[0] + comma + H[1]) << frame("   ", 0) << frame("   ", 1);
      break;
    case 3:
      lines << frameset("", "ROWS", H[0] + QStringLiteral(",*")) << frame("   ", 0)
            << frameset("   ", "COLS", W[1] + comma + W[2]) << frame("       ", 1) << frame("       ", 2)
            << QStringLiteral("   </FRAMESET>");
      break;
    case 4:
      lines << frameset("", "ROWS", QStringLiteral("*,") + H[2]) << frameset("   ", "COLS", W[0] + comma + W[1])
            << frame("        ", 0) << frame("        ", 1) << QStringLiteral("   </FRAMESET>") << frame("   ", 2);
      break;
    case 5:
      lines << frameset("", "ROWS", H[0] + comma + H[1] + comma + H[2]) << frame("   ", 0) << frame("   ", 1)
            << frame("   ", 2);
      break;
    default:
      break;
  }
  // The NOFRAMES block goes inside the outer frameset, just before it closes.
  lines << QStringLiteral("<NOFRAMES>") << QStringLiteral("This document contains frames")
        << QStringLiteral("</NOFRAMES>") << QStringLiteral("</FRAMESET>");
  for (QString& line : lines) line += QStringLiteral("\r\n");
  return lines;
}

TForm_FrameWiz::TForm_FrameWiz(QWidget* parent) : THelpDialog(parent), ui(std::make_unique<Ui::TForm_FrameWiz>()) {
  ui->setupUi(this);
  // Button i gets the icon of layout i+1. A click passes the button itself, and SpeedButton1Click
  // reads the layout from its "Tag" property.
  QToolButton* layouts[] = {ui->SpeedButton1, ui->SpeedButton2, ui->SpeedButton3, ui->SpeedButton4, ui->SpeedButton5};
  for (int i = 0; i < 5; ++i) {
    layouts[i]->setIcon(layoutIcon(i + 1));
    connect(layouts[i], &QToolButton::clicked, this, [this, b = layouts[i]] { SpeedButton1Click(b); });
  }
  for (int n = 1; n <= 3; ++n) {
    const RowControls r = rowOf(*ui, n);
    // The row number is stored in "Tag" so that OPenFile1Click knows which SRC box to fill.
    r.Open->setProperty("Tag", n);
    r.Open->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    r.Open->setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(r.Open, &QToolButton::clicked, this, platform::guarded([this, b = r.Open] { OPenFile1Click(b); }));
    for (QLineEdit* box : {r.Width, r.Height})
      connect(box, &QLineEdit::editingFinished, this, [this, box] { WidthE1Exit(box); });
    // A control that a layout hides keeps its room: the wizard is as large as its largest layout needs
    // (the third row included), and nothing moves when the user picks another layout.
    for (QWidget* w : std::initializer_list<QWidget*>{r.Label, r.Src, r.Open, r.Name, r.Width, r.Height, r.MarginWidth,
                                                      r.MarginHeight, r.Scrolling, r.NoResize}) {
      QSizePolicy policy = w->sizePolicy();
      policy.setRetainSizeWhenHidden(true);
      w->setSizePolicy(policy);
    }
  }
  // Button2 accepts the wizard and Button3 cancels it.
  connect(ui->Button2, &QPushButton::clicked, this, [this] { done(platform::mrOk); });
  connect(ui->Button3, &QPushButton::clicked, this, [this] { done(platform::mrCancel); });
  FormCreate();
  setFixedSize(size().expandedTo(minimumSizeHint()));
}

TForm_FrameWiz::~TForm_FrameWiz() = default;

void TForm_FrameWiz::FormCreate() {
  setHelpContext(98);
  QStringList names, scrolling;
  // Rows 2 and 3 get copies of row 1's Name and Scrolling items, so all three rows offer the same
  // choices.
  for (int i = 0; i < ui->NameLB1->count(); ++i) names << ui->NameLB1->itemText(i);
  for (int i = 0; i < ui->ScrollingLB1->count(); ++i) scrolling << ui->ScrollingLB1->itemText(i);
  for (int n = 1; n <= 3; ++n) {
    const RowControls r = rowOf(*ui, n);
    if (n > 1) {
      r.Name->addItems(names);
      r.Scrolling->addItems(scrolling);
    }
    // The name starts empty; the scrolling list at "(none)".
    r.Name->setCurrentIndex(-1);
    r.Name->clearEditText();
    r.Scrolling->setCurrentIndex(0);
    setHint(r.Src, kSrcHint);
    setHint(r.Open, kOpenHint);
    setHint(r.Name, kNameHint);
    setHint(r.Width, kSizeHint);
    setHint(r.Height, kSizeHint);
    setHint(r.MarginWidth, kMarginWidthHint);
    setHint(r.MarginHeight, kMarginHeightHint);
    setHint(r.Scrolling, kScrollingHint);
    setHint(r.NoResize, kNoResizeHint);
  }
  // Sets up the controls for the first layout button when the wizard opens.
  SpeedButton1Click(ui->SpeedButton1);
}

void TForm_FrameWiz::SpeedButton1Click(QObject* Sender) {
  // A missing sender, or a Tag outside 1 to 5, leaves everything unchanged; toInt gives 0 for a
  // missing property.
  const int layout = Sender ? Sender->property("Tag").toInt() : 0;
  if (layout < 1 || layout > 5) return;
  layout_ = layout;
  if (auto* b = qobject_cast<QToolButton*>(Sender)) b->setChecked(true);
  const RowControls r1 = rowOf(*ui, 1), r2 = rowOf(*ui, 2), r3 = rowOf(*ui, 3);
  // Layouts 3 to 5 use three frames, while 1 and 2 use two, so for those two the third row is
  // hidden.
  const bool three = layout >= 3;
  for (QWidget* w : std::initializer_list<QWidget*>{r3.Label, r3.Src, r3.Open, r3.Name, r3.Width, r3.Height,
                                                    r3.MarginWidth, r3.MarginHeight, r3.Scrolling, r3.NoResize})
    w->setVisible(three);
  // Which sizes the layout takes: widths of frames side by side, heights of frames above one another.
  //                      layout:    1      2      3      4      5
  static const bool width1[] = {true, false, false, true, false};
  static const bool width2[] = {true, false, true, true, false};
  static const bool width3[] = {false, false, true, false, false};
  // Each row shows either its width box or its height box, never both. For example, layout 3 gives
  // row 1 a height (the top strip) and rows 2 and 3 widths, matching H[0], W[1] and W[2] in
  // framesetMarkup.
  const int i = layout - 1;
  r1.Width->setVisible(width1[i]);
  r1.Height->setVisible(!width1[i]);
  r2.Width->setVisible(width2[i]);
  r2.Height->setVisible(!width2[i]);
  // Row 3's boxes are only switched when the row is shown.
  if (three) {
    r3.Width->setVisible(width3[i]);
    r3.Height->setVisible(!width3[i]);
  }
}

void TForm_FrameWiz::OPenFile1Click(QObject* Sender) {
  const TSettings& settings = frameSettings();
  platform::FileDialog d;
  d.mode = platform::FileDialog::Mode::Open;
  d.title = QStringLiteral("Select HTML File");
  d.filter = settings.DocFilter;
  d.defaultExt = settings.DocExt;
  // The frameset goes into a new page: the chooser opens, and the names are relative to, where that
  // page's Save As opens (for a document without a name: startFolder), not the current folder.
  const QString folder = platform::startFolder(platform::FileDialog{});
  d.initialDir = folder;
  if (!platform::runFileDialog(d)) return;
  // The name is made relative to the same folder the chooser opened in.
  const QString s = RelativeFileName(d.fileName, folder);
  // The row is checked only after the dialog, so an unknown sender drops the chosen file.
  const int n = Sender ? Sender->property("Tag").toInt() : 0;
  if (n < 1 || n > 3) return;
  QLineEdit* src = rowOf(*ui, n).Src;
  src->setText(s);
  src->setFocus();
}

void TForm_FrameWiz::WidthE1Exit(QLineEdit* Sender) {
  // An empty size becomes "*", the rest of the page; any other text is left as typed.
  if (Sender && Sender->text().isEmpty()) Sender->setText(QStringLiteral("*"));
}

TFrameRow TForm_FrameWiz::row(int n) const {
  const RowControls r = rowOf(*ui, n);
  TFrameRow row;
  row.Src = r.Src->text();
  // The name may be typed or chosen from the list; both are written.
  row.Name = r.Name->currentText();
  row.MarginWidth = r.MarginWidth->value();
  row.MarginHeight = r.MarginHeight->value();
  // Only an item chosen from the list counts; text typed into it is not written.
  const int item = r.Scrolling->currentIndex();
  // Index 0, "(none)", writes no SCROLLING. Text edited away from the selected item's text is
  // dropped as well.
  if (item > 0 && r.Scrolling->currentText() == r.Scrolling->itemText(item)) row.Scrolling = r.Scrolling->currentText();
  row.NoResize = r.NoResize->isChecked();
  return row;
}

// All three rows are gathered whatever the layout, and both size boxes are read even when hidden.
// framesetMarkup uses only the entries that the layout names.
TFramesetValues TForm_FrameWiz::values() const {
  TFramesetValues v;
  v.Layout = layout_;
  for (int n = 1; n <= 3; ++n) {
    const RowControls r = rowOf(*ui, n);
    v.Frames[size_t(n - 1)] = row(n);
    v.Widths[size_t(n - 1)] = r.Width->text();
    v.Heights[size_t(n - 1)] = r.Height->text();
  }
  return v;
}

void WriteFrameset(const TForm_FrameWiz& Form, platform::TLEdit& Editor) {
  // The lines are inserted in order, each with its own CRLF.
  for (const QString& line : framesetMarkup(Form.values())) Editor.insertCommandText(line);
}

}  // namespace arvolt32
