#include "tags/Av2_imgm.h"

#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <cstdlib>

#include "app/Av2_main.h"
#include "app/H_utils.h"
#include "app/Handles.h"
#include "app/Settings.h"
#include "platform/errors.h"
#include "platform/htmlview.h"
#include "platform/modal.h"
#include "platform/prompts.h"
#include "platform/tledit.h"
#include "platform/vbformat.h"
#include "tags/Av2_imgp.h"
#include "tags/Imgdlgm.h"
#include "ui_Av2_imgm.h"

namespace arvolt32 {
namespace {

const QString kLf = QStringLiteral("\n");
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

QStringList ImageMapMarkup(const QString& Name, const QList<TMapArea>& Areas, bool WithImage, const QString& ImageSrc) {
  QStringList pieces;
  pieces << QStringLiteral("<MAP NAME=") + kQuote + Name + kQuote + QLatin1Char('>') + kLf;
  for (const TMapArea& a : Areas) {
    const QString coords = QStringLiteral("%1,%2,%3,%4")
                               .arg(a.Rect.x())
                               .arg(a.Rect.y())
                               .arg(a.Rect.x() + a.Rect.width())
                               .arg(a.Rect.y() + a.Rect.height());
    pieces << QStringLiteral("   <AREA COORDS=") + kQuote + coords + kQuote + QStringLiteral(" HREF=") + kQuote + a.HRef +
                  kQuote + QLatin1Char('>') + kLf;
  }
  pieces << QStringLiteral("</MAP>");
  if (WithImage) {
    pieces << kLf + QStringLiteral("<IMG BORDER=0 USEMAP=") + kQuote + QLatin1Char('#') + Name + kQuote +
                  QStringLiteral(" SRC=") + kQuote + ImageSrc + kQuote + QStringLiteral("> ") + kLf;
  }
  return pieces;
}

void WriteImageMap(const TForm_Imgm& Form, platform::TLEdit& Editor, int Mode) {
  // The picture's name relative to the folder that is current now.
  const QString src = Mode == 1 && Form.ImgDlg ? RelativeFileName(Form.ImgDlg->filename) : QString();
  for (const QString& piece : ImageMapMarkup(Form.ui->NameE->text(), Form.Areas(), Mode == 1, src))
    Editor.SetSelText(piece);
}

// ---------------------------------------------------------------- reading a map back

void ParseMapTag(TForm_Imgm& Form, const QString& Text) {
  const qsizetype eq = Text.indexOf(QLatin1Char('='));
  if (eq < 0) return;
  Form.ui->NameE->setText(DeleteChars(Text.mid(eq + 1), QStringLiteral("\"")));
}

void ParseAreaTag(TForm_Imgm& Form, const QString& Text) {
  // Blanks and control characters off both ends, then every double quote and ">" out.
  qsizetype from = 0, to = Text.size();
  while (from < to && Text[from].unicode() <= 32) ++from;
  while (to > from && Text[to - 1].unicode() <= 32) --to;
  const QString t = DeleteChars(Text.mid(from, to - from), QStringLiteral("\">"));
  THotSpot* spot = Form.CreateHotSpot(QPoint(0, 0));
  const TMAwkParser fields(QStringLiteral(" "), t);
  for (int i = 1; i <= fields.Count; ++i) {
    const QString field = DeleteChars(fields.Field(i), QStringLiteral(" "));
    const qsizetype eq = field.indexOf(QLatin1Char('='));
    // The name before the first "=", in any case; the value is everything after it (an address may
    // hold "=" itself).
    const QString name = eq < 0 ? field : field.left(eq);
    const QString value = eq < 0 ? QString() : field.mid(eq + 1);
    if (name.compare(QLatin1String("coords"), Qt::CaseInsensitive) == 0) {
      const TMAwkParser parts(QStringLiteral(","), value);
      if (parts.Count != 4) continue;
      const int x1 = platform::StrToInt(parts.Field(1));
      const int y1 = platform::StrToInt(parts.Field(2));
      const int x2 = platform::StrToInt(parts.Field(3));
      const int y2 = platform::StrToInt(parts.Field(4));
      // Places in the view as it is when the form is new, which are image coordinates.
      const QPoint at = Form.ScrollBoxClient() ? spot->parentWidget()->mapFrom(Form.ScrollBoxClient(), QPoint(x1, y1))
                                               : QPoint(x1, y1);
      spot->setGeometry(at.x(), at.y(), x2 - x1, y2 - y1);
    } else if (name.compare(QLatin1String("href"), Qt::CaseInsensitive) == 0) {
      spot->HRef = value;
    }
  }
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
    if (s) spots << s.data();
  return spots;
}

QWidget* TForm_Imgm::ScrollBoxClient() const { return ui->ScrollBox1->viewport(); }

QPoint TForm_Imgm::ImageOrigin() const { return Image1->mapTo(ScrollBoxClient(), QPoint(0, 0)); }

QList<TMapArea> TForm_Imgm::Areas() const {
  const QPoint origin = ImageOrigin();
  QList<TMapArea> areas;
  for (THotSpot* s : HotSpots()) {
    const QPoint at = s->mapTo(ScrollBoxClient(), QPoint(0, 0));
    const int x1 = std::abs(origin.x()) + at.x();
    const int y1 = std::abs(origin.y()) + at.y();
    areas << TMapArea{QRect(x1, y1, s->width(), s->height()), s->HRef};
  }
  return areas;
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
  const QPoint origin = ImageOrigin();
  const QPoint at = spot->mapTo(ScrollBoxClient(), QPoint(0, 0));
  const int x1 = std::abs(origin.x()) + at.x();
  const int y1 = std::abs(origin.y()) + at.y();
  ui->LocationP->setText(
      QStringLiteral("%1, %2, %3, %4").arg(x1).arg(y1).arg(x1 + spot->width()).arg(y1 + spot->height()));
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
