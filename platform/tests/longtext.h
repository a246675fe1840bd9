#pragma once
// Texts with lines of tens of thousands of characters (minified pages, form posts), which the text
// controls hold split for the screen (text/textdocument.h), and what the tests ask of them.

#include <gtest/gtest.h>

#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <vector>

#include "platform/text/textdocument.h"

namespace platform::testing {

// A minified page of about `size` characters on one line.
inline QString minified(int size) {
  QString out;
  for (int n = 0; out.size() < size; ++n)
    out += QStringLiteral("<tr><td class=\"c%1\">item %1</td><td>&amp; more</td></tr>").arg(n);
  return out;
}

// The document positions where a split for the screen stands (the start of the block after it).
inline std::vector<int> splitsOf(const QTextDocument& doc) {
  std::vector<int> out;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    if (continuesInNextBlock(b)) out.push_back(b.next().position());
  return out;
}

// Two texts alike, or where they first differ (texts of tens of thousands of characters are not printed
// whole).
inline ::testing::AssertionResult sameText(const QString& actual, const QString& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  qsizetype at = 0;
  while (at < actual.size() && at < expected.size() && actual.at(at) == expected.at(at)) ++at;
  const auto around = [at](const QString& t) {
    return QString(t.mid(std::max<qsizetype>(0, at - 20), 40)).replace("\r", "\\r").replace("\n", "\\n").toStdString();
  };
  return ::testing::AssertionFailure() << "lengths " << actual.size() << " and " << expected.size()
                                       << ", first difference at " << at << ": \"" << around(actual)
                                       << "\" where \"" << around(expected) << "\" was expected";
}

}  // namespace platform::testing
