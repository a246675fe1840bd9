#pragma once
// Readable values in failure messages: gtest prints Qt's strings and lists as text. Included into every
// test source by the build (platform_testing's compile options), so that all of them print alike.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QByteArray& b, std::ostream* os) {
  *os << '"';
  for (char c : b) {
    const auto u = static_cast<unsigned char>(c);
    if (u == '\r') *os << "\\r";
    else if (u == '\n') *os << "\\n";
    else if (u == '"' || u == '\\') *os << '\\' << c;
    else if (u < 0x20 || u >= 0x7F) {
      const char* hex = "0123456789ABCDEF";
      *os << "\\x" << hex[u >> 4] << hex[u & 15];
    } else *os << c;
  }
  *os << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
  *os << '{';
  for (qsizetype i = 0; i < l.size(); ++i) {
    if (i) *os << ", ";
    PrintTo(l[i], os);
  }
  *os << '}';
}
