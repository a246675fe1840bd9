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
#include <vector>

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
    {mbYes, mrYes, "&Yes"},          {mbNo, mrNo, "&No"},          {mbOK, mrOk, "OK"},
    {mbCancel, mrCancel, "Cancel"},  {mbAbort, mrAbort, "&Abort"}, {mbRetry, mrRetry, "&Retry"},
    {mbIgnore, mrIgnore, "&Ignore"}, {mbAll, mrAll, "&All"},       {mbHelp, 0, "&Help"},
};

// A word longer than this many characters (a long path, say) may be broken inside.
constexpr qsizetype kLongWord = 40;

// A message as a box shows it, and where each shown character came from in the message as it was given.
// The box shows the message word for word, a tag in it included, with a line broken at every CR LF, CR
// or LF, and a word too long for a line broken where it must be: a mark (a zero width space) is put in
// after each slash of a word longer than kLongWord characters, and in a long piece between them every
// kLongWord characters; lines otherwise break only at spaces, so such a word would run out of the box and
// the end of a file's name would never be seen. A message cut to fit the screen shows its beginning and
// "…".
class ShownMessage {
 public:
  ShownMessage() : starts_(1, 0) {}
  // The message, its first `kept` characters shown (all of it, or the beginning before "…").
  ShownMessage(const QString& message, qsizetype kept);

  const QString& text() const { return shown_; }
  const QString& message() const { return message_; }
  // The message as it was given behind `count` shown characters from `from` on: a mark the box put in
  // stands for nothing, a line break for the line end the message had there, and the "…" of a cut
  // message for all the rest of it.
  QString given(qsizetype from, qsizetype count) const;

 private:
  QString message_;
  QString shown_;
  // Where what each shown character shows starts in the message, and behind them the message's end.
  std::vector<qsizetype> starts_;
};

ShownMessage::ShownMessage(const QString& message, qsizetype kept) : message_(message) {
  kept = std::clamp<qsizetype>(kept, 0, message.size());
  // The lines, each line end one LF, and where each of their characters starts in the message.
  QString lines;
  std::vector<qsizetype> from;
  lines.reserve(kept + 1);
  from.reserve(size_t(kept) + 2);
  for (qsizetype i = 0; i < kept; ++i) {
    from.push_back(i);
    if (message[i] != QLatin1Char('\r')) {
      lines += message[i];
      continue;
    }
    lines += QLatin1Char('\n');
    if (i + 1 < kept && message[i + 1] == QLatin1Char('\n')) ++i;
  }
  if (kept < message.size()) {
    lines += QChar(0x2026);
    from.push_back(kept);
  }
  from.push_back(message.size());

  const QChar mayBreak(0x200B);  // zero width space
  shown_.reserve(lines.size() + lines.size() / kLongWord + 16);
  starts_.reserve(size_t(shown_.capacity()) + 1);
  const auto keep = [&](qsizetype k) {
    shown_ += lines[k];
    starts_.push_back(from[size_t(k)]);
  };
  const auto mark = [&](qsizetype before) {
    shown_ += mayBreak;
    starts_.push_back(from[size_t(before)]);
  };
  static const QRegularExpression longWord(QStringLiteral("\\S{%1,}").arg(kLongWord + 1));
  qsizetype done = 0;
  for (auto it = longWord.globalMatch(lines); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    for (; done < m.capturedStart(); ++done) keep(done);
    qsizetype piece = 0;
    for (; done < m.capturedEnd(); ++done) {
      const QChar c = lines[done];
      if (piece >= kLongWord && !c.isLowSurrogate()) {
        mark(done);
        piece = 0;
      }
      keep(done);
      ++piece;
      if (c == QLatin1Char('/') || c == QLatin1Char('\\')) {
        mark(done + 1);
        piece = 0;
      }
    }
  }
  for (; done < lines.size(); ++done) keep(done);
  starts_.push_back(message.size());
}

QString ShownMessage::given(qsizetype from, qsizetype count) const {
  from = std::clamp<qsizetype>(from, 0, shown_.size());
  const qsizetype to = std::clamp<qsizetype>(from + std::max<qsizetype>(count, 0), from, shown_.size());
  const qsizetype start = starts_[size_t(from)];
  return message_.mid(start, starts_[size_t(to)] - start);
}

// The whole of a message box as Ctrl+C copies it where nothing is selected: its title, its message and
// its buttons, each between lines of dashes.
QString wholeBox(const QMessageBox& box, const QString& message) {
  const QString rule = QStringLiteral("---------------------------\n");
  QString buttons;
  for (const QAbstractButton* button : box.buttons())
    buttons += QString(button->text()).remove(QLatin1Char('&')) + QStringLiteral("   ");
  return rule + box.windowTitle() + QLatin1Char('\n') + rule + message + QLatin1Char('\n') + rule + buttons +
         QLatin1Char('\n') + rule;
}

// A message box's message, shown, and copied as it was given: the box does its own copying (Ctrl+C
// anywhere in it, the Copy of its text's menu) and puts on the clipboard the message as it was given, its
// own zero width spaces and line ends in it, without the marks the box put in where its long words may
// break, and whole where the box shows it cut; what is copied anywhere else meanwhile, by this program or
// another, is left as it is. Ctrl+C copies the part of the message the user selected, else the whole box.
// A child of the box, gone with it.
class BoxMessage final : public QObject {
  Q_OBJECT

 public:
  explicit BoxMessage(QMessageBox& box)
      : QObject(&box), box_(box), label_(box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
    box.installEventFilter(this);
    if (label_) label_->installEventFilter(this);
  }

