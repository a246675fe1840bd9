#include "tags/Av2_imgm.h"

#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <cstdlib>
#include <algorithm>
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
#include "tags/AttributeText.h"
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

namespace {

QString coordsOf(const QRect& r) {
  return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.x() + r.width()).arg(r.y() + r.height());
}

QString areaTag(const TMapArea& a) {
  return QStringLiteral("<AREA COORDS=") + kQuote + coordsOf(a.Rect) + kQuote + QStringLiteral(" HREF=") + kQuote +
         a.HRef + kQuote + QLatin1Char('>');
}

}  // namespace

QStringList ImageMapMarkup(const QString& Name, const QList<TMapArea>& Areas, bool WithImage, const QString& ImageSrc) {
  QStringList pieces;
  pieces << QStringLiteral("<MAP NAME=") + kQuote + Name + kQuote + QLatin1Char('>') + kCrLf;
  for (const TMapArea& a : Areas) pieces << QStringLiteral("   ") + areaTag(a) + kCrLf;
  pieces << QStringLiteral("</MAP>");
  if (WithImage) {
    pieces << kCrLf + QStringLiteral("<IMG BORDER=0 USEMAP=") + kQuote + QLatin1Char('#') + Name + kQuote +
                  QStringLiteral(" SRC=") + kQuote + ImageSrc + kQuote + QStringLiteral("> ") + kCrLf;
  }
  return pieces;
}

void WriteImageMap(const TForm_Imgm& Form, platform::TLEdit& Editor, int Mode) {
  if (Mode == 0 && Form.MapRead()) {
    Editor.SetSelText(Form.MapBlock(DocumentLineEnd(Editor)));
    return;
  }
  // The picture's name relative to the folder that is current now; none when no picture was opened.
  const QString file = Mode == 1 && Form.ImgDlg ? Form.ImgDlg->filename : QString();
  const QString src = file.isEmpty() ? QString() : RelativeFileName(file);
  for (const QString& piece : ImageMapMarkup(Form.ui->NameE->text(), Form.Areas(), Mode == 1, src))
    InsertLines(Editor, piece);
}

// ---------------------------------------------------------------- reading a map back

namespace {

// The value of a NAME=value field without the quotes around it.
QString valueOf(const QString& field) { return Unquote(field.mid(field.indexOf(QLatin1Char('=')) + 1)); }

// A field that replaces the value of another: its name as it was typed, "=" and the value in double quotes.
QString withValue(const QString& field, const QString& value) {
  return TAttributeText::NameOf(field) + QLatin1Char('=') + kQuote + value + kQuote;
}

// Four whole numbers separated by commas (blanks around them allowed): the rectangle from the first
// corner to the second; none for anything else, or for numbers beyond what a window can show.
std::optional<QRect> rectangleOf(const QString& coords) {
  const QStringList parts = coords.split(QLatin1Char(','));
  if (parts.size() != 4) return std::nullopt;
  qint64 n[4];
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    n[i] = parts[i].trimmed().toLongLong(&ok);
    if (!ok || n[i] < -QWIDGETSIZE_MAX || n[i] > QWIDGETSIZE_MAX) return std::nullopt;
  }
  const qint64 width = std::abs(n[2] - n[0]), height = std::abs(n[3] - n[1]);
  if (width > QWIDGETSIZE_MAX || height > QWIDGETSIZE_MAX) return std::nullopt;
  return QRect(QPoint(int(std::min(n[0], n[2])), int(std::min(n[1], n[3]))), QSize(int(width), int(height)));
}

bool isMarkupBlank(QChar c) {
  return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n') ||
         c == QLatin1Char('\f');
}

// Where the next AREA tag outside comments starts in a lower-case copy of the block, from From on; -1
// when none. An "<area" must end its word there ("<areas" is another tag).
qsizetype nextArea(const QString& lower, qsizetype from) {
  for (;;) {
    const qsizetype area = lower.indexOf(QLatin1String("<area"), from);
    if (area < 0) return -1;
    const qsizetype comment = lower.indexOf(QLatin1String("<!--"), from);
    if (comment >= 0 && comment < area) {
      const qsizetype end = lower.indexOf(QLatin1String("-->"), comment + 4);
      if (end < 0) return -1;
      from = end + 3;
      continue;
    }
    const qsizetype after = area + 5;
    if (after >= lower.size() || isMarkupBlank(lower[after]) || lower[after] == QLatin1Char('>') ||
        lower[after] == QLatin1Char('/'))
      return area;
    from = after;
  }
}

