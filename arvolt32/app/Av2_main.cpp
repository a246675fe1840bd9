#include "app/Av2_main.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include "app/AlignLayout.h"
#include "app/Av2_edit.h"
#include "app/Av2_html.h"
#include "app/DToolBar.h"
#include "app/FrameWindows.h"
#include "app/H_utils.h"
#include "app/Splitter.h"
#include "app/TagTables.h"
#include "platform/base/app.h"
#include "platform/controls/filelists.h"
#include "platform/dialogs/commondialogs.h"
#include "platform/dialogs/prompts.h"
#include "platform/files/inifile.h"
#include "platform/help/help.h"
#include "platform/print/printer.h"
#include "platform/windows/formplacement.h"
#include "platform/windows/handlers.h"
#include "platform/windows/programrules.h"
#include "ui_Av2_main.h"

namespace arvolt32 {

namespace {

const QString kTitle = QStringLiteral("Arvolt32 v2.4a");
const QString kPaletteFile = QStringLiteral("arvolt.dat");

// A small glyph for a button: a standard picture of the style, or a few letters.
QIcon letterGlyph(const QString& text, const QColor& color = Qt::black) {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::TextAntialiasing);
  QFont f = QApplication::font();
  f.setBold(true);
  f.setPixelSize(text.size() > 2 ? 7 : (text.size() > 1 ? 9 : 12));
  p.setFont(f);
  p.setPen(color);
  p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, text);
  return QIcon(pm);
}

}  // namespace

const TSettings& TFrameForm::settings() const { return FSettings ? *FSettings : defaultSettings(); }

QIcon programIcon() {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(0, 96, 160));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
  QFont f = QApplication::font();
  f.setBold(true);
  f.setPixelSize(15);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("</>"));
  return QIcon(pm);
}

TFrameForm::TFrameForm(QWidget* parent)
    : QMainWindow(parent),
      ui(std::make_unique<Ui::TFrameForm>()),
      settingsFile_(std::make_shared<platform::IniFile>(SettingsIniPath())) {
  FrameForm = this;
  ui->setupUi(this);
  setObjectName(QStringLiteral("FrameForm"));
  ui->MDIArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
  // A child window moved or left beyond the area's edge (a smaller frame) stays within reach.
  ui->MDIArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  ui->MDIArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  ui->MainMenu1->setNativeMenuBar(false);
  setWindowIcon(programIcon());
  buildStatusBar();
  buildClientArea();
  buildToolBars();
  buildPopUps();
  setGlyphs();
  ui->DriveComboBox1->setDirList(ui->DirectoryListBox1);
  ui->DirectoryListBox1->setDriveCombo(ui->DriveComboBox1);
  ui->DirectoryListBox1->setFileList(ui->FileListBox1);
  ui->FilterComboBox1->setFileList(ui->FileListBox1);
  ui->Explore->installEventFilter(this);
  platform::askBeforeSessionEnds(this, [this] { return endSession(); });
  bindHandlers();
  bindPalette();
}

TFrameForm::~TFrameForm() {
  if (created_ && !destroyed_) FormDestroy();
  // The child windows go before the frame's own parts.
  for (QMdiSubWindow* w : ui->MDIArea->subWindowList()) delete w;
  if (FrameForm == this) FrameForm = nullptr;
}

void TFrameForm::buildStatusBar() {
  ui->StatusBar->setSizeGripEnabled(false);
  MDIList = new QTabBar(ui->StatusBar);
  MDIList->setObjectName(QStringLiteral("MDIList"));
  MDIList->setShape(QTabBar::RoundedSouth);
  MDIList->setDrawBase(false);
  MDIList->setExpanding(false);
  MDIList->setUsesScrollButtons(true);
  // The tab list is as high as a tab, also while it has none, so that the status line makes room for it.
  MDIList->addTab(QStringLiteral("Untitled"));
  MDIList->setMinimumHeight(MDIList->sizeHint().height());
  MDIList->removeTab(0);
  auto* bevel = new QFrame(ui->StatusBar);
  bevel->setObjectName(QStringLiteral("Bevel1"));
  bevel->setFrameShape(QFrame::VLine);
  bevel->setFrameShadow(QFrame::Sunken);
  hintPanel = new QLabel(ui->StatusBar);
  hintPanel->setObjectName(QStringLiteral("hintPanel"));
  hintPanel->setMinimumWidth(216);
  hintPanel->setFrameShape(QFrame::Panel);
  hintPanel->setFrameShadow(QFrame::Sunken);
  hintPanel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  ui->StatusBar->addWidget(MDIList, 1);
  ui->StatusBar->addPermanentWidget(bevel);
  ui->StatusBar->addPermanentWidget(hintPanel);
  // The status line is 20 pixels high, or as high as its window tabs need to show their names whole.
  ui->StatusBar->setMinimumHeight(std::max(20, ui->StatusBar->sizeHint().height()));
}

