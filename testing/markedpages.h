#pragma once
// Pages whose files begin with a byte-order mark (UTF-8's, or UTF-16's in either byte order), and what
// each file must hold once "Hi " is typed at the very start of its text: the word goes after the mark,
// which stays the file's first bytes.

#include <QByteArray>
#include <vector>

namespace platform::testing {

// UTF-16 bytes in the byte order of the mark (two bytes) they start with.
inline QByteArray utf16(const char* mark, const char16_t* text) {
  QByteArray bytes(mark, 2);
  const bool little = static_cast<unsigned char>(mark[0]) == 0xFF;
  for (const char16_t* c = text; *c; ++c) {
    const char low = char(*c & 0xFF), high = char(*c >> 8);
    bytes.append(little ? low : high).append(little ? high : low);
  }
  return bytes;
}

struct MarkedPage {
  const char* name;
  QByteArray bytes;  // the file
  QByteArray typed;  // the file once "Hi " is typed at the start of its text
};

inline std::vector<MarkedPage> markedPages() {
  return {
      {"utf-8 mark", "\xef\xbb\xbf<P>caf\xc3\xa9</P>\r\n", "\xef\xbb\xbfHi <P>caf\xc3\xa9</P>\r\n"},
      {"utf-8 mark, then ascii", "\xef\xbb\xbf<P>\r\n</P>", "\xef\xbb\xbfHi <P>\r\n</P>"},
      // The second is a character of the text (a zero-width no-break space).
      {"utf-8 mark twice", "\xef\xbb\xbf\xef\xbb\xbf<P>", "\xef\xbb\xbfHi \xef\xbb\xbf<P>"},
      {"utf-8 mark only", "\xef\xbb\xbf", "\xef\xbb\xbfHi "},
      {"utf-16 le", utf16("\xff\xfe", u"<P>caf\u00e9 \u20ac\r\n\U0001F600"),
       utf16("\xff\xfe", u"Hi <P>caf\u00e9 \u20ac\r\n\U0001F600")},
      {"utf-16 be", utf16("\xfe\xff", u"<P>\r\n"), utf16("\xfe\xff", u"Hi <P>\r\n")},
  };
}

}  // namespace platform::testing
