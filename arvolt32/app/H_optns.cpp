/*
 * Implements the Properties dialog: a table of the class library's colour names, the font and
 * colour pickers behind the sample controls, and the copying of values between the settings and
 * the dialog. TSettings::Edit builds a TFormOptions, and showSettings fills its controls and its
 * private sample fonts and colours from the settings. The click handlers change only those private
 * fields, through the font or colour dialog, and then repaint every sample with showSamples.
 * takeSettings writes the controls and fields back, and only after OK. The colour table feeds
 * colorNames, identToColor and the preview background's pop-up menu alike.
 */
#include "app/H_optns.h"

#include "app/H_utils.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPair>

#include "app/FrameServices.h"
#include "app/Settings.h"
#include "platform/base/vbformat.h"
#include "platform/dialogs/commondialogs.h"
#include "platform/dialogs/modal.h"
#include "platform/dialogs/prompts.h"
#include "platform/help/help.h"
#include "platform/windows/handlers.h"
#include "ui_H_optns.h"

namespace arvolt32 {
namespace {

// Serves both as the dialog's HelpContext property and as the context WinHelp opens on F1.
constexpr int kHelpContext = 23;
constexpr int kMaxFontSize = 14;

// The class library's colour names and values, in its order.
const QList<QPair<QString, TColor>>& colorTable() {
  // Built once, on the first call, as a function-local static; the order is the 16 basic colours,
  // the system colours, then clNone.
  static const QList<QPair<QString, TColor>> table = [] {
    QList<QPair<QString, TColor>> t = {
        {QStringLiteral("clBlack"), 0x000000},   {QStringLiteral("clMaroon"), 0x000080},
        {QStringLiteral("clGreen"), 0x008000},   {QStringLiteral("clOlive"), 0x008080},
        {QStringLiteral("clNavy"), 0x800000},    {QStringLiteral("clPurple"), 0x800080},
        {QStringLiteral("clTeal"), 0x808000},    {QStringLiteral("clGray"), 0x808080},
        {QStringLiteral("clSilver"), 0xC0C0C0},  {QStringLiteral("clRed"), 0x0000FF},
        {QStringLiteral("clLime"), 0x00FF00},    {QStringLiteral("clYellow"), 0x00FFFF},
        {QStringLiteral("clBlue"), 0xFF0000},    {QStringLiteral("clFuchsia"), 0xFF00FF},
        {QStringLiteral("clAqua"), 0xFFFF00},    {QStringLiteral("clWhite"), 0xFFFFFF},
    };
    // The system colours: the top bit and the system's colour index.
    const char* const system[] = {"clScrollBar",    "clBackground",       "clActiveCaption",  "clInactiveCaption",
                                  "clMenu",         "clWindow",           "clWindowFrame",    "clMenuText",
                                  "clWindowText",   "clCaptionText",      "clActiveBorder",   "clInactiveBorder",
                                  "clAppWorkSpace", "clHighlight",        "clHighlightText",  "clBtnFace",
                                  "clBtnShadow",    "clGrayText",         "clBtnText",        "clInactiveCaptionText",
                                  "clBtnHighlight", "cl3DDkShadow",       "cl3DLight",        "clInfoText",
                                  "clInfoBk"};
    // Each system colour is the top bit ORed with its position in this array, e.g. "clBtnFace" at
    // index 15 gives 0x8000000F.
    for (int i = 0; i < int(std::size(system)); ++i)
      t << qMakePair(QString::fromLatin1(system[i]), TColor(0x80000000u | quint32(i)));
    // clNone has the top bit clear, so AddColorItem's "value not below zero" test keeps it off the
    // pop-up menu.
    t << qMakePair(QStringLiteral("clNone"), TColor(0x1FFFFFFF));
    return t;
  }();
  return table;
}

// The font dialog of a sample, started on its font: the sizes the settings keep (none above 14 points) and
// no style, strike-out or underline, which no setting keeps; the colour only where the sample's colour is
// taken from the dialog.
platform::FontDialog fontDialogFor(const TFont& font, bool withColor) {
  platform::FontDialog d;
  d.name = font.Name;
  d.size = font.Size;
  d.bold = font.Bold;
  d.italic = font.Italic;
  d.underline = font.Underline;
  d.strikeout = font.StrikeOut;
  d.color = colorToQColor(font.Color);
  // Only the sizes up to kMaxFontSize are offered, matching what the settings keep.
  d.styles = false;
  d.effects = withColor;
  d.colorOnly = true;
  d.maxSize = kMaxFontSize;
  return d;
}

TFont fontFrom(const platform::FontDialog& d) {
  TFont f;
  f.Name = d.name;
  // The dialog's size may be fractional; qRound takes the nearest whole point, e.g. 10.5 becomes
  // 11.
  f.Size = qRound(d.size);
  f.Color = qColorToColor(d.color);
  f.Bold = d.bold;
  f.Italic = d.italic;
  f.Underline = d.underline;
  f.StrikeOut = d.strikeout;
  return f;
}

// The colour dialog on a colour; true with the choice in `color` when confirmed.
bool pickColor(TColor& color) {
  platform::ColorDialog d;
  d.color = colorToQColor(color);
  // On cancel `color` is left as it was, so callers repaint the samples only on true.
  if (!platform::chooseColor(d)) return false;
  color = qColorToColor(d.color);
  return true;
}

// A sample label in its font and colour.
void paintLabel(QLabel* label, const QFont& font, TColor color) {
  label->setFont(font);
  // Only the WindowText role changes; the label's other palette roles stay as they were.
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, colorToQColor(color));
  label->setPalette(p);
}

void paintPanel(QWidget* panel, TColor color) {
  QPalette p = panel->palette();
  p.setColor(QPalette::Window, colorToQColor(color));
  panel->setPalette(p);
}

}  // namespace