void TFrameForm::buildClientArea() {
  // The client area aligns its controls to its edges: the explorer pane at the left, the palette at the
  // right, the document windows in the rest; the toolbars' dock areas go inside them.
  delete ui->centralwidget->layout();
  auto* client = new TAlignLayout(ui->centralwidget);
  client->addControl(ui->Explore, TAlign::alLeft);
  client->addControl(ui->MDIArea, TAlign::alClient);
  client->addControl(ui->HTMLToolBar, TAlign::alRight);
  // The explorer pane: drive box, folder list, splitter, file list, filter box.
  auto* pane = new TAlignLayout(ui->Explore);
  pane->setContentsMargins(2, 2, 2, 2);
  pane->addControl(ui->Panel1, TAlign::alTop);
  pane->addControl(ui->DirectoryListBox1, TAlign::alTop);
  pane->addControl(ui->Splitter1, TAlign::alTop);
  ui->Splitter1->setAlign(TAlign::alTop);
  pane->addControl(ui->FileListBox1, TAlign::alClient);
  pane->addControl(ui->Panel2, TAlign::alBottom);
}

void TFrameForm::buildToolBars() {
  // Speed buttons 25 x 25, 24 pixels apart within a group (so that neighbours touch), groups apart.
  const auto make = [this](const char* name, const char* caption, TDockStatus status,
                           std::initializer_list<std::initializer_list<QAction*>> groups) {
    auto* bar = new TDToolBar(ui->centralwidget);
    bar->setObjectName(QLatin1String(name));
    bar->setLRSpace(4);
    bar->setDockStatus(status);
    TFloatOptions* floating = bar->Options()->FloatOptions();
    floating->setCaption(QLatin1String(caption));
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    font.setBold(true);
    floating->setFont(font);
    int x = 4;
    for (const auto& group : groups) {
      for (QAction* action : group) {
        auto* button = new QToolButton(bar);
        button->setObjectName(action->objectName());
        button->setDefaultAction(action);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(QSize(16, 16));
        button->setGeometry(x, 4, 25, 25);
        x += 24;
      }
      x += 8;
    }
    return bar;
  };
  MainToolBar = make("MainToolBar", "Main Toolbar", dsTop,
                     {{ui->NewSB, ui->openSB, ui->SaveSB},
                      {ui->ReloadSB, ui->BrowserBtn2, ui->BrowserBtn},
                      {ui->sbCheckSpell},
                      {ui->CopySB, ui->CutSB, ui->pasteSB},
                      {ui->ListSB, ui->List1SB, ui->TablePopSB, ui->ASB, ui->ImageSB, ui->FontSB, ui->CommentSB,
                       ui->CharSB, ui->FramesSB, ui->FormPopSB, ui->WizardSB},
                      {ui->TileHSB, ui->TileVSB, ui->CasCadeSB},
                      {ui->NTileSB, ui->NTileVBtn}});
  FormatToolBar = make("FormatToolBar", "Format Toolbar", dsBottom,
                       {{ui->PSB, ui->PreSB, ui->CenterSB, ui->divsb},
                        {ui->H1SB, ui->H2SB, ui->HnSB},
                        {ui->BSB, ui->USB, ui->ISB, ui->strikesb},
                        {ui->EmSB, ui->CiteSB, ui->StrongSB, ui->TTSB, ui->AddressSB, ui->blockquotesb, ui->kbdsb},
                        {ui->supsb, ui->subsb, ui->bigsb, ui->smallsb, ui->blinksb},
                        {ui->HRSB, ui->BrSB}});
}

