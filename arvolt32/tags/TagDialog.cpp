#include "tags/TagDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusTipEvent>
#include <QStyle>
#include <QToolButton>
#include <stdexcept>

#include "app/Av2_main.h"
#include "app/Colredit.h"
#include "app/Settings.h"
#include "platform/app.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/help.h"
#include "platform/modal.h"
#include "platform/prompts.h"
#include "platform/vbformat.h"
#include "tags/AttributeText.h"
#include "tags/ChooserFolder.h"
#include "tags/H_hrefb.h"
#include "tags/Imgdlgm.h"

namespace arvolt32 {
namespace {

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The list item a value selects: equal in case (when asked) before equal without regard to case.
int findItem(const QComboBox* list, const QString& value, bool exactFirst) {
  if (exactFirst) {
    for (int i = 0; i < list->count(); ++i)
      if (list->itemText(i) == value) return i;
  }
  for (int i = 0; i < list->count(); ++i)
    if (sameName(list->itemText(i), value)) return i;
  return -1;
}

void setText(QWidget* w, const QString& text) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(text);
  else if (auto* c = qobject_cast<QComboBox*>(w)) c->setEditText(text);
}

QString textOf(const QWidget* w) {
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
  if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
  return QString();
}

// Everything a control shows that the user can change.
QString stateOf(const QWidget* w) {
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
  // An editable list holds what its text says (Enter there may add the text to its items); another list
  // its item.
  if (auto* c = qobject_cast<const QComboBox*>(w))
    return c->isEditable() ? c->currentText() : QString::number(c->currentIndex()) + QLatin1Char(':') + c->currentText();
  if (auto* n = qobject_cast<const QSpinBox*>(w)) return QString::number(n->value());
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
  return QString();
}

// Six hexadecimal digits: what a colour box shows.
bool isHexColour(const QString& text) {
  if (text.size() != 6) return false;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F'))) return false;
  }
  return true;
}

bool isMarkupBlank(QChar c) {
  return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n') ||
         c == QLatin1Char('\f');
}

}  // namespace

TAttr TextAttr(const QString& name, const QString& control, const QString& strip) {
  TAttr a;
  a.Name = name;
  a.Control = control;
  a.Strip = strip;
  return a;
}

TAttr ItemAttr(const QString& name, const QString& control, const QString& strip) {
  TAttr a = TextAttr(name, control, strip);
  a.Kind = TAttrKind::Item;
  return a;
}

TAttr ExactItemAttr(const QString& name, const QString& control, const QString& strip) {
  TAttr a = TextAttr(name, control, strip);
  a.Kind = TAttrKind::ItemExact;
  return a;
}

TAttr NumberAttr(const QString& name, const QString& control, const QString& strip) {
  TAttr a = TextAttr(name, control, strip);
  a.Kind = TAttrKind::Number;
  return a;
}

TAttr ColourAttr(const QString& name, const QString& control) {
  TAttr a = TextAttr(name, control, QStringLiteral("\"#"));
  a.Kind = TAttrKind::Colour;
  return a;
}

TAttr FlagAttr(const QString& name, const QString& control) {
  TAttr a = TextAttr(name, control, QString());
  a.Kind = TAttrKind::Flag;
  return a;
}

TTagDialog::TTagDialog(TDialogSpec spec) : THelpDialog(nullptr), spec_(std::move(spec)) {
  int slots = 0;
  for (size_t i = 0; i < spec_.Attrs.size(); ++i) {
    if (spec_.Attrs[i].Slot < 0) spec_.Attrs[i].Slot = int(i);
    slots = std::max(slots, spec_.Attrs[i].Slot + 1);
  }
  FTaken.assign(size_t(slots), 0);
  if (spec_.WriteOrder.empty()) {
    for (size_t i = 0; i < spec_.Attrs.size(); ++i) spec_.WriteOrder.push_back(int(i));
  }
}

TTagDialog::~TTagDialog() = default;

