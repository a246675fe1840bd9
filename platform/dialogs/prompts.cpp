#include "platform/dialogs/prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <algorithm>
#include <functional>

#include "platform/base/app.h"

namespace platform {
namespace {

struct ButtonSpec {
  int bit;
  int result;
  const char* caption;
};
// In the order the system lays them out.
constexpr ButtonSpec kButtons[] = {
    {mbYes, mrYes, "&Yes"},       {mbNo, mrNo, "&No"},           {mbOK, mrOk, "OK"},
    {mbCancel, mrCancel, "Cancel"}, {mbAbort, mrAbort, "&Abort"}, {mbRetry, mrRetry, "&Retry"},
    {mbIgnore, mrIgnore, "&Ignore"}, {mbAll, mrAll, "&All"},      {mbHelp, 0, "&Help"},
};

// A word longer than this many characters (a long path, say) may be broken inside.
constexpr qsizetype kLongWord = 40;

// Marks the places where a long word may break: after each of its slashes, and in a long piece between
// them every kLongWord characters. Lines otherwise break only at spaces, so such a word would run out of
// the box and the end of a file's name would never be seen.
QString breakableWord(const QString& word) {
  const QChar mayBreak(0x200B);  // zero width space
  QString out;
  qsizetype piece = 0;
  for (const QChar c : word) {
    if (piece >= kLongWord && !c.isLowSurrogate()) {
      out += mayBreak;
      piece = 0;
    }
    out += c;
    ++piece;
    if (c == QLatin1Char('/') || c == QLatin1Char('\\')) {
      out += mayBreak;
      piece = 0;
    }
  }
  return out;
}

// A message as the system's boxes show it: word for word, a tag in it included, a line broken at every
// CR LF, CR or LF, and a word too long for a line broken where it must be.
QString shownText(const QString& text) {
  QString shown = text;
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  static const QRegularExpression longWord(QStringLiteral("\\S{%1,}").arg(kLongWord + 1));
  QString out;
  qsizetype done = 0;
  for (auto it = longWord.globalMatch(shown); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    out += QStringView(shown).mid(done, m.capturedStart() - done);
    out += breakableWord(m.captured());
    done = m.capturedEnd();
  }
  out += QStringView(shown).mid(done);
  return out;
}

// The marks shownText puts where a long word may break, taken out again.
QString withoutBreakMarks(QString shown) { return shown.remove(QChar(0x200B)); }

// What is copied from a box is the message as it was written, without the marks where its long words may
// break: the box does its own copying (Ctrl+C anywhere in it, the Copy of its text's menu) and puts that
// text on the clipboard; what is copied anywhere else meanwhile, by this program or another, is left as
// it is. Ctrl+C copies the part of the message the user selected, else `whole`. A child of the box, gone
// with it.
class CopyFromBox final : public QObject {
 public:
  CopyFromBox(QDialog& box, std::function<QString()> whole) : QObject(&box), whole_(std::move(whole)) {
    box.installEventFilter(this);
    for (QLabel* label : box.findChildren<QLabel*>()) {
      if (!label->pixmap().isNull()) continue;
      label->installEventFilter(this);
      labels_ << label;
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::ShortcutOverride:
        // Ctrl+C comes to the box (or its text) as a key, before anything else takes it.
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) event->accept();
        return false;
      case QEvent::KeyPress:
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) return false;
        copy(selected().isEmpty() ? whole_() : selected());
        return true;
      case QEvent::ContextMenu: {
        auto* label = qobject_cast<QLabel*>(watched);
        if (!label || !labels_.contains(label) || !(label->textInteractionFlags() & Qt::TextSelectableByMouse))
          return false;
        showMenu(*label, static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
      }
      default: return false;
    }
  }

 private:
  // The part of the message the user selected, without the marks.
  QString selected() const {
    for (const QLabel* label : labels_)
      if (label->hasSelectedText()) return withoutBreakMarks(label->selectedText());
    return {};
  }