void TFrameForm::buildPopUps() {
  const auto menu = [this](const char* name, std::initializer_list<QAction*> items) {
    auto* m = new QMenu(this);
    m->setObjectName(QString::fromLatin1(name));
    for (QAction* a : items) {
      if (a) m->addAction(a);
      else m->addSeparator();
    }
    return m;
  };
  FormPopUp = menu("FormPopUp", {ui->FormSB, ui->InputSB, ui->SelectSB, ui->OptionSB, ui->TextAreaSB});
  HnPopUp = menu("HnPopUp", {ui->H3SB, ui->H4SB, ui->H5SB, ui->H6SB});
  TblPopup = menu("TblPopup", {ui->TableSB, ui->THSB, ui->TDSB, ui->TRSB, ui->CaptionSB, nullptr, ui->Wizard1});
  FramesPopUp = menu("FramesPopUp", {ui->FrameSetSB, ui->FrameSB, ui->NoFramesSB, nullptr, ui->FrameWizard1});
  PopupImg = menu("PopupImg", {ui->IMGSB, ui->MAPSB, ui->AreaSB, nullptr, ui->MapWizardMI});
  WizardPopUp = menu("WizardPopUp", {ui->ImageMap1, ui->Table1, ui->Frame1});
}

void TFrameForm::setGlyphs() {
  QStyle* s = style();
  const struct {
    QAction* action;
    QStyle::StandardPixmap pixmap;
  } standard[] = {
      {ui->NewSB, QStyle::SP_FileIcon},           {ui->openSB, QStyle::SP_DialogOpenButton},
      {ui->SaveSB, QStyle::SP_DialogSaveButton},  {ui->ReloadSB, QStyle::SP_BrowserReload},
      {ui->BrowserBtn2, QStyle::SP_ComputerIcon}, {ui->BrowserBtn, QStyle::SP_DriveNetIcon},
  };
  for (const auto& g : standard) g.action->setIcon(s->standardIcon(g.pixmap));
  const struct {
    QAction* action;
    const char* text;
  } letters[] = {
      {ui->sbCheckSpell, "abc"}, {ui->CopySB, "Cp"},     {ui->CutSB, "Ct"},     {ui->pasteSB, "Pa"},
      {ui->ListSB, "UL"},        {ui->List1SB, "OL"},    {ui->TablePopSB, "Tb"}, {ui->ASB, "A"},
      {ui->ImageSB, "Im"},       {ui->FontSB, "F"},      {ui->CommentSB, "!-"}, {ui->CharSB, "&&"},
      {ui->FramesSB, "Fr"},      {ui->FormPopSB, "Fm"},  {ui->WizardSB, "Wz"},  {ui->TileHSB, "="},
      {ui->TileVSB, "||"},       {ui->CasCadeSB, "Cs"},  {ui->NTileSB, "-"},    {ui->NTileVBtn, "|"},
      {ui->PSB, "P"},            {ui->PreSB, "Pre"},     {ui->CenterSB, "C"},   {ui->divsb, "Div"},
      {ui->H1SB, "H1"},          {ui->H2SB, "H2"},       {ui->HnSB, "Hn"},      {ui->BSB, "B"},
      {ui->USB, "U"},            {ui->ISB, "I"},         {ui->strikesb, "S"},   {ui->EmSB, "Em"},
      {ui->CiteSB, "Ci"},        {ui->StrongSB, "St"},   {ui->TTSB, "TT"},      {ui->AddressSB, "Ad"},
      {ui->blockquotesb, "BQ"},  {ui->kbdsb, "Kb"},      {ui->supsb, "x²"},     {ui->subsb, "x₂"},
      {ui->bigsb, "A+"},         {ui->smallsb, "a-"},    {ui->blinksb, "Bl"},   {ui->HRSB, "HR"},
      {ui->BrSB, "BR"},
  };
  for (const auto& g : letters) g.action->setIcon(letterGlyph(QString::fromUtf8(g.text).replace("&&", "&")));
}

void TFrameForm::bindHandlers() {
  bindMenus();
  bindMainToolBar();
  bindFormatToolBar();
  bindPopUps();
  // Window tabs, children, explorer
  connect(MDIList, &QTabBar::currentChanged, this, [this](int i) { platform::runHandler([&] { MDIListChange(i); }); });
  connect(ui->MDIArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) { platform::runHandler([&] { childActivated(w); }); });
  connect(ui->FileListBox1, &QListWidget::itemDoubleClicked, this, platform::guarded([this] { FileListBox1DblClick(); }));
}

void TFrameForm::on(QAction* action, const std::function<void()>& handler) {
  connect(action, &QAction::triggered, this, platform::guarded(handler));
}

void TFrameForm::onSender(QAction* action, void (TFrameForm::*handler)(QObject*)) {
  connect(action, &QAction::triggered, this, platform::guarded([this, action, handler] { (this->*handler)(action); }));
}

void TFrameForm::popUp(QAction* button, QMenu* menu) {
  connect(button, &QAction::triggered, this, platform::guarded([this, button, menu] { popUpUnder(button, menu); }));
}