const QStringList& colorNames() {
  static const QStringList names = [] {
    QStringList n;
    // Same order as the table, because this list is built from it once and then kept.
    for (const auto& [name, value] : colorTable()) n << name;
    return n;
  }();
  return names;
}

bool identToColor(const QString& Name, TColor& Color) {
  // A case-insensitive linear search in which the first match wins; on a miss `Color` is left
  // untouched.
  for (const auto& [name, value] : colorTable()) {
    if (name.compare(Name, Qt::CaseInsensitive) == 0) {
      Color = value;
      return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------- the dialog

TFormOptions::TFormOptions(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TFormOptions>()) {
  ui->setupUi(this);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  browserLinkFont_.Underline = true;
  browserPreFont_.Name = QStringLiteral("Courier New");

  using platform::guarded;
  // Every button handler runs through platform::guarded rather than being connected directly.
  const auto on = [this](QAbstractButton* b, auto handler) { connect(b, &QAbstractButton::clicked, this, guarded(handler)); };
  on(ui->Button1, [this] { Button1Click(); });
  on(ui->Button2, [this] { Button2Click(); });
  on(ui->Button3, [this] { Button3Click(); });
  // Both find buttons share one handler; the "Tag" property of the sender picks the edit box to
  // fill.
  on(ui->SpeedButton1, [this] { FindBrowserBTNClick(ui->SpeedButton1); });
  on(ui->SpeedButton2, [this] { FindBrowserBTNClick(ui->SpeedButton2); });
  on(ui->OKButton, [this] { OKButtonClick(); });
  on(ui->CancelButton, [this] { CancelButtonClick(); });
  // These sample widgets have no clicked signal, so eventFilter turns their left-button releases
  // into clicks.
  for (QWidget* w : {static_cast<QWidget*>(ui->EditBGP), static_cast<QWidget*>(ui->BrowserStd),
                     static_cast<QWidget*>(ui->BrowserLink), static_cast<QWidget*>(ui->BrowserPre)})
    w->installEventFilter(this);
  // Must exist before FormCreate runs, because AddColorItem adds its items to this menu.
  ColorPopUp = new QMenu(this);
  ColorPopUp->setObjectName(QStringLiteral("ColorPopUp"));
  connect(ui->BrowserBG, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { ColorPopUp->popup(ui->BrowserBG->mapToGlobal(at)); });
  // Added to the dialog itself, so F1 works whichever control has the focus; it does nothing while
  // there is no FrameForm.
  auto* help = new QAction(this);
  help->setShortcut(QKeySequence(Qt::Key_F1));
  addAction(help);
  connect(help, &QAction::triggered, this, guarded([] {
            if (FrameForm) platform::WinHelp(FrameForm->HelpFile(), platform::HelpCommand::Context, kHelpContext);
          }));
  // Runs last, once ColorPopUp and the sample defaults set above are in place.
  FormCreate();
}

TFormOptions::~TFormOptions() = default;

void TFormOptions::FormCreate() {
  setProperty("HelpContext", kHelpContext);
  // The title bar of the sample: caption text on the active caption's colour.
  QPalette p = ui->TitleLabel->palette();
  // Takes the active highlight colours, so the sample title bar looks like an active caption.
  p.setColor(QPalette::Window, p.color(QPalette::Active, QPalette::Highlight));
  p.setColor(QPalette::WindowText, p.color(QPalette::Active, QPalette::HighlightedText));
  ui->TitleLabel->setPalette(p);
  for (const QString& name : colorNames()) AddColorItem(name);
  ui->OKButton->setFocus();
  // Shows the field defaults until showSettings replaces them and paints again.
  showSamples();
}

void TFormOptions::AddColorItem(const QString& ColorName) {
  TColor color = 0;
  // Only a name that resolves to a value below zero gets a menu item; the basic colours and clNone
  // are not below zero.
  if (!identToColor(ColorName, color) || color >= 0) return;
  QAction* item = ColorPopUp->addAction(ColorName);
  // The item's caption is read back through identToColor when the item is clicked.
  connect(item, &QAction::triggered, this, platform::guarded([this, item] { PopColorClick(item); }));
}

void TFormOptions::showSamples() {
  // Repaints all seven samples from the fields on every call, so each handler only has to change a
  // field first.
  paintLabel(ui->StdTextL, toQFont(stdTextFont_), stdTextFont_.Color);
  paintLabel(ui->SyntaxL, toQFont(syntaxFont_), syntaxFont_.Color);
  paintLabel(ui->CommentsL, toQFont(commentsFont_), commentsFont_.Color);
  paintPanel(ui->EditBGP, editBGColor_);
  // The preview's samples show as the preview shows its text, also where a face is not installed.
  paintLabel(ui->BrowserStd, toQFont(browserStdFont_, QFont::SansSerif), browserStdFont_.Color);
  paintLabel(ui->BrowserLink, toQFont(browserLinkFont_, QFont::SansSerif), browserLinkFont_.Color);
  paintLabel(ui->BrowserPre, toQFont(browserPreFont_, QFont::Monospace), browserPreFont_.Color);
  paintPanel(ui->BrowserBG, browserBGColor_);
}

bool TFormOptions::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    auto* w = qobject_cast<QWidget*>(watched);
    // A release counts as a click only inside the widget, so pressing and then dragging out of it
    // cancels the click.
    if (mouse->button() == Qt::LeftButton && w && w->rect().contains(mouse->position().toPoint())) {
      if (watched == ui->EditBGP) {
        // A click on one of the sample's labels is the label's, not the panel's.
        if (!ui->EditBGP->childAt(mouse->position().toPoint())) platform::runHandler([this] { EditBGPClick(); });
      } else if (watched == ui->BrowserStd) {
        platform::runHandler([this] { BrowserStdClick(); });
      } else if (watched == ui->BrowserLink) {
        platform::runHandler([this] { BrowserLinkClick(); });
      } else if (watched == ui->BrowserPre) {
        platform::runHandler([this] { BrowserPreClick(); });
      }
    }
  }
  // The event is always passed on, so the watched widgets still get their own mouse handling.
  return QDialog::eventFilter(watched, event);
}

void TFormOptions::Button1Click() {
  platform::FontDialog d = fontDialogFor(stdTextFont_, true);
  if (!platform::chooseFont(d)) return;
  const TFont chosen = fontFrom(d);
  stdTextFont_ = chosen;
  // Syntax and comment samples take the new font but keep their own colours; choosing Arial 10 in
  // red turns only the standard text red.
  for (TFont* f : {&syntaxFont_, &commentsFont_}) {
    const TColor own = f->Color;
    *f = chosen;
    f->Color = own;
  }
  showSamples();
}

void TFormOptions::Button2Click() {
  if (pickColor(syntaxFont_.Color)) showSamples();
}

void TFormOptions::Button3Click() {
  if (pickColor(commentsFont_.Color)) showSamples();
}

void TFormOptions::EditBGPClick() {
  if (pickColor(editBGColor_)) showSamples();
}

void TFormOptions::BrowserStdClick() {
  platform::FontDialog d = fontDialogFor(browserStdFont_, true);
  if (!platform::chooseFont(d)) return;
  TFont chosen = fontFrom(d);
  // The preview's standard text keeps no style, so any bold, italic, underline or strike-out
  // chosen in the dialog is dropped.
  chosen.Bold = chosen.Italic = chosen.Underline = chosen.StrikeOut = false;
  browserStdFont_ = chosen;
  // Links follow the face and size, keeping their underline from the constructor; preformatted
  // text follows only the size and keeps its own face.
  browserLinkFont_.Name = chosen.Name;
  browserLinkFont_.Size = chosen.Size;
  browserPreFont_.Size = chosen.Size;
  showSamples();
}

void TFormOptions::BrowserLinkClick() {
  if (pickColor(browserLinkFont_.Color)) showSamples();
}

void TFormOptions::BrowserPreClick() {
  platform::FontDialog d = fontDialogFor(browserPreFont_, false);
  if (!platform::chooseFont(d)) return;
  // Only the face is taken from the dialog; the size comes from the standard text and the colour
  // is left as it was.
  browserPreFont_.Name = d.name;
  showSamples();
}

void TFormOptions::FindBrowserBTNClick(QObject* Sender) {
  QLineEdit* box = Sender->property("Tag").toInt() != 0 ? ui->BrowserE2 : ui->BrowserE;
  const QString program = chooseBrowserProgram(QStringLiteral("Select Alternative Browser"),
                                               QStringLiteral("Executable Files (*.exe)"), box->text());
  // An empty result means the choice was cancelled, and the box keeps its text.
  if (program.isEmpty()) return;
  box->setText(program);
}

void TFormOptions::PopColorClick(QAction* Sender) {
  TColor color = 0;
  // A name that identToColor does not know leaves the background colour unchanged.
  if (!identToColor(Sender->text(), color)) return;
  browserBGColor_ = color;
  showSamples();
}

void TFormOptions::OKButtonClick() { done(platform::mrOk); }
void TFormOptions::CancelButtonClick() { done(platform::mrCancel); }

void TFormOptions::showSettings(const TSettingsValues& s) {
  Ui::TFormOptions& u = *ui;
  // The three editor samples share one font and differ only in colour.
  stdTextFont_ = s.Font;
  syntaxFont_ = s.Font;
  syntaxFont_.Color = s.Syntax;
  commentsFont_ = s.Font;
  commentsFont_.Color = s.Comment;
  // Out-of-range tab sizes are clamped into 1 to 8, e.g. 12 shows as 8.
  u.TabSizeSE->setValue(std::clamp(s.HTab, 1, 8));
  editBGColor_ = s.BG;
  u.SyntaxCB->setChecked(s.SyntaxC);
  u.UnixCB->setChecked(s.Unix);
  u.MacCB->setChecked(s.Mac);
  u.CreateBAKCB->setChecked(s.CreateBAK);
  u.DefaultDirE->setText(s.DefaultDir);
  browserStdFont_.Name = s.BrowserFont;
  browserStdFont_.Size = s.BrowserFontSize;
  browserStdFont_.Color = s.BrowserFontColor;
  browserLinkFont_.Name = s.BrowserFont;
  browserLinkFont_.Size = s.BrowserFontSize;
  browserLinkFont_.Color = s.HotSpot;
  browserPreFont_.Name = s.PreFont;
  browserPreFont_.Size = s.BrowserFontSize;
  browserPreFont_.Color = s.BrowserFontColor;
  browserBGColor_ = s.BrowserBGColor;
  u.BrowserE->setText(s.Browser);
  u.UseDDECB->setChecked(s.UseDDE);
  u.BrowserE2->setText(s.Browser2);
  u.UseDDECB2->setChecked(s.UseDDE2);
  u.RawCB->setChecked(s.Raw);
  u.TempCB->setChecked(s.Temp);
  u.WordWrapCB->setChecked(s.WordWrap);
  u.LowerCaseCB->setChecked(s.LowerCase);
  u.DocExtE->setText(s.DocExt);
  u.DocFilterE->setText(s.DocFilter);
  u.ImgExtE->setText(s.ImgExt);
  u.ImgFilterE->setText(s.ImgFilter);
  u.AutoIndentCB->setChecked(s.AutoIndent);
  showSamples();
}

void TFormOptions::takeSettings(TSettingsValues& s) const {
  const Ui::TFormOptions& u = *ui;
  s.Font = stdTextFont_;
  s.Syntax = syntaxFont_.Color;
  s.Comment = commentsFont_.Color;
  s.BG = editBGColor_;
  // The spin box text is parsed back; anything that is not a number gives 1.
  s.HTab = platform::StrToIntDef(u.TabSizeSE->text(), 1);
  s.SyntaxC = u.SyntaxCB->isChecked();
  s.Unix = u.UnixCB->isChecked();
  s.Mac = u.MacCB->isChecked();
  s.WordWrap = u.WordWrapCB->isChecked();
  s.AutoIndent = u.AutoIndentCB->isChecked();
  s.DefaultDir = u.DefaultDirE->text();
  s.BrowserBGColor = browserBGColor_;
  // Face names longer than TSettings::MaxFontName are cut to that length.
  s.BrowserFont = browserStdFont_.Name.left(TSettings::MaxFontName);
  s.BrowserFontSize = browserStdFont_.Size;
  s.BrowserFontColor = browserStdFont_.Color;
  s.HotSpot = browserLinkFont_.Color;
  s.PreFont = browserPreFont_.Name.left(TSettings::MaxFontName);
  s.Browser = u.BrowserE->text();
  s.UseDDE = u.UseDDECB->isChecked();
  s.Browser2 = u.BrowserE2->text();
  s.UseDDE2 = u.UseDDECB2->isChecked();
  s.Raw = u.RawCB->isChecked();
  s.Temp = u.TempCB->isChecked();
  s.CreateBAK = u.CreateBAKCB->isChecked();
  s.LowerCase = u.LowerCaseCB->isChecked();
  s.DocExt = u.DocExtE->text();
  s.DocFilter = u.DocFilterE->text();
  s.ImgExt = u.ImgExtE->text();
  s.ImgFilter = u.ImgFilterE->text();
}

// ---------------------------------------------------------------- the settings

void TSettings::Edit() {
  // The dialog lives only for this call; the settings stay unchanged unless it closes with OK.
  TFormOptions d;
  d.showSettings(*this);
  if (platform::execModal(d) != platform::mrOk) return;
  d.takeSettings(*this);
}

}  // namespace arvolt32
