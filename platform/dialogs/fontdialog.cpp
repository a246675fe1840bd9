/*
 * Implements a font chooser dialog: a typed name and size, each with a list that follows the
 * typing, a style list, an effects box with strikeout, underline and colour, and a sample drawn in
 * the current choice. The constructor builds the lists and the effects/sample row, then fills in
 * the FontDialog start values, connects the controls and draws the first sample. Because the
 * connections come after the start values, filling them in fires no handler. While nameTyped or
 * sizeTyped move a list, following_ is set so that the list's change handlers do not write back
 * into the box being typed. accept checks the name and the size range, and result copies only the
 * parts the dialog showed into a FontDialog.
 */
#include "platform/dialogs/fontdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/dialogs/prompts.h"

namespace platform {
namespace {

// The colours of the colour box under the effects.
constexpr std::pair<QRgb, const char*> kBasicColors[] = {
    {0x000000, "Black"}, {0x800000, "Maroon"}, {0x008000, "Green"}, {0x808000, "Olive"},
    {0x000080, "Navy"},  {0x800080, "Purple"}, {0x008080, "Teal"},  {0x808080, "Gray"},
    {0xC0C0C0, "Silver"}, {0xFF0000, "Red"},   {0x00FF00, "Lime"},  {0xFFFF00, "Yellow"},
    {0x0000FF, "Blue"},  {0xFF00FF, "Fuchsia"}, {0x00FFFF, "Aqua"}, {0xFFFFFF, "White"},
};

// The sizes the size list can offer; offeredSizes keeps those inside the allowed range.
constexpr int kStandardSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
// The largest size a font can be given when the caller sets no limit.
constexpr int kLargestSize = 1638;

// The styles in the order of the list; row = italic + 2 * bold.
const char* const kStyles[] = {"Regular", "Italic", "Bold", "Bold Italic"};

// Whole sizes show without decimals, others with up to four significant digits: 10.0 gives "10"
// and 10.5 gives "10.5".
QString sizeText(double size) {
  return size == std::floor(size) ? QString::number(int(size)) : QString::number(size, 'g', 4);
}

// A 24x12 pixmap filled with the colour, used as the colour list's icon.
QIcon swatch(const QColor& color) {
  QPixmap pm(24, 12);
  pm.fill(color);
  return QIcon(pm);
}

}  // namespace

// The sample: the font's letters drawn in the middle of a sunken box of a fixed size; a font too large
// for the box is clipped by it, as a sample is.
class FontSample final : public QFrame {
 public:
  // Tall enough for four lines of the dialog's own font.
  explicit FontSample(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setMinimumHeight(fontMetrics().height() * 4);
  }
  // Stores the font and colour and schedules a repaint; paintEvent draws them.
  void show(const QFont& font, const QColor& color) {
    font_ = font;
    color_ = color;
    update();
  }

 protected:
  // The frame is painted first and the text is clipped to the contents, so a large font does not
  // draw over the sunken border.
  void paintEvent(QPaintEvent* event) override {
    QFrame::paintEvent(event);
    QPainter p(this);
    p.setClipRect(contentsRect());
    p.setFont(font_);
    p.setPen(color_);
    p.drawText(contentsRect(), Qt::AlignCenter, QStringLiteral("AaBbYyZz"));
  }

 private:
  QFont font_;
  QColor color_;
};

QList<int> FontChooser::offeredSizes(int minSize, int maxSize) {
  const int lo = minSize > 0 ? minSize : 1;
  const int hi = maxSize > 0 ? maxSize : kLargestSize;
  QList<int> out;
  for (int s : kStandardSizes)
    if (s >= lo && s <= hi) out << s;
  // A range that does not begin or end on a standard size still offers its ends.
  if (minSize > 0 && (out.isEmpty() || out.first() != lo)) out.prepend(lo);
  if (maxSize > 0 && (out.isEmpty() || out.last() != hi)) out.append(hi);
  if (out.isEmpty()) out << lo;
  return out;
}

// start_ keeps the request; every builder and handler reads its flags.
FontChooser::FontChooser(const FontDialog& start, QWidget* parent) : QDialog(parent), start_(start) {
  setObjectName(QStringLiteral("fontDialog"));
  setWindowTitle(start.title.isEmpty() ? QStringLiteral("Font") : start.title);

  auto* left = new QVBoxLayout;
  left->addLayout(buildLists(), 1);
  left->addLayout(buildEffectsAndSample());
  // OK and Cancel stack vertically at the top right of the dialog, with the lists and the
  // effects/sample row on the left.
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &FontChooser::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &FontChooser::reject);
  auto* all = new QHBoxLayout(this);
  all->addLayout(left, 1);
  all->addWidget(buttons, 0, Qt::AlignTop);

