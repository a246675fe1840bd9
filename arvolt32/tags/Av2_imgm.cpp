#include "tags/Av2_imgm.h"

#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <cstdlib>
#include <optional>

#include "app/Av2_main.h"
#include "app/H_utils.h"
#include "app/LineEnds.h"
#include "app/Handles.h"
#include "app/Settings.h"
#include "platform/errors.h"
#include "platform/htmlview.h"
#include "platform/modal.h"
#include "platform/prompts.h"
#include "platform/tledit.h"
#include "tags/Av2_imgp.h"
#include "tags/Imgdlgm.h"
#include "ui_Av2_imgm.h"

namespace arvolt32 {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QChar kQuote = QLatin1Char('"');

}  // namespace

// ---------------------------------------------------------------- hot spots

THotSpot::THotSpot(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  resize(65, 65);
}

void THotSpot::paintEvent(QPaintEvent*) {
  // Only the frame, in the default pen: the picture shows through.
  QPainter p(this);
  p.setPen(Qt::black);
  p.setBrush(Qt::NoBrush);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void THotSpot::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (OnMouseDown) OnMouseDown(this, event->position().toPoint().x(), event->position().toPoint().y());
}

void THotSpot::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  if (OnMouseMove) OnMouseMove(this, event->position().toPoint().x(), event->position().toPoint().y());
}

void THotSpot::moveEvent(QMoveEvent*) {
  if (OnBoundsChanged) OnBoundsChanged();
}

void THotSpot::resizeEvent(QResizeEvent*) {
  if (OnBoundsChanged) OnBoundsChanged();
}

// ---------------------------------------------------------------- the picture

TMapImage::TMapImage(QWidget* parent) : QWidget(parent) {
  setCursor(Qt::CrossCursor);
  setObjectName(QStringLiteral("Image1"));
}

void TMapImage::SetPicture(const QImage& picture) {
  FPicture = picture;
  resize(picture.size());
  update();
}

void TMapImage::DrawRubberBand(const QPoint& A, const QPoint& B) {
  // A rectangle without width or height draws nothing.
  if (A.x() == B.x() || A.y() == B.y()) return;
  const QRect band = QRect(A, B).normalized();
  // An inverted rectangle drawn twice is gone.
  if (!FBands.removeOne(band)) FBands << band;
  update();
}

void TMapImage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!FPicture.isNull()) p.drawImage(0, 0, FPicture);
  if (FBands.isEmpty()) return;
  p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
  p.setPen(Qt::black);
  p.setBrush(Qt::NoBrush);
  for (const QRect& band : FBands) p.drawRect(band);
}

void TMapImage::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (OnMouseDown) OnMouseDown(event->button(), event->position().toPoint().x(), event->position().toPoint().y());
}

void TMapImage::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  if (OnMouseMove) OnMouseMove(event->position().toPoint().x(), event->position().toPoint().y());
}

void TMapImage::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (OnMouseUp) OnMouseUp(event->button(), event->position().toPoint().x(), event->position().toPoint().y());
}

// ---------------------------------------------------------------- the writer

QStringList ImageMapMarkup(const QString& Name, const QList<TMapArea>& Areas, bool WithImage, const QString& ImageSrc,
                           const QStringList& MapOthers) {
  const auto others = [](const QStringList& fields) {
    QString s;
    for (const QString& f : fields) s += QLatin1Char(' ') + f;
    return s;
  };
  QStringList pieces;
  pieces << QStringLiteral("<MAP NAME=") + kQuote + Name + kQuote + others(MapOthers) + QLatin1Char('>') + kCrLf;
  for (const TMapArea& a : Areas) {
    if (a.AsRead) {
      pieces << QStringLiteral("   <AREA") + a.Text + QLatin1Char('>') + kCrLf;
      continue;
    }
    const QString coords = QStringLiteral("%1,%2,%3,%4")
                               .arg(a.Rect.x())
                               .arg(a.Rect.y())
                               .arg(a.Rect.x() + a.Rect.width())
                               .arg(a.Rect.y() + a.Rect.height());
    QString area = QStringLiteral("   <AREA COORDS=") + kQuote + coords + kQuote;
    if (a.WriteHRef) area += QStringLiteral(" HREF=") + kQuote + a.HRef + kQuote;
    pieces << area + others(a.Others) + QLatin1Char('>') + kCrLf;
  }
  pieces << QStringLiteral("</MAP>");
  if (WithImage) {
    pieces << kCrLf + QStringLiteral("<IMG BORDER=0 USEMAP=") + kQuote + QLatin1Char('#') + Name + kQuote +
                  QStringLiteral(" SRC=") + kQuote + ImageSrc + kQuote + QStringLiteral("> ") + kCrLf;
  }
  return pieces;
}

