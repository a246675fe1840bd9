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
#include <set>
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

// A value written back as it was read: as typed when it carries quotes of its own (so that an apostrophe
// or a single-quoted value keeps its meaning), else in double quotes.
QString keptValue(const QString& raw) {
  if (raw.contains(QLatin1Char('"')) || raw.contains(QLatin1Char('\''))) return raw;
  return QLatin1Char('"') + raw + QLatin1Char('"');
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
    const QString name = eq >= 0 ? field.left(eq) : field;
    for (const TAttr& a : spec_.Attrs) {
      // A value attribute takes a field with "=", a flag a field without; either by its whole name.
      if ((a.Kind == TAttrKind::Flag) != (eq < 0) || !sameName(name, a.Name)) continue;
      int& taken = FTaken[size_t(a.Slot)];
      if (a.Kind == TAttrKind::Flag) {
        taken = i;
        if (auto* box = Control<QCheckBox>(a.Control)) box->setChecked(true);
      } else {
        // The control shows the value without the quotes around it and the row's strip characters.
        QString value = ExtractValue(field, a.Strip, taken, i);
        const QString raw = field.mid(eq + 1);
        if (raw.startsWith(QLatin1Char('\''))) value = DeleteChars(Unquote(raw), a.Strip);
        fill(a, field, value);
      }
      if (a.AfterRead) a.AfterRead(*this);
      break;
    }
  }
  for (size_t i = 0; i < spec_.Attrs.size(); ++i) loaded_[i] = state(spec_.Attrs[i]);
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
  QStringList pieces;
  const std::set<int> taken(FTaken.begin(), FTaken.end());
  for (int i = 1; i <= FParser.Count; ++i)
    if (!taken.count(i)) pieces << FParser.Field(i);
  for (int index : spec_.WriteOrder) {
    const TAttr& a = spec_.Attrs[size_t(index)];
    const int field = FTaken[size_t(a.Slot)];
    const bool untouched = state(a) == loaded_[size_t(index)];
    QString v;
    if (untouched && field > 0) {
      const QString read = FParser.Field(field);
      v = keptValue(read.mid(read.indexOf(QLatin1Char('=')) + 1));
    } else if (untouched && FParser.Count > 0) {
      continue;  // an attribute the tag did not have stays out
    } else if (value(a, &v)) {
      v = QLatin1Char('"') + v + QLatin1Char('"');
    } else {
      continue;
    }
    if (a.Kind == TAttrKind::Flag) {
      pieces << ApplyTagCase(a.Name, FLowerCase);
      continue;
    }
    const QString name = a.NameFrom.isEmpty() ? ApplyTagCase(a.Name + QLatin1Char('='), FLowerCase)
                                              : textOf(Control(a.NameFrom)) + QLatin1Char('=');
    pieces << name + v;
  }
  if (read_.contains(QLatin1Char('\r')) || read_.contains(QLatin1Char('\n'))) return joinAsRead(pieces);
  QString s;
  for (const QString& piece : pieces) s += QLatin1Char(' ') + piece;
  return spec_.LeadingSpace ? LeadingSpace(s) : s;
}

QString TTagDialog::joinAsRead(const QStringList& pieces) const {
  if (pieces.isEmpty()) return QString();
  // The white space before each field read, and after the last.
  QStringList gaps;
  int end = 0;  // behind the field before, 0-based
  for (int i = 0; i < FParser.Count; ++i) {
    const int start = FParser.Starts[size_t(i)] - 1;
    gaps << read_.mid(end, start - end);
    end = start + FParser.Lengths[size_t(i)];
  }
  const QString tail = read_.mid(end);
  QString s;
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    QString gap = i < gaps.size() ? gaps[i] : gaps.isEmpty() ? QString() : gaps.last();
    if (gap.isEmpty()) gap = QStringLiteral(" ");
    s += gap + pieces[i];
  }
  return s + tail;
}

void TTagDialog::runButton(const TButton& b) {
  QWidget* target = Control(b.Target);
  const TSettings& settings = FrameSettings();
  switch (b.Action) {
    case TButtonAction::FileButton:
    case TButtonAction::SoundFile: {
      platform::FileDialog d;
      d.mode = platform::FileDialog::Mode::Open;
      d.initialDir = QDir::currentPath();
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
