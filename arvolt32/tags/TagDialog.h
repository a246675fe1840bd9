#pragma once
// The tag property dialog family. Every one of the 54 tag editor entries shows a dialog of this family:
// a form (its .ui file) and an attribute table (TDialogSpec) that says which attribute fills which
// control, how its value is read and when and how it is written back. One engine reads and rebuilds the
// attribute text for all of them:
//
// Reading (ParseAttributes): the text is split into fields at white space (blanks, tabs, line breaks),
// not inside quotes. A field with "=" is taken by the row whose attribute name equals the part before
// the first "=", compared without regard to case; a field without "=" by the flag row of that name, or,
// when the dialog has no such flag, by the value row of that name as an attribute with an empty value
// (its control shows nothing). The value (the text after the first "=", less the quotes around it and
// the row's strip characters wherever they stand) fills the row's control, and the field's number is
// kept in the row's FTaken slot. A name that comes twice is read where it comes first, as browsers read
// it; the later field is left as it is. A field that no row takes is left as it is.
//
// What the user did not change goes back as it was read. After the parse the engine notes the state of
// each row's controls (the control, its percent box, the list its name comes from). OK with no control
// changed gives back the text as read, byte for byte, so that the document does not change at all; only
// a new tag (an empty text that does not stand in the document, see TDocumentTagEdit) gets the dialog's
// defaults.
//
// Writing (BuildAttributes), once the user changed a control: the text as read, in which only the
// attributes of the rows whose controls changed are written anew (TAttributeText); every other field
// keeps its spelling, case, quotes, place and the white space around it, also a value its control could
// not show. A changed row whose control holds a value writes its attribute in place of the field it was
// read from: the name as typed there (or the row's name when the attribute changed, as the anchor's type
// list does), "=" and the value in double quotes, or the flag's name. One whose control holds none takes
// its field out with the white space before it. A row that read nothing and now holds a value adds its
// attribute, named in lower case when FLowerCase is on, before the first attribute of the text that
// the write order puts after it, else at the end. A tag that had no attributes is built from its rows
// in the write order, one blank apart behind a leading blank (LeadingSpace, unless the dialog keeps its
// text as built).

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

#include "app/H_utils.h"
#include "tags/AttributeText.h"
#include "tags/HelpDialog.h"
#include "tags/TagEditors.h"

namespace arvolt32 {

class TTagDialog;
class TImgDlg;

// The strip sets: the double quote alone, with "#", with "%", and with both.
inline const QString StripQ = QStringLiteral("\"");
inline const QString StripQHash = QStringLiteral("\"#");
inline const QString StripQPercent = QStringLiteral("\"%");
inline const QString StripQHashPercent = QStringLiteral("\"#%");

// How an attribute's value goes into and comes out of its control.
enum class TAttrKind {
  Text,       // an edit box or the text of an editable list: the value as it stands; written when not empty
  Item,       // a list: the first item equal to the value without regard to case, else no item; written
              // (as the list spells it) when an item other than the row's None item is chosen
  ItemExact,  // as Item, but an item equal in case too is preferred ("A" and "a" are different items)
  Number,     // a spin box: the value as a whole number (the conversion error when it is none), clamped to
              // the box's bounds; written when above the row's Above
  Colour,     // a colour box: the six hex digits (any other value is not shown); written with "#" in front
              // when not empty
  Flag,       // a check box: a bare word; ticked when the word is there, written when ticked
};

struct TAttr {
  QString Name;              // the attribute's name, upper case ("HREF")
  TAttrKind Kind = TAttrKind::Text;
  QString Control;           // the object name of the control
  QString Strip = QStringLiteral("\"");  // characters removed from the value wherever they stand
  int Slot = -1;             // the FTaken slot; -1: a slot of its own. Rows of one control share one.
  bool Always = false;       // written also when the control holds nothing (an empty value)
  QString None = QStringLiteral("(none)");  // Item: the item that stands for no value
  int Above = 0;             // Number: written when the value is above this
  QString Percent;           // Number: a check box for "%": ticked on reading when the value has one,
                             // and "%" is written after the number while it is ticked
  QString NameFrom;          // the name written is this list's text, as it stands (not cased)
  std::function<void(TTagDialog&)> AfterRead;  // runs after the row took a field
  std::function<bool(const TTagDialog&)> WriteIf;  // Flag: written when this holds (in place of a box)
};

// Buttons that fetch a value from elsewhere into a box.
enum class TButtonAction {
  FileButton,   // a document file ("Select File", the settings' DocFilter and DocExt), relative name
  SoundFile,    // a sound file ("Select Sound File", wave files), relative name
  HrefBuilder,  // the address built in the HREF builder
  ImagePicker,  // an image file from the image picker (the settings' ImgFilter), relative name and size
};

struct TButton {
  TButton(QString button, TButtonAction action, QString target)
      : Button(std::move(button)), Action(action), Target(std::move(target)) {}
  QString Button;                     // the button's object name
  TButtonAction Action = TButtonAction::FileButton;
  QString Target;                     // the box it fills
  QString WidthTarget, HeightTarget;  // ImagePicker: the boxes that take the image's size
  bool FocusTarget = true;            // the box gets the focus afterwards
};

struct TDialogSpec {
  QString Caption;                   // empty: the form's own
  int HelpContext = 0;
  std::vector<TAttr> Attrs;          // in reading order
  std::vector<int> WriteOrder;       // indexes into Attrs; empty: the reading order
  bool LeadingSpace = true;          // false: the text is returned as built (each piece with its blank)
  QString WholeText;                 // a control that takes the whole attribute text unchanged (no parsing)
  QString FirstFocus;                // the control that has the focus when the dialog opens
  QString OkButton = QStringLiteral("OkButton");
  QString CancelButton = QStringLiteral("CancelButton");
  std::vector<TButton> Buttons;
  std::function<void(TTagDialog&)> OnCreate;  // further set-up of the form's controls
};

class TTagDialog : public THelpDialog {
  Q_OBJECT
 public:
  ~TTagDialog() override;