void WriteImageMap(const TForm_Imgm& Form, platform::TLEdit& Editor, int Mode) {
  // The picture's name relative to the folder that is current now; none when no picture was opened.
  const QString file = Mode == 1 && Form.ImgDlg ? Form.ImgDlg->filename : QString();
  const QString src = file.isEmpty() ? QString() : RelativeFileName(file);
  for (const QString& piece : ImageMapMarkup(Form.ui->NameE->text(), Form.Areas(), Mode == 1, src, Form.MapOthers))
    InsertLines(Editor, piece);
}

// ---------------------------------------------------------------- reading a map back

namespace {

bool isNamed(const QString& name, const char* word) { return name.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; }

// The fields of a tag's attribute text, each split into its name and its value without quotes.
struct TField {
  QString Text, Name, Value;
};
QList<TField> fieldsOf(const QString& Text) {
  TAwkParser parser;
  parser.Parse(Text);
  QList<TField> fields;
  for (int i = 1; i <= parser.Count; ++i) {
    const QString f = parser.Field(i);
    const qsizetype eq = f.indexOf(QLatin1Char('='));
    fields << TField{f, eq < 0 ? f : f.left(eq), eq < 0 ? QString() : Unquote(f.mid(eq + 1))};
  }
  return fields;
}

// Four whole numbers separated by commas (blanks around them allowed): the rectangle from the first
// corner to the second; none for anything else.
std::optional<QRect> rectangleOf(const QString& coords) {
  const QStringList parts = coords.split(QLatin1Char(','));
  if (parts.size() != 4) return std::nullopt;
  int n[4];
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    n[i] = parts[i].trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
  }
  return QRect(QPoint(std::min(n[0], n[2]), std::min(n[1], n[3])), QSize(std::abs(n[2] - n[0]), std::abs(n[3] - n[1])));
}

}  // namespace

void ParseMapTag(TForm_Imgm& Form, const QString& Text) {
  for (const TField& f : fieldsOf(Text)) {
    if (isNamed(f.Name, "name") && f.Text.contains(QLatin1Char('='))) Form.ui->NameE->setText(f.Value);
    else Form.MapOthers << f.Text;
  }
  Form.ReadName = Form.ui->NameE->text();
}

void ParseAreaTag(TForm_Imgm& Form, const QString& Text) {
  THotSpot* spot = Form.CreateHotSpot(QPoint(0, 0));
  spot->Read = true;
  ++Form.ReadAreas;
  spot->ReadText = Text.endsWith(QLatin1Char('>')) ? Text.chopped(1) : Text;
  QString shape;
  std::optional<QString> coords;
  for (const TField& f : fieldsOf(spot->ReadText)) {
    const bool value = f.Text.contains(QLatin1Char('='));
    if (value && isNamed(f.Name, "coords")) {
      coords = f.Value;
    } else if (value && isNamed(f.Name, "href")) {
      spot->HRef = f.Value;
      spot->HadHRef = true;
    } else {
      if (value && isNamed(f.Name, "shape")) shape = f.Value.trimmed().toLower();
      spot->Others << f.Text;
    }
  }
  // A rectangle (the shape when none is named) is drawn where its coordinates say, or left at the top
  // left without them; any other area is kept as it is.
  const bool rectangle = shape.isEmpty() || shape == QLatin1String("rect") || shape == QLatin1String("rectangle");
  const std::optional<QRect> rect = coords ? rectangleOf(*coords) : QRect(QPoint(0, 0), spot->size());
  if (!rectangle || !rect) {
    spot->Kept = true;
    spot->hide();
    return;
  }
  // Places in the view as it is when the form is new, which are image coordinates.
  spot->setGeometry(QRect(spot->parentWidget()->mapFrom(Form.ScrollBoxClient(), rect->topLeft()), rect->size()));
  spot->ReadRect = Form.SpotRect(spot);
  spot->ReadHRef = spot->HRef;
}

