#pragma once
// Temporary stand-ins for the rich-text box and the common dialog control of the platform layer,
// offering the operations the editor uses, until the platform's own are in.

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QTextEdit>

namespace platform {
class VBPrinter;
}

namespace tessaly::standin {

class RichTextBox : public QTextEdit {
  Q_OBJECT
 public:
  explicit RichTextBox(QWidget* parent = nullptr);

  QString Text() const;
  void setText(const QString& text);
  int SelStart() const;
  void setSelStart(int start);
  int SelLength() const;
  void setSelLength(int length);
  QString SelText() const;
  void setSelText(const QString& text);

  QString SelFontName() const;
  void setSelFontName(const QString& name);
  double SelFontSize() const;
  void setSelFontSize(double points);
  bool SelBold() const;
  void setSelBold(bool on);
  bool SelItalic() const;
  void setSelItalic(bool on);
  bool SelStrikeThru() const;
  void setSelStrikeThru(bool on);
  bool SelUnderline() const;
  void setSelUnderline(bool on);
  QColor SelColor() const;
  void setSelColor(const QColor& color);

  double RightMargin() const { return rightMargin_; }
  void setRightMargin(double twips);

  QByteArray TextRTF() const;
  bool setTextRTF(const QByteArray& rtf, QString* error = nullptr);

  void SelPrint(platform::VBPrinter& printer);

 Q_SIGNALS:
  void SelChange();
  void MouseDown(int button, int shift, int x, int y);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void mergeFormat(const QTextCharFormat& f);
  double rightMargin_ = 0;
};

// The common dialog control: properties keep their values between uses.
class CommonDialog {
 public:
  bool CancelError = false;
  QString DialogTitle;
  QString Filter;
  int FilterIndex = 1;
  QString DefaultExt;
  QString InitDir;
  QString FileName;
  int Flags = 0;
  int Min = 0, Max = 0, FromPage = 0, ToPage = 0, Copies = 1;

  // Each returns false when cancelled (or raises 32755 when CancelError is set).
  bool ShowOpen();
  bool ShowSave();
  bool ShowPrinter();

 private:
  bool file(bool save);
  bool cancelled();
};

}  // namespace tessaly::standin