  // Shows the message, its first `kept` characters and "…" when that is fewer than all.
  void show(const QString& message, qsizetype kept) {
    shown_ = ShownMessage(message, kept);
    box_.setText(shown_.text());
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
        if (const QString part = selected(); !part.isEmpty()) copy(part);
        else copy(wholeBox(box_, shown_.message()));
        return true;
      case QEvent::ContextMenu:
        if (watched != label_ || !(label_->textInteractionFlags() & Qt::TextSelectableByMouse)) return false;
        showMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
      default: return false;
    }
  }

 private:
  // The part of the message the user selected, as it was given.
  QString selected() const {
    if (!label_ || !label_->hasSelectedText()) return {};
    return shown_.given(label_->selectionStart(), label_->selectedText().size());
  }

  static void copy(const QString& text) {
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
  }

  // The menu of the box's text, as the toolkit's own: Copy (with something selected) and Select All.
  void showMenu(const QPoint& at) {
    QLabel* label = label_;
    auto* menu = new QMenu(label);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto withKey = [](const QString& caption, QKeySequence::StandardKey key) {
      return caption + QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
    };
    QAction* copyItem =
        menu->addAction(withKey(QStringLiteral("&Copy"), QKeySequence::Copy), this, [this] { copy(selected()); });
    copyItem->setEnabled(label->hasSelectedText());
    menu->addSeparator();
    menu->addAction(withKey(QStringLiteral("Select All"), QKeySequence::SelectAll), label,
                    [label] { label->setSelection(0, int(label->text().size())); });
    menu->popup(at);
  }

  QMessageBox& box_;
  QPointer<QLabel> label_;
  ShownMessage shown_;
};

// The message of a box set up by setUpBox; null for any other box.
BoxMessage* messageOf(const QMessageBox* box) {
  return box ? box->findChild<BoxMessage*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// A message box's title, icon and buttons as the prompt asks for them (its message is shown through
// messageOf); the buttons with their results.
std::vector<std::pair<QPushButton*, int>> setUpBox(QMessageBox& box, const Prompt& p) {
  box.setWindowTitle(p.title);
  box.setTextFormat(Qt::PlainText);
  new BoxMessage(box);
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
void setFittedText(QMessageBox& box, BoxMessage& message, const QString& text) {
  const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
  const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  const QRect room(0, 0, available.width() * 9 / 10, available.height() * 2 / 3);
  const QFontMetrics metrics(box.font());
  const qsizetype perLine = available.width() / std::max(1, metrics.horizontalAdvance(QLatin1Char('.'))) + 1;
  const qsizetype most = perLine * (available.height() / std::max(1, metrics.lineSpacing()) + 1);
  const auto cut = [&](qsizetype n) {
    // Never between the two halves of a character.
    if (n > 0 && n < text.size() && text[n - 1].isHighSurrogate()) --n;
    return n;
  };
  const auto fitsWith = [&](qsizetype kept) {
    message.show(text, kept);
    return fits(box, room);
  };
  if (text.size() <= most && fitsWith(text.size())) return;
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
  message.show(text, cut(fitting));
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
    messageOf(&box)->show(p.text, p.text.size());
    box.exec();
    auto* clicked = box.clickedButton();
    for (auto& [button, result] : results)
      if (button == clicked) return {result, {}};
    return {mrCancel, {}};
  }

  QWidget* tell(const Prompt& p, QWidget* owner, QWidget* shown) override {
    auto* box = qobject_cast<QMessageBox*>(shown);
    // A box the user closed is on its way out.
    if (box && (!box->isVisible() || !messageOf(box))) box = nullptr;
    if (!box) {
      box = new QMessageBox(owner);
      setUpBox(*box, p);
      box->setWindowModality(Qt::NonModal);
      // The box goes once the user has closed it (any button, Escape or the close button).
      QObject::connect(box, &QDialog::finished, box, &QObject::deleteLater);
      // It takes its size as it shows, and again with each text; it is placed once that is known.
      box->show();
      setFittedText(*box, *messageOf(box), p.text);
      placeOnScreen(*box, owner, true);
    } else {
      box->setWindowTitle(p.title);
      setFittedText(*box, *messageOf(box), p.text);
      placeOnScreen(*box, owner, false);
    }
    box->raise();
    return box;
  }

 private:
  static PromptAnswer askInput(const Prompt& p) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(p.title);
    dialog.setLabelText(ShownMessage(p.text, p.text.size()).text());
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
    case vbOKCancel:
      p.buttons = mbOK | mbCancel;
      order = {mrOk, mrCancel};
      break;
    case vbAbortRetryIgnore:
      p.buttons = mbAbortRetryIgnore;
      order = {mrAbort, mrRetry, mrIgnore};
      break;
    case vbYesNoCancel:
      p.buttons = mbYesNoCancel;
      order = {mrYes, mrNo, mrCancel};
      break;
    case vbYesNo:
      p.buttons = mbYes | mbNo;
      order = {mrYes, mrNo};
      break;
    case vbRetryCancel:
      p.buttons = mbRetry | mbCancel;
      order = {mrRetry, mrCancel};
      break;
    default:
      p.buttons = mbOK;
      order = {mrOk};
      break;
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
    case mtWarning:
      p.title = QStringLiteral("Warning");
      p.icon = PromptIcon::Exclamation;
      break;
    case mtError:
      p.title = QStringLiteral("Error");
      p.icon = PromptIcon::Critical;
      break;
    case mtInformation:
      p.title = QStringLiteral("Information");
      p.icon = PromptIcon::Information;
      break;
    case mtConfirmation:
      p.title = QStringLiteral("Confirm");
      p.icon = PromptIcon::Question;
      break;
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

#include "prompts.moc"