void TFrameForm::bindMenus() {
  using platform::guarded;
  // File menu
  connect(ui->cmdFile, &QMenu::aboutToShow, this, guarded([this] { cmdFileClick(); }));
  on(ui->cmdNew, [this] { NewChild(); });
  on(ui->cmdNewFrame, [this] { FramesWizardMIClick(); });
  on(ui->cmdOpen, [this] { OpenChild(); });
  on(ui->cmdSave, [this] { SaveSBClick(); });
  on(ui->cmdSaveAs, [this] { cmdSaveAsClick(); });
  on(ui->cmdSaveAll, [this] { SaveAll(); });
  on(ui->cmdClose, [this] { cmdCloseClick(); });
  on(ui->cmdCloseAll, [this] { CloseAll(); });
  on(ui->cmdRefreshIntViewer, [this] { ReloadSBClick(); });
  onSender(ui->cmdRefreshExtViewer1, &TFrameForm::BrowserBtnClick);
  onSender(ui->cmdRefreshExtViewer2, &TFrameForm::BrowserBtnClick);
  on(ui->cmdEditHTMLToolBar, [this] { cmdEditHTMLToolBarClick(); });
  on(ui->cmdProperties, [this] { cmdPropertiesClick(); });
  on(ui->cmdPrintSetUp, [this] { cmdPrintSetUpClick(); });
  on(ui->cmdPrint, [this] { cmdPrintClick(); });
  on(ui->cmdExit, [this] { cmdExitClick(); });
  on(ui->Open2, [this] { Open2Click(); });
  // View menu
  connect(ui->View1, &QMenu::aboutToShow, this, guarded([this] { View1Click(); }));
  const auto toggle = [this](QAction* item, QWidget* control) {
    connect(item, &QAction::triggered, this, guarded([control] { control->setVisible(control->isHidden()); }));
  };
  toggle(ui->MainToolBar1, MainToolBar);
  toggle(ui->FormatToolBar1, FormatToolBar);
  toggle(ui->cmdExplore, ui->Explore);
  toggle(ui->HTMLToolBar1, ui->HTMLToolBar);
  toggle(ui->StatusBar1, ui->StatusBar);
  // Window menu
  ui->Window1->setToolTipsVisible(true);
  connect(ui->Window1, &QMenu::aboutToShow, this, guarded([this] { fillWindowMenu(); }));
  onSender(ui->TileVertical1, &TFrameForm::Tile1Click);
  onSender(ui->Tile1, &TFrameForm::Tile1Click);
  on(ui->Cascade1, [this] { Cascade1Click(); });
  on(ui->ArrangeIcons1, [this] { ArrangeIcons1Click(); });
  on(ui->SplitVertical1, [this] { NTileVBtnClick(); });
  on(ui->SplitHorizontal1, [this] { NTileSBClick(); });
  // Help menu
  on(ui->Contents1, [this] { Contents1Click(); });
  on(ui->HowtoUseHelp1, [this] { HowtoUseHelp1Click(); });
  on(ui->About1, [this] { About1Click(); });
}

void TFrameForm::bindMainToolBar() {
  on(ui->NewSB, [this] { NewChild(); });
  on(ui->openSB, [this] { OpenChild(); });
  on(ui->SaveSB, [this] { SaveSBClick(); });
  on(ui->ReloadSB, [this] { ReloadSBClick(); });
  onSender(ui->BrowserBtn2, &TFrameForm::BrowserBtnClick);
  onSender(ui->BrowserBtn, &TFrameForm::BrowserBtnClick);
  on(ui->sbCheckSpell, [this] { sbCheckSpellClick(); });
  on(ui->CopySB, [this] { CopySBClick(); });
  on(ui->CutSB, [this] { CutSBClick(); });
  on(ui->pasteSB, [this] { pasteSBClick(); });
  on(ui->ListSB, [this] { ListSBClick(); });
  on(ui->List1SB, [this] { List1SBClick(); });
  popUp(ui->TablePopSB, TblPopup);
  onSender(ui->ASB, &TFrameForm::insParSym);
  popUp(ui->ImageSB, PopupImg);
  onSender(ui->FontSB, &TFrameForm::insParSym);
  on(ui->CommentSB, [this] { CommentSBClick(); });
  on(ui->CharSB, [this] { CharSBClick(); });
  popUp(ui->FramesSB, FramesPopUp);
  popUp(ui->FormPopSB, FormPopUp);
  popUp(ui->WizardSB, WizardPopUp);
  onSender(ui->TileHSB, &TFrameForm::Tile1Click);
  onSender(ui->TileVSB, &TFrameForm::Tile1Click);
  on(ui->CasCadeSB, [this] { Cascade1Click(); });
  on(ui->NTileSB, [this] { NTileSBClick(); });
  on(ui->NTileVBtn, [this] { NTileVBtnClick(); });
}

