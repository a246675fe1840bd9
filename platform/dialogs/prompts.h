#pragma once
// Message boxes and input boxes, in the three shapes the programs call them: the forms run time's
// MsgBox/InputBox, the system's MessageBox, and the class library's MessageDlg/ShowMessage/InputQuery.
// Every call goes through one Prompter, which tests replace with a scripted one.

#include <QPointer>
#include <QString>

class QWidget;

namespace platform {

// Style flags of MsgBox and MessageBox (they are the same numbers).
enum MsgBoxStyle : int {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbAbortRetryIgnore = 2,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
  vbDefaultButton1 = 0,
  vbDefaultButton2 = 256,
  vbDefaultButton3 = 512,
  vbApplicationModal = 0,
  vbSystemModal = 4096,
};

// Results. MsgBox, MessageBox and MessageDlg share the numbers (mrOk == vbOK == IDOK, ...).
enum MsgBoxResult : int {
  vbOK = 1,
  vbCancel = 2,
  vbAbort = 3,
  vbRetry = 4,
  vbIgnore = 5,
  vbYes = 6,
  vbNo = 7,
};
enum ModalResult : int {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrRetry = 4,
  mrIgnore = 5,
  mrYes = 6,
  mrNo = 7,
  mrAll = 8,
};

// The class library's dialog kinds and buttons.
enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn : int {
  mbYes = 1 << 0,
  mbNo = 1 << 1,
  mbOK = 1 << 2,
  mbCancel = 1 << 3,
  mbAbort = 1 << 4,
  mbRetry = 1 << 5,
  mbIgnore = 1 << 6,
  mbAll = 1 << 7,
  mbHelp = 1 << 8,
};
constexpr int mbYesNo = mbYes | mbNo;
constexpr int mbYesNoCancel = mbYes | mbNo | mbCancel;
constexpr int mbOKCancel = mbOK | mbCancel;
constexpr int mbAbortRetryIgnore = mbAbort | mbRetry | mbIgnore;

enum class PromptIcon { None, Critical, Question, Exclamation, Information };

// One question as the user sees it.
struct Prompt {
  enum class Kind { Message, Input };
  Kind kind = Kind::Message;
  QString text;
  QString title;
  PromptIcon icon = PromptIcon::None;
  int buttons = mbOK;       // TMsgDlgBtn bits (for a message)
  int defaultButton = 0;    // the result code of the default button, 0 for the first one
  QString value;            // the start value of an input box
};

struct PromptAnswer {
  int result = vbCancel;    // the button pressed (MsgBoxResult / ModalResult)
  QString value;            // the text of an input box, when the result is vbOK
};

class Prompter {
 public:
  virtual ~Prompter() = default;
  virtual PromptAnswer ask(const Prompt& prompt) = 0;
  // A message that does not wait for the user (MessageNotice): the box shows over owner, not modal, and
  // the call returns at once. shown is the box of the caller's previous message while it is still up
  // (null otherwise): the new text goes into it. Returns the box now showing the message, or null when
  // the message was answered at once; the default asks it as ask() does.
  virtual QWidget* tell(const Prompt& prompt, QWidget* owner, QWidget* shown);
};

// The prompter in use; the default shows Qt message boxes. Passing nullptr restores the default.
Prompter& prompter();
void setPrompter(Prompter* p);

// Converts MsgBox style flags to a prompt (buttons, icon, default button).
Prompt promptFromStyle(const QString& text, int style, const QString& title);

// The forms run time's MsgBox: the title defaults to appTitle().
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());
// The system's MessageBox (Application.MessageBox): an empty title shows "Error".
int MessageBox(const QString& text, const QString& caption, int style);
// The class library's MessageDlg: the title is the kind's name ("Warning", "Error", "Information",
// "Confirm") or the application title for mtCustom.
int MessageDlg(const QString& msg, TMsgDlgType type, int buttons, int helpContext = 0);
// The class library's ShowMessage: the application title and an OK button.
void ShowMessage(const QString& msg);

// The class library's ShowMessage for a message that must not hold the program up (a request of another
// program that cannot be carried out, say): the box shows over its owner without being modal, the call
// returns at once and the program goes on while the box is up, until the user closes it. A notice has
// one box at most: a message given while its box is still up replaces the text there. A text too long for
// the screen is cut, with "…" where it ends, so that the box and its OK button fit the screen.
class MessageNotice {
 public:
  explicit MessageNotice(QWidget* owner);
  ~MessageNotice();
  MessageNotice(const MessageNotice&) = delete;
  MessageNotice& operator=(const MessageNotice&) = delete;

  void show(const QString& msg);

 private:
  QPointer<QWidget> owner_;
  QPointer<QWidget> box_;
};

// The forms run time's InputBox: the typed text, or "" when cancelled. The title defaults to appTitle().
QString InputBox(const QString& prompt, const QString& title = QString(), const QString& defaultValue = QString());
// The class library's InputQuery: true on OK, with the text in value; value unchanged on cancel.
bool InputQuery(const QString& caption, const QString& prompt, QString& value);

}  // namespace platform
