/*
 * Builds the image-map dialog: a TMapImage sits inside a content widget in the scroll box, and
 * hot-spot widgets are placed beside it on that content, together with the stretch handle. A drag
 * on the image is shown as a rubber band (drawing_, start_, last_); on release it becomes a hot
 * spot. Pressing a hot spot attaches the handle to it, and the Edit and popup actions work on the
 * attached spot. fitContent keeps the content large enough for the image and every spot, and
 * areas() turns spot positions into image coordinates.
 */
#include "tags/Av2_imgm.h"

#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <cstdlib>

#include "app/FrameServices.h"
#include "app/Handles.h"
#include "app/Settings.h"
#include "platform/dialogs/modal.h"
#include "platform/dialogs/prompts.h"
#include "platform/help/htmlview.h"
#include "platform/windows/handlers.h"
#include "tags/Av2_imgp.h"
#include "tags/Imgdlgm.h"
#include "ui_Av2_imgm.h"

namespace arvolt32 {

// ---------------------------------------------------------------- hot spots

THotSpot::THotSpot(QWidget* parent) : QWidget(parent) {
  // Mouse tracking sends moves without a button held, so hovering updates the address and location
  // fields.
  setMouseTracking(true);
  resize(65, 65);
}

void THotSpot::paintEvent(QPaintEvent*) {
  // Only the frame, in the default pen: the picture shows through.
  QPainter p(this);
  p.setPen(Qt::black);
  p.setBrush(Qt::NoBrush);
  // A rectangle of w by h drawn with a pen covers w+1 by h+1 pixels; shrinking it by one keeps the
  // whole frame inside the widget.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void THotSpot::mousePressEvent(QMouseEvent* event) {
  event->accept();
  Q_EMIT mouseDown(this);
}

void THotSpot::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  Q_EMIT mouseMove(this);
}

// The form connects boundsChanged to fitContent, so moving or resizing a spot with the handle
// grows the scrolled area.
void THotSpot::moveEvent(QMoveEvent*) { Q_EMIT boundsChanged(); }

void THotSpot::resizeEvent(QResizeEvent*) { Q_EMIT boundsChanged(); }

// ---------------------------------------------------------------- the picture

TMapImage::TMapImage(QWidget* parent) : QWidget(parent) {
  setCursor(Qt::CrossCursor);
  setObjectName(QStringLiteral("Image1"));
}

void TMapImage::setPicture(const QImage& picture) {
  picture_ = picture;
  resize(picture.size());
  update();
}

void TMapImage::DrawRubberBand(const QPoint& A, const QPoint& B) {
  // A rectangle without width or height draws nothing.
  if (A.x() == B.x() || A.y() == B.y()) return;
  // Normalized, so a drag up and left from (50,50) to (10,20) gives the same band as one from
  // (10,20) to (50,50).
  const QRect band = QRect(A, B).normalized();
  // An inverted rectangle drawn twice is gone.
  if (!bands_.removeOne(band)) bands_ << band;
  update();
}

void TMapImage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!picture_.isNull()) p.drawImage(0, 0, picture_);
  if (bands_.isEmpty()) return;
  // With a black pen, NOT source XOR destination inverts the pixels beneath, so the band shows on
  // any colour of picture.
  p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
  p.setPen(Qt::black);
  p.setBrush(Qt::NoBrush);
  for (const QRect& band : bands_) p.drawRect(band);
}

void TMapImage::mousePressEvent(QMouseEvent* event) {
  event->accept();
  Q_EMIT mouseDown(event->button(), event->position().toPoint().x(), event->position().toPoint().y());
}

void TMapImage::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  Q_EMIT mouseMove(event->position().toPoint().x(), event->position().toPoint().y());
}

void TMapImage::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  Q_EMIT mouseUp(event->button(), event->position().toPoint().x(), event->position().toPoint().y());
}

// ---------------------------------------------------------------- the form