// A copy with the letters A to Z made lower case (nothing else changes, so positions stay).
QString lowerAZ(QString text) {
  for (QChar& c : text)
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
  return text;
}

}  // namespace

void ParseMapTag(TForm_Imgm& Form, const QString& Text) {
  const TAttributeText attributes(Text);
  if (const int name = attributes.Find(QStringLiteral("name"), true))
    Form.ui->NameE->setText(valueOf(attributes.Field(name)));
  Form.ReadName = Form.ui->NameE->text();
}

void ParseAreaTag(TForm_Imgm& Form, const QString& Text) {
  THotSpot* spot = Form.CreateHotSpot(QPoint(0, 0));
  spot->Read = true;
  const TAttributeText attributes(Text.endsWith(QLatin1Char('>')) ? Text.chopped(1) : Text);
  // The first of each name counts, as browsers read it.
  const int coords = attributes.Find(QStringLiteral("coords"), true);
  const int href = attributes.Find(QStringLiteral("href"), true);
  const int shapeField = attributes.Find(QStringLiteral("shape"), true);
  if (href) spot->HRef = valueOf(attributes.Field(href));
  const QString shape = shapeField ? valueOf(attributes.Field(shapeField)).trimmed().toLower() : QString();
  // A rectangle (the shape when none is named) is drawn where its coordinates say, or left at the top
  // left without them; any other area is kept as it is.
  const bool rectangle = shape.isEmpty() || shape == QLatin1String("rect") || shape == QLatin1String("rectangle");
  const std::optional<QRect> rect =
      coords ? rectangleOf(valueOf(attributes.Field(coords))) : QRect(QPoint(0, 0), spot->size());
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

void ReadImageMap(TForm_Imgm& Form, const QString& Block) { Form.ReadMap(Block); }

void TForm_Imgm::ReadMap(const QString& Block) {
  block_ = Block;
  const QString lower = lowerAZ(Block);
  // A ">" inside a quoted value (an address, an ALT text) does not end its tag.
  const qsizetype gt = TagCloseIn(Block, 4);
  if (gt >= 0) {
    mapAttrStart_ = 4;
    mapAttrEnd_ = gt;
    ParseMapTag(*this, Block.mid(4, gt - 4));
  }
  for (qsizetype from = gt >= 0 ? gt + 1 : 4;;) {
    const qsizetype area = nextArea(lower, from);
    if (area < 0) break;
    const qsizetype start = area + 5;
    const qsizetype stop = TagCloseIn(Block, start);
    if (stop < 0) break;
    ParseAreaTag(*this, Block.mid(start, stop - start + 1));
    readAreas_ << TReadArea{area, start, stop, FHotSpots.last()};
    from = stop + 1;
  }
}

std::optional<QString> TForm_Imgm::indentOf(qsizetype At) const {
  qsizetype lineStart = At;
  while (lineStart > 0 && block_[lineStart - 1] != QLatin1Char('\n') && block_[lineStart - 1] != QLatin1Char('\r'))
    --lineStart;
  const QString indent = block_.mid(lineStart, At - lineStart);
  for (const QChar c : indent)
    if (c != QLatin1Char(' ') && c != QLatin1Char('\t')) return std::nullopt;
  return indent;
}

QString TForm_Imgm::MapBlock(const QString& LineEnd) const {
  struct Edit {
    qsizetype From, To;
    QString Text;
  };
  QList<Edit> edits;
  if (ui->NameE->text() != ReadName && mapAttrStart_ >= 0) {
    TAttributeText map(block_.mid(mapAttrStart_, mapAttrEnd_ - mapAttrStart_));
    if (const int name = map.Find(QStringLiteral("name"), true)) {
      map.Replace(name, withValue(map.Field(name), ui->NameE->text()));
    } else {
      const QString field = QStringLiteral("NAME=") + kQuote + ui->NameE->text() + kQuote;
      if (map.Count() > 0) map.InsertBefore(1, field);
      else map.InsertAfter(0, field);
    }
    edits << Edit{mapAttrStart_, mapAttrEnd_, map.Text()};
  }
  QString indent = QStringLiteral("   ");
  for (const TReadArea& r : readAreas_) {
    if (const std::optional<QString> own = indentOf(r.Start)) indent = *own;
    if (!r.Spot) {
      // Deleted: with its line when it stood alone on it, else with the blanks before it.
      qsizetype from = r.Start, to = r.AttrEnd + 1;
      while (to < block_.size() && (block_[to] == QLatin1Char(' ') || block_[to] == QLatin1Char('\t'))) ++to;
      const bool ownLine = indentOf(r.Start) &&
                           (to >= block_.size() || block_[to] == QLatin1Char('\r') || block_[to] == QLatin1Char('\n'));
      if (ownLine) {
        from -= indentOf(r.Start)->size();
        if (block_.mid(to, 2) == kCrLf) to += 2;
        else if (to < block_.size()) ++to;
      } else {
        to = r.AttrEnd + 1;
        while (from > 0 && (block_[from - 1] == QLatin1Char(' ') || block_[from - 1] == QLatin1Char('\t'))) --from;
      }
      edits << Edit{from, to, QString()};
      continue;
    }
    const THotSpot* spot = r.Spot;
    if (spot->Kept) continue;
    const QRect rect = SpotRect(spot);
    if (rect == spot->ReadRect && spot->HRef == spot->ReadHRef) continue;
    TAttributeText area(block_.mid(r.AttrStart, r.AttrEnd - r.AttrStart));
    int coords = area.Find(QStringLiteral("coords"), true);
    if (rect != spot->ReadRect) {
      const QString value = coordsOf(rect);
      if (coords) area.Replace(coords, withValue(area.Field(coords), value));
      else if (area.Count() > 0) coords = area.InsertBefore(1, QStringLiteral("COORDS=") + kQuote + value + kQuote);
      else coords = area.InsertAfter(0, QStringLiteral("COORDS=") + kQuote + value + kQuote);
    }
    if (spot->HRef != spot->ReadHRef) {
      const QString field = QStringLiteral("HREF=") + kQuote + spot->HRef + kQuote;
      if (const int href = area.Find(QStringLiteral("href"), true)) area.Replace(href, withValue(area.Field(href), spot->HRef));
      else if (coords) area.InsertAfter(coords, field);
      else if (area.Count() > 0) area.InsertBefore(1, field);
      else area.InsertAfter(0, field);
      // An area with an address is no longer one without.
      if (!spot->HRef.isEmpty())
        while (const int nohref = area.Find(QStringLiteral("nohref"), false)) area.Remove(nohref);
    }
    edits << Edit{r.AttrStart, r.AttrEnd, area.Text()};
  }
  // Areas drawn: each on a line of its own before the closing tag, when that begins its line; else
  // right before it.
  QString drawn;
  const qsizetype close = block_.size() - 6;
  const std::optional<QString> closeIndent = indentOf(close);
  for (const QPointer<THotSpot>& s : FHotSpots) {
    if (!s || s->Read) continue;
    const QString tag = areaTag({SpotRect(s), s->HRef});
    drawn += closeIndent ? indent + tag + LineEnd : tag;
  }
  if (!drawn.isEmpty()) {
    const qsizetype at = closeIndent ? close - closeIndent->size() : close;
    edits << Edit{at, at, drawn};
  }
  std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.From > b.From; });
  QString block = block_;
  for (const Edit& e : edits) block.replace(e.From, e.To - e.From, e.Text);
  return block;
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
  for (const THotSpot* s : HotSpots()) areas << TMapArea{SpotRect(s), s->HRef};
  return areas;
}

bool TForm_Imgm::Changed() const {
  if (ui->NameE->text() != ReadName) return true;
  for (const TReadArea& r : readAreas_)
    if (!r.Spot) return true;  // deleted
  for (const QPointer<THotSpot>& s : FHotSpots) {
    if (!s || s->Kept) continue;
    if (!s->Read || SpotRect(s) != s->ReadRect || s->HRef != s->ReadHRef) return true;
  }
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
