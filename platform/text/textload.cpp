#include "platform/text/textload.h"

#include <QTextCursor>
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/text/textdocument.h"

namespace platform {
namespace {

// The line ends of a file's bytes in the encoding they are read in.
LineEndCounts countLineEnds(const ByteChunks& chunks, TextEncoding encoding) {
  LineEndCounts counts;
  const bool utf16 = encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE;
  for (const QByteArray& chunk : chunks) {
    if (utf16) counts.addUtf16(chunk, encoding == TextEncoding::Utf16BE);
    else counts.addBytes(chunk);
  }
  return counts;
}

}  // namespace

// Where a load's text comes from: a file's bytes, in pieces of about a megabyte that are let go once they
// are decoded, or a text.
struct TextLoad::Source {
  ByteChunks chunks;
  qsizetype chunkAt = 0;  // what of the first chunk was decoded
  std::optional<TextDecoder> decoder;
  int bytesPerCharacter = 1;
  QString text;
  qsizetype at = 0;  // bytes or characters given so far
  qsizetype total = 0;
  LineEndCounts ends;  // of the whole text

  bool atEnd() const { return at >= total; }
  // About `characters` characters more (up to the end of a chunk of the file); what is given is let go.
  QString next(qsizetype characters) {
    if (decoder) {
      if (chunks.empty()) return {};
      const QByteArray& chunk = chunks.front();
      const qsizetype n = std::min(chunk.size() - chunkAt, characters * bytesPerCharacter);
      QString out = decoder->decode(QByteArrayView(chunk).sliced(chunkAt, n));
      chunkAt += n;
      at += n;
      if (chunkAt >= chunk.size()) {
        chunks.pop_front();
        chunkAt = 0;
      }
      return out;
    }
    const qsizetype n = std::min(text.size() - at, characters);
    QString out = at == 0 && n == text.size() ? std::exchange(text, QString()) : text.mid(at, n);
    at += n;
    if (atEnd()) text = QString();
    return out;
  }
};

std::unique_ptr<TextLoad> TextLoad::ofBytes(TextDocument& doc, ByteChunks&& bytes, const QTextCharFormat& format,
                                            Seen seen, TextEncoding* encoding) {
  auto source = std::make_unique<Source>();
  source->chunks = std::move(bytes);
  const TextEncoding found = detectEncoding(source->chunks);
  if (encoding) *encoding = found;
  source->decoder.emplace(found);
  if (found == TextEncoding::Utf16LE || found == TextEncoding::Utf16BE) source->bytesPerCharacter = 2;
  for (const QByteArray& c : source->chunks) source->total += c.size();
  source->ends = countLineEnds(source->chunks, found);
  return std::unique_ptr<TextLoad>(new TextLoad(doc, std::move(source), format, std::move(seen)));
}

std::unique_ptr<TextLoad> TextLoad::ofText(TextDocument& doc, QString&& text, const QTextCharFormat& format,
                                           Seen seen) {
  auto source = std::make_unique<Source>();
  source->text = std::move(text);
  source->total = source->text.size();
  source->ends.add(source->text);
  return std::unique_ptr<TextLoad>(new TextLoad(doc, std::move(source), format, std::move(seen)));
}

TextLoad::TextLoad(TextDocument& doc, std::unique_ptr<Source> source, const QTextCharFormat& format, Seen seen)
    : doc_(doc),
      source_(std::move(source)),
      format_(format),
      formatted_(!format.properties().isEmpty()),
      seen_(std::move(seen)) {}

TextLoad::~TextLoad() = default;

qsizetype TextLoad::rest() const { return done_ ? 0 : source_->total - source_->at; }

double TextLoad::doneFraction() const {
  return done_ || source_->total == 0 ? 1.0 : double(source_->at) / double(source_->total);
}

bool TextLoad::putIn(qsizetype characters) {
  if (done_) return true;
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
  if (!started_) start();
  const int at = doc_.appendPiece(piece, formatted_ ? &format_ : nullptr);
  if (seen_) seen_(piece.lines, at, piece.softBreaks);
}

}  // namespace platform
