#include "platform/text/textload.h"

#include <QTextCursor>
#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

#include "platform/text/textdocument.h"

namespace platform {
namespace {

// A file's encoding (detectEncoding) and its line ends in that encoding, found in one pass over its bytes:
// each piece is looked through for both while it is at hand. (Bytes that are not UTF-16 count their line
// ends alike in every other encoding: a CR and an LF are one byte each.)
class BytesScan {
 public:
  void feed(QByteArrayView bytes) {
    encoding_.feed(bytes);
    if (started_) {
      count(bytes);
      return;
    }
    // Whether the bytes may be UTF-16 is told by their first two, the place of its mark: till then they
    // wait.
    head_ += bytes;
    if (head_.size() >= 2) start();
  }
  // All the bytes were fed: their encoding and line ends are known.
  TextEncoding encoding() {
    if (!started_) start();
    return encoding_.encoding();
  }
  LineEndCounts lineEnds() {
    const TextEncoding e = encoding();
    return e == TextEncoding::Utf16LE || e == TextEncoding::Utf16BE ? utf16Ends_ : bytes_;
  }

 private:
  void start() {
    started_ = true;
    const QByteArray head = std::exchange(head_, QByteArray());
    const auto b0 = head.size() >= 2 ? static_cast<unsigned char>(head[0]) : 0;
    const auto b1 = head.size() >= 2 ? static_cast<unsigned char>(head[1]) : 0;
    // Counted both ways where they begin with the mark: they are UTF-16 only where they are whole code
    // units, which their end tells.
    utf16_ = (b0 == 0xFF && b1 == 0xFE) || (b0 == 0xFE && b1 == 0xFF);
    bigEndian_ = b0 == 0xFE;
    count(head);
  }
  void count(QByteArrayView bytes) {
    bytes_.addBytes(bytes);
    if (utf16_) utf16Ends_.addUtf16(bytes, bigEndian_);
  }

  EncodingScan encoding_;
  QByteArray head_;
  bool started_ = false;
  bool utf16_ = false;
  bool bigEndian_ = false;
  LineEndCounts bytes_;
  LineEndCounts utf16Ends_;
};

// The bytes a load reads from a file at a time, behind its first screen.
constexpr qint64 kReadChunk = 256 * 1024;

}  // namespace

// Where a load's text comes from: a file's bytes, in pieces that are let go once they are decoded (read
// from the file as they are needed, or all read before), or a text. The bytes still to go in are decoded
// at once where a read of them asks for it (decodeRest): they then go in as text, in the pieces they were
// decoded in, each let go once it is given.
struct TextLoad::Source {
  ByteChunks chunks;
  qsizetype chunkAt = 0;    // what of the first chunk was decoded
  qsizetype bytesLeft = 0;  // in the chunks
  // The file the bytes are still read from, a chunk at a time as they are needed, and how many of its
  // bytes are still to read: those the look through the whole file found (the file read further, had it
  // grown since, would bring lines that look did not count).
  std::unique_ptr<ByteReader> file;
  qint64 fileLeft = 0;
  QByteArray spare;  // a chunk decoded whole, whose memory the next chunk read takes
  std::optional<TextDecoder> decoder;
  int bytesPerCharacter = 1;
  std::deque<QString> text;
  qsizetype textAt = 0;    // what of the first piece of text was given
  qsizetype textLeft = 0;  // the characters of text still to give
  // What the text stands for, to tell how much is still to go in: the bytes it was decoded from (a text
  // given as such: its characters), and its characters then.
  qsizetype textUnits = 0;
  qsizetype textCharacters = 0;
  qsizetype total = 0;  // bytes of a file, characters of a text
  LineEndCounts ends;   // of the whole text

