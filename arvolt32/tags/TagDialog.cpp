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

#include "app/Colredit.h"
#include "app/FrameServices.h"
#include "app/Settings.h"
#include "platform/base/app.h"
#include "platform/base/vbformat.h"
#include "platform/dialogs/commondialogs.h"
#include "platform/dialogs/modal.h"
#include "platform/dialogs/prompts.h"
#include "platform/help/help.h"
#include "platform/windows/handlers.h"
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

TAttr textAttr(const QString& name, const QString& control, const QString& strip) {
  TAttr a;
  a.Name = name;
  a.Control = control;
  a.Strip = strip;
  return a;
}

TAttr itemAttr(const QString& name, const QString& control, const QString& strip) {
  TAttr a = textAttr(name, control, strip);
  a.Kind = TAttrKind::Item;
  return a;
}

TAttr exactItemAttr(const QString& name, const QString& control, const QString& strip) {
  TAttr a = textAttr(name, control, strip);
  a.Kind = TAttrKind::ItemExact;
  return a;
}

TAttr numberAttr(const QString& name, const QString& control, const QString& strip) {
  TAttr a = textAttr(name, control, strip);
  a.Kind = TAttrKind::Number;
  return a;
}

TAttr colourAttr(const QString& name, const QString& control) {
  TAttr a = textAttr(name, control, QStringLiteral("\"#"));
  a.Kind = TAttrKind::Colour;
  return a;
}

TAttr flagAttr(const QString& name, const QString& control) {
  TAttr a = textAttr(name, control, QString());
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
    if (!name.isEmpty() && !control(name))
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
  setHelpContext(spec_.HelpContext);
  if (auto* ok = control<QPushButton>(spec_.OkButton)) {
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TTagDialog::OkButtonClick);
  }
  if (auto* cancel = control<QPushButton>(spec_.CancelButton))
    connect(cancel, &QPushButton::clicked, this, &TTagDialog::CancelButtonClick);
  for (const TButton& b : spec_.Buttons) {
    auto* button = control<QAbstractButton>(b.Button);
    if (!button) continue;
    if (b.Action == TButtonAction::ImagePicker && !imgDlg_) imgDlg_ = new TImgDlg(this);
    if (auto* tool = qobject_cast<QToolButton*>(button); tool && b.Action != TButtonAction::HrefBuilder) {
      tool->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
      tool->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    connect(button, &QAbstractButton::clicked, this, platform::guarded([this, b] { runButton(b); }));
  }
  if (spec_.OnCreate) spec_.OnCreate(*this);
  for (const TAttr& a : spec_.Attrs) loaded_.push_back(state(a));
  if (QWidget* first = control(spec_.FirstFocus)) first->setFocus();
  // A fixed dialog frame at the form's size, or larger when this system's fonts need more room.
  setFixedSize(size().expandedTo(minimumSizeHint()));
}

void TTagDialog::OkButtonClick() { done(platform::mrOk); }
void TTagDialog::CancelButtonClick() { done(platform::mrCancel); }

void TTagDialog::ParseAttributes(const QString& Text) {
  read_ = Text;
  inDocument_ = TDocumentTagEdit::active();
  if (!spec_.WholeText.isEmpty()) {
    setText(control(spec_.WholeText), Text);
    wholeLoaded_ = textOf(control(spec_.WholeText));
    return;
  }
  // A closing slash (a tag written XHTML-style) is no attribute.
  const qsizetype slash = TAttributeText::closingSlash(Text, slashInValue());
  FParser.Parse(slash < 0 ? Text : Text.left(slash));
  std::fill(FTaken.begin(), FTaken.end(), 0);
  for (int i = 1; i <= FParser.Count; ++i) {
    const QString field = FParser.Field(i);
    const int eq = field.indexOf(QLatin1Char('='));
    const QString name = TAttributeText::nameOf(field);
    const TAttr* row = rowFor(name, eq >= 0);
    if (!row) continue;
    int& taken = FTaken[size_t(row->Slot)];
    // A name twice: browsers read the first, and so does the dialog; the later stays as it is.
    if (taken > 0 && sameName(TAttributeText::nameOf(FParser.Field(taken)), name)) continue;
    taken = i;
    if (row->Kind == TAttrKind::Flag) {
      if (auto* box = control<QCheckBox>(row->Control)) box->setChecked(true);
    } else if (eq >= 0) {
      // The control shows the value without the quotes around it and the row's strip characters.
      QString value = ExtractValue(field, row->Strip, taken, i);
      const QString raw = field.mid(eq + 1);
      if (raw.startsWith(QLatin1Char('\''))) value = DeleteChars(unquote(raw), row->Strip);
      fill(*row, field, value);
    }
    if (row->AfterRead) row->AfterRead(*this);
  }
  for (size_t i = 0; i < spec_.Attrs.size(); ++i) loaded_[i] = state(spec_.Attrs[i]);
}