  static void copy(const QString& text) {
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
  }

  // The menu of the box's text, as the toolkit's own: Copy (with something selected) and Select All.
  void showMenu(QLabel& label, const QPoint& at) {
    auto* menu = new QMenu(&label);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto withKey = [](const QString& caption, QKeySequence::StandardKey key) {
      return caption + QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
    };
    QAction* copyItem =
        menu->addAction(withKey(QStringLiteral("&Copy"), QKeySequence::Copy), this, [this] { copy(selected()); });
    copyItem->setEnabled(label.hasSelectedText());
    menu->addSeparator();
    menu->addAction(withKey(QStringLiteral("Select All"), QKeySequence::SelectAll), &label,
                    [&label] { label.setSelection(0, int(label.text().size())); });
    menu->popup(at);
  }

  std::function<QString()> whole_;
  QList<QLabel*> labels_;
};

// The whole of a message box as Ctrl+C copies it where nothing is selected: its title, its message and
// its buttons, each between lines of dashes.
QString wholeBox(const QMessageBox& box) {
  const QString rule = QStringLiteral("---------------------------\n");
  QString buttons;
  for (const QAbstractButton* button : box.buttons())
    buttons += QString(button->text()).remove(QLatin1Char('&')) + QStringLiteral("   ");
  return rule + box.windowTitle() + QLatin1Char('\n') + rule + withoutBreakMarks(box.text()) + QLatin1Char('\n') +
         rule + buttons + QLatin1Char('\n') + rule;
}

// A message box's title, icon and buttons as the prompt asks for them; the buttons with their results.
std::vector<std::pair<QPushButton*, int>> setUpBox(QMessageBox& box, const Prompt& p) {
  box.setWindowTitle(p.title);
  box.setTextFormat(Qt::PlainText);
  new CopyFromBox(box, [&box] { return wholeBox(box); });
  switch (p.icon) {
    case PromptIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case PromptIcon::Question: box.setIcon(QMessageBox::Question); break;
    case PromptIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case PromptIcon::Information: box.setIcon(QMessageBox::Information); break;
    case PromptIcon::None: break;
  }
  QPushButton* first = nullptr;
  QPushButton* escape = nullptr;
  std::vector<std::pair<QPushButton*, int>> results;
  for (const ButtonSpec& b : kButtons) {
    if (!(p.buttons & b.bit) || b.result == 0) continue;
    auto* button = box.addButton(QString::fromLatin1(b.caption), QMessageBox::AcceptRole);
    results.emplace_back(button, b.result);
    if (!first) first = button;
    if (b.result == p.defaultButton) box.setDefaultButton(button);
    if (b.result == mrCancel) escape = button;
  }
  if (!box.defaultButton() && first) box.setDefaultButton(first);
  // Escape (and the close button) answers Cancel where there is one; a lone OK box closes with OK.
  if (!escape && results.size() == 1) escape = first;
  if (escape) box.setEscapeButton(escape);
  return results;
}

// Whether the shown box fits the room on its screen (it takes its size as it shows, and with each text).
bool fits(const QMessageBox& box, const QRect& room) {
  return box.width() <= room.width() && box.height() <= room.height();
}

// The text of a shown box: the whole message when the box then fits its room on the screen (nine tenths
// of its width, two thirds of its height), else as much of the message's beginning as lets it fit,
// followed by "…". Only texts of about the size that fits are laid out: a message longer than the whole
// screen could hold in its narrowest characters is not tried whole, and the beginnings tried grow from a
// small one.
void setFittedText(QMessageBox& box, const QString& text) {
  const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
  const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  const QRect room(0, 0, available.width() * 9 / 10, available.height() * 2 / 3);
  const QFontMetrics metrics(box.font());
  const qsizetype perLine = available.width() / std::max(1, metrics.horizontalAdvance(QLatin1Char('.'))) + 1;
  const qsizetype most = perLine * (available.height() / std::max(1, metrics.lineSpacing()) + 1);
  const QString ellipsis(QChar(0x2026));
  const auto cut = [&](qsizetype n) {
    // Never between the two halves of a character.
    if (n > 0 && n < text.size() && text[n - 1].isHighSurrogate()) --n;
    return text.left(n) + ellipsis;
  };
  const auto fitsWith = [&](const QString& shown) {
    box.setText(shownText(shown));
    return fits(box, room);
  };
  if (text.size() <= most && fitsWith(text)) return;
  // The longest beginning that fits: a length that fits and one that does not, closer and closer.
  qsizetype fitting = 0, tooLong = 64;
  while (tooLong < std::min(text.size(), most) && fitsWith(cut(tooLong))) {
    fitting = tooLong;
    tooLong *= 2;
  }
  tooLong = std::min({tooLong, text.size(), most});
  while (tooLong - fitting > 1) {
    const qsizetype middle = (fitting + tooLong) / 2;
    (fitsWith(cut(middle)) ? fitting : tooLong) = middle;
  }
  box.setText(shownText(cut(fitting)));
}

// A box whose size changed after it showed: centred over its owner (or on the screen) when Centre, and
// in any case moved as far as it takes to lie whole on its screen.
void placeOnScreen(QWidget& box, const QWidget* owner, bool centre) {
  const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect available = screen->availableGeometry();
  QRect frame = box.frameGeometry();
  if (centre) frame.moveCenter(owner && owner->isVisible() ? owner->frameGeometry().center() : available.center());
  frame.moveLeft(std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width())));
  frame.moveTop(std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height())));
  if (frame.topLeft() != box.frameGeometry().topLeft()) box.move(frame.topLeft());
}

