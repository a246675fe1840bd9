#pragma once
// The frame wizard (TForm_FrameWiz, window "Frame Wizard"): the user picks one of five layouts of two or
// three frames and fills, per frame, its source document, name, size, margins, scrolling and resizing;
// WriteFrameset then writes the FRAMESET element with its FRAME tags and a NOFRAMES section, one line per
// insertion, always in upper case.
//
// Layouts: 1 two frames side by side; 2 two frames one above the other; 3 frame 1 across the top, frames
// 2 and 3 side by side below it; 4 frames 1 and 2 side by side, frame 3 across the bottom; 5 three frames
// one above the other.

#include <QStringList>
#include <array>
#include <memory>

#include "tags/HelpDialog.h"

namespace Ui {
class TForm_FrameWiz;
}
namespace platform {
class TLEdit;
}
class QLineEdit;

namespace arvolt32 {

// One frame's settings.
struct TFrameRow {
  QString Src;
  QString Name;
  int MarginWidth = 0;
  int MarginHeight = 0;
  QString Scrolling;  // "yes", "no", "auto" as chosen from the list; empty for "(none)" or a typed text
  bool NoResize = false;
};

// The attribute text of one FRAME tag; it begins with a blank, and SRC is always there.
QString FrameAttributes(const TFrameRow& Row);

struct TFramesetValues {
  int Layout = 1;
  std::array<TFrameRow, 3> Frames;
  std::array<QString, 3> Widths{QStringLiteral("*"), QStringLiteral("*"), QStringLiteral("*")};
  std::array<QString, 3> Heights{QStringLiteral("*"), QStringLiteral("*"), QStringLiteral("*")};
};

// The lines of the frameset document, each ending in CR LF.
QStringList framesetMarkup(const TFramesetValues& Values);

class TForm_FrameWiz : public THelpDialog {
  Q_OBJECT
 public:
  explicit TForm_FrameWiz(QWidget* parent = nullptr);
  ~TForm_FrameWiz() override;

  // The layout chosen and the settings of each frame, as the wizard writes them.
  TFramesetValues values() const;

 private Q_SLOTS:
  void SpeedButton1Click(QObject* Sender);  // the five layout buttons
  void OPenFile1Click(QObject* Sender);     // the three open buttons
  void WidthE1Exit(QLineEdit* Sender);      // the six size boxes

 private:
  void FormCreate();
  // The settings of frame 1, 2 or 3 from its row of controls.
  TFrameRow row(int n) const;

  const std::unique_ptr<Ui::TForm_FrameWiz> ui;
  int layout_ = 1;
};

// Writes the frameset of the closed wizard into the editor (a new, empty document).
void WriteFrameset(const TForm_FrameWiz& Form, platform::TLEdit& Editor);

}  // namespace arvolt32