  bool atEnd() const { return chunks.empty() && fileLeft == 0 && text.empty(); }
  // How much is still to go in, as `total` counts it.
  qsizetype left() const {
    return bytesLeft + qsizetype(fileLeft) +
           (textCharacters > 0 ? qsizetype(double(textLeft) * double(textUnits) / double(textCharacters)) : 0);
  }
  // The next chunk of the file read, where there is more of it. A file that ends sooner than it did (it
  // was cut short since), or cannot be read further, ends there.
  void readChunk() {
    if (!file || fileLeft == 0) return;
    const qint64 asked = std::min(kReadChunk, fileLeft);
    // Read into the memory of the chunk decoded last, where there is one: memory the program has used
    // already costs less than new memory.
    QByteArray chunk = std::exchange(spare, QByteArray());
    chunk.resize(qsizetype(asked));
    const qint64 n = file->read(chunk.data(), asked, nullptr);
    if (n > 0) {
      chunk.truncate(qsizetype(n));
      bytesLeft += chunk.size();
      chunks.push_back(std::move(chunk));
    }
    fileLeft = n == asked ? fileLeft - n : 0;
    if (fileLeft == 0) file.reset();
  }
  // About `characters` characters more (up to the end of a chunk of the file, or of a piece of text); what
  // is given is let go.
  QString next(qsizetype characters) {
    if (decoder) {
      if (chunks.empty()) readChunk();
      if (chunks.empty()) return {};
      const QByteArray& chunk = chunks.front();
      const qsizetype n = std::min(chunk.size() - chunkAt, characters * bytesPerCharacter);
      QString out = decoder->decode(QByteArrayView(chunk).sliced(chunkAt, n));
      chunkAt += n;
      bytesLeft -= n;
      if (chunkAt >= chunk.size()) {
        if (file) spare = std::move(chunks.front());
        chunks.pop_front();
        chunkAt = 0;
      }
      return out;
    }
    if (text.empty()) return {};
    QString& piece = text.front();
    const qsizetype n = std::min(piece.size() - textAt, characters);
    QString out = textAt == 0 && n == piece.size() ? std::exchange(piece, QString()) : piece.mid(textAt, n);
    textAt += n;
    textLeft -= n;
    if (textAt >= piece.size()) {
      text.pop_front();
      textAt = 0;
    }
    return out;
  }
  // The bytes still to go in, decoded (once).
  void decodeRest() {
    if (!decoder) return;
    textUnits = bytesLeft + qsizetype(fileLeft);
    for (readChunk(); !chunks.empty(); readChunk()) {
      QString piece = decoder->decode(QByteArrayView(chunks.front()).sliced(chunkAt));
      if (file) spare = std::move(chunks.front());
      chunks.pop_front();
      chunkAt = 0;
      textLeft += piece.size();
      if (!piece.isEmpty()) text.push_back(std::move(piece));
    }
    textCharacters = textLeft;
    bytesLeft = 0;
    decoder.reset();
  }
  // The text still to give, appended to `out`.
  void appendText(QString& out) const {
    for (std::size_t k = 0; k < text.size(); ++k) out += QStringView(text[k]).sliced(k == 0 ? textAt : 0);
  }
};

std::unique_ptr<TextLoad> TextLoad::ofBytes(TextDocument& doc, ByteChunks&& bytes, const QTextCharFormat& format,
                                            Seen seen, TextEncoding* encoding) {
  auto source = std::make_unique<Source>();
  source->chunks = std::move(bytes);
  BytesScan scan;
  for (const QByteArray& c : source->chunks) scan.feed(c);
  const TextEncoding found = scan.encoding();
  source->ends = scan.lineEnds();
  if (encoding) *encoding = found;
  source->decoder.emplace(found);
  if (found == TextEncoding::Utf16LE || found == TextEncoding::Utf16BE) source->bytesPerCharacter = 2;
  for (const QByteArray& c : source->chunks) source->total += c.size();
  source->bytesLeft = source->total;
  return std::unique_ptr<TextLoad>(new TextLoad(doc, std::move(source), format, std::move(seen)));
}

std::unique_ptr<TextLoad> TextLoad::ofFile(TextDocument& doc, std::unique_ptr<ByteReader> file,
                                           const QTextCharFormat& format, Seen seen, TextEncoding* encoding,
                                           QString* error) {
  // The whole file looked through once, a chunk at a time in one buffer (nothing of it kept), for what
  // needs all of it: its encoding and the line end most of its lines have.
  BytesScan scan;
  qint64 total = 0;
  {
    QByteArray buffer(qsizetype(kReadChunk), Qt::Uninitialized);
    for (;;) {
      const qint64 n = file->read(buffer.data(), buffer.size(), error);
      if (n < 0) return nullptr;
      scan.feed(QByteArrayView(buffer.data(), qsizetype(n)));
      total += n;
      if (n < buffer.size()) break;
    }
  }
  if (!file->rewind(error)) return nullptr;
  auto source = std::make_unique<Source>();
  const TextEncoding found = scan.encoding();
  source->ends = scan.lineEnds();
  if (encoding) *encoding = found;
  source->decoder.emplace(found);
  if (found == TextEncoding::Utf16LE || found == TextEncoding::Utf16BE) source->bytesPerCharacter = 2;
  source->total = qsizetype(total);
  source->fileLeft = total;
  if (total > 0) source->file = std::move(file);
  return std::unique_ptr<TextLoad>(new TextLoad(doc, std::move(source), format, std::move(seen)));
}

std::unique_ptr<TextLoad> TextLoad::ofText(TextDocument& doc, QString&& text, const QTextCharFormat& format,
                                           Seen seen) {
  auto source = std::make_unique<Source>();
  source->ends.add(text);
  source->total = source->textLeft = source->textUnits = source->textCharacters = text.size();
  if (!text.isEmpty()) source->text.push_back(std::move(text));
  return std::unique_ptr<TextLoad>(new TextLoad(doc, std::move(source), format, std::move(seen)));
}

TextLoad::TextLoad(TextDocument& doc, std::unique_ptr<Source> source, const QTextCharFormat& format, Seen seen)
    : doc_(doc),
      source_(std::move(source)),
      format_(format),
      formatted_(!format.properties().isEmpty()),
      seen_(std::move(seen)) {}

TextLoad::~TextLoad() = default;

qsizetype TextLoad::rest() const { return done_ ? 0 : source_->left(); }

double TextLoad::doneFraction() const {
  return done_ || source_->total == 0 ? 1.0 : 1.0 - double(source_->left()) / double(source_->total);
}

void TextLoad::appendToGoIn(QString& out) {
  if (done_) return;
  source_->decodeRest();
  out.reserve(out.size() + held_.size() + source_->textLeft);
  out += held_;
  source_->appendText(out);
}

QString TextLoad::toGoIn() {
  QString out;
  appendToGoIn(out);
  return out;
}

std::vector<QStringView> TextLoad::piecesToGoIn() {
  std::vector<QStringView> pieces;
  if (done_) return pieces;
  source_->decodeRest();
  if (!held_.isEmpty()) pieces.emplace_back(held_);
  for (std::size_t k = 0; k < source_->text.size(); ++k)
    pieces.push_back(QStringView(source_->text[k]).sliced(k == 0 ? source_->textAt : 0));
  return pieces;
}

qsizetype TextLoad::lengthToGoIn() {
  if (done_) return 0;
  source_->decodeRest();
  return held_.size() + source_->textLeft;
}

qsizetype TextLoad::lineBreaksToGoIn() const { return done_ ? 0 : source_->ends.total() - lineBreaksIn_; }

QString TextLoad::lineToGoIn(qsizetype k) {
  if (!linesToGoIn_) {
    LinesToGoIn lines{toGoIn(), {0}};
    const QString& text = lines.text;
    for (qsizetype i = 0; i < text.size(); ++i) {
      if (text[i] != QLatin1Char('\r') && text[i] != QLatin1Char('\n')) continue;
      if (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
      lines.starts.push_back(i + 1);
    }
    linesToGoIn_ = std::move(lines);
  }
  const LinesToGoIn& lines = *linesToGoIn_;
  if (k < 0 || k >= qsizetype(lines.starts.size())) return {};
  const qsizetype from = lines.starts[size_t(k)];
  qsizetype end = lines.text.size();
  if (k + 1 < qsizetype(lines.starts.size())) {
    // Before its line end: a CR, an LF, or a CR LF.
    end = lines.starts[size_t(k) + 1] - 1;
    if (lines.text[end] == QLatin1Char('\n') && end > from && lines.text[end - 1] == QLatin1Char('\r')) --end;
  }
  return lines.text.sliced(from, end - from);
}

bool TextLoad::putIn(qsizetype characters) {
  if (done_) return true;
  linesToGoIn_.reset();
  QString text = source_->next(std::max<qsizetype>(characters, 1));
  if (!held_.isEmpty()) text = std::exchange(held_, QString()) + text;
  if (source_->atEnd()) {
    if (!text.isEmpty() || !started_) insert(std::move(text));
    done_ = true;
    return true;
  }
  // The text's last line waits for the rest of it (a CR at its end may be the first half of a CR LF),
  // unless it is already long: its splits for the screen then go on from where they are.
  const qsizetype lastBreak = std::max(text.lastIndexOf(QLatin1Char('\n')), text.lastIndexOf(QLatin1Char('\r')));
  const qsizetype keep = text.endsWith(QLatin1Char('\r')) ? text.size() - 1 : lastBreak + 1;
  if (lineLength_ + (text.size() - keep) <= kLongLine || text.endsWith(QLatin1Char('\r'))) {
    held_ = text.mid(keep);
    text.truncate(keep);
  }
  if (!text.isEmpty() || !started_) insert(std::move(text));
  return false;
}

void TextLoad::start() {
  started_ = true;
  doc_.startPieces(source_->ends.common(), formatted_ ? &format_ : nullptr);
}

void TextLoad::insert(QString&& text) {
  LineProgress line{lineLength_, sinceSplit_};
  SplitText piece = splitText(std::move(text), &line);
  lineLength_ = line.length;
  sinceSplit_ = line.sinceSplit;
  lineBreaksIn_ += qsizetype(piece.counts[0]) + piece.counts[1] + piece.counts[2];
  if (!started_) start();
  const int at = doc_.appendPiece(piece, formatted_ ? &format_ : nullptr);
  if (seen_) seen_(piece.lines, at, piece.softBreaks);
}

}  // namespace platform