void TTagDialog::FormCreate() {
  // Every control the table names is on the form: a form and its table that drifted apart fail here, at
  // once, rather than in a dialog that silently loses an attribute.
  const auto require = [this](const QString& name) {
    if (!name.isEmpty() && !Control(name))
      throw std::logic_error(QStringLiteral("The form %1 has no control %2").arg(objectName(), name).toStdString());
  };
  for (const TAttr& a : spec_.Attrs) {
    require(a.Control);
    require(a.Percent);
    require(a.NameFrom);
  }
  for (const TButton& b : spec_.Buttons) {
    require(b.Button);
    require(b.Target);
    require(b.WidthTarget);
    require(b.HeightTarget);
  }
  require(spec_.WholeText);
  require(spec_.FirstFocus);
  require(spec_.OkButton);
  require(spec_.CancelButton);
  if (!spec_.Caption.isEmpty()) setWindowTitle(spec_.Caption);
  SetHelpContext(spec_.HelpContext);
  if (auto* ok = Control<QPushButton>(spec_.OkButton)) {
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { OkButtonClick(); });
  }
  if (auto* cancel = Control<QPushButton>(spec_.CancelButton))
    connect(cancel, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
  for (const TButton& b : spec_.Buttons) {
    auto* button = Control<QAbstractButton>(b.Button);
    if (!button) continue;
    if (b.Action == TButtonAction::ImagePicker && !ImgDlg) ImgDlg = new TImgDlg(this);
    if (auto* tool = qobject_cast<QToolButton*>(button); tool && b.Action != TButtonAction::HrefBuilder) {
      tool->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
      tool->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    connect(button, &QAbstractButton::clicked, this, platform::guarded([this, b] { runButton(b); }));
  }
  if (spec_.OnCreate) spec_.OnCreate(*this);
  for (const TAttr& a : spec_.Attrs) loaded_.push_back(state(a));
  if (QWidget* first = Control(spec_.FirstFocus)) first->setFocus();
  // A fixed dialog frame at the form's size, or larger when this system's fonts need more room.
  setFixedSize(size().expandedTo(minimumSizeHint()));
}

void TTagDialog::OkButtonClick() { done(platform::mrOk); }
void TTagDialog::CancelButtonClick() { done(platform::mrCancel); }

void TTagDialog::ParseAttributes(const QString& Text) {
  read_ = Text;
  inDocument_ = TDocumentTagEdit::Active();
  if (!spec_.WholeText.isEmpty()) {
    setText(Control(spec_.WholeText), Text);
    wholeLoaded_ = textOf(Control(spec_.WholeText));
    return;
  }
  FParser.Parse(Text);
  std::fill(FTaken.begin(), FTaken.end(), 0);
  for (int i = 1; i <= FParser.Count; ++i) {
    const QString field = FParser.Field(i);
    const int eq = field.indexOf(QLatin1Char('='));
    const QString name = TAttributeText::NameOf(field);
    const TAttr* row = rowFor(name, eq >= 0);
    if (!row) continue;
    int& taken = FTaken[size_t(row->Slot)];
    // A name twice: browsers read the first, and so does the dialog; the later stays as it is.
    if (taken > 0 && sameName(TAttributeText::NameOf(FParser.Field(taken)), name)) continue;
    taken = i;
    if (row->Kind == TAttrKind::Flag) {
      if (auto* box = Control<QCheckBox>(row->Control)) box->setChecked(true);
    } else if (eq >= 0) {
      // The control shows the value without the quotes around it and the row's strip characters.
      QString value = ExtractValue(field, row->Strip, taken, i);
      const QString raw = field.mid(eq + 1);
      if (raw.startsWith(QLatin1Char('\''))) value = DeleteChars(Unquote(raw), row->Strip);
      fill(*row, field, value);
    }
    if (row->AfterRead) row->AfterRead(*this);
  }
  for (size_t i = 0; i < spec_.Attrs.size(); ++i) loaded_[i] = state(spec_.Attrs[i]);
}

const TAttr* TTagDialog::rowFor(const QString& name, bool withValue) const {
  // A value attribute takes a field with "=", a flag a field without; either by its whole name. A bare
  // name that is no flag of the dialog is its attribute with an empty value.
  for (const TAttr& a : spec_.Attrs)
    if ((a.Kind == TAttrKind::Flag) != withValue && sameName(name, a.Name)) return &a;
  if (!withValue) {
    for (const TAttr& a : spec_.Attrs)
      if (sameName(name, a.Name)) return &a;
  }
  return nullptr;
}

void TTagDialog::fill(const TAttr& a, const QString& field, const QString& value) {
  QWidget* w = Control(a.Control);
  switch (a.Kind) {
    case TAttrKind::Text:
      setText(w, value);
      break;
    case TAttrKind::Colour:
      // A colour name or any other form than RRGGBB is not shown (and is kept while the box is untouched).
      setText(w, isHexColour(value) ? value : QString());
      break;
    case TAttrKind::Item:
    case TAttrKind::ItemExact:
      if (auto* list = qobject_cast<QComboBox*>(w)) {
        const int i = findItem(list, value, a.Kind == TAttrKind::ItemExact);
        list->setCurrentIndex(i);
        if (i < 0 && list->isEditable()) list->setEditText(QString());
      }
      break;
    case TAttrKind::Number:
      if (auto* percent = Control<QCheckBox>(a.Percent)) percent->setChecked(field.contains(QLatin1Char('%')));
      if (auto* box = qobject_cast<QSpinBox*>(w)) box->setValue(platform::StrToInt(value));
      break;
    case TAttrKind::Flag:
      break;
  }
}

bool TTagDialog::value(const TAttr& a, QString* out) const {
  const QWidget* w = Control(a.Control);
  switch (a.Kind) {
    case TAttrKind::Text:
      *out = textOf(w);
      return a.Always || !out->isEmpty();
    case TAttrKind::Colour:
      if (textOf(w).isEmpty()) return false;
      *out = QLatin1Char('#') + textOf(w);
      return true;
    case TAttrKind::Item:
    case TAttrKind::ItemExact: {
      const auto* list = qobject_cast<const QComboBox*>(w);
      if (!list) return false;
      // An editable list counts only when its text is one of its items.
      const int i = list->isEditable() ? findItem(list, list->currentText(), true) : list->currentIndex();
      *out = i >= 0 ? list->itemText(i) : QString();
      if (a.Always) return true;
      return i >= 0 && !sameName(*out, a.None);
    }
    case TAttrKind::Number: {
      const auto* box = qobject_cast<const QSpinBox*>(w);
      if (!box || box->value() <= a.Above) return false;
      *out = QString::number(box->value());
      if (const auto* percent = Control<QCheckBox>(a.Percent); percent && percent->isChecked())
        *out += QLatin1Char('%');
      return true;
    }
    case TAttrKind::Flag: {
      if (a.WriteIf) return a.WriteIf(*this);
      const auto* box = qobject_cast<const QCheckBox*>(w);
      return box && box->isChecked();
    }
  }
  return false;
}

QString TTagDialog::state(const TAttr& a) const {
  QString s;
  for (const QString& name : {a.Control, a.Percent, a.NameFrom}) s += stateOf(Control(name)) + QLatin1Char('\x1f');
  QString v;
  return s + (value(a, &v) ? QLatin1Char('+') + v : QStringLiteral("-"));
}

bool TTagDialog::Changed() const {
  if (!spec_.WholeText.isEmpty()) return textOf(Control(spec_.WholeText)) != wholeLoaded_;
  for (size_t i = 0; i < spec_.Attrs.size(); ++i)
    if (state(spec_.Attrs[i]) != loaded_[i]) return true;
  return false;
}

QString TTagDialog::BuildAttributes() const {
  // Nothing changed: the text goes back exactly as read (a new tag gets the dialog's defaults).
  if (!Changed() && (!read_.isEmpty() || inDocument_)) return read_;
  if (!spec_.WholeText.isEmpty()) return textOf(Control(spec_.WholeText));
  if (FParser.Count == 0) return built();
  // The text as read, with only the attributes whose controls the user changed written anew.
  TAttributeText text(read_);
  std::vector<int> written(spec_.Attrs.size(), 0);  // per row: the field that holds its attribute
  for (size_t i = 0; i < spec_.Attrs.size(); ++i) written[i] = FTaken[size_t(spec_.Attrs[i].Slot)];
  for (size_t k = 0; k < spec_.WriteOrder.size(); ++k) {
    const int index = spec_.WriteOrder[k];
    const TAttr& a = spec_.Attrs[size_t(index)];
    if (state(a) == loaded_[size_t(index)]) continue;
    const int field = written[size_t(index)];
    QString v;
    if (!value(a, &v)) {
      if (field > 0) text.Remove(field);
      written[size_t(index)] = 0;
      continue;
    }
    const QString name = nameOf(a);
    if (field > 0) {
      // The attribute keeps the name as typed when it is still the same one.
      const QString typed = TAttributeText::NameOf(text.Field(field));
      text.Replace(field, pieceOf(a, sameName(typed, name) ? typed : name, v));
      continue;
    }
    // A new attribute goes before the first one that the write order puts after it, else at the end.
    int before = 0;
    for (size_t later = k + 1; later < spec_.WriteOrder.size(); ++later) {
      const int f = written[size_t(spec_.WriteOrder[later])];
      if (f > 0 && text.Has(f) && (before == 0 || text.Place(f) < text.Place(before))) before = f;
    }
    written[size_t(index)] = before > 0 ? text.InsertBefore(before, pieceOf(a, name, v))
                                        : text.InsertAfter(0, pieceOf(a, name, v));
  }
  if (text.Empty()) return QString();
  const QString s = text.Text();
  // The text follows the tag's name: it begins with white space.
  return s.isEmpty() || isMarkupBlank(s[0]) ? s : QLatin1Char(' ') + s;
}

QString TTagDialog::built() const {
  QString s;
  for (int index : spec_.WriteOrder) {
    const TAttr& a = spec_.Attrs[size_t(index)];
    QString v;
    if (value(a, &v)) s += QLatin1Char(' ') + pieceOf(a, nameOf(a), v);
  }
  return spec_.LeadingSpace ? LeadingSpace(s) : s;
}

QString TTagDialog::nameOf(const TAttr& a) const {
  return a.NameFrom.isEmpty() ? ApplyTagCase(a.Name, FLowerCase) : textOf(Control(a.NameFrom));
}

QString TTagDialog::pieceOf(const TAttr& a, const QString& name, const QString& value) {
  if (a.Kind == TAttrKind::Flag) return name;
  return name + QLatin1Char('=') + QLatin1Char('"') + value + QLatin1Char('"');
}

void TTagDialog::runButton(const TButton& b) {
  QWidget* target = Control(b.Target);
  const TSettings& settings = FrameSettings();
  switch (b.Action) {
    case TButtonAction::FileButton:
    case TButtonAction::SoundFile: {
      platform::FileDialog d;
      d.mode = platform::FileDialog::Mode::Open;
      d.initialDir = ChooserFolder();
      d.pathMustExist = true;
      if (b.Action == TButtonAction::FileButton) {
        d.title = QStringLiteral("Select File");
        d.filter = settings.DocFilter;
        d.defaultExt = settings.DocExt;
      } else {
        d.title = QStringLiteral("Select Sound File");
        d.filter = QStringLiteral("Wav Files|*.wav|All Files|*.*");
      }
      if (!platform::runFileDialog(d)) return;
      setText(target, RelativeFileName(d.fileName));
      break;
    }
    case TButtonAction::HrefBuilder: {
      TForm_RefB builder;
      if (platform::execModal(builder) == platform::mrOk) setText(target, builder.URL());
      break;
    }
    case TButtonAction::ImagePicker: {
      ImgDlg->Filter = settings.ImgFilter;
      ImgDlg->filename.clear();
      if (!ImgDlg->Execute()) return;
      setText(target, ImgDlg->RelFileName());
      if (auto* w = Control<QSpinBox>(b.WidthTarget)) w->setValue(ImgDlg->IWidth());
      if (auto* h = Control<QSpinBox>(b.HeightTarget)) h->setValue(ImgDlg->IHeight());
      break;
    }
  }
  if (b.FocusTarget && target) target->setFocus();
}

bool RunTagEditor(TTagDialog& Dialog, TagBuffer& Buffer, bool LowerCase) {
  Dialog.FLowerCase = LowerCase;
  Dialog.ParseAttributes(Buffer);
  if (platform::execModal(Dialog) != platform::mrOk) return false;
  Buffer = Dialog.BuildAttributes();
  return true;
}

}  // namespace arvolt32