  // The entry steps of the family: FLowerCase := LowerCase; ParseAttributes(Buffer) (an error passes on
  // with the dialog not shown and the buffer unchanged); the dialog shown modally; on OK the rebuilt text
  // into Buffer, whatever its length, and true; otherwise the buffer untouched and false.
  bool edit(TagBuffer& Buffer, bool LowerCase);

  // A control of the form by its object name: for the dialog's own table (TDialogSpec's callbacks).
  template <class W = QWidget>
  W* control(const QString& name) const {
    return name.isEmpty() ? nullptr : findChild<W*>(name);
  }

 protected:
  explicit TTagDialog(TDialogSpec spec);
  // After the form's controls exist: buttons bound, caption, help context, first focus, size.
  void FormCreate();

 private Q_SLOTS:
  void OkButtonClick();      // modal result 1
  void CancelButtonClick();  // modal result 2

 private:
  // Fills the controls from an attribute text; raises the conversion error of a number that is none.
  void ParseAttributes(const QString& Text);
  // The attribute text rebuilt from the fields of the last parse and the controls; the text as read when
  // no control was changed (but for a new tag).
  QString BuildAttributes() const;

  void fill(const TAttr& a, const QString& field, const QString& value);
  bool value(const TAttr& a, QString* out) const;
  // What the row's controls hold, to tell whether the user changed them.
  QString state(const TAttr& a) const;
  void runButton(const TButton& b);
  // Whether the user changed a control since the parse.
  bool changed() const;
  // The row that takes a field of this name, with a value ("=") or without; none.
  const TAttr* rowFor(const QString& name, bool withValue) const;
  // Which of the dialog's attributes may end a value written without quotes in a "/" (a text or an
  // address), so that a "/" behind any other is the tag's closing slash.
  TSlashInValue slashInValue() const;
  // The text of a tag that had no attributes: every row that holds a value, in the write order.
  QString built() const;
  // The name a row writes, and its attribute as written: the name, "=" and the value in double quotes,
  // or a flag's name alone.
  QString nameOf(const TAttr& a) const;
  static QString pieceOf(const TAttr& a, const QString& name, const QString& value);

  bool FLowerCase = false;
  TAwkParser FParser;
  std::vector<int> FTaken;  // one per slot: the field number it was read from, 0 for none
  TImgDlg* imgDlg_ = nullptr;  // the image picker of a dialog with an image button
  TDialogSpec spec_;
  std::vector<QString> loaded_;  // per row: the state of its controls after the parse
  QString read_;                 // the text of the parse
  bool inDocument_ = false;      // the text is that of a tag in the document, not of a new tag
  QString wholeLoaded_;  // a dialog of one box: the text read as the box shows it
};

// A dialog of the family on its form: TTagForm<Ui::TForm_AP> is the anchor dialog.
template <class Form>
class TTagForm final : public TTagDialog {
 public:
  explicit TTagForm(TDialogSpec spec) : TTagDialog(std::move(spec)) {
    ui.setupUi(this);
    FormCreate();
  }

 private:
  Form ui;
};

// The entry of a dialog that serves several tags: the caption and help context given replace the form's.
template <class Form>
bool runSharedTagEditor(const TDialogSpec& Spec, const QString& Caption, int HelpContext, TagBuffer& Buffer,
                        bool LowerCase) {
  TDialogSpec spec = Spec;
  spec.Caption = Caption;
  spec.HelpContext = HelpContext;
  TTagForm<Form> dialog(std::move(spec));
  return dialog.edit(Buffer, LowerCase);
}

// The entry of a dialog that serves one tag.
template <class Form>
bool runTagEditor(const TDialogSpec& Spec, TagBuffer& Buffer, bool LowerCase) {
  TTagForm<Form> dialog(Spec);
  return dialog.edit(Buffer, LowerCase);
}

// Rows of the tables, in short.
TAttr textAttr(const QString& name, const QString& control, const QString& strip = QStringLiteral("\""));
TAttr itemAttr(const QString& name, const QString& control, const QString& strip = QStringLiteral("\""));
// A list whose items differ only in case ("A" and "a"): an item equal in case too is chosen first.
TAttr exactItemAttr(const QString& name, const QString& control, const QString& strip = QStringLiteral("\""));
TAttr numberAttr(const QString& name, const QString& control, const QString& strip = QStringLiteral("\""));
TAttr colourAttr(const QString& name, const QString& control);
TAttr flagAttr(const QString& name, const QString& control);

}  // namespace arvolt32
