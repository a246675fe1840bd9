/*
 * Sets up a frameset page from four layout options, two split sliders, three frame name and source
 * pairs, and the border, resize and scrolling lists. The chosen option decides which sliders and
 * which frame fields can be used, and each slider's two readouts show its value and the rest up to
 * 100. settings() gathers the readouts and fields, and OK hands them to framesetPage and writes
 * the whole page after the selection.
 */
#include "dialogs/frmFrames.h"

#include <QRadioButton>

#include "dialogs/Choosers.h"
#include "platform/windows/handlers.h"
#include "ui_frmFrames.h"

namespace tessaly {
namespace {

void enable(std::initializer_list<QWidget*> controls, bool on) {
  for (QWidget* w : controls) w->setEnabled(on);
}

}  // namespace

frmFrames::frmFrames(QWidget* parent) : TagDialog(true, parent), ui(std::make_unique<Ui::frmFrames>()) {
  ui->setupUi(this);
  for (QLabel* readOut : {ui->Label1, ui->Label2, ui->Label3, ui->Label4}) makeValueBox(readOut);
  // Bound before Form_Load, so Form_Load's choice of "YES" in cboBorder runs cboBorder_Click and
  // enables the border controls.
  onPick(ui->cboBorder, [this] { cboBorder_Click(); });
  // Form_Load runs before the option and slider signals are connected, so its setChecked and
  // setValue calls start no handlers; it calls Option_Click(1) itself instead.
  Form_Load();
  const std::array<QRadioButton*, 4> options = {ui->Option1, ui->Option2, ui->Option3, ui->Option4};
  for (int style = 1; style <= 4; ++style) {
    connect(options[size_t(style - 1)], &QRadioButton::toggled, this, [this, style](bool on) {
      // Only the button being turned on runs Option_Click; the button turned off also sends
      // toggled, but with false.
      if (on) platform::runHandler([this, style] { Option_Click(style); });
    });
  }
  connect(ui->Slider1, &QSlider::valueChanged, this, platform::guarded([this] { Slider1_Click(); }));
  connect(ui->Slider2, &QSlider::valueChanged, this, platform::guarded([this] { Slider2_Click(); }));
  onClick(ui->cmdBorderColor, [this] { cmdBorderColor_Click(); });
  onClick(ui->cmdFrameOneSource, [this] { cmdFrameSource_Click(1); });
  onClick(ui->cmdFrameTwoSource, [this] { cmdFrameSource_Click(2); });
  onClick(ui->cmdFrameThreeSource, [this] { cmdFrameSource_Click(3); });
  onClick(ui->cmdOK, [this] { cmdOK_Click(); });
  bindCancel(ui->cmdCancel);
}

frmFrames::~frmFrames() = default;

void frmFrames::Form_Load() {
  ui->Option1->setChecked(true);
  ui->Slider1->setValue(0);
  ui->Slider1->setEnabled(true);
  ui->Slider2->setValue(0);
  ui->Slider2->setEnabled(false);
  slider1Position_ = QStringLiteral("0");
  slider2Position_ = QStringLiteral("0");
  ui->Label1->setText(QStringLiteral("0"));
  // Each slider's second readout starts at 100, which is 100 minus the slider's starting value of
  // 0.
  ui->Label2->setText(QStringLiteral("100"));
  ui->Label3->setText(QStringLiteral("0"));
  ui->Label4->setText(QStringLiteral("100"));
  Option_Click(1);
  fillList(ui->cboBorder, {QStringLiteral("YES"), QStringLiteral("NO")}, QStringLiteral("YES"));
  fillList(ui->cboResize, {QStringLiteral("YES"), QStringLiteral("NO")}, QStringLiteral("YES"));
  fillList(ui->cboScrolling, {QStringLiteral("AUTO"), QStringLiteral("YES"), QStringLiteral("NO")}, QStringLiteral("AUTO"));
}

void frmFrames::Option_Click(int style) {
  const std::array<QRadioButton*, 4> options = {ui->Option1, ui->Option2, ui->Option3, ui->Option4};
  {
    // The option buttons exclude each other: setting one clears the other three.
    QSignalBlocker quiet(options[size_t(style - 1)]);
    // The blocker keeps this setChecked from sending toggled back into Option_Click while it is
    // running.
    options[size_t(style - 1)]->setChecked(true);
  }
  // Style 1 uses only the first slider, style 2 only the second, and styles 3 and 4 both; frames
  // one and two are always open, frame three only from style 3.
  enable({ui->Slider1, ui->Label1, ui->Label2, ui->Label5, ui->Label6}, style != 2);
  enable({ui->Slider2, ui->Label3, ui->Label4, ui->Label7, ui->Label8}, style != 1);
  enable({ui->txtFrameOneName, ui->Label9, ui->txtFrameOneSource, ui->cmdFrameOneSource, ui->txtFrameTwoName,
          ui->Label10, ui->txtFrameTwoSource, ui->cmdFrameTwoSource},
         true);
  enable({ui->txtFrameThreeName, ui->Label11, ui->txtFrameThreeSource, ui->cmdFrameThreeSource}, style >= 3);
}

void frmFrames::Slider1_Click() {
  // For a value of 30, Label1 shows "30" and Label2 shows "70".
  slider1Position_ = QString::number(ui->Slider1->value());
  ui->Label1->setText(slider1Position_);
  ui->Label2->setText(QString::number(100 - ui->Slider1->value()));
}

void frmFrames::Slider2_Click() {
  slider2Position_ = QString::number(ui->Slider2->value());
  ui->Label3->setText(slider2Position_);
  ui->Label4->setText(QString::number(100 - ui->Slider2->value()));
}

void frmFrames::cboBorder_Click() {
  // Choosing NO empties the border colour and sets the spacing to "0" before locking both;
  // choosing YES unlocks them but leaves their texts as they were.
  if (ui->cboBorder->currentText() == QLatin1String("NO")) {
    ui->cmdBorderColor->setEnabled(false);
    ui->txtBorderColor->clear();
    ui->txtBorderColor->setEnabled(false);
    ui->txtFrameSpacing->setText(QStringLiteral("0"));
    ui->txtFrameSpacing->setEnabled(false);
  } else {
    ui->cmdBorderColor->setEnabled(true);
    ui->txtBorderColor->setEnabled(true);
    ui->txtFrameSpacing->setEnabled(true);
  }
}

void frmFrames::cmdBorderColor_Click() {
  useChooser(ChooseColorHex, ChosenColorNumber, [this] { ui->txtBorderColor->setText(ChosenColorHex); });
}

void frmFrames::cmdFrameSource_Click(int frame) {
  QLineEdit* const sources[] = {ui->txtFrameOneSource, ui->txtFrameTwoSource, ui->txtFrameThreeSource};
  // `frame` is 1 to 3; the pointer is captured by value because the `sources` array is local.
  QLineEdit* source = sources[frame - 1];
  useChooser(ChoosePageFile, ChosenPageName, [source] { source->setText(ChosenPageName); });
}

FramesetSettings frmFrames::settings() const {
  FramesetSettings s;
  const std::array<QRadioButton*, 4> options = {ui->Option1, ui->Option2, ui->Option3, ui->Option4};
  // The first checked option gives the style; the loop stops at it.
  for (int k = 1; k <= 4; ++k) {
    if (options[size_t(k - 1)]->isChecked()) {
      s.style = k;
      break;
    }
  }
  // The page gets the readout label texts, not the slider values: Label1 and Label2 hold the first
  // slider's value and rest, Label3 and Label4 the second's.
  s.left = ui->Label1->text();
  s.right = ui->Label2->text();
  s.top = ui->Label3->text();
  s.bottom = ui->Label4->text();
  s.names = {ui->txtFrameOneName->text(), ui->txtFrameTwoName->text(), ui->txtFrameThreeName->text()};
  s.sources = {ui->txtFrameOneSource->text(), ui->txtFrameTwoSource->text(), ui->txtFrameThreeSource->text()};
  s.border = ui->cboBorder->currentText();
  s.color = ui->txtBorderColor->text();
  s.spacing = ui->txtFrameSpacing->text();
  s.marginWidth = ui->txtMarginwidth->text();
  s.marginHeight = ui->txtMarginheight->text();
  s.resize = ui->cboResize->currentText();
  s.scrolling = ui->cboScrolling->currentText();
  return s;
}

void frmFrames::cmdOK_Click() {
  // `close` is empty, so the page text alone follows the selection, which stays in place.
  writeAndUnload(Placement::After, Casing::Whole,
                 [this] { return std::optional<TagText>(TagText{framesetPage(settings()), {}}); });
}

}  // namespace tessaly