  // The start values go in before followControls connects anything, so filling them in triggers no
  // handler; showSample then draws once.
  showStartValues();
  followControls();
  showSample();
  // The name box gets the focus with its text selected, so typing replaces the start name.
  name_->setFocus();
  name_->selectAll();
}

QGridLayout* FontChooser::buildLists() {
  auto* grid = new QGridLayout;
  auto* nameLabel = new QLabel(QStringLiteral("&Font:"), this);
  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("fontName"));
  nameLabel->setBuddy(name_);
  names_ = new QListWidget(this);
  names_->setObjectName(QStringLiteral("fontNames"));
  // The list takes focus only by click; the keyboard stays in the box above it, whose arrow keys
  // eventFilter forwards to the list.
  names_->setFocusPolicy(Qt::ClickFocus);
  // Private families are never listed, and fixedPitchOnly also leaves out proportional ones.
  for (const QString& family : QFontDatabase::families()) {
    if (QFontDatabase::isPrivateFamily(family)) continue;
    if (start_.fixedPitchOnly && !QFontDatabase::isFixedPitch(family)) continue;
    names_->addItem(family);
  }
  // Wide enough for the longest family name plus both frame edges and a scroll bar.
  names_->setMinimumWidth(names_->sizeHintForColumn(0) + 2 * names_->frameWidth() +
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4);
  grid->addWidget(nameLabel, 0, 0);
  grid->addWidget(name_, 1, 0);
  grid->addWidget(names_, 2, 0);

  auto* styleLabel = new QLabel(QStringLiteral("Font st&yle:"), this);
  styles_ = new QListWidget(this);
  styles_->setObjectName(QStringLiteral("fontStyles"));
  for (const char* s : kStyles) styles_->addItem(QLatin1String(s));
  styles_->setMinimumWidth(styles_->sizeHintForColumn(0) + 2 * styles_->frameWidth() + 8);
  styleLabel->setBuddy(styles_);
  grid->addWidget(styleLabel, 0, 1);
  // The style list has no box above it, so it spans both the box row and the list row.
  grid->addWidget(styles_, 1, 1, 2, 1);
  styleLabel->setVisible(start_.styles);
  styles_->setVisible(start_.styles);

  auto* sizeLabel = new QLabel(QStringLiteral("&Size:"), this);
  size_ = new QLineEdit(this);
  size_->setObjectName(QStringLiteral("fontSize"));
  sizeLabel->setBuddy(size_);
  sizes_ = new QListWidget(this);
  sizes_->setObjectName(QStringLiteral("fontSizes"));
  sizes_->setFocusPolicy(Qt::ClickFocus);
  // The size entries are whole numbers, so a typed "10.5" selects no entry.
  for (int s : offeredSizes(start_.minSize, start_.maxSize)) sizes_->addItem(QString::number(s));
  sizes_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 2 * sizes_->frameWidth() +
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
  grid->addWidget(sizeLabel, 0, 2);
  grid->addWidget(size_, 1, 2);
  grid->addWidget(sizes_, 2, 2);
  // Eight rows of each list show at once.
  const int rows = fontMetrics().lineSpacing() * 8 + 2 * names_->frameWidth() + 4;
  for (QListWidget* list : {names_, styles_, sizes_}) list->setMinimumHeight(rows);
  // The name, style and size columns share spare width in the ratio 3:2:1.
  grid->setColumnStretch(0, 3);
  // A style column left out takes no room.
  grid->setColumnStretch(1, start_.styles ? 2 : 0);
  grid->setColumnStretch(2, 1);
  return grid;
}