class QtPrompter final : public Prompter {
 public:
  PromptAnswer ask(const Prompt& p) override {
    if (p.kind == Prompt::Kind::Input) return askInput(p);
    QMessageBox box(QApplication::activeWindow());
    const auto results = setUpBox(box, p);
    box.setText(shownText(p.text));
    box.exec();
    auto* clicked = box.clickedButton();
    for (auto& [button, result] : results)
      if (button == clicked) return {result, {}};
    return {mrCancel, {}};
  }

  QWidget* tell(const Prompt& p, QWidget* owner, QWidget* shown) override {
    auto* box = qobject_cast<QMessageBox*>(shown);
    // A box the user closed is on its way out.
    if (box && !box->isVisible()) box = nullptr;
    if (!box) {
      box = new QMessageBox(owner);
      setUpBox(*box, p);
      box->setWindowModality(Qt::NonModal);
      // The box goes once the user has closed it (any button, Escape or the close button).
      QObject::connect(box, &QDialog::finished, box, &QObject::deleteLater);
      // It takes its size as it shows, and again with each text; it is placed once that is known.
      box->show();
      setFittedText(*box, p.text);
      placeOnScreen(*box, owner, true);
    } else {
      box->setWindowTitle(p.title);
      setFittedText(*box, p.text);
      placeOnScreen(*box, owner, false);
    }
    box->raise();
    return box;
  }

 private:
  static PromptAnswer askInput(const Prompt& p) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(p.title);
    dialog.setLabelText(shownText(p.text));
    for (QLabel* label : dialog.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
    dialog.setTextValue(p.value);
    if (dialog.exec() == QDialog::Accepted) return {mrOk, dialog.textValue()};
    return {mrCancel, {}};
  }
};

Prompter*& current() {
  static Prompter* p = nullptr;
  return p;
}

PromptIcon iconFromStyle(int style) {
  switch (style & 0x70) {
    case vbCritical: return PromptIcon::Critical;
    case vbQuestion: return PromptIcon::Question;
    case vbExclamation: return PromptIcon::Exclamation;
    case vbInformation: return PromptIcon::Information;
    default: return PromptIcon::None;
  }
}

}  // namespace