void TFrameForm::bindFormatToolBar() {
  for (QAction* a : {ui->PSB, ui->HRSB}) onSender(a, &TFrameForm::InsSymSingle);
  for (QAction* a : {ui->PreSB, ui->divsb, ui->H1SB, ui->H2SB}) onSender(a, &TFrameForm::insParSym);
  popUp(ui->HnSB, HnPopUp);
  for (QAction* a : {ui->CenterSB, ui->BSB, ui->USB, ui->ISB, ui->strikesb, ui->EmSB, ui->CiteSB, ui->StrongSB, ui->TTSB,
                     ui->AddressSB, ui->blockquotesb, ui->kbdsb, ui->supsb, ui->subsb, ui->bigsb, ui->smallsb,
                     ui->blinksb, ui->BrSB})
    onSender(a, &TFrameForm::InsSym);
}

void TFrameForm::bindPopUps() {
  for (QAction* a : {ui->FormSB, ui->SelectSB, ui->OptionSB, ui->TextAreaSB, ui->H3SB, ui->H4SB, ui->H5SB, ui->H6SB,
                     ui->TableSB, ui->THSB, ui->TDSB, ui->TRSB, ui->CaptionSB, ui->FrameSetSB, ui->MAPSB})
    onSender(a, &TFrameForm::insParSym);
  for (QAction* a : {ui->InputSB, ui->FrameSB, ui->IMGSB, ui->AreaSB}) onSender(a, &TFrameForm::InsSymSingle);
  onSender(ui->NoFramesSB, &TFrameForm::InsSym);
  on(ui->Wizard1, [this] { Wizard1Click(); });
  on(ui->Table1, [this] { Wizard1Click(); });
  on(ui->FrameWizard1, [this] { FramesWizardMIClick(); });
  on(ui->Frame1, [this] { FramesWizardMIClick(); });
  on(ui->MapWizardMI, [this] { MapWizardMIClick(); });
  on(ui->ImageMap1, [this] { MapWizardMIClick(); });
}

// ---------------------------------------------------------------- creation and destruction

bool TFrameForm::FormCreate() {
  helpFile_ = platform::besideProgram(QStringLiteral("arvohelp.hlp"));
  // The toolbars keep their places in the settings file.
  MainToolBar->Options()->setSaveFile(SettingsIniPath());
  FormatToolBar->Options()->setSaveFile(SettingsIniPath());
  MainToolBar->shareIniFile(settingsFile_);
  setWindowTitle(platform::appTitle());
  FTagList = std::make_unique<TObjectlist>();
  FGroupItems.clear();

  const QString palette = platform::besideProgram(kPaletteFile);
  if (!QFileInfo(palette).isFile()) {
    // The program ends at once and writes nothing: not the palette, the settings, the place or the
    // recent files.
    platform::ShowMessage(QStringLiteral("Arvolt.dat not found - Please reinstall Arvolt or contact vendor"));
    return false;
  }
  try {
    FTagList->LoadFromFile(palette);
    loadedPalette_ = FTagList->WriteToStream();
  } catch (const std::exception& e) {
    // The items read so far stay on the palette, but a file that could not be read whole is never
    // written over at exit: the user's palette would be cut short for good.
    paletteLoadFailed_ = true;
    platform::showException(e);
  }

  // The toolbars read their saved places and dock or float there; they write them when they go.
  MainToolBar->Loaded();
  FormatToolBar->Loaded();

  FSettings = std::make_unique<TSettings>(settingsFile_);
  created_ = true;
  // The document dialogs open where the last one chose, kept in the settings file; before any, in the
  // default folder when one is set.
  platform::setFolderStore(
      {[file = settingsFile_] {
         const QString last = file->readString(QStringLiteral("Dialog"), QStringLiteral("LastFolder"));
         return last.isEmpty() ? frameSettings().DefaultDir : last;
       },
       [file = settingsFile_](const QString& folder) {
         file->writeString(QStringLiteral("Dialog"), QStringLiteral("LastFolder"), folder);
       }});
  // The frame's place and the recent files live in the settings file too: read when the frame is first
  // shown, written when it closes.
  FormPlacement1 = new platform::TFormPlacement(this);
  FormPlacement1->setIniFile(settingsFile_);
  FormPlacement1->setIniSection(QStringLiteral("main"));
  MRUManager1 = new platform::TMRUManager(this);
  MRUManager1->setIniStorage(FormPlacement1);
  MRUManager1->setRecentMenu(ui->cmdReOpen);
  MRUManager1->setOnClick([this](const QString& name) { platform::runHandler([&] { MRUManager1Click(name); }); });
  // The frame sees its close before the placement does (the filter installed last is asked first), so
  // that the placement's writes are held with the rest of the closing's.
  installEventFilter(this);

  if (!FSettings->DefaultDir.isEmpty()) {
    if (QDir::setCurrent(FSettings->DefaultDir)) {
      ui->DirectoryListBox1->setDirectory(QDir::currentPath());
    } else {
      platform::showException(platform::Exception(
          QStringLiteral("The default folder %1 cannot be opened").arg(FSettings->DefaultDir)));
    }
  }
  MainToolBar->setVisible(FSettings->MainTB);
  FormatToolBar->setVisible(FSettings->FormatTB);
  ui->HTMLToolBar->setVisible(FSettings->HTMLTB);
  ui->StatusBar->setVisible(FSettings->Status);
  ui->Explore->setVisible(FSettings->Explore);
  FRowHeight = QFontMetrics(ui->PaintBox1->font()).height() + 3;
  SelectPaletteGroup(ui->VTab1->ItemIndex());
  // The palette grew for its names with this system's fonts: the frame is as much wider, so that its
  // document area keeps the room the form gives it and a new editor window opens there whole, at its
  // own size. A place saved at the last exit replaces this first size when the frame shows.
  if (!ui->HTMLToolBar->isHidden()) resize(width() + ui->HTMLToolBar->maximumWidth() - kPaletteWidth, height());
  ui->FilterComboBox1->setFilter(FSettings->DocFilter);
  AssignButtonTags();
  cmdFileClick();
  startCommandServer();
  return true;
}

