#include "platform/text/rtf.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <array>
#include <cmath>
#include <optional>

#include "platform/text/textdocument.h"
#include "platform/text/textencoding.h"

namespace platform {
namespace {

// The error text that readRtf and insertRtf return when isRtf rejects the input.
const QString kNotRtf = QStringLiteral("Invalid file format");

// Character formatting as RTF states it; font and colour are table numbers (font -1: the default font).
struct Run {
  int font = -1;
  // Size is in points. RTF's \fs gives half points, so \fs24 becomes 12.
  double size = 12;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  // An index into the colour table. format() applies only indexes above 0, so 0 leaves the default
  // colour.
  int color = 0;
  // text() relies on this comparison to decide whether buffered text must be flushed before the
  // next character is added.
  bool operator==(const Run&) const = default;
};

// The characters Windows-1252 gives the bytes 0x80 to 0xFF.
const std::array<QChar, 128>& highChars() {
  // Built on the first call by decoding the bytes 0x80 to 0xFF as a single string; entry i is the
  // character for byte 0x80 + i.
  static const std::array<QChar, 128> table = [] {
    std::array<QChar, 128> t{};
    QByteArray bytes(128, Qt::Uninitialized);
    for (int i = 0; i < 128; ++i) bytes[i] = char(0x80 + i);
    const QString s = decodeWindows1252(bytes);
    for (int i = 0; i < 128; ++i) t[i] = s.at(i);
    return t;
  }();
  return table;
}

// Bytes below 0x80 map to the character with the same code.
QChar fromByte(unsigned char b) { return b < 0x80 ? QChar(b) : highChars()[b - 0x80]; }

// The Windows-1252 byte of a character from 0x80 up, or -1.
int highByte(QChar c) {
  // The reverse of highChars. QHash::insert replaces existing entries, so a character that several
  // bytes decode to keeps the highest of those bytes.
  static const QHash<char16_t, int> bytes = [] {
    QHash<char16_t, int> h;
    for (int i = 0; i < 128; ++i) h.insert(highChars()[i].unicode(), 0x80 + i);
    return h;
  }();
  return bytes.value(c.unicode(), -1);
}

// Returns -1 for anything that is not a hex digit, which makes the \' escape that called it be
// dropped.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Groups whose contents are not text of the document.
const QSet<QByteArray>& skippedDestinations() {
  // Matched only while the destination is Text. A hit switches the rest of the current group to
  // Skip.
  static const QSet<QByteArray> words = {
      "stylesheet", "info", "pict", "object", "objdata", "objclass", "header", "headerl", "headerr",
      "headerf", "footer", "footerl", "footerr", "footerf", "footnote", "annotation", "atnid", "atnauthor",
      "atrfstart", "atrfend", "fldinst", "xe", "tc", "txe", "rxe", "listtable", "listoverridetable",
      "revtbl", "rsidtbl", "generator", "nonshppict", "shp", "shpinst", "shppict", "sp", "sn", "sv",
      "themedata", "colorschememapping", "latentstyles", "datastore", "xmlnstbl", "filetbl", "pgdsctbl",
      "private", "docvar", "template", "bkmkstart", "bkmkend", "listpicture", "pn", "pnseclvl", "pntxta",
      "pntxtb", "fchars", "lchars", "userprops", "mmathPr", "defchp", "defpap", "wgrffmtfilter",
      "passwordhash", "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn", "author", "operator",
      "title", "subject", "keywords", "comment", "doccomm", "company", "category", "manager", "hlinkbase",
      "buptim", "creatim", "printim", "revtim", "falt", "panose", "blipuid", "picprop", "protusertbl",
  };
  return words;
}

// The three narrow and wide spaces all become a plain space, and \cell becomes a tab, so the cells
// of a row come out separated by tabs. An unknown word returns a null QChar, which control()
// treats as not special.
QChar specialCharacter(const QByteArray& word) {
  static const QHash<QByteArray, char16_t> chars = {
      {"emdash", 0x2014}, {"endash", 0x2013}, {"bullet", 0x2022}, {"lquote", 0x2018},
      {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", ' '},
      {"enspace", ' '}, {"qmspace", ' '}, {"tab", '\t'}, {"cell", '\t'},
  };
  return QChar(chars.value(word, 0));
}

class Reader {
 public:
  // Holds references to the input and the cursor, so both must outlive run(). In whole-document
  // mode one trailing paragraph mark is dropped and the first block gets the first run's format.
  Reader(const QByteArray& in, QTextCursor& cursor, bool wholeDocument)
      : in_(in), cursor_(cursor), whole_(wholeDocument) {}

  void run() {
    const qsizetype n = in_.size();
    while (i_ < n) {
      const char c = in_[i_];
      if (c == '{') {
        // A copy of the state is saved, so formatting and destination changes inside the group are
        // undone at its closing brace.
        stack_.push_back(state_);
        ucSkip_ = 0;
        ++i_;
      } else if (c == '}') {
        ++i_;
        ucSkip_ = 0;
        // A font entry that ends without ';', as in {\f1 Name}, is committed when its group
        // closes.
        if (state_.dest == Dest::FontTable) commitFont();
        // An unmatched closing brace at the top level ends the reading.
        if (stack_.empty()) break;
        state_ = stack_.back();
        stack_.pop_back();
        if (stack_.empty()) break;  // the end of the document's group
      } else if (c == '\\') {
        control();
      } else if (c == '\r' || c == '\n') {
        // Raw line breaks in RTF are formatting only, never text.
        ++i_;
      } else {
        ++i_;
        character(fromByte(static_cast<unsigned char>(c)));
      }
    }
    flush();
    // Breaks that no text followed are inserted here. For a whole document one of them is the
    // document's own end, so "a\par}" leaves a single block, while an insertion adds one new
    // block.
    int breaks = pendingBreaks_;
    if (whole_ && breaks > 0) --breaks;  // the document's own last paragraph mark
    for (int k = 0; k < breaks; ++k) cursor_.insertBlock(cursor_.blockFormat(), format(state_.run));
    // Applied to the first block's character format, so an empty first line keeps the formatting
    // the RTF gave it.
    if (whole_ && firstFormat_) {
      QTextCursor first(cursor_.document());
      first.setBlockCharFormat(*firstFormat_);
    }
  }

 private:
  enum class Dest { Text, Skip, FontTable, ColorTable };
  struct State {
    Run run;
    int uc = 1;
    Dest dest = Dest::Text;
  };

  void control() {
    const qsizetype n = in_.size();
    ++i_;
    // A backslash at the very end of the input is ignored.
    if (i_ >= n) return;
    const char c = in_[i_];
    if (!isLetter(c)) {
      ++i_;
      switch (c) {
        case '\'': {
          const int hi = i_ < n ? hexValue(in_[i_]) : -1;
          const int lo = i_ + 1 < n ? hexValue(in_[i_ + 1]) : -1;
          // A \' without two hex digits is dropped, and whatever follows is read as ordinary text.
          if (hi < 0 || lo < 0) return;
          i_ += 2;
          character(fromByte(static_cast<unsigned char>(hi * 16 + lo)));
          return;
        }
        case '*': state_.dest = Dest::Skip; return;  // an optional destination: none is kept
        case '~': word(QChar(0x00A0)); return;
        case '_': word(QChar('-')); return;
        case '\\': case '{': case '}': character(QChar(c)); return;
        // A backslash directly before a line break counts as a paragraph mark.
        case '\r': case '\n': control("par", 0, false); return;
        case '\t': word(QChar('\t')); return;
        default: return;  // \- (optional hyphen), \| and \: (formula and index marks)
      }
    }
    const qsizetype start = i_;
    while (i_ < n && isLetter(in_[i_]) && i_ - start < 32) ++i_;
    const QByteArray name = in_.mid(start, i_ - start);
    bool hasParam = false;
    long long param = 0;
    bool negative = false;
    // A minus sign is taken as part of the parameter only when a digit follows it.
    if (i_ < n && in_[i_] == '-' && i_ + 1 < n && isDigit(in_[i_ + 1])) {
      negative = true;
      ++i_;
    }
    while (i_ < n && isDigit(in_[i_])) {
      hasParam = true;
      // Once the parameter reaches 100000000 further digits are still consumed but no longer
      // added, which keeps int(param) from overflowing.
      if (param < 100000000) param = param * 10 + (in_[i_] - '0');
      ++i_;
    }
    if (negative) param = -param;
    // A single space after the word is its delimiter, not text.
    if (i_ < n && in_[i_] == ' ') ++i_;
    control(name, int(param), hasParam);
  }

  // A character given by a control word: not a fallback character of \u.
  void word(QChar ch) {
    // A character that comes from a control word is never counted as a fallback, so it also ends
    // any pending skip.
    ucSkip_ = 0;
    output(ch);
  }

  // A character of the text (a byte or \'hh): may be the fallback of a \u.
  void character(QChar ch) {
    if (ucSkip_ > 0) {
      --ucSkip_;
      return;
    }
    output(ch);
  }

  void output(QChar ch) {
    switch (state_.dest) {
      case Dest::Text: text(ch); break;
      case Dest::FontTable:
        if (ch == QLatin1Char(';')) commitFont();
        else fontName_ += ch;
        break;
      case Dest::ColorTable:
        if (ch == QLatin1Char(';')) {
          // An entry with no channels given, such as the table's leading ';', becomes an invalid
          // QColor. format() never applies such an entry.
          colors_.push_back(colorSet_ ? QColor(red_, green_, blue_) : QColor());
          colorSet_ = false;
          red_ = green_ = blue_ = 0;
        }
        break;
      case Dest::Skip: break;
    }
  }

  void control(const QByteArray& name, int param, bool hasParam) {
    if (name == "bin") {  // binary data, in any group
      // \bin skips the number of bytes its parameter gives, in any destination; a negative count
      // skips nothing.
      i_ = std::min(in_.size(), i_ + qsizetype(std::max(0, param)));
      return;
    }
    if (name == "u") {
      // The parameter is a signed 16-bit value, so -3 becomes U+FFFD. The character is emitted
      // before the skip count is set, so only what follows it is dropped.
      output(QChar(char16_t(param < 0 ? param + 65536 : param)));
      ucSkip_ = state_.uc;
      return;
    }
    ucSkip_ = 0;
    if (name == "uc") {
      state_.uc = std::max(0, param);
      return;
    }
    // Inside a skipped group every remaining word is ignored, and inside the font table only \f,
    // which starts a new entry, has an effect.
    switch (state_.dest) {
      case Dest::Skip: return;
      case Dest::FontTable:
        if (name == "f") {
          commitFont();
          fontNumber_ = param;
        }
        return;
      case Dest::ColorTable:
        if (name == "red") red_ = std::clamp(param, 0, 255), colorSet_ = true;
        else if (name == "green") green_ = std::clamp(param, 0, 255), colorSet_ = true;
        else if (name == "blue") blue_ = std::clamp(param, 0, 255), colorSet_ = true;
        return;
      case Dest::Text: break;
    }
    Run& r = state_.run;
    // A bare word or a nonzero parameter switches the property on; \b0 switches it off.
    const bool on = !hasParam || param != 0;
    if (name == "par" || name == "line" || name == "row" || name == "page") {
      // The buffered text is flushed first, so it lands in the block that comes before the break.
      flush();
      ++pendingBreaks_;
    } else if (const QChar ch = specialCharacter(name); !ch.isNull()) {
      output(ch);
    } else if (name == "fonttbl") {
      state_.dest = Dest::FontTable;
    } else if (name == "colortbl") {
      state_.dest = Dest::ColorTable;
    } else if (skippedDestinations().contains(name)) {
      state_.dest = Dest::Skip;
    } else if (name == "plain") {
      r = Run{};
    } else if (name == "b") {
      r.bold = on;
    } else if (name == "i") {
      r.italic = on;
    } else if (name == "strike" || name == "striked") {
      r.strike = on;
    } else if (name == "ulnone") {
      r.underline = false;
    } else if (name.startsWith("ul") && name != "ulc") {
      r.underline = on;
    } else if (name == "f") {
      r.font = param;
    } else if (name == "fs") {
      if (param > 0) r.size = param / 2.0;
    } else if (name == "cf") {
      r.color = std::max(0, param);
    } else if (name == "deff") {
      defaultFont_ = param;
    }
  }

  // The first name read for a font number wins, and an empty name is ignored.
  void commitFont() {
    const QString name = fontName_.trimmed();
    if (!name.isEmpty() && !fonts_.contains(fontNumber_)) fonts_.insert(fontNumber_, name);
    fontName_.clear();
  }

  QTextCharFormat format(const Run& r) const {
    QTextCharFormat f;
    // Font -1, or a number that the table lacks, falls back to the \deff font. If that font is
    // also unknown, no family is set.
    const QString name = fonts_.value(r.font >= 0 ? r.font : defaultFont_, fonts_.value(defaultFont_));
    if (!name.isEmpty()) f.setFontFamilies(QStringList{name});
    f.setFontPointSize(r.size);
    f.setFontWeight(r.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(r.italic);
    f.setFontUnderline(r.underline);
    f.setFontStrikeOut(r.strike);
    if (r.color > 0 && r.color < colors_.size() && colors_[r.color].isValid())
      f.setForeground(colors_[r.color]);
    return f;
  }

  // Paragraph breaks are inserted only once text follows them, each new block taking the current
  // run's format, so that run() can still drop the final one.
  void text(QChar ch) {
    if (!pending_.isEmpty() && !(pendingRun_ == state_.run)) flush();
    if (pendingBreaks_ > 0) {
      for (int k = 0; k < pendingBreaks_; ++k) cursor_.insertBlock(cursor_.blockFormat(), format(state_.run));
      pendingBreaks_ = 0;
    }
    if (pending_.isEmpty()) pendingRun_ = state_.run;
    pending_ += ch;
  }

  void flush() {
    // Recorded on the first flush even when nothing is buffered, so a document that starts with an
    // empty paragraph still gets a first format.
    if (!firstFormat_) firstFormat_ = format(pending_.isEmpty() ? state_.run : pendingRun_);
    if (pending_.isEmpty()) return;
    cursor_.insertText(pending_, format(pendingRun_));
    pending_.clear();
  }

  const QByteArray& in_;
  QTextCursor& cursor_;
  const bool whole_;
  qsizetype i_ = 0;
  State state_;
  QList<State> stack_;
  int ucSkip_ = 0;
  // Set by \deff; it stays 0 until the RTF gives one.
  int defaultFont_ = 0;
  QHash<int, QString> fonts_;
  int fontNumber_ = 0;
  QString fontName_;
  QList<QColor> colors_;
  bool colorSet_ = false;
  // The channels of the colour entry being read. colorSet_ records whether any channel was given
  // for it.
  int red_ = 0, green_ = 0, blue_ = 0;
  // Text that has not been inserted yet; all of it shares the formatting in pendingRun_.
  QString pending_;
  Run pendingRun_;
  // Paragraph marks that have been counted but not yet inserted.
  int pendingBreaks_ = 0;
  std::optional<QTextCharFormat> firstFormat_;
};

// ---- writing ----

class Writer {
 public:
  // base_ fills in every font property that a fragment's format leaves unset.
  explicit Writer(const QTextDocument& doc) : doc_(doc), base_(doc.defaultFont()) {}

  QByteArray write(int from, int to, bool finalParagraph) {
    from = std::max(0, from);
    // characterCount() - 1 excludes the document's final paragraph separator.
    to = std::min(to, doc_.characterCount() - 1);
    // The formatting starts from plain text: the first run states all of its own.
    current_ = Run{-1, -1};
    bool started = false;
    for (QTextBlock block = doc_.findBlock(from); block.isValid() && block.position() <= to; block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        // The fragment is clipped to the range, and fragments wholly outside it are skipped.
        const int s = std::max(from, f.position());
        const int e = std::min(to, f.position() + f.length());
        if (s >= e) continue;
        change(current_, runOf(f.charFormat()));
        started = true;
        text(fragmentText(f).mid(s - f.position(), e - s));
      }
      if (!started) {  // an empty line first: the format of its line end
        change(current_, runOf(block.charFormat()));
        started = true;
      }
      // The position of this block's paragraph separator.
      const int mark = block.position() + block.length() - 1;
      // A long line split for the screen goes on in the next block: no paragraph ends there.
      if (block.next().isValid() && mark >= from && mark < to && !continuesInNextBlock(block)) body_ += "\\par\r\n";
    }
    // The whole-document form ends with \par, which Reader's whole mode drops, so reading it back
    // yields the same number of blocks.
    if (finalParagraph) body_ += "\\par\r\n";

    // \deff0 makes font 0, the first family met, the default. The table numbers are the positions
    // in fonts_ that runOf assigned.
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl";
    for (int k = 0; k < fonts_.size(); ++k) {
      QByteArray name;
      escape(name, fonts_[k], false);
      out += "{\\f" + QByteArray::number(k) + "\\fnil\\fcharset0 " + name + ";}";
    }
    out += "}\r\n";
    if (!colors_.isEmpty()) {
      // The leading empty entry takes index 0, so colors_[k] is written as \cf(k+1).
      out += "{\\colortbl ;";
      for (const QColor& c : colors_)
        out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
               QByteArray::number(c.blue()) + ';';
      out += "}\r\n";
    }
    out += "\\viewkind4\\uc1\\pard";
    out += body_;
    out += "}\r\n";
    return out;
  }

 private:
  Run runOf(const QTextCharFormat& format) {
    const QFont f = format.font().resolve(base_);
    Run r;
    QString family = f.family();
    if (family.isEmpty()) family = base_.family();
    // A ';' would end the name inside the font table.
    family.remove(QLatin1Char(';'));
    int font = int(fonts_.indexOf(family));
    if (font < 0) {
      font = int(fonts_.size());
      fonts_ << family;
    }
    r.font = font;
    double size = f.pointSizeF();
    // A pixel size is converted at 96 per inch: 16 px becomes 12 pt.
    if (size <= 0 && f.pixelSize() > 0) size = f.pixelSize() * 72.0 / 96.0;
    // Sizes are rounded to half points, so 10.3 becomes 10.5; no size at all gives 12.
    r.size = size > 0 ? std::round(size * 2) / 2 : 12;
    r.bold = f.bold();
    r.italic = f.italic();
    r.underline = f.underline();
    r.strike = f.strikeOut();
    if (format.foreground().style() != Qt::NoBrush) {
      const QColor c = format.foreground().color().toRgb();
      // The colour is rebuilt from its RGB channels alone, so the same colour at different alpha
      // values shares one table entry.
      const QColor plain(c.red(), c.green(), c.blue());
      int index = int(colors_.indexOf(plain));
      if (index < 0) {
        index = int(colors_.size());
        colors_ << plain;
      }
      r.color = index + 1;
    }
    return r;
  }

  void change(const Run& from, const Run& to) {
    const qsizetype before = body_.size();
    if (to.font != from.font) body_ += "\\f" + QByteArray::number(to.font);
    if (to.size != from.size) body_ += "\\fs" + QByteArray::number(int(std::lround(to.size * 2)));
    if (to.bold != from.bold) body_ += to.bold ? "\\b" : "\\b0";
    if (to.italic != from.italic) body_ += to.italic ? "\\i" : "\\i0";
    if (to.underline != from.underline) body_ += to.underline ? "\\ul" : "\\ulnone";
    if (to.strike != from.strike) body_ += to.strike ? "\\strike" : "\\strike0";
    if (to.color != from.color) body_ += "\\cf" + QByteArray::number(to.color);
    // The space ends the last control word so that the text after it is not read as part of the
    // word. It is added only when something was emitted, so bold switching on after plain text
    // writes "\b ".
    if (body_.size() != before) body_ += ' ';
    current_ = to;
  }

  void text(const QString& s) { escape(body_, s, true); }

  // With controls false, used for font names, tabs and line separators are dropped instead of
  // being written as control words.
  static void escape(QByteArray& out, const QString& s, bool controls) {
    static const char hex[] = "0123456789abcdef";
    for (const QChar c : s) {
      const char16_t u = c.unicode();
      if (u == '\\' || u == '{' || u == '}') {
        out += '\\';
        out += char(u);
      } else if (u >= 0x20 && u < 0x7F) {
        out += char(u);
      } else if (u == '\t') {
        if (controls) out += "\\tab ";
      } else if (u == QChar::LineSeparator) {
        if (controls) out += "\\line ";
      } else if (u < 0x20 || u == QChar::ObjectReplacementCharacter || u == 0xFDD0 || u == 0xFDD1 ||
                 u == QChar::ParagraphSeparator) {
        // control characters and the document's own markers have no text
      } else if (const int b = highByte(c); b >= 0) {
        out += "\\'";
        out += hex[b >> 4];
        out += hex[b & 15];
      } else {
        out += "\\u" + QByteArray::number(int(qint16(u))) + '?';
      }
    }
  }

  const QTextDocument& doc_;
  const QFont base_;
  QStringList fonts_;
  QList<QColor> colors_;
  Run current_;
  QByteArray body_;
};

}  // namespace

// Leading spaces, tabs and line breaks are allowed before "{\rtf", and shorter input simply fails
// the comparison.
bool isRtf(const QByteArray& bytes) {
  qsizetype i = 0;
  while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n')) ++i;
  return bytes.mid(i, 5) == "{\\rtf";
}

bool readRtf(const QByteArray& rtf, TextDocument& doc, QString* error) {
  if (!isRtf(rtf)) {
    if (error) *error = kNotRtf;
    return false;
  }
  const bool undo = doc.isUndoRedoEnabled();
  // Undo is off while loading, so the replaced content leaves no undo history; the earlier setting
  // is restored afterwards.
  doc.setUndoRedoEnabled(false);
  doc.setText(QString());
  doc.setLineEnd(LineEnd::CRLF);
  QTextCursor cursor(&doc);
  Reader(rtf, cursor, true).run();
  doc.setUndoRedoEnabled(undo);
  return true;
}

bool insertRtf(QTextCursor& cursor, const QByteArray& rtf, QString* error) {
  if (!isRtf(rtf)) {
    if (error) *error = kNotRtf;
    return false;
  }
  // Replacing the selection and inserting the RTF form a single undo step. Reader runs with whole
  // set to false, so every trailing paragraph mark is kept.
  cursor.beginEditBlock();
  cursor.removeSelectedText();
  Reader(rtf, cursor, false).run();
  cursor.endEditBlock();
  return true;
}

// Covers everything up to the final separator, and ends with \par.
QByteArray writeRtf(const QTextDocument& doc) { return Writer(doc).write(0, doc.characterCount() - 1, true); }

// A reversed range is swapped into order; no closing \par is added.
QByteArray writeRtf(const QTextDocument& doc, int from, int to) {
  if (from > to) std::swap(from, to);
  return Writer(doc).write(from, to, false);
}

}  // namespace platform