QHBoxLayout* FontChooser::buildEffectsAndSample() {
  effects_ = new QGroupBox(QStringLiteral("Effects"), this);
  auto* effectsLayout = new QVBoxLayout(effects_);
  strikeout_ = new QCheckBox(QStringLiteral("Stri&keout"), effects_);
  underline_ = new QCheckBox(QStringLiteral("&Underline"), effects_);
  effectsLayout->addWidget(strikeout_);
  effectsLayout->addWidget(underline_);
  auto* colorRow = new QHBoxLayout;
  auto* colorLabel = new QLabel(QStringLiteral("&Color:"), effects_);
  colors_ = new QComboBox(effects_);
  colors_->setObjectName(QStringLiteral("colorCombo"));
  colorLabel->setBuddy(colors_);
  // The start colour selects its basic entry when it matches one exactly; otherwise a "Custom"
  // entry holding that colour is appended and chosen, so result returns it unchanged unless the
  // user picks another.
  int chosen = -1;
  for (const auto& [rgb, colorName] : kBasicColors) {
    colors_->addItem(swatch(QColor(rgb)), QString::fromLatin1(colorName), QColor(rgb));
    if (QColor(rgb) == start_.color) chosen = colors_->count() - 1;
  }
  if (chosen < 0) {
    colors_->addItem(swatch(start_.color), QStringLiteral("Custom"), start_.color);
    chosen = colors_->count() - 1;
  }
  colors_->setCurrentIndex(chosen);
  colorRow->addWidget(colorLabel);
  colorRow->addWidget(colors_, 1);
  effectsLayout->addLayout(colorRow);
  effectsLayout->addStretch(1);
  // Without effects the whole box is hidden; colorOnly hides just the two check boxes and leaves
  // the colour row.
  effects_->setVisible(start_.effects);
  strikeout_->setVisible(!start_.colorOnly);
  underline_->setVisible(!start_.colorOnly);

  auto* sampleBox = new QGroupBox(QStringLiteral("Sample"), this);
  auto* sampleLayout = new QVBoxLayout(sampleBox);
  sample_ = new FontSample(sampleBox);
  sample_->setObjectName(QStringLiteral("fontSample"));
  sampleLayout->addWidget(sample_);

  auto* lower = new QHBoxLayout;
  lower->addWidget(effects_, 1);
  // The sample takes twice the width of the effects box.
  lower->addWidget(sampleBox, 2);
  return lower;
}

void FontChooser::showStartValues() {
  // An empty start name falls back to the application font's family.
  const QString name = start_.name.isEmpty() ? QApplication::font().family() : start_.name;
  name_->setText(name);
  nameTyped(name);
  if (!names_->currentItem()) {
    // A name the system does not have: the list shows the font drawn in its place.
    const auto drawn = names_->findItems(QFontInfo(QFont(name)).family(), Qt::MatchFixedString);
    if (!drawn.isEmpty()) names_->setCurrentItem(drawn.first());
  }
  // Row is italic + 2 * bold, so bold italic selects row 3 ("Bold Italic").
  styles_->setCurrentRow(int(start_.italic) + 2 * int(start_.bold));
  // A start size outside the allowed range shows as the nearest one allowed.
  const double size =
      std::clamp(start_.size > 0 ? start_.size : 10.0, start_.minSize > 0 ? double(start_.minSize) : 1.0,
                 start_.maxSize > 0 ? double(start_.maxSize) : double(kLargestSize));
  // For example, start size 0 gives 10, and with minSize 12 it shows "12"; an unrestricted 10.5
  // shows "10.5".
  size_->setText(sizeText(size));
  // Runs the typing handler directly, so the size list selects a matching entry as it would for
  // typed text.
  sizeTyped(size_->text());
  strikeout_->setChecked(start_.strikeout);
  underline_->setChecked(start_.underline);
}

void FontChooser::followControls() {
  // textEdited fires only for user edits, not setText, so the list handlers' setText calls do not
  // loop back into nameTyped or sizeTyped.
  connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) { nameTyped(text); });
  connect(size_, &QLineEdit::textEdited, this, [this](const QString& text) { sizeTyped(text); });
  connect(names_, &QListWidget::currentTextChanged, this, [this](const QString& text) {
    // Ignores list changes made by nameTyped or sizeTyped themselves and an empty current text, so
    // the box keeps what the user typed.
    if (following_ || text.isEmpty()) return;
    name_->setText(text);
    showSample();
  });
  connect(sizes_, &QListWidget::currentTextChanged, this, [this](const QString& text) {
    if (following_ || text.isEmpty()) return;
    size_->setText(text);
    showSample();
  });
  connect(styles_, &QListWidget::currentRowChanged, this, [this] { showSample(); });
  connect(strikeout_, &QCheckBox::toggled, this, [this] { showSample(); });
  connect(underline_, &QCheckBox::toggled, this, [this] { showSample(); });
  connect(colors_, &QComboBox::currentIndexChanged, this, [this] { showSample(); });
  // Lets eventFilter pass arrow and page keys from the two boxes to their lists.
  name_->installEventFilter(this);
  size_->installEventFilter(this);
}

void FontChooser::nameTyped(const QString& text) {
  // The list follows the box to the first font whose name begins with what was typed.
  following_ = true;
  QListWidgetItem* match = nullptr;
  const QString typed = text.trimmed();
  if (!typed.isEmpty()) {
    const auto exact = names_->findItems(typed, Qt::MatchFixedString);
    const auto begins = names_->findItems(typed, Qt::MatchStartsWith);
    // An exact, case-insensitive name wins over a prefix; for example, typing "cour" selects the
    // first family that begins with it.
    match = !exact.isEmpty() ? exact.first() : !begins.isEmpty() ? begins.first() : nullptr;
  }
  if (match) {
    names_->setCurrentItem(match);
    names_->scrollToItem(match);
  } else {
    // With no match the highlight is cleared, but the typed text stays and the sample still uses
    // it.
    names_->clearSelection();
  }
  following_ = false;
  showSample();
}