void TFrameForm::FormDestroy() {
  if (!created_ || destroyed_) return;
  destroyed_ = true;
  stopCommandServer();
  // A palette this copy of the program left as it loaded it is not written: another copy may have
  // written its own changes into the file since.
  if (!paletteLoadFailed_ && FTagList->WriteToStream() != loadedPalette_) {
    platform::runHandler([this] { FTagList->SaveToFile(platform::besideProgram(kPaletteFile)); });
  }
  FGroupItems.clear();
  FTagList.reset();
  FSettings->MainTB = !MainToolBar->isHidden();
  FSettings->FormatTB = !FormatToolBar->isHidden();
  FSettings->Explore = !ui->Explore->isHidden();
  FSettings->HTMLTB = !ui->HTMLToolBar->isHidden();
  FSettings->Status = !ui->StatusBar->isHidden();
  // Whatever of the settings file could not be written, in this run or now, is told once. What is
  // written now reaches the file in one replacement of it, with what the closing wrote before.
  holdSettingsWrites();
  noteSettingsWriteOf(this);
  for (TDToolBar* bar : {MainToolBar, FormatToolBar}) {
    QString error;
    if (settingsError_.isEmpty() && !bar->saveState(&error)) settingsError_ = error;
  }
  platform::runHandler([this] {
    FSettings->Save();
    writeHeldSettings();
    if (!settingsError_.isEmpty()) throw iniWriteError(SettingsIniPath(), settingsError_);
  });
  // After a Save that raised (and told why), the hold ends with nothing left to write.
  writeHeldSettings();
  FSettings.reset();
}

void TFrameForm::holdSettingsWrites() {
  if (!closingWrites_) closingWrites_.emplace(*settingsFile_);
}

void TFrameForm::writeHeldSettings() {
  if (!closingWrites_) return;
  if (!closingWrites_->end() && settingsError_.isEmpty()) settingsError_ = settingsFile_->lastError();
  closingWrites_.reset();
}

void TFrameForm::noteSettingsWriteOf(const QObject* window) {
  if (!settingsError_.isEmpty() || !window) return;
  // The window's place (and what is stored with it, such as the recent files) was written as it closed.
  for (const QObject* child : window->children()) {
    if (const auto* placement = dynamic_cast<const platform::TFormPlacement*>(child)) {
      settingsError_ = placement->lastError();
      return;
    }
  }
}