TSlashInValue TTagDialog::slashInValue() const {
  // An attribute the dialog shows in a number, colour or list control takes no value that ends in "/".
  return [this](const QString& name) {
    const TAttr* row = rowFor(name, true);
    return !row || row->Kind == TAttrKind::Text;
  };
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
  QWidget* w = control(a.Control);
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
      if (auto* percent = control<QCheckBox>(a.Percent)) percent->setChecked(field.contains(QLatin1Char('%')));
      if (auto* box = qobject_cast<QSpinBox*>(w)) box->setValue(platform::StrToInt(value));
      break;
    case TAttrKind::Flag:
      break;
  }
}

bool TTagDialog::value(const TAttr& a, QString* out) const {
  const QWidget* w = control(a.Control);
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
      if (const auto* percent = control<QCheckBox>(a.Percent); percent && percent->isChecked())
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
  for (const QString& name : {a.Control, a.Percent, a.NameFrom}) s += stateOf(control(name)) + QLatin1Char('\x1f');
  QString v;
  return s + (value(a, &v) ? QLatin1Char('+') + v : QStringLiteral("-"));
}

bool TTagDialog::changed() const {
  if (!spec_.WholeText.isEmpty()) return textOf(control(spec_.WholeText)) != wholeLoaded_;
  for (size_t i = 0; i < spec_.Attrs.size(); ++i)
    if (state(spec_.Attrs[i]) != loaded_[i]) return true;
  return false;
}

QString TTagDialog::BuildAttributes() const {
  // Nothing changed: the text goes back exactly as read (a new tag gets the dialog's defaults).
  if (!changed() && (!read_.isEmpty() || inDocument_)) return read_;
  if (!spec_.WholeText.isEmpty()) return textOf(control(spec_.WholeText));
  // A closing slash stays last, with the white space around it.
  const QString closing = TAttributeText::closingOf(read_, slashInValue());
  if (FParser.Count == 0) return built() + closing;
  // The text as read, with only the attributes whose controls the user changed written anew.
  TAttributeText text(read_, slashInValue());
  std::vector<int> written(spec_.Attrs.size(), 0);  // per row: the field that holds its attribute
  for (size_t i = 0; i < spec_.Attrs.size(); ++i) written[i] = FTaken[size_t(spec_.Attrs[i].Slot)];
  for (size_t k = 0; k < spec_.WriteOrder.size(); ++k) {
    const int index = spec_.WriteOrder[k];
    const TAttr& a = spec_.Attrs[size_t(index)];
    if (state(a) == loaded_[size_t(index)]) continue;
    const int field = written[size_t(index)];
    QString v;
    if (!value(a, &v)) {
      if (field > 0) text.remove(field);
      written[size_t(index)] = 0;
      continue;
    }
    const QString name = nameOf(a);
    if (field > 0) {
      // The attribute keeps the name as typed when it is still the same one.
      const QString typed = TAttributeText::nameOf(text.field(field));
      text.replace(field, pieceOf(a, sameName(typed, name) ? typed : name, v));
      continue;
    }
    // A new attribute goes before the first one that the write order puts after it, else at the end.
    int before = 0;
    for (size_t later = k + 1; later < spec_.WriteOrder.size(); ++later) {
      const int f = written[size_t(spec_.WriteOrder[later])];
      if (f > 0 && text.has(f) && (before == 0 || text.place(f) < text.place(before))) before = f;
    }
    written[size_t(index)] = before > 0 ? text.insertBefore(before, pieceOf(a, name, v))
                                        : text.insertAfter(0, pieceOf(a, name, v));
  }
  if (text.empty()) return closing;
  const QString s = text.text();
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
  return a.NameFrom.isEmpty() ? ApplyTagCase(a.Name, FLowerCase) : textOf(control(a.NameFrom));
}

QString TTagDialog::pieceOf(const TAttr& a, const QString& name, const QString& value) {
  if (a.Kind == TAttrKind::Flag) return name;
  return name + QLatin1Char('=') + QLatin1Char('"') + value + QLatin1Char('"');
}

void TTagDialog::runButton(const TButton& b) {
  QWidget* target = control(b.Target);
  const TSettings& settings = frameSettings();
  switch (b.Action) {
    case TButtonAction::FileButton:
    case TButtonAction::SoundFile: {
      platform::FileDialog d;
      d.mode = platform::FileDialog::Mode::Open;
      d.initialDir = chooserFolder();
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
      if (platform::execModal(builder) == platform::mrOk) setText(target, builder.url());
      break;
    }
    case TButtonAction::ImagePicker: {
      imgDlg_->setFilter(settings.ImgFilter);
      imgDlg_->setFilename(QString());
      if (!imgDlg_->Execute()) return;
      setText(target, imgDlg_->RelFileName());
      if (auto* w = control<QSpinBox>(b.WidthTarget)) w->setValue(imgDlg_->IWidth());
      if (auto* h = control<QSpinBox>(b.HeightTarget)) h->setValue(imgDlg_->IHeight());
      break;
    }
  }
  if (b.FocusTarget && target) target->setFocus();
}

bool TTagDialog::edit(TagBuffer& Buffer, bool LowerCase) {
  FLowerCase = LowerCase;
  ParseAttributes(Buffer);
  if (platform::execModal(*this) != platform::mrOk) return false;
  Buffer = BuildAttributes();
  return true;
}

}  // namespace arvolt32