TForm_Imgm::TForm_Imgm(QWidget* parent) : THelpDialog(parent), ui(std::make_unique<Ui::TForm_Imgm>()) {
  ui->setupUi(this);
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  setSizeGripEnabled(true);

  // The scrolled area: the picture at its top left, the hot spots over it.
  content_ = new QWidget;
  content_->setObjectName(QStringLiteral("ScrollContent"));
  Image1 = new TMapImage(content_);
  connect(Image1, &TMapImage::mouseDown, this,
          [this](Qt::MouseButton b, int x, int y) { platform::runHandler([&] { Image1MouseDown(b, x, y); }); });
  connect(Image1, &TMapImage::mouseMove, this, [this](int x, int y) { platform::runHandler([&] { Image1MouseMove(x, y); }); });
  connect(Image1, &TMapImage::mouseUp, this,
          [this](Qt::MouseButton b, int x, int y) { platform::runHandler([&] { Image1MouseUp(b, x, y); }); });
  ui->ScrollBox1->setWidget(content_);
  // Resizes of the viewport and the image reach eventFilter, which refits the content.
  ui->ScrollBox1->viewport()->installEventFilter(this);
  Image1->installEventFilter(this);

  // The handle is a child of the content, so it scrolls together with the spots.
  Handle1 = new TStretchHandle(content_);
  Handle1->setObjectName(QStringLiteral("Handle1"));
  Handle1->setColor(clOlive);
  Handle1->setSecondaryColor(clMaroon);
  Handle1->setGridX(1);
  Handle1->setGridY(1);
  setHint(Handle1, QStringLiteral("Press the right mouse \rbutton for options menu"));
  // The handle's moves go to Handle1MouseMove with the handle as sender; since it is not a
  // THotSpot, the attached spot is used instead.
  Handle1->OnMouseMove = [this](Qt::KeyboardModifiers, int, int) { platform::runHandler([&] { Handle1MouseMove(Handle1); }); };

  // Menus.
  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  MainMenu1->setNativeMenuBar(false);
  layout()->setMenuBar(MainMenu1);
  // Builds a named action with its shortcut, bound to a guarded handler.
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
  // The enabled state is refreshed each time the Edit menu opens.
  connect(Edit1, &QMenu::aboutToShow, this, platform::guarded([this] { Edit1Click(); }));
  PropertiesMI = item(Edit1, "PropertiesMI", QStringLiteral("&Properties"), QKeySequence(Qt::CTRL | Qt::Key_E),
                      [this] { PropertiesMIClick(); });
  DeleteMI = item(Edit1, "DeleteMI", QStringLiteral("&Delete"), QKeySequence(Qt::Key_Delete), [this] { DeleteMIClick(); });
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  // The popup items share their handlers with the Edit items.
  EditURL1 = item(PopupMenu1, "EditURL1", QStringLiteral("&Properties"), QKeySequence(Qt::CTRL | Qt::Key_P),
                  [this] { PropertiesMIClick(); });
  DeleteCoord1 = item(PopupMenu1, "DeleteCoord1", QStringLiteral("Delete"), QKeySequence(Qt::Key_Delete),
                      [this] { DeleteMIClick(); });
  Handle1->PopupMenu = PopupMenu1;
  // The Edit items start as the selection is: none.
  Edit1Click();

  setHint(ui->NameE, QStringLiteral("Image map name is used by the \rimage usemap field. This name \rmust be unique|Image map name"));
  connect(ui->Button1, &QPushButton::clicked, this, [this] { done(platform::mrOk); });
  connect(ui->Button2, &QPushButton::clicked, this, [this] { done(platform::mrCancel); });
  FormCreate();
  // Sizes the content once the scroll box and its viewport exist.
  fitContent();
}

TForm_Imgm::~TForm_Imgm() { FormDestroy(); }

void TForm_Imgm::FormCreate() {
  setHelpContext(97);
  imgDlg_ = new TImgDlg(this);
}

void TForm_Imgm::FormDestroy() {
  delete imgDlg_;
  imgDlg_ = nullptr;
}

QString TForm_Imgm::mapName() const { return ui->NameE->text(); }

// Empty before FormCreate and after FormDestroy.
QString TForm_Imgm::pictureFile() const { return imgDlg_ ? imgDlg_->filename() : QString(); }

QList<THotSpot*> TForm_Imgm::hotSpots() const {
  QList<THotSpot*> spots;
  // QPointer turns null when a spot is deleted, so deleted spots are skipped.
  for (const QPointer<THotSpot>& s : hotSpots_)
    if (s) spots << s.data();
  return spots;
}

QWidget* TForm_Imgm::scrollBoxClient() const { return ui->ScrollBox1->viewport(); }

QPoint TForm_Imgm::imageOrigin() const { return Image1->mapTo(scrollBoxClient(), QPoint(0, 0)); }

QRect TForm_Imgm::spotRect(const THotSpot* Spot) const {
  const QPoint origin = imageOrigin();
  const QPoint at = Spot->mapTo(scrollBoxClient(), QPoint(0, 0));
  // Example: scrolled 40 down, the origin is (0,-40); a spot at client (10,15) lies at image
  // (10,55).
  return QRect(std::abs(origin.x()) + at.x(), std::abs(origin.y()) + at.y(), Spot->width(), Spot->height());
}

QList<TMapArea> TForm_Imgm::areas() const {
  QList<TMapArea> areas;
  for (const THotSpot* s : hotSpots()) areas << TMapArea{spotRect(s), s->hRef()};
  return areas;
}

THotSpot* TForm_Imgm::createHotSpot(const QPoint& ClientPos) {
  auto* spot = new THotSpot(content_);
  // Client coordinates are mapped into the content, where the spot is placed.
  spot->move(content_->mapFrom(scrollBoxClient(), ClientPos));
  connect(spot, &THotSpot::mouseDown, this, [this](THotSpot* s) { platform::runHandler([&] { HotSpotMouseDown(s); }); });
  connect(spot, &THotSpot::mouseMove, this, [this](THotSpot* s) { platform::runHandler([&] { Handle1MouseMove(s); }); });
  connect(spot, &THotSpot::boundsChanged, this, &TForm_Imgm::fitContent);
  hotSpots_ << spot;
  spot->show();
  fitContent();
  return spot;
}

