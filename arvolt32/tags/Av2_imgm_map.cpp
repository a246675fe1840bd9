// The image-map editor's map: the writer (a new map, or a map read back with the user's changes written
// into its text in place) and the reading of a map of the document.

#include <QPointer>
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "app/H_utils.h"
#include "platform/controls/tledit.h"
#include "tags/AttributeText.h"
#include "tags/Av2_imgm.h"
#include "ui_Av2_imgm.h"

namespace arvolt32 {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
// The writer ends its lines with a line feed alone; the editor gives them the page's line ends.
const QString kLf = QStringLiteral("\n");
const QChar kQuote = QLatin1Char('"');

QString coordsOf(const QRect& r) {
  return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.x() + r.width()).arg(r.y() + r.height());
}

QString areaTag(const TMapArea& a) {
  return QStringLiteral("<AREA COORDS=") + kQuote + coordsOf(a.Rect) + kQuote + QStringLiteral(" HREF=") + kQuote +
         a.HRef + kQuote + QLatin1Char('>');
}

}  // namespace

// ---------------------------------------------------------------- the writer

QStringList imageMapMarkup(const QString& Name, const QList<TMapArea>& Areas, bool WithImage, const QString& ImageSrc) {
  QStringList pieces;
  pieces << QStringLiteral("<MAP NAME=") + kQuote + Name + kQuote + QLatin1Char('>') + kLf;
  for (const TMapArea& a : Areas) pieces << QStringLiteral("   ") + areaTag(a) + kLf;
  pieces << QStringLiteral("</MAP>");
  if (WithImage) {
    pieces << kLf + QStringLiteral("<IMG BORDER=0 USEMAP=") + kQuote + QLatin1Char('#') + Name + kQuote +
                  QStringLiteral(" SRC=") + kQuote + ImageSrc + kQuote + QStringLiteral("> ") + kLf;
  }
  return pieces;
}

void WriteImageMap(const TForm_Imgm& Form, platform::TLEdit& Editor, int Mode) {
  if (Mode == 0 && Form.mapRead()) {
    Editor.SetSelText(Form.mapBlock(Editor.typedLineEnd()));
    return;
  }
  // The picture's name relative to the folder that is current now; none when no picture was opened.
  const QString file = Mode == 1 ? Form.pictureFile() : QString();
  const QString src = file.isEmpty() ? QString() : RelativeFileName(file);
  for (const QString& piece : imageMapMarkup(Form.mapName(), Form.areas(), Mode == 1, src))
    Editor.insertCommandText(piece);
}

// ---------------------------------------------------------------- reading a map back

