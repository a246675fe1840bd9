/*
 * Turns a table of form descriptions into the style property dialogs, and builds the colour dialog
 * from its designed form. makeForms fills the table once and styleForms hands it out. A
 * StyleDialog made from one entry keeps a reference to it, lays out its fields and, on Ok, reads
 * them back in the order it made them. declaration joins the property and the fields' texts by the
 * entry's Text rule; insert puts the result in place of the selection, and the window hides.
 * Stcolor takes the same Ok path, choosing between a colour name and an RGB triplet by its option
 * buttons.
 */
#include "dialogs/StyleDialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/base/twips.h"

namespace dovrahtml {

namespace {

// The declaration of one style property.
QString styleDeclaration(const QString& property, const QString& value) {
  // Joins the parts without any checks, so ("clear", "left") gives "{ clear: left }" and an empty
  // value gives "{ clear:  }" with two blanks.
  return QStringLiteral("{ ") + property + QStringLiteral(": ") + value + QStringLiteral(" }");
}

using T = StyleForm::Text;

StyleField list(const char* label, QStringList items) { return StyleField{QLatin1String(label), std::move(items), false}; }
// A text box field: it has no items, and `box` is set so the constructor makes a QLineEdit instead
// of a list.
StyleField box(const char* label) { return StyleField{QLatin1String(label), {}, true}; }

// A dialog of one labelled list whose text is the whole value, written by the Value rule.
StyleForm single(const char* name, const char* caption, const char* frame, const char* label, QStringList items,
                 const char* property, int width, int height) {
  return StyleForm{QLatin1String(name), QLatin1String(caption), QLatin1String(frame), QLatin1String(property),
                   T::Value, {list(label, std::move(items))}, width, height};
}

// The first list of the Side dialogs. Its chosen word is appended to the property, so "bottom"
// turns "padding-" into "padding-bottom".
const QStringList kSides = {QStringLiteral("top"), QStringLiteral("bottom"), QStringLiteral("left"),
                            QStringLiteral("right")};

// Each entry's name becomes the window's object name, and the Style Sheets menu shows these
// dialogs by the same names, letter case included ("Stfont3", "stBack3"). Sizes are in twips.
std::vector<StyleForm> makeForms() {
  using L = QStringList;
  return {
      single("stfont1", "'Font-Family' element", "Settings", "Family:",
             L{"serif", "sans-serif", "cursive", "fantasy", "\"lucida casual\"", "helvetica", "monospace",
               "\"times new roman\"", "arial"},
             "font-family", 3450, 1620),
      single("stfont2", "Font Style", "Font Style", "Style:", L{"normal", "italic", "oblique"}, "font-style", 2970,
             1740),
      single("Stfont3", "'font-variant'", "Variant", "Variant:", L{"normal", "small-caps"}, "font-variant", 2745, 1485),
      single("Stfont4", "'font-weight'", "Weight", "Weight:",
             L{"normal", "bold", "bolder", "lighter", "100", "200", "300", "etc."}, "font-weight", 2730, 1650),
      single("stback1", "'background-repeat'", "Repeat", "Repeat:", L{"repeat", "repeat-x", "repeat-y", "no-repeat"},
             "background-repeat", 3090, 1680),
      single("stback2", "'background-attachment'", "Attachment", "Attachment:", L{"scroll", "fixed"},
             "background-attachment", 2850, 1515),
      single("sttext1", "'text-decoration'", "Decoration", "Decoration:",
             L{"underline", "overline", "line-through", "blink"}, "text-decoration", 3105, 1545),
      single("sttext2", "'vertical-align'", "Align", "Align:",
             L{"baseline", "sub", "super", "top", "text-top", "middle", "bottom", "text-bottom"}, "vertical-align",
             2700, 1530),
      single("sttext3", "'text-transform'", "Tranform", "Transform:", L{"capitalize", "uppercase", "lowercase", "none"},
             "text-transform", 2970, 1560),
      single("sttext4", "'text-align'", "Align", "Align:", L{"left", "center", "right", "justify"}, "text-align", 2565,
             1485),
      single("border2", "'border-style'", "Style", "Style:",
             L{"none", "dotted", "dashed", "solid", "double", "groove", "ridge", "inset", "outset"}, "border-style",
             2625, 1560),
      single("Float1", "'Float'", "Float", "Value:", L{"left", "right", "none"}, "float", 2730, 1635),
      single("Clear1", "'Clear'", "Clear", "Value:", L{"left", "right", "both", "none"}, "clear", 2715, 1665),
      single("display1", "'Display'", "Display", "Display:", L{"block", "inline", "list-item", "none"}, "display",
             2955, 1740),
      single("stClass1", "'white-space'", "White Space", "Value:", L{"normal", "pre", "nowrap"}, "white-space", 2820,
             1650),
      single("Stclass2", "'list-style-type'", "List Style Type", "Style Type:",
             L{"disc", "circle", "square", "decimal", "lower-roman", "upper-roman", "lower-alpha", "upper-alpha",
               "none"},
             "list-style-type", 3105, 1665),
      single("StClass3", "'list-style-position'", "Style Position", "Style:", L{"inside", "outside"},
             "list-style-position", 2835, 1650),
      StyleForm{QStringLiteral("margin1"), QStringLiteral("'Margin-...'"), QStringLiteral("Margins"),
                QStringLiteral("margin-"), T::Side, {list("Margin-", kSides), box("Value:")}, 3075, 2040},
      StyleForm{QStringLiteral("padding1"), QStringLiteral("'Padding-...'"), QStringLiteral("Padding"),
                QStringLiteral("padding-"), T::Side, {list("Padding-", kSides), box("Value:")}, 2760, 1875},
      StyleForm{QStringLiteral("border1"), QStringLiteral("'Border-...'"), QStringLiteral("Border"),
                QStringLiteral("border-"), T::Side,
                {list("Border-", kSides),
                 list("Value:", L{"thin", "medium", "thick", "solid thin", "solid medium", "solid thick"})},
                3090, 1890},
      StyleForm{QStringLiteral("stBack3"), QStringLiteral("'background-position'"), QStringLiteral("Position"),
                QStringLiteral("background-position"), T::Pair,
                {list("Position:", L{"top", "center", "bottom"}), list("", L{"left", "center", "right"})}, 3915,
                1530},
  };
}

// An editable drop-down list with its items, empty until something is chosen or typed.
QComboBox* makeList(QWidget* parent, const QStringList& items) {
  auto* combo = new QComboBox(parent);
  combo->setEditable(true);
  // NoInsert keeps typed text out of the items, so the drop-down stays as given.
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->addItems(items);
  // addItems makes the first item current. Index -1 and an emptied edit text leave the box blank,
  // so the declaration gets that item only if the user picks it.
  combo->setCurrentIndex(-1);
  combo->clearEditText();
  return combo;
}

// The "&Ok" and "C&ancel" buttons at the right under the frame.
QHBoxLayout* buttonRow(QPushButton* ok, QPushButton* cancel) {
  // The stretch pushes both buttons to the right edge; each is fixed at 1215 by 375 twips.
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  for (QPushButton* b : {ok, cancel}) {
    b->setFixedSize(platform::twipsToPixels(1215), platform::twipsToPixels(375));
    row->addWidget(b);
  }
  return row;
}

}  // namespace

const std::vector<StyleForm>& styleForms() {
  // Built on the first call and never changed afterwards, so references to its entries, such as
  // StyleDialog's form_, stay valid for the rest of the program.
  static const std::vector<StyleForm> forms = makeForms();
  return forms;
}

// Fields go in a grid with the label left and the field right, one row per labelled field. Lists
// are named Combo1 or Combo2 by position; the text box is always Text1. For stBack3, i=0 puts
// "Position:" at (0,0) and Combo1 at (0,1), leaving row 1 and column 2; i=1 has no label, so
// Combo2 goes to (0,2) on the same row. For margin1, i=1 has the label "Value:" and starts row 1,
// with Text1 at (1,1).
StyleDialog::StyleDialog(DialogHost& host, const StyleForm& form) : TagDialog(host), form_(form) {
  setObjectName(form.name);
  setWindowTitle(form.caption);
  auto* frame = new QGroupBox(form.frame, this);
  frame->setObjectName(QStringLiteral("Frame1"));
  auto* grid = new QGridLayout(frame);
  int row = 0;
  int column = 0;
  for (std::size_t i = 0; i < form.fields.size(); ++i) {
    const StyleField& f = form.fields[i];
    QWidget* field = nullptr;
    if (f.box) {
      auto* text = new QLineEdit(frame);
      text->setObjectName(QStringLiteral("Text1"));
      field = text;
    } else {
      field = makeList(frame, f.items);
      field->setObjectName(QStringLiteral("Combo%1").arg(i + 1));
    }
    field->setMinimumWidth(platform::twipsToPixels(1200));
    if (f.label.isEmpty()) {
      // A field without a label stands beside the one before it.
      grid->addWidget(field, row - 1, column++);
    } else {
      auto* label = new QLabel(f.label, frame);
      label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
      label->setTextFormat(Qt::PlainText);
      column = 0;
      grid->addWidget(label, row, column++);
      grid->addWidget(field, row++, column++);
    }
    fields_.push_back(field);
  }
  auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
  ok->setObjectName(QStringLiteral("Command2"));
  // Ok is the default button and Cancel gives up auto-default, so Enter in any field triggers Ok.
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("C&ancel"), this);
  cancel->setObjectName(QStringLiteral("Command1"));
  cancel->setAutoDefault(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(platform::twipsToPixels(60), platform::twipsToPixels(30), platform::twipsToPixels(60),
                             platform::twipsToPixels(60));
  layout->addWidget(frame);
  layout->addLayout(buttonRow(ok, cancel));
  // The window's size, without its caption, or what its fields need when that is more.
  resize(QSize(platform::twipsToPixels(form.width), platform::twipsToPixels(form.height) - 20)
             .expandedTo(layout->sizeHint()));
  // Must follow the resize: a Fixed border locks whatever size the window has at this moment.
  setUpWindow(Border::Fixed, ok, [this] { Command2_Click(); }, cancel);
}

// Every table entry has one or two fields, so fields_ always has a first one; with a single field,
// `second` stays empty and the Value rule ignores it. For example, border1 with "top" and "thin"
// gives "{ border-top: thin }", and stBack3 with "center" and "right" gives "{
// background-position: center right }". With no side chosen, border1 gives "{ border-: thin }".
QString StyleDialog::declaration() const {
  const QString first = fieldText(fields_.at(0));
  const QString second = fields_.size() > 1 ? fieldText(fields_.at(1)) : QString();
  switch (form_.text) {
    case StyleForm::Text::Value: return styleDeclaration(form_.property, first);
    case StyleForm::Text::Side: return styleDeclaration(form_.property + first, second);
    case StyleForm::Text::Pair: return styleDeclaration(form_.property, first + QLatin1Char(' ') + second);
  }
  return {};
}

// The fields are not cleared, so the next showing starts with the last values.
void StyleDialog::Command2_Click() {
  insert(declaration());
  hide();
}

// The designed list is emptied the same way makeList does it, so no colour is written until one is
// chosen or typed.
Stcolor::Stcolor(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  ui.Combo1->setCurrentIndex(-1);
  ui.Combo1->clearEditText();
  connect(ui.Option1, &QAbstractButton::clicked, this, [this] { Option1_Click(); });
  connect(ui.Option2, &QAbstractButton::clicked, this, [this] { Option2_Click(); });
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

QString Stcolor::declaration() const {
  // With Option1 set, "red" gives "{ color: red }". Otherwise Text1 to Text3 holding 255, 0 and 0
  // give "{ color: rgb(255,0,0) }"; empty boxes leave just the commas.
  if (ui.Option1->isChecked()) return styleDeclaration(QStringLiteral("color"), ui.Combo1->currentText());
  return styleDeclaration(QStringLiteral("color"), QStringLiteral("rgb(") + ui.Text1->text() + QLatin1Char(',') +
                                                       ui.Text2->text() + QLatin1Char(',') + ui.Text3->text() +
                                                       QLatin1Char(')'));
}

void Stcolor::Command2_Click() {
  insert(declaration());
  hide();
}

// Enables the list only; the three RGB boxes keep whatever state they had.
void Stcolor::Option1_Click() {
  if (ui.Option1->isChecked()) ui.Combo1->setEnabled(true);
}

// Choosing the triplet enables its three boxes and disables the colour name list.
void Stcolor::Option2_Click() {
  if (!ui.Option2->isChecked()) return;
  for (QLineEdit* box : {ui.Text1, ui.Text2, ui.Text3}) box->setEnabled(true);
  ui.Combo1->setEnabled(false);
}

}  // namespace dovrahtml
