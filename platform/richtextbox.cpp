#include "platform/richtextbox.h"

#include <QKeyEvent>
#include <QTextDocument>

#include "platform/plaintext.h"

namespace platform {

RichTextBox::RichTextBox(QWidget* p) : QTextEdit(p) {
  setAcceptRichText(false);
  connect(document(), &QTextDocument::contentsChanged, this, &RichTextBox::Change);
}

QString RichTextBox::Text() const { return textWithLineEnds(*document()); }

void RichTextBox::setText(const QString& t) {
  setTextKeepingLineEnds(*document(), t);
  moveCursor(QTextCursor::Start);
}

int RichTextBox::TextLength() const { return externalLength(*document()); }

int RichTextBox::SelStart() const { return toExternalPosition(*document(), textCursor().selectionStart()); }

void RichTextBox::setSelStart(int s) {
  QTextCursor c = textCursor();
  c.setPosition(toDocumentPosition(*document(), s));
  setTextCursor(c);
}

int RichTextBox::SelLength() const {
  const QTextCursor c = textCursor();
  return toExternalPosition(*document(), c.selectionEnd()) - toExternalPosition(*document(), c.selectionStart());
}

void RichTextBox::setSelLength(int l) {
  QTextCursor c = textCursor();
  const int s = SelStart();
  c.setPosition(toDocumentPosition(*document(), s));
  c.setPosition(toDocumentPosition(*document(), s + std::max(0, l)), QTextCursor::KeepAnchor);
  setTextCursor(c);
}

QString RichTextBox::SelText() const { return selectedTextWithLineEnds(textCursor()); }

void RichTextBox::setSelText(const QString& t) {
  QTextCursor c = textCursor();
  insertTextKeepingLineEnds(c, t);
  setTextCursor(c);
}

void RichTextBox::setSelFontName(const QString& n) {
  QTextCharFormat f;
  f.setFontFamilies({n});
  QTextCursor c = textCursor();
  c.mergeCharFormat(f);
  mergeCurrentCharFormat(f);
}

void RichTextBox::setSelFontSize(double s) {
  QTextCharFormat f;
  f.setFontPointSize(s);
  QTextCursor c = textCursor();
  c.mergeCharFormat(f);
  mergeCurrentCharFormat(f);
}

int RichTextBox::Find(const QString& text, int start, int end, int options) {
  const QString all = Text();
  if (text.isEmpty()) return -1;
  if (start < 0) start = 0;
  if (end < 0 || end > all.size()) end = int(all.size());
  const Qt::CaseSensitivity cs = (options & rtfMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
  for (qsizetype i = all.indexOf(text, start, cs); i >= 0 && i + text.size() <= end; i = all.indexOf(text, i + 1, cs)) {
    if (options & rtfWholeWord) {
      const bool left = i == 0 || !all.at(i - 1).isLetterOrNumber();
      const bool right = i + text.size() >= all.size() || !all.at(i + text.size()).isLetterOrNumber();
      if (!left || !right) continue;
    }
    if (!(options & rtfNoHighlight)) {
      setSelStart(int(i));
      setSelLength(int(text.size()));
    }
    return int(i);
  }
  return -1;
}

bool RichTextBox::LoadFile(const QString& path, FileType, QString* error) {
  QString text;
  TextEncoding enc = TextEncoding::Windows1252;
  if (!readTextFile(path, text, &enc, error)) return false;
  setText(text);
  encoding_ = enc;
  return true;
}

bool RichTextBox::SaveFile(const QString& path, FileType type, QString* error) const {
  if (type == rtfText) return writeTextFile(path, Text(), encoding_, error);
  QString body = toPlainText();
  body.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('{'), QLatin1String("\\{"))
      .replace(QLatin1Char('}'), QLatin1String("\\}")).replace(QChar::ParagraphSeparator, QLatin1String("\\par\n"))
      .replace(QLatin1Char('\n'), QLatin1String("\\par\n"));
  return writeFileAtomically(path, QByteArray("{\\rtf1\\ansi ") + encodeWindows1252(body) + "\\par\n}", error);
}

void RichTextBox::keyPressEvent(QKeyEvent* e) {
  int code = e->key();
  Q_EMIT KeyDown(code, int(e->modifiers()));
  if (!e->text().isEmpty()) {
    int ascii = e->text().at(0).unicode();
    Q_EMIT KeyPress(ascii);
  }
  QTextEdit::keyPressEvent(e);
}

}  // namespace platform