// ---------------------------------------------------------------- the form

TForm_Imgm::TForm_Imgm(QWidget* parent) : THelpDialog(parent), ui(std::make_unique<Ui::TForm_Imgm>()) {
  ui->setupUi(this);
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  setSizeGripEnabled(true);

  // The scrolled area: the picture at its top left, the hot spots over it.
  FContent = new QWidget;
  FContent->setObjectName(QStringLiteral("ScrollContent"));
  Image1 = new TMapImage(FContent);
  Image1->OnMouseDown = [this](Qt::MouseButton b, int x, int y) { platform::runHandler([&] { Image1MouseDown(b, x, y); }); };
  Image1->OnMouseMove = [this](int x, int y) { platform::runHandler([&] { Image1MouseMove(x, y); }); };
  Image1->OnMouseUp = [this](Qt::MouseButton b, int x, int y) { platform::runHandler([&] { Image1MouseUp(b, x, y); }); };
  ui->ScrollBox1->setWidget(FContent);
  ui->ScrollBox1->viewport()->installEventFilter(this);
  Image1->installEventFilter(this);

  Handle1 = new TStretchHandle(FContent);
  Handle1->setObjectName(QStringLiteral("Handle1"));
  Handle1->setColor(clOlive);
  Handle1->setSecondaryColor(clMaroon);
  Handle1->setGridX(1);
  Handle1->setGridY(1);
  SetHint(Handle1, QStringLiteral("Press the right mouse \rbutton for options menu"));
  Handle1->OnMouseMove = [this](Qt::KeyboardModifiers, int x, int y) {
    platform::runHandler([&] { Handle1MouseMove(Handle1, x, y); });
  };

  // Menus.
  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  MainMenu1->setNativeMenuBar(false);
  layout()->setMenuBar(MainMenu1);
  const auto item = [this](QMenu* menu, const char* name, const QString& text, const QKeySequence& key, auto handler) {
    QAction* a = menu->addAction(text);
    a->setObjectName(QLatin1String(name));
    a->setShortcut(key);
    connect(a, &QAction::triggered, this, platform::guarded(handler));
    return a;
  };
  File1 = MainMenu1->addMenu(QStringLiteral("&File"));
  File1->setObjectName(QStringLiteral("File1"));
  Open1 = item(File1, "Open1", QStringLiteral("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O), [this] { OPenMIClick(); });
  File1->addSeparator()->setObjectName(QStringLiteral("N1"));
  Exit1 = item(File1, "Exit1", QStringLiteral("&Exit"), QKeySequence(), [this] { Exit1Click(); });
  Edit1 = MainMenu1->addMenu(QStringLiteral("&Edit"));
  Edit1->setObjectName(QStringLiteral("Edit1"));
  connect(Edit1, &QMenu::aboutToShow, this, platform::guarded([this] { Edit1Click(); }));
  PropertiesMI = item(Edit1, "PropertiesMI", QStringLiteral("&Properties"), QKeySequence(Qt::CTRL | Qt::Key_E),
                      [this] { PropertiesMIClick(); });
  DeleteMI = item(Edit1, "DeleteMI", QStringLiteral("&Delete"), QKeySequence(Qt::Key_Delete), [this] { DeleteMIClick(); });
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  EditURL1 = item(PopupMenu1, "EditURL1", QStringLiteral("&Properties"), QKeySequence(Qt::CTRL | Qt::Key_P),
                  [this] { PropertiesMIClick(); });
  DeleteCoord1 = item(PopupMenu1, "DeleteCoord1", QStringLiteral("Delete"), QKeySequence(Qt::Key_Delete),
                      [this] { DeleteMIClick(); });
  Handle1->PopupMenu = PopupMenu1;

  SetHint(ui->NameE, QStringLiteral("Image map name is used by the \rimage usemap field. This name \rmust be unique|Image map name"));
  connect(ui->Button1, &QPushButton::clicked, this, [this] { done(platform::mrOk); });
  connect(ui->Button2, &QPushButton::clicked, this, [this] { done(platform::mrCancel); });
  FormCreate();
  FitContent();
}

TForm_Imgm::~TForm_Imgm() { FormDestroy(); }

void TForm_Imgm::FormCreate() {
  SetHelpContext(97);
  ImgDlg = new TImgDlg(this);
}

void TForm_Imgm::FormDestroy() {
  // The picker goes with the form.
}

QList<THotSpot*> TForm_Imgm::HotSpots() const {
  QList<THotSpot*> spots;
  for (const QPointer<THotSpot>& s : FHotSpots)
    if (s && !s->Kept) spots << s.data();
  return spots;
}

QWidget* TForm_Imgm::ScrollBoxClient() const { return ui->ScrollBox1->viewport(); }

QPoint TForm_Imgm::ImageOrigin() const { return Image1->mapTo(ScrollBoxClient(), QPoint(0, 0)); }

QRect TForm_Imgm::SpotRect(const THotSpot* Spot) const {
  const QPoint origin = ImageOrigin();
  const QPoint at = Spot->mapTo(ScrollBoxClient(), QPoint(0, 0));
  return QRect(std::abs(origin.x()) + at.x(), std::abs(origin.y()) + at.y(), Spot->width(), Spot->height());
}

QList<TMapArea> TForm_Imgm::Areas() const {
  QList<TMapArea> areas;
  for (const QPointer<THotSpot>& s : FHotSpots) {
    if (!s) continue;
    TMapArea a;
    a.HRef = s->HRef;
    if (s->Kept) {
      a.AsRead = true;
    } else {
      a.Rect = SpotRect(s);
      a.AsRead = s->Read && a.Rect == s->ReadRect && a.HRef == s->ReadHRef;
    }
    if (a.AsRead) {
      a.Text = s->ReadText;
    } else if (s->Read) {
      // Changed: the address is written when it had one or has one now, and a NOHREF goes once it has.
      a.WriteHRef = s->HadHRef || !a.HRef.isEmpty();
      for (const QString& f : s->Others)
        if (a.HRef.isEmpty() || f.compare(QLatin1String("nohref"), Qt::CaseInsensitive) != 0) a.Others << f;
    }
    areas << a;
  }
  return areas;
}

bool TForm_Imgm::Changed() const {
  if (ui->NameE->text() != ReadName) return true;
  int read = 0;
  for (const QPointer<THotSpot>& s : FHotSpots)
    if (s && s->Read) ++read;
  if (read != ReadAreas || read != FHotSpots.size()) return true;  // an area deleted or drawn
  for (const TMapArea& a : Areas())
    if (!a.AsRead) return true;
  return false;
}

THotSpot* TForm_Imgm::CreateHotSpot(const QPoint& ClientPos) {
  auto* spot = new THotSpot(FContent);
  spot->move(FContent->mapFrom(ScrollBoxClient(), ClientPos));
  bindHotSpot(spot);
  FHotSpots << spot;
  spot->show();
  FitContent();
  return spot;
}

void TForm_Imgm::bindHotSpot(THotSpot* spot) {
  spot->OnMouseDown = [this](THotSpot* s, int, int) { platform::runHandler([&] { HotSpotMouseDown(s); }); };
  spot->OnMouseMove = [this](THotSpot* s, int x, int y) { platform::runHandler([&] { Handle1MouseMove(s, x, y); }); };
  spot->OnBoundsChanged = [this] { FitContent(); };
}

void TForm_Imgm::FitContent() {
  if (!FContent) return;
  const QSize view = ui->ScrollBox1->viewport()->size();
  // Without a picture the image is the view's size, so that hot spots can still be drawn.
  if (Image1->Picture().isNull()) Image1->resize(view);
  QRect area = Image1->geometry();
  for (THotSpot* s : HotSpots()) area |= s->geometry();
  const QSize size = area.size().expandedTo(view).expandedTo(QSize(area.right() + 1, area.bottom() + 1));
  if (FContent->size() != size) FContent->resize(size);
}

bool TForm_Imgm::eventFilter(QObject* watched, QEvent* event) {
  // The scrolled area follows the view's size and the picture's.
  if ((watched == ui->ScrollBox1->viewport() || watched == Image1) && event->type() == QEvent::Resize) FitContent();
  return THelpDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------- handlers

void TForm_Imgm::OPenMIClick() {
  ImgDlg->Filter = FrameSettings().ImgFilter;
  // A cancelled choice keeps the name of the picture shown, which the IMG tag is written with.
  const QString shown = ImgDlg->filename;
  ImgDlg->filename.clear();
  if (!ImgDlg->Execute()) {
    ImgDlg->filename = shown;
    return;
  }
  const QImage picture = platform::loadImageFile(ImgDlg->filename);
  if (picture.isNull()) return;
  Image1->SetPicture(picture);
}

void TForm_Imgm::Image1MouseDown(Qt::MouseButton, int X, int Y) {
  FDrawing = true;
  FStart = FLast = QPoint(X, Y);
  ui->LocationP->setText(QStringLiteral("(%1, %2)").arg(X).arg(Y));
}

void TForm_Imgm::Image1MouseMove(int X, int Y) {
  if (FDrawing) {
    Image1->DrawRubberBand(FStart, FLast);
    FLast = QPoint(X, Y);
    Image1->DrawRubberBand(FStart, FLast);
  }
  ui->LocationP->setText(QStringLiteral("(%1, %2)").arg(X).arg(Y));
}

void TForm_Imgm::Image1MouseUp(Qt::MouseButton, int X, int Y) {
  if (FDrawing) {
    // The band shown goes.
    Image1->DrawRubberBand(FStart, FLast);
    const int w = std::abs(X - FStart.x());
    const int h = std::abs(Y - FStart.y());
    if (w > 5 && h > 5) {
      const QPoint origin = ImageOrigin();
      THotSpot* spot = CreateHotSpot(QPoint(std::min(X, FStart.x()) + origin.x(), std::min(Y, FStart.y()) + origin.y()));
      spot->resize(w, h);
    }
  }
  FDrawing = false;
}

void TForm_Imgm::Handle1MouseMove(QObject* Sender, int, int) {
  QWidget* s = qobject_cast<THotSpot*>(Sender);
  if (!s) s = Handle1->AttachedControl();
  auto* spot = qobject_cast<THotSpot*>(s);
  if (!spot) return;
  ui->UrlP->setText(spot->HRef);
  const QRect r = SpotRect(spot);
  ui->LocationP->setText(QStringLiteral("%1, %2, %3, %4").arg(r.x()).arg(r.y()).arg(r.x() + r.width()).arg(r.y() + r.height()));
}

void TForm_Imgm::HotSpotMouseDown(QObject* Sender) {
  if (Sender && Sender == Handle1->AttachedControl()) Handle1->Detach();
  else if (auto* spot = qobject_cast<THotSpot*>(Sender)) Handle1->Attach(spot);
  // The Edit items follow the selection, so that their short cuts work at once.
  Edit1Click();
}

void TForm_Imgm::Exit1Click() { done(platform::mrCancel); }

void TForm_Imgm::Edit1Click() {
  const bool attached = Handle1->IsAttached();
  PropertiesMI->setEnabled(attached);
  DeleteMI->setEnabled(attached);
}

void TForm_Imgm::DeleteMIClick() {
  if (Handle1->IsAttached()) {
    QWidget* spot = Handle1->AttachedControl();
    FHotSpots.removeAll(qobject_cast<THotSpot*>(spot));
    delete spot;
  }
  Handle1->Detach();
  Edit1Click();
  FitContent();
}

void TForm_Imgm::PropertiesMIClick() {
  auto* spot = qobject_cast<THotSpot*>(Handle1->AttachedControl());
  if (!spot) return;
  TForm_Imgp properties;
  properties.SetHRef(spot->HRef);
  if (platform::execModal(properties) == platform::mrOk) spot->HRef = properties.HRef();
}

}  // namespace arvolt32
