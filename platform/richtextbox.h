#pragma once
// The rich-text control (a first cut with the operations dovrahtml uses; the full control replaces it):
// text and positions as the Windows control gives them (CR LF counts two), the selection, search,
// plain-text and RTF files, the font of the selection, and the key events before the control acts.

#include <QTextEdit>

#include "platform/textfile.h"

namespace platform {

class RichTextBox : public QTextEdit {
  Q_OBJECT
 public:
  enum FileType { rtfRTF = 0, rtfText = 1 };
  enum FindOptions { rtfWholeWord = 2, rtfMatchCase = 4, rtfNoHighlight = 8 };

  explicit RichTextBox(QWidget* parent = nullptr);

  QString Text() const;
  void setText(const QString& text);
  int TextLength() const;

  int SelStart() const;
  void setSelStart(int start);
  int SelLength() const;
  void setSelLength(int length);
  QString SelText() const;
  void setSelText(const QString& text);

  void setSelFontName(const QString& name);
  void setSelFontSize(double points);

  int Find(const QString& text, int start = -1, int end = -1, int options = 0);

  bool LoadFile(const QString& path, FileType type = rtfRTF, QString* error = nullptr);
  bool SaveFile(const QString& path, FileType type = rtfRTF, QString* error = nullptr) const;
  TextEncoding encoding() const { return encoding_; }
  void setEncoding(TextEncoding e) { encoding_ = e; }

  int RightMargin() const { return rightMargin_; }
  void setRightMargin(int twips) { rightMargin_ = twips; }
  QFont Font() const { return font(); }

 Q_SIGNALS:
  void Change();
  void KeyDown(int& KeyCode, int Shift);
  void KeyPress(int& KeyAscii);

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  TextEncoding encoding_ = TextEncoding::Windows1252;
  int rightMargin_ = 0;
};

}  // namespace platform