void TFrameForm::closeEvent(QCloseEvent* event) {
  // The children close first, each asking about unsaved changes; one that stays open keeps the frame open.
  // (While one asks, another may close by itself.)
  for (const QPointer<QMdiSubWindow>& w : followedChildren()) {
    if (w && !w->close()) {
      event->ignore();
      // The frame stays open: what its closing wrote goes to the file now.
      writeHeldSettings();
      return;
    }
    if (w) noteSettingsWriteOf(w->widget());
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  event->accept();
  FormDestroy();
  writeHeldSettings();
  Q_EMIT closed();
}

bool TFrameForm::endSession() {
  const QList<TEditForm*> open = editors();
  const bool changed = std::any_of(open.begin(), open.end(),
                                   [](const TEditForm* e) { return e->IsModified() && !e->IsReadOnly(); });
  return isHidden() || !changed || close();
}

bool TFrameForm::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    ShowAppHint(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QMainWindow::event(event);
}

void TFrameForm::showHint(const QString& text) { hintPanel->setText(text); }

void TFrameForm::ShowAppHint(const QString& hint) {
  // A hint "short|long" shows its long part on the status line.
  const int bar = hint.indexOf(QLatin1Char('|'));
  showHint(bar >= 0 ? hint.mid(bar + 1) : hint);
  // The panel widens to a hint longer than it (never narrower again, so that it does not jump), as far
  // as the status line leaves the window tabs a useful part.
  const int wanted = hintPanel->sizeHint().width();
  const int most = std::max(216, ui->StatusBar->width() / 2);
  if (wanted > hintPanel->minimumWidth()) hintPanel->setMinimumWidth(std::min(wanted, most));
}

// ---------------------------------------------------------------- buttons and tags

void TFrameForm::EnableTagButtons(bool On) {
  for (QAction* a : {ui->ListSB,   ui->List1SB,      ui->PSB,      ui->TableSB,  ui->ASB,          ui->ImageSB,
                     ui->BrSB,     ui->HRSB,         ui->FontSB,   ui->FormPopSB, ui->CharSB,      ui->CommentSB,
                     ui->AddressSB, ui->TTSB,        ui->CiteSB,   ui->EmSB,     ui->StrongSB,     ui->PreSB,
                     ui->USB,      ui->ISB,          ui->BSB,      ui->HnSB,     ui->H2SB,         ui->H1SB,
                     ui->CenterSB, ui->FramesSB,     ui->SaveSB,   ui->CutSB,    ui->CopySB,       ui->sbCheckSpell,
                     ui->pasteSB,  ui->WizardSB,     ui->TablePopSB, ui->divsb,  ui->strikesb,     ui->blockquotesb,
                     ui->kbdsb,    ui->supsb,        ui->subsb,    ui->bigsb,    ui->smallsb,      ui->blinksb})
    a->setEnabled(On);
}

void TFrameForm::setViewerButtons(bool editing) {
  const QString hint = editing ? QStringLiteral("Refresh HTML Viewer") : QStringLiteral("Edit HTML Document");
  ui->ReloadSB->setToolTip(hint);
  ui->ReloadSB->setStatusTip(hint);
  if (editing) ui->ReloadSB->setEnabled(true);
  ui->BrowserBtn->setEnabled(editing);
  ui->BrowserBtn2->setEnabled(editing);
}

void TFrameForm::AssignButtonTags() {
  const struct {
    QAction* control;
    int tag;
  } tags[] = {
      {ui->ASB, 0},         {ui->AreaSB, 2},      {ui->CaptionSB, 7},  {ui->divsb, 8},       {ui->FontSB, 11},
      {ui->FormSB, 12},     {ui->FrameSB, 13},    {ui->FrameSetSB, 14}, {ui->H1SB, 15},      {ui->H2SB, 16},
      {ui->H3SB, 17},       {ui->H4SB, 18},       {ui->H5SB, 19},      {ui->H6SB, 20},       {ui->HRSB, 21},
      {ui->IMGSB, 22},      {ui->InputSB, 23},    {ui->MAPSB, 27},     {ui->OptionSB, 31},   {ui->PSB, 32},
      {ui->PreSB, 34},      {ui->SelectSB, 35},   {ui->TableSB, 36},   {ui->TDSB, 37},       {ui->TRSB, 38},
      {ui->TextAreaSB, 39}, {ui->THSB, 40},       {ui->AddressSB, 0},  {ui->BSB, 1},         {ui->bigsb, 2},
      {ui->blinksb, 3},     {ui->blockquotesb, 4}, {ui->BrSB, 5},      {ui->CenterSB, 6},    {ui->CiteSB, 7},
      {ui->EmSB, 13},       {ui->ISB, 16},        {ui->kbdsb, 17},     {ui->NoFramesSB, 21}, {ui->smallsb, 24},
      {ui->strikesb, 25},   {ui->StrongSB, 26},   {ui->subsb, 27},     {ui->supsb, 28},      {ui->TTSB, 30},
      {ui->USB, 31},
  };
  for (const auto& t : tags) setTag(t.control, t.tag);
}

void TFrameForm::popUpUnder(QAction* button, QMenu* menu) {
  QWidget* w = nullptr;
  for (TDToolBar* bar : {MainToolBar, FormatToolBar})
    for (QToolButton* b : bar->findChildren<QToolButton*>())
      if (b->defaultAction() == button) w = b;
  const QPoint at = w ? w->mapToGlobal(QPoint(0, w->height())) : QCursor::pos();
  menu->popup(at);
}

void TFrameForm::InsSym(QObject* Sender) {
  if (TEditForm* e = ActiveEditor()) e->InsSym(Sender);
}
void TFrameForm::insParSym(QObject* Sender) {
  if (TEditForm* e = ActiveEditor()) e->InsParSym(Sender);
}
void TFrameForm::InsSymSingle(QObject* Sender) {
  if (TEditForm* e = ActiveEditor()) e->InsSymSingle(Sender);
}

void TFrameForm::CommentSBClick() {
  // The comment goes into the document the user asked from, which waits for it.
  TEditForm* e = ActiveEditor();
  const TEditForm::TBusy busy(e);
  const QString text = platform::InputBox(QStringLiteral("Comment"), QStringLiteral("Comments"), QString());
  if (text.isEmpty()) return;
  if (e) e->InsertText(QStringLiteral("<!-- ") + text + QStringLiteral(" -->"));
}

void TFrameForm::Wizard1Click() {
  if (TEditForm* e = ActiveEditor()) e->TableWizard();
}
void TFrameForm::ListSBClick() {
  if (TEditForm* e = ActiveEditor()) e->ListWizardUL();
}
void TFrameForm::List1SBClick() {
  if (TEditForm* e = ActiveEditor()) e->ListWizardOL();
}
void TFrameForm::MapWizardMIClick() {
  if (TEditForm* e = ActiveEditor()) e->ImageMapWizard();
}

void TFrameForm::cmdEditHTMLToolBarClick() {
  runPaletteEditor(FTagList.get());
  // The page is built again, so that it never shows an item the editor deleted.
  SelectPaletteGroup(ui->VTab1->ItemIndex());
}

void TFrameForm::cmdPropertiesClick() { FSettings->Edit(); }

void TFrameForm::CharSBClick() { showCharPalette(this); }

void TFrameForm::About1Click() { runAboutBox(); }

void TFrameForm::Contents1Click() { platform::WinHelp(helpFile_, platform::HelpCommand::Contents, 0); }

void TFrameForm::HowtoUseHelp1Click() { platform::WinHelp(helpFile_, platform::HelpCommand::HelpOnHelp, 0); }

void TFrameForm::cmdExitClick() { close(); }

void TFrameForm::View1Click() {
  ui->FormatToolBar1->setChecked(!FormatToolBar->isHidden());
  ui->MainToolBar1->setChecked(!MainToolBar->isHidden());
  ui->HTMLToolBar1->setChecked(!ui->HTMLToolBar->isHidden());
  ui->StatusBar1->setChecked(!ui->StatusBar->isHidden());
  ui->cmdExplore->setChecked(!ui->Explore->isHidden());
}

// ---------------------------------------------------------------- palette page

void TFrameForm::SelectPaletteGroup(int TabIndex) {
  fitPalette();
  FGroupItems.clear();
  if (FTagList) {
    for (int i = 0; i < FTagList->Count(); ++i)
      if (FTagList->Items(i)->Group == TabIndex - 1) FGroupItems << FTagList->Items(i);
  }
  PaintBox1Paint();
}

// ---------------------------------------------------------------- program start

std::unique_ptr<TFrameForm> startProgram(const QStringList& arguments) {
  platform::setUpProgramRules();
  platform::setAppTitle(kTitle);
  auto frame = std::make_unique<TFrameForm>();
  if (!frame->FormCreate()) return nullptr;
  frame->show();
  createCharPalette(frame.get());
  const QString first = arguments.value(0);
  if (first.toLower() == QLatin1String("/ai")) InstallProgramGroup();
  if (!first.isEmpty() && QFileInfo(first).exists()) frame->OpenFile(first);
  return frame;
}

}  // namespace arvolt32