Prompter& prompter() {
  static QtPrompter qt;
  return current() ? *current() : qt;
}

void setPrompter(Prompter* p) { current() = p; }

QWidget* Prompter::tell(const Prompt& prompt, QWidget* owner, QWidget* shown) {
  Q_UNUSED(owner);
  Q_UNUSED(shown);
  ask(prompt);
  return nullptr;
}

Prompt promptFromStyle(const QString& text, int style, const QString& title) {
  Prompt p;
  p.text = text;
  p.title = title;
  p.icon = iconFromStyle(style);
  std::vector<int> order;
  switch (style & 0x0F) {
    case vbOKCancel: p.buttons = mbOK | mbCancel; order = {mrOk, mrCancel}; break;
    case vbAbortRetryIgnore: p.buttons = mbAbortRetryIgnore; order = {mrAbort, mrRetry, mrIgnore}; break;
    case vbYesNoCancel: p.buttons = mbYesNoCancel; order = {mrYes, mrNo, mrCancel}; break;
    case vbYesNo: p.buttons = mbYes | mbNo; order = {mrYes, mrNo}; break;
    case vbRetryCancel: p.buttons = mbRetry | mbCancel; order = {mrRetry, mrCancel}; break;
    default: p.buttons = mbOK; order = {mrOk}; break;
  }
  const int index = (style & 0x300) >> 8;
  p.defaultButton = order[index < int(order.size()) ? index : 0];
  return p;
}

int MsgBox(const QString& text, int style, const QString& title) {
  return prompter().ask(promptFromStyle(text, style, title.isEmpty() ? appTitle() : title)).result;
}

int MessageBox(const QString& text, const QString& caption, int style) {
  return prompter().ask(promptFromStyle(text, style, caption.isEmpty() ? QStringLiteral("Error") : caption)).result;
}

int MessageDlg(const QString& msg, TMsgDlgType type, int buttons, int helpContext) {
  Q_UNUSED(helpContext);
  Prompt p;
  p.text = msg;
  p.buttons = buttons;
  switch (type) {
    case mtWarning: p.title = QStringLiteral("Warning"); p.icon = PromptIcon::Exclamation; break;
    case mtError: p.title = QStringLiteral("Error"); p.icon = PromptIcon::Critical; break;
    case mtInformation: p.title = QStringLiteral("Information"); p.icon = PromptIcon::Information; break;
    case mtConfirmation: p.title = QStringLiteral("Confirm"); p.icon = PromptIcon::Question; break;
    case mtCustom: p.title = appTitle(); break;
  }
  return prompter().ask(p).result;
}

void ShowMessage(const QString& msg) {
  Prompt p;
  p.text = msg;
  p.title = appTitle();
  p.buttons = mbOK;
  prompter().ask(p);
}

MessageNotice::MessageNotice(QWidget* owner) : owner_(owner) {}

MessageNotice::~MessageNotice() { delete box_.data(); }

void MessageNotice::show(const QString& msg) {
  Prompt p;
  p.text = msg;
  p.title = appTitle();
  p.buttons = mbOK;
  box_ = prompter().tell(p, owner_, box_);
}

QString InputBox(const QString& text, const QString& title, const QString& defaultValue) {
  Prompt p;
  p.kind = Prompt::Kind::Input;
  p.text = text;
  p.title = title.isEmpty() ? appTitle() : title;
  p.buttons = mbOK | mbCancel;
  p.value = defaultValue;
  const PromptAnswer a = prompter().ask(p);
  return a.result == mrOk ? a.value : QString();
}

bool InputQuery(const QString& caption, const QString& text, QString& value) {
  Prompt p;
  p.kind = Prompt::Kind::Input;
  p.text = text;
  p.title = caption;
  p.buttons = mbOK | mbCancel;
  p.value = value;
  const PromptAnswer a = prompter().ask(p);
  if (a.result != mrOk) return false;
  value = a.value;
  return true;
}

}  // namespace platform