void FontChooser::sizeTyped(const QString& text) {
  following_ = true;
  // Sizes must match an entry's text exactly, so "12" selects 12 but "12.0" selects nothing.
  const auto match = sizes_->findItems(text.trimmed(), Qt::MatchExactly);
  if (!match.isEmpty()) {
    sizes_->setCurrentItem(match.first());
    sizes_->scrollToItem(match.first());
  } else {
    sizes_->clearSelection();
  }
  following_ = false;
  showSample();
}

// Text that does not parse, zero and negatives all give 0: "abc" and "-3" both give 0.
double FontChooser::typedSize() const {
  bool ok = false;
  const double size = size_->text().trimmed().toDouble(&ok);
  return ok && size > 0 ? size : 0;
}

void FontChooser::showSample() {
  if (!sample_) return;
  QFont f(name_->text().trimmed());
  const double size = typedSize();
  // The sample is capped at 200 points, so sizes up to kLargestSize still draw; a size of 0 draws
  // at 10.
  f.setPointSizeF(size > 0 ? std::min(size, 200.0) : 10);
  // When the style list is hidden, the sample keeps the start style.
  if (start_.styles) {
    const int row = std::max(0, styles_->currentRow());
    f.setItalic(row % 2 == 1);
    f.setBold(row >= 2);
  } else {
    f.setItalic(start_.italic);
    f.setBold(start_.bold);
  }
  const bool lines = start_.effects && !start_.colorOnly;
  f.setStrikeOut(lines ? strikeout_->isChecked() : start_.strikeout);
  f.setUnderline(lines ? underline_->isChecked() : start_.underline);
  // Without effects the sample uses the window text colour instead of the combo's.
  const QColor color = start_.effects ? colors_->currentData().value<QColor>() : palette().color(QPalette::WindowText);
  sample_->show(f, color);
}

void FontChooser::accept() {
  // An empty name keeps the dialog open and returns focus to the name box.
  if (name_->text().trimmed().isEmpty()) {
    MsgBox(QStringLiteral("Type a font name or choose one from the list."), vbOKOnly | vbExclamation,
           windowTitle());
    name_->setFocus();
    return;
  }
  const int lo = start_.minSize > 0 ? start_.minSize : 1;
  const int hi = start_.maxSize > 0 ? start_.maxSize : kLargestSize;
  const double size = typedSize();
  // Unset limits allow 1 to kLargestSize; unparsable text gives 0 and so fails the range check.
  if (size < lo || size > hi) {
    MsgBox(QStringLiteral("Size must be between %1 and %2 points.").arg(lo).arg(hi), vbOKOnly | vbExclamation,
           windowTitle());
    size_->setFocus();
    size_->selectAll();
    return;
  }
  QDialog::accept();
}

void FontChooser::result(FontDialog& d) const {
  // A name of the list, or the beginning of one, is that font; another name stays as typed (a font
  // the system does not have keeps its name, for the system that has it).
  const QString typed = name_->text().trimmed();
  auto named = names_->findItems(typed, Qt::MatchFixedString);
  if (named.isEmpty()) named = names_->findItems(typed, Qt::MatchStartsWith);
  d.name = named.isEmpty() ? typed : named.first()->text();
  // accept has already checked that this size lies within the allowed range.
  d.size = typedSize();
  // Style, lines and colour are written only when their controls were shown; otherwise d keeps its
  // own values.
  if (start_.styles) {
    const int row = std::max(0, styles_->currentRow());
    d.italic = row % 2 == 1;
    d.bold = row >= 2;
  }
  if (start_.effects) {
    if (!start_.colorOnly) {
      d.strikeout = strikeout_->isChecked();
      d.underline = underline_->isChecked();
    }
    d.color = colors_->currentData().value<QColor>();
  }
}

bool FontChooser::eventFilter(QObject* watched, QEvent* event) {
  // Up and down in a box move through the list under it, as in the lists of the system's dialog.
  if (event->type() == QEvent::KeyPress && (watched == name_ || watched == size_)) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_PageUp: case Qt::Key_PageDown: {
        QListWidget* list = watched == name_ ? names_ : sizes_;
        // The key goes to the list instead, and returning true stops the box from handling it as
        // well.
        QApplication::sendEvent(list, event);
        return true;
      }
      default: break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace platform