void TForm_Imgm::fitContent() {
  if (!content_) return;
  const QSize view = ui->ScrollBox1->viewport()->size();
  // Without a picture the image is the view's size, so that hot spots can still be drawn.
  if (Image1->picture().isNull()) Image1->resize(view);
  QRect area = Image1->geometry();
  for (THotSpot* s : hotSpots()) area |= s->geometry();
  // Example: image 200 by 100, one spot at (300,400) of 50 by 50, view 250 by 250: the union
  // reaches (349,449), so the content becomes 350 by 450.
  const QSize size = area.size().expandedTo(view).expandedTo(QSize(area.right() + 1, area.bottom() + 1));
  if (content_->size() != size) content_->resize(size);
}

bool TForm_Imgm::eventFilter(QObject* watched, QEvent* event) {
  // The scrolled area follows the view's size and the picture's.
  if ((watched == ui->ScrollBox1->viewport() || watched == Image1) && event->type() == QEvent::Resize) fitContent();
  return THelpDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------- handlers

void TForm_Imgm::OPenMIClick() {
  imgDlg_->setFilter(frameSettings().ImgFilter);
  // A cancelled choice keeps the name of the picture shown, which the IMG tag is written with.
  const QString shown = imgDlg_->filename();
  // The name is cleared so the dialog opens without one; a cancel puts the old name back.
  imgDlg_->setFilename(QString());
  if (!imgDlg_->Execute()) {
    imgDlg_->setFilename(shown);
    return;
  }
  const QImage picture = platform::loadImageFile(imgDlg_->filename());
  // A picture that fails to load leaves the shown one unchanged.
  if (picture.isNull()) return;
  Image1->setPicture(picture);
}

void TForm_Imgm::Image1MouseDown(Qt::MouseButton, int X, int Y) {
  // Any button starts a drag; the press point is both the band's start and its last corner.
  drawing_ = true;
  start_ = last_ = QPoint(X, Y);
  ui->LocationP->setText(QStringLiteral("(%1, %2)").arg(X).arg(Y));
}

void TForm_Imgm::Image1MouseMove(int X, int Y) {
  if (drawing_) {
    // Drawing the old band again removes it, and the new one is then added: (10,10)-(30,30) goes,
    // (10,10)-(40,45) comes.
    Image1->DrawRubberBand(start_, last_);
    last_ = QPoint(X, Y);
    Image1->DrawRubberBand(start_, last_);
  }
  ui->LocationP->setText(QStringLiteral("(%1, %2)").arg(X).arg(Y));
}

void TForm_Imgm::Image1MouseUp(Qt::MouseButton, int X, int Y) {
  if (drawing_) {
    // The band shown goes.
    Image1->DrawRubberBand(start_, last_);
    const int w = std::abs(X - start_.x());
    const int h = std::abs(Y - start_.y());
    // Both sides must exceed 5 pixels; a smaller drag makes no spot.
    if (w > 5 && h > 5) {
      const QPoint origin = imageOrigin();
      // The top left corner is min of the two points; adding the origin turns image coordinates
      // into client ones: scrolled 40, image y 100 becomes client 60.
      THotSpot* spot = createHotSpot(QPoint(std::min(X, start_.x()) + origin.x(), std::min(Y, start_.y()) + origin.y()));
      // Replaces the default 65 by 65 with the dragged size.
      spot->resize(w, h);
    }
  }
  drawing_ = false;
}

void TForm_Imgm::Handle1MouseMove(QObject* Sender) {
  QWidget* s = qobject_cast<THotSpot*>(Sender);
  if (!s) s = Handle1->AttachedControl();
  auto* spot = qobject_cast<THotSpot*>(s);
  if (!spot) return;
  ui->UrlP->setText(spot->hRef());
  const QRect r = spotRect(spot);
  // The third and fourth numbers are x+width and y+height: a 50 by 30 spot at (10,20) shows 10,
  // 20, 60, 50.
  ui->LocationP->setText(QStringLiteral("%1, %2, %3, %4").arg(r.x()).arg(r.y()).arg(r.x() + r.width()).arg(r.y() + r.height()));
}

void TForm_Imgm::HotSpotMouseDown(QObject* Sender) {
  // Pressing the attached spot again detaches the handle; any other spot takes the handle.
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
    // The spot is taken out of the list before it is deleted.
    hotSpots_.removeAll(qobject_cast<THotSpot*>(spot));
    delete spot;
  }
  Handle1->Detach();
  Edit1Click();
  fitContent();
}

void TForm_Imgm::PropertiesMIClick() {
  auto* spot = qobject_cast<THotSpot*>(Handle1->AttachedControl());
  if (!spot) return;
  TForm_Imgp properties;
  properties.setHRef(spot->hRef());
  // The address changes only when the properties dialog ends with OK.
  if (platform::execModal(properties) == platform::mrOk) spot->setHRef(properties.hRef());
}

}  // namespace arvolt32
