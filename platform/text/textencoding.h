#pragma once
// The encodings of the programs' text: single-byte Windows-1252 (the programs' ANSI code page), or UTF-8
// when the bytes are valid UTF-8 with non-ASCII bytes in them, or UTF-16 when they begin with UTF-16's
// byte-order mark. Decoding then encoding gives back the same bytes.
//
// A byte-order mark that begins a file (UTF-8's EF BB BF, UTF-16's FF FE or FE FF) is part of its
// encoding, not of its text: the text is what follows it, so that nothing the user types can go before
// it, and encoding the text in that encoding puts the mark back in front.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <deque>
#include <memory>

namespace platform {

// Utf8Bom: a file that begins with UTF-8's byte-order mark and is valid UTF-8 all through. Utf16LE and
// Utf16BE: a file that begins with the byte-order mark of that byte order and is valid UTF-16 all
// through.
enum class TextEncoding { Windows1252, Utf8, Utf8Bom, Utf16LE, Utf16BE };

// Windows-1252, every byte to one character and back (the five unassigned bytes map to U+0081, U+008D,
// U+008F, U+0090 and U+009D).
QString decodeWindows1252(QByteArrayView bytes);
// false in *ok when a character has no Windows-1252 byte (it is written as "?").
QByteArray encodeWindows1252(const QString& text, bool* ok = nullptr);
bool isValidUtf8(const QByteArray& bytes);

// UTF-16 when the bytes begin with its byte-order mark and are valid UTF-16; UTF-8 with its mark when
// they begin with it and are valid UTF-8; UTF-8 when they are valid UTF-8 and not all ASCII; Windows-1252
// otherwise.
TextEncoding detectEncoding(const QByteArray& bytes);
// Bytes of a text read in order from their start (a file's, files/fileread.h), and again from their start.
class ByteReader {
 public:
  virtual ~ByteReader() = default;
  // Reads the next `n` bytes into `to`, fewer only at their end: how many it read, or -1 with the reason
  // in *error.
  virtual qint64 read(char* to, qint64 n, QString* error) = 0;
  // Reads from their start again; false with the reason in *error.
  virtual bool rewind(QString* error) = 0;
};

// A file's bytes in pieces of about a megabyte, in order: a reader that lets each piece go once it is
// used never holds the whole file twice.
using ByteChunks = std::deque<QByteArray>;
// The same for bytes held in pieces, as if they were one.
TextEncoding detectEncoding(const ByteChunks& chunks);
// detectEncoding a piece at a time, for a reader that looks through each piece for more than its
// encoding while it has it at hand: fed the bytes in order, it tells their encoding at the end.
class EncodingScan {
 public:
  EncodingScan();
  ~EncodingScan();
  EncodingScan(const EncodingScan&) = delete;
  EncodingScan& operator=(const EncodingScan&) = delete;

  void feed(QByteArrayView bytes);
  // Whether the bytes fed so far begin with a UTF-16 byte-order mark (the encoding is then UTF-16 where
  // the bytes are whole code units, and Windows-1252 otherwise).
  bool utf16Marked() const;
  // The encoding of the bytes fed (detectEncoding).
  TextEncoding encoding() const;

 private:
  struct Check;
  std::unique_ptr<Check> check_;
  QByteArray head_;  // the first three bytes, where a byte-order mark stands
  qint64 size_ = 0;
};
QString decodeText(const QByteArray& bytes, TextEncoding* encoding = nullptr);
// A text in a known encoding decoded a piece of its bytes at a time, as decodeText decodes it whole: a
// character cut at a piece's end comes with the next piece.
class TextDecoder {
 public:
  explicit TextDecoder(TextEncoding encoding);
  QString decode(QByteArrayView bytes);

 private:
  TextEncoding encoding_;
  QStringDecoder decoder_;
};
// Encodes in the given encoding, a byte-order mark first where it has one; a text that Windows-1252
// cannot hold whole, or whose Windows-1252 bytes would be read back as UTF-8, is written as UTF-8; a
// text written as UTF-8 that begins with U+FEFF (a character, where a mark goes) gets a mark in front of
// it; *used says which encoding was written. What is written is always read back as the same text.
QByteArray encodeText(const QString& text, TextEncoding encoding, TextEncoding* used = nullptr);

}  // namespace platform
