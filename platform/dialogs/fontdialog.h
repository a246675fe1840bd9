#pragma once
// The font dialog the common dialogs show: a font name box over the list of the system's fonts, the
// style (regular, italic, bold, bold italic), the size box over a list of sizes, the effects (strike-out,
// underline and one of sixteen colours) and a sample. What a caller does not use stays out of sight
// (FontDialog::styles, FontDialog::effects, FontDialog::colorOnly), and the sizes are those the caller
// allows.
//
// A stored name the system does not have ("Arial", "Sans Serif") stays in the name box and comes back
// unchanged; the list and the sample show the font the system draws for it. A name typed as the
// beginning of a listed font's name is that font.

#include <QColor>
#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QListWidget;

namespace platform {

// What a caller asks of the font dialog (chooseFont, commondialogs.h), and the choice it gets back.
struct FontDialog {
  QString name;              // in and out
  double size = 10;          // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  QColor color = Qt::black;  // with effects: the text colour
  bool effects = true;       // offer strike-out, underline and colour; without, they come back as given
  bool colorOnly = false;    // with effects: offer the colour alone; strike-out and underline come back as given
  bool styles = true;        // offer the style (bold, italic); without, it comes back as given
  bool fixedPitchOnly = false;
  int minSize = 0;           // the sizes offered and accepted, in points; 0: no limit
  int maxSize = 0;
  QString title;
};

class FontSample;

class FontChooser : public QDialog {
 public:
  explicit FontChooser(const FontDialog& start, QWidget* parent = nullptr);

  // The choice: the font, and the style and effects where the dialog offered them.
  void result(FontDialog& d) const;

  // The sizes the list offers for the allowed range (0 for no limit on that side).
  static QList<int> offeredSizes(int minSize, int maxSize);

 protected:
  // Ok takes the choice only when the size box holds an allowed size.
  void accept() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The name, style and size boxes and lists; the effects beside the sample.
  QGridLayout* buildLists();
  QHBoxLayout* buildEffectsAndSample();
  void showStartValues();
  // The lists follow the boxes, the boxes the lists, the sample all of them.
  void followControls();
  void nameTyped(const QString& text);
  void sizeTyped(const QString& text);
  void showSample();
  // The size the box holds, 0 when it holds no number.
  double typedSize() const;

  FontDialog start_;
  QLineEdit* name_ = nullptr;
  QListWidget* names_ = nullptr;
  QListWidget* styles_ = nullptr;
  QLineEdit* size_ = nullptr;
  QListWidget* sizes_ = nullptr;
  QGroupBox* effects_ = nullptr;
  QCheckBox* strikeout_ = nullptr;
  QCheckBox* underline_ = nullptr;
  QComboBox* colors_ = nullptr;
  FontSample* sample_ = nullptr;
  bool following_ = false;
};

}  // namespace platform