namespace {

// The value of a NAME=value field without the quotes around it.
QString valueOf(const QString& field) { return unquote(field.mid(field.indexOf(QLatin1Char('=')) + 1)); }

// A field that replaces the value of another: its name as it was typed, "=" and the value in double quotes.
QString withValue(const QString& field, const QString& value) {
  return TAttributeText::nameOf(field) + QLatin1Char('=') + kQuote + value + kQuote;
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
    const qsizetype area = markupIndexOf(lower, QLatin1String("<area"), from);
    if (area < 0) return -1;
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

qsizetype markupIndexOf(const QString& Text, QLatin1String Markup, qsizetype From) {
  for (;;) {
    const qsizetype found = Text.indexOf(Markup, From);
    if (found < 0) return -1;
    const qsizetype comment = Text.indexOf(QLatin1String("<!--"), From);
    if (comment < 0 || comment > found) return found;
    // Inside a comment: the search goes on behind it; a comment left open runs to the end.
    const qsizetype end = Text.indexOf(QLatin1String("-->"), comment + 4);
    if (end < 0) return -1;
    From = end + 3;
  }
}

TMapEnd mapEndIn(const QString& Lower, qsizetype From) {
  for (;;) {
    const qsizetype found = markupIndexOf(Lower, QLatin1String("</map"), From);
    if (found < 0) return {};
    qsizetype after = found + 5;
    while (after < Lower.size() && isMarkupBlank(Lower[after])) ++after;
    if (after < Lower.size() && Lower[after] == QLatin1Char('>')) return {found, after + 1 - found};
    From = found + 5;  // "</maps>", or no ">" of its own
  }
}

void ParseMapTag(TForm_Imgm& Form, const QString& Text) { Form.parseMapTag(Text); }
void ParseAreaTag(TForm_Imgm& Form, const QString& Text) { Form.parseAreaTag(Text); }
void readImageMap(TForm_Imgm& Form, const QString& Block) { Form.readMap(Block); }

void TForm_Imgm::parseMapTag(const QString& Text) {
  const TAttributeText attributes(Text);
  if (const int name = attributes.find(QStringLiteral("name"), true))
    ui->NameE->setText(valueOf(attributes.field(name)));
  readName_ = ui->NameE->text();
}

void TForm_Imgm::parseAreaTag(const QString& Text) {
  const TAttributeText attributes(Text.endsWith(QLatin1Char('>')) ? Text.chopped(1) : Text);
  // The first of each name counts, as browsers read it.
  const int coords = attributes.find(QStringLiteral("coords"), true);
  const int href = attributes.find(QStringLiteral("href"), true);
  const int shapeField = attributes.find(QStringLiteral("shape"), true);
  TReadArea area;
  area.HRef = href ? valueOf(attributes.field(href)) : QString();
  const QString shape = shapeField ? valueOf(attributes.field(shapeField)).trimmed().toLower() : QString();
  // A rectangle (the shape when none is named) is drawn where its coordinates say, or left at the top
  // left without them; any other area is kept as it is.
  const bool rectangle = shape.isEmpty() || shape == QLatin1String("rect") || shape == QLatin1String("rectangle");
  const std::optional<QRect> rect = coords ? rectangleOf(valueOf(attributes.field(coords))) : QRect(0, 0, 65, 65);
  if (!rectangle || !rect) {
    area.Kept = true;
  } else {
    // Places in the view as it is when the form is new, which are image coordinates.
    THotSpot* spot = createHotSpot(rect->topLeft());
    spot->resize(rect->size());
    spot->setHRef(area.HRef);
    area.Spot = spot;
    area.Rect = spotRect(spot);
  }
  readAreas_ << area;
}

void TForm_Imgm::readMap(const QString& Block) {
  block_ = Block;
  const QString lower = lowerAZ(Block);
  // A ">" inside a quoted value (an address, an ALT text) does not end its tag.
  const qsizetype gt = tagCloseIn(Block, 4);
  if (gt >= 0) {
    mapAttrStart_ = 4;
    mapAttrEnd_ = gt;
    ParseMapTag(*this, Block.mid(4, gt - 4));
  }
  for (qsizetype from = gt >= 0 ? gt + 1 : 4;;) {
    const qsizetype area = nextArea(lower, from);
    if (area < 0) break;
    const qsizetype start = area + 5;
    const qsizetype stop = tagCloseIn(Block, start);
    if (stop < 0) break;
    ParseAreaTag(*this, Block.mid(start, stop - start + 1));
    TReadArea& read = readAreas_.last();
    read.Start = area;
    read.AttrStart = start;
    read.AttrEnd = stop;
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

QString TForm_Imgm::mapBlock(const QString& LineEnd) const {
  struct Edit {
    qsizetype From, To;
    QString Text;
  };
  QList<Edit> edits;
  if (ui->NameE->text() != readName_ && mapAttrStart_ >= 0) {
    TAttributeText map(block_.mid(mapAttrStart_, mapAttrEnd_ - mapAttrStart_));
    if (const int name = map.find(QStringLiteral("name"), true)) {
      map.replace(name, withValue(map.field(name), ui->NameE->text()));
    } else {
      const QString field = QStringLiteral("NAME=") + kQuote + ui->NameE->text() + kQuote;
      if (map.count() > 0) map.insertBefore(1, field);
      else map.insertAfter(0, field);
    }
    edits << Edit{mapAttrStart_, mapAttrEnd_, map.text()};
  }
  QString indent = QStringLiteral("   ");
  for (const TReadArea& r : readAreas_) {
    if (const std::optional<QString> own = indentOf(r.Start)) indent = *own;
    if (r.Kept) continue;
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
    const QRect rect = spotRect(spot);
    if (rect == r.Rect && spot->hRef() == r.HRef) continue;
    TAttributeText area(block_.mid(r.AttrStart, r.AttrEnd - r.AttrStart));
    int coords = area.find(QStringLiteral("coords"), true);
    if (rect != r.Rect) {
      const QString value = coordsOf(rect);
      if (coords) area.replace(coords, withValue(area.field(coords), value));
      else if (area.count() > 0) coords = area.insertBefore(1, QStringLiteral("COORDS=") + kQuote + value + kQuote);
      else coords = area.insertAfter(0, QStringLiteral("COORDS=") + kQuote + value + kQuote);
    }
    if (spot->hRef() != r.HRef) {
      const QString field = QStringLiteral("HREF=") + kQuote + spot->hRef() + kQuote;
      if (const int href = area.find(QStringLiteral("href"), true))
        area.replace(href, withValue(area.field(href), spot->hRef()));
      else if (coords) area.insertAfter(coords, field);
      else if (area.count() > 0) area.insertBefore(1, field);
      else area.insertAfter(0, field);
      // An area with an address is no longer one without.
      if (!spot->hRef().isEmpty())
        while (const int nohref = area.find(QStringLiteral("nohref"), false)) area.remove(nohref);
    }
    edits << Edit{r.AttrStart, r.AttrEnd, area.text()};
  }
  // Areas drawn: each on a line of its own before the closing tag, when that begins its line; else
  // right before it.
  QString drawn;
  // The end tag ends the block.
  const TMapEnd end = mapEndIn(lowerAZ(block_));
  const qsizetype close = end.Start >= 0 ? end.Start : block_.size();
  const std::optional<QString> closeIndent = indentOf(close);
  for (const THotSpot* s : hotSpots()) {
    const bool read =
        std::any_of(readAreas_.begin(), readAreas_.end(), [s](const TReadArea& r) { return r.Spot == s; });
    if (read) continue;
    const QString tag = areaTag({spotRect(s), s->hRef()});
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

bool TForm_Imgm::changed() const {
  if (ui->NameE->text() != readName_) return true;
  for (const TReadArea& r : readAreas_) {
    if (r.Kept) continue;
    if (!r.Spot || spotRect(r.Spot) != r.Rect || r.Spot->hRef() != r.HRef) return true;  // deleted, moved, readdressed
  }
  // An area drawn.
  return hotSpots().size() !=
         std::count_if(readAreas_.begin(), readAreas_.end(), [](const TReadArea& r) { return r.Spot; });
}

}  // namespace arvolt32
