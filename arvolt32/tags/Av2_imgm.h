#pragma once
// The image-map editor (TForm_Imgm, window "Image Map Wizard"): shows a picture, lets the user draw
// rectangular hot spots on it with the mouse, select, move and resize them with a stretch handle, give
// each a link address, and name the map; WriteImageMap then writes the MAP element with one AREA per hot
// spot (and, for a new map, the IMG tag that uses it), always in upper case, one line each, in the
// document's own line end.
//
// A map already in the document is read back (readImageMap: its start tag with ParseMapTag, each area
// that is not inside a comment with ParseAreaTag) and, once the user changed it, rewritten in place: only
// what the user changed changes, and everything else in the block keeps its bytes (comments, white space,
// letter case, the areas left alone). A renamed map gets its NAME value; an area moved or given another
// address gets its COORDS or HREF value (and loses a NOHREF once it has an address), its other attributes
// staying as typed; a deleted area goes with its line when it stood alone on it; an area drawn goes on a
// line of its own before "</MAP>", indented as the area before it. Areas the editor cannot draw
// (circles, polygons, the whole picture, coordinates that are not four whole numbers of a size a window
// can show) are not shown and stay as they are.
//
// Coordinates: the picture lies at the top left of the scrolled area; a hot spot's place in the image is
// its place in the scroll box's client area plus the distance the view has been scrolled.

#include <QImage>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>

#include "tags/HelpDialog.h"

namespace Ui {
class TForm_Imgm;
}
namespace platform {
class TLEdit;
}
class QAction;
class QMenu;
class QMenuBar;

namespace arvolt32 {

class TImgDlg;
class TStretchHandle;

// One hot spot: a rectangle frame (nothing is filled) with a link address.
class THotSpot : public QWidget {
  Q_OBJECT
 public:
  explicit THotSpot(QWidget* parent);  // 65 by 65 pixels, no address

  QString hRef() const { return HRef; }
  void setHRef(const QString& Address) { HRef = Address; }

 Q_SIGNALS:
  void mouseDown(THotSpot* Sender);
  void mouseMove(THotSpot* Sender);
  void boundsChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QString HRef;  // the link address
};

// The picture the hot spots are drawn on; the rubber band of a drawing shows over it.
class TMapImage : public QWidget {
  Q_OBJECT
 public:
  explicit TMapImage(QWidget* parent);

  QImage picture() const { return picture_; }
  void setPicture(const QImage& picture);  // the image takes the picture's size
  // Draws the rectangle from A to B as if inverted: drawing the same rectangle twice removes it.
  void DrawRubberBand(const QPoint& A, const QPoint& B);

 Q_SIGNALS:
  void mouseDown(Qt::MouseButton Button, int X, int Y);
  void mouseMove(int X, int Y);
  void mouseUp(Qt::MouseButton Button, int X, int Y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
  QList<QRect> bands_;
};

// One AREA of a map: the rectangle in image coordinates and the address.
struct TMapArea {
  QRect Rect;
  QString HRef;
};

// The pieces of the MAP element (and with WithImage the IMG tag that uses it, its SRC being ImageSrc), in
// the order they are inserted.
QStringList imageMapMarkup(const QString& Name, const QList<TMapArea>& Areas, bool WithImage, const QString& ImageSrc);

class TForm_Imgm : public THelpDialog {
  Q_OBJECT
 public:
  explicit TForm_Imgm(QWidget* parent = nullptr);
  ~TForm_Imgm() override;

  // What the writer takes: the map's name, the hot spots' rectangles in image coordinates with their
  // addresses (in the order they were made), and the picture opened (its full path; empty for none).
  QString mapName() const;
  QList<TMapArea> areas() const;
  QString pictureFile() const;

  // Reading a map of the document back (readImageMap, ParseMapTag, ParseAreaTag).
  void readMap(const QString& Block);
  void parseMapTag(const QString& Text);
  void parseAreaTag(const QString& Text);
  // Whether a map block was read.
  bool mapRead() const { return !block_.isEmpty(); }
  // The block read, with what the user changed: lines added take LineEnd.
  QString mapBlock(const QString& LineEnd) const;
  // Whether the user changed the map read back: its name, an area's place or address, an area drawn or
  // deleted.
  bool changed() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private Q_SLOTS:
  void FormCreate();
  void FormDestroy();
  void OPenMIClick();
  void Image1MouseDown(Qt::MouseButton Button, int X, int Y);
  void Image1MouseMove(int X, int Y);
  void Image1MouseUp(Qt::MouseButton Button, int X, int Y);
  void Handle1MouseMove(QObject* Sender);
  void HotSpotMouseDown(QObject* Sender);
  void Exit1Click();
  void Edit1Click();
  void DeleteMIClick();
  void PropertiesMIClick();

 private:
  // An area of the block read: where its "<area" starts, where its attribute text starts, and its ">";
  // its hot spot (gone when the user deleted it), and its rectangle and address as read. An area that
  // cannot be drawn has no hot spot and stays as it is.
  struct TReadArea {
    qsizetype Start = -1, AttrStart = -1, AttrEnd = -1;
    QPointer<THotSpot> Spot;
    bool Kept = false;
    QRect Rect;
    QString HRef;
  };

  // The hot spots, in the order they were made.
  QList<THotSpot*> hotSpots() const;
  // A hot spot's rectangle in image coordinates.
  QRect spotRect(const THotSpot* Spot) const;
  // A new hot spot at a place of the scroll box's client area, 65 by 65, with its events bound.
  THotSpot* createHotSpot(const QPoint& ClientPos);
  // The image's left and top in the scroll box's client area: 0 or negative when the view is scrolled.
  QPoint imageOrigin() const;
  // The scroll box's client area, in which hot spots and the image lie.
  QWidget* scrollBoxClient() const;
  // The scrolled area takes the size that holds the image and every hot spot (at least the view's).
  void fitContent();
  // The white space that begins the line of a place in the block, when only white space stands before
  // it there; none otherwise.
  std::optional<QString> indentOf(qsizetype At) const;

  const std::unique_ptr<Ui::TForm_Imgm> ui;
  TMapImage* Image1 = nullptr;
  TStretchHandle* Handle1 = nullptr;
  QMenuBar* MainMenu1 = nullptr;
  QMenu* File1 = nullptr;
  QAction* Open1 = nullptr;
  QAction* Exit1 = nullptr;
  QMenu* Edit1 = nullptr;
  QAction* PropertiesMI = nullptr;
  QAction* DeleteMI = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* EditURL1 = nullptr;
  QAction* DeleteCoord1 = nullptr;
  TImgDlg* imgDlg_ = nullptr;
  QWidget* content_ = nullptr;
  QList<QPointer<THotSpot>> hotSpots_;
  bool drawing_ = false;
  QPoint start_;
  QPoint last_;
  QString block_;                                  // the map block read
  qsizetype mapAttrStart_ = -1, mapAttrEnd_ = -1;  // the map's attribute text in it
  QString readName_;                               // the map's name as read
  QList<TReadArea> readAreas_;
};

// Writes the map of the closed editor into the editor control: Mode 1 a new map and the IMG tag that uses
// it, Mode 0 the map alone (replacing the selected one: the block read, with the user's changes).
void WriteImageMap(const TForm_Imgm& Form, platform::TLEdit& Editor, int Mode);
// Where Markup first stands in Text from From on outside comments ("<!--" up to "-->"; a comment left open
// runs to the end): a comment holds no markup. -1 when nowhere.
qsizetype markupIndexOf(const QString& Text, QLatin1String Markup, qsizetype From = 0);
// The first end tag of a map outside comments in a lower-case copy of a text, from From on: "</map", any
// white space, ">" ("</map>", "</map >"). Its start (-1 when there is none) and its length.
struct TMapEnd {
  qsizetype Start = -1;
  qsizetype Length = 0;
};
TMapEnd mapEndIn(const QString& Lower, qsizetype From = 0);
// Reads a selected map block, "<map" up to and with the "</map>" that ends it, into the editor: the map's
// start tag and each area outside comments.
void readImageMap(TForm_Imgm& Form, const QString& Block);
// The text between "<map" and the first ">" after it: the map's name (its first NAME attribute).
void ParseMapTag(TForm_Imgm& Form, const QString& Text);
// The text after "<area" up to and including its ">": one area, a hot spot with its coordinates and
// address (the first COORDS and HREF) when it is a rectangle (at the top left, 65 by 65, when it has no
// coordinates), else an area kept as read.
void ParseAreaTag(TForm_Imgm& Form, const QString& Text);

}  // namespace arvolt32
