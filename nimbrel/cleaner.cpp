#include "cleaner.h"

#include <algorithm>
#include <span>
#include <vector>

namespace nimbrel {
namespace {

QList<CleanStep> buildSteps() {
  const QString crlf = QStringLiteral("\r\n");
  QList<CleanStep> steps{
      {crlf, QString()},
      {QStringLiteral("&"), crlf},
      {QStringLiteral("%2C"), QStringLiteral(",")},
      {QStringLiteral("%2F"), QStringLiteral("/")},
      {QStringLiteral("%27"), QStringLiteral("'")},
      {QStringLiteral("%21"), QStringLiteral("!")},
      {QStringLiteral("%3F"), QStringLiteral("?")},
      {QStringLiteral("%0D%0A"), crlf},
      {QStringLiteral("%24"), QStringLiteral("$")},
      {QStringLiteral("%3A"), QStringLiteral(":")},
      {QStringLiteral("%22"), QStringLiteral("\"")},
      {QStringLiteral("%23"), QStringLiteral("#")},
      {QStringLiteral("%25"), QStringLiteral("%")},
      {QStringLiteral("%5E"), QStringLiteral("^")},
      {QStringLiteral("%5C"), QStringLiteral("\\")},
      {QStringLiteral("%26"), QStringLiteral("&")},
      {QStringLiteral("%3D"), QStringLiteral("=")},
      {QStringLiteral("%7B"), QStringLiteral("{")},
      {QStringLiteral("%28"), QStringLiteral("(")},
      {QStringLiteral("%29"), QStringLiteral(")")},
      {QStringLiteral("%3B"), QStringLiteral(";")},
      {QStringLiteral("%7E"), QStringLiteral("~")},
  };
  // The accented letters: each code stands for the Windows-1252 (Latin-1) character of that number.
  const char* const accented[] = {"E9", "C9", "E7", "C7", "E0", "E8", "EC", "F2", "F9", "C0", "C8", "CC",
                                  "D2", "D9", "E2", "EA", "EE", "F4", "FB", "C2", "CA", "CE", "D4", "DB",
                                  "E4", "EB", "EF", "F6", "FC", "C4", "CB", "CF", "D6", "DC"};
  for (const char* hex : accented) {
    const QString code = QString::fromLatin1(hex);
    steps.append({QLatin1Char('%') + code, QString(QChar(char16_t(code.toUInt(nullptr, 16))))});
  }
  steps.append({QStringLiteral("+"), QStringLiteral(" ")});
  steps.append({QStringLiteral("%2B"), QStringLiteral("+")});
  return steps;
}

// Whether an occurrence of `a` and one of `b` can share characters: one holds the other, or an end of
// one is the start of the other.
bool canOverlap(const QString& a, const QString& b) {
  if (a.contains(b) || b.contains(a)) return true;
  for (qsizetype n = 1; n < std::min(a.size(), b.size()); ++n)
    if (a.endsWith(QStringView(b).left(n)) || b.endsWith(QStringView(a).left(n))) return true;
  return false;
}

// Whether step `later` may run in the same pass as the `earlier` steps, i.e. in one scan of the text
// where each place is tested against every step's search text: it gives the same result as running them
// one after the other when no occurrence of the later step's text can share characters with one of an
// earlier step's, and no earlier replacement can make a new one (it holds none of the later text's
// characters, and it is not empty, which could join two pieces into one, unless that text is a single
// character).
bool fitsPass(std::span<const CleanStep> earlier, const CleanStep& later) {
  for (const CleanStep& e : earlier) {
    if (canOverlap(e.find, later.find)) return false;
    for (const QChar c : e.replace)
      if (later.find.contains(c)) return false;
    if (e.replace.isEmpty() && later.find.size() > 1) return false;
  }
  return true;
}

// Whether a step makes the text longer (1), shorter (-1) or neither (0).
int lengthChange(const CleanStep& s) { return (s.replace.size() > s.find.size()) - (s.replace.size() < s.find.size()); }

// The search of one pass: the place of the next search text in the text as it is read.
class PassScanner {
 public:
  PassScanner(const QString& text, std::span<const CleanStep> steps) : n_(text.size()), in_(text.constData()) {
    // The steps by the character their search text begins with (a run has few such characters).
    for (const CleanStep& s : steps) {
      const QChar first = s.find.at(0);
      auto g = std::find_if(groups_.begin(), groups_.end(), [first](const Group& g) { return g.first == first; });
      if (g == groups_.end()) g = groups_.insert(groups_.end(), Group{first, {}});
      g->steps.push_back(&s);
      grows_ |= s.replace.size() > s.find.size();
    }
    nextOf_.assign(groups_.size(), -1);
  }

  // Some step makes the text longer.
  bool grows() const { return grows_; }
  qsizetype size() const { return n_; }
  // The text is read from `in` from now on (the same characters, where the pass writes its result).
  void readFrom(const QChar* in) { in_ = in; }

  // The first step whose search text stands at i, or none.
  const CleanStep* matchAt(qsizetype i) const {
    const QChar c = in_[i];
    for (const Group& g : groups_) {
      if (g.first != c) continue;
      for (const CleanStep* s : g.steps) {
        const qsizetype len = s->find.size();
        if (len > n_ - i) continue;
        const QChar* f = s->find.constData();
        qsizetype k = 1;
        while (k < len && in_[i + k] == f[k]) ++k;
        if (k == len) return s;
      }
      return nullptr;
    }
    return nullptr;
  }

  // The next place from `from` on where a search text may begin: the nearest next occurrence of any of
  // the first characters, each found with the fast search for one character and kept until passed.
  qsizetype nextStart(qsizetype from) {
    qsizetype best = n_;
    for (std::size_t g = 0; g < groups_.size(); ++g) {
      if (nextOf_[g] < from) {
        const qsizetype at = QStringView(in_, n_).indexOf(groups_[g].first, from);
        nextOf_[g] = at < 0 ? n_ : at;
      }
      best = std::min(best, nextOf_[g]);
    }
    return best;
  }

 private:
  struct Group {
    QChar first;
    std::vector<const CleanStep*> steps;
  };
  std::vector<Group> groups_;
  bool grows_ = false;
  qsizetype n_;
  const QChar* in_;
  std::vector<qsizetype> nextOf_;
};

// Nothing gets longer: the result is written over the text itself, never ahead of the reading, from the
// first occurrence at i on.
int replaceInPlace(QString& text, PassScanner& scan, qsizetype i) {
  const qsizetype n = scan.size();
  QChar* data = text.data();
  scan.readFrom(data);
  int count = 0;
  qsizetype out = i;
  while (i < n) {
    if (const CleanStep* s = scan.matchAt(i)) {
      const qsizetype len = s->replace.size();
      std::copy_n(s->replace.constData(), len, data + out);
      out += len;
      i += s->find.size();
      ++count;
    } else {
      data[out++] = data[i++];
    }
    const qsizetype plain = scan.nextStart(i);
    std::copy(data + i, data + plain, data + out);  // overlapping, towards the start
    out += plain - i;
    i = plain;
  }
  text.truncate(out);
  return count;
}

// Some get longer (and, in such a run, none gets shorter): the places of the replacements are found
// first, from the first occurrence at i on, then the text is made longer in its own buffer and filled
// from its end, where every character goes to its own place or beyond it, so that nothing is written
// over what is still to be read.
int replaceGrowing(QString& text, PassScanner& scan, qsizetype i) {
  const qsizetype n = scan.size();
  std::vector<std::pair<qsizetype, const CleanStep*>> places;
  qsizetype growth = 0;
  while (i < n) {
    if (const CleanStep* s = scan.matchAt(i)) {
      places.emplace_back(i, s);
      growth += s->replace.size() - s->find.size();
      i += s->find.size();
    } else {
      ++i;
    }
    i = scan.nextStart(i);
  }
  text.resize(n + growth);
  QChar* data = text.data();
  qsizetype end = n;  // the text before this is still to be moved
  for (auto it = places.rbegin(); it != places.rend(); ++it) {
    const auto& [at, s] = *it;
    const qsizetype behind = at + s->find.size();
    std::copy_backward(data + behind, data + end, data + end + growth);
    growth -= s->replace.size() - s->find.size();
    std::copy_n(s->replace.constData(), s->replace.size(), data + at + growth);
    end = at;
  }
  return int(places.size());
}

// One pass over `text` for a run of steps that fit together: at each place the first step whose search
// text stands there replaces it, and the scan goes on behind it. Returns how many were replaced.
int runPass(QString& text, std::span<const CleanStep> steps) {
  PassScanner scan(text, steps);
  // The first occurrence: a text without any stays as it is, unshared.
  qsizetype i = scan.nextStart(0);
  while (i < scan.size() && !scan.matchAt(i)) i = scan.nextStart(i + 1);
  if (i >= scan.size()) return 0;
  return scan.grows() ? replaceGrowing(text, scan, i) : replaceInPlace(text, scan, i);
}

}  // namespace

const QList<CleanStep>& cleanSteps() {
  static const QList<CleanStep> steps = buildSteps();
  return steps;
}

int replaceEvery(QString& text, const QString& find, const QString& replace) {
  if (find.isEmpty()) return 0;
  qsizetype at = text.indexOf(find);
  if (at < 0) return 0;
  QString result;
  result.reserve(text.size());
  int count = 0;
  qsizetype from = 0;
  for (; at >= 0; at = text.indexOf(find, from)) {
    result += QStringView(text).mid(from, at - from);
    result += replace;
    from = at + find.size();
    ++count;
  }
  result += QStringView(text).mid(from);
  text = std::move(result);
  return count;
}

bool makeLineBreaksCrLf(QString& text) {
  const auto lone = [&text](qsizetype i) {
    const QChar c = text.at(i);
    if (c == QLatin1Char('\n')) return i == 0 || text.at(i - 1) != QLatin1Char('\r');
    return c == QLatin1Char('\r') && (i + 1 == text.size() || text.at(i + 1) != QLatin1Char('\n'));
  };
  qsizetype i = 0;
  while (i < text.size() && !lone(i)) ++i;
  if (i == text.size()) return false;
  QString result;
  result.reserve(text.size() + text.size() / 16);
  result.append(QStringView(text).left(i));
  for (; i < text.size(); ++i) {
    if (lone(i)) result += QStringLiteral("\r\n");
    else result += text.at(i);
  }
  text = std::move(result);
  return true;
}

int cleanText(QString& text) {
  const std::span<const CleanStep> steps(cleanSteps().constData(), size_t(cleanSteps().size()));
  int count = 0;
  size_t begin = 0;
  while (begin < steps.size()) {
    size_t end = begin + 1;
    // A run of steps where some texts get longer holds none that gets shorter (see runPass).
    int direction = lengthChange(steps[begin]);
    while (end < steps.size() && fitsPass(steps.subspan(begin, end - begin), steps[end]) &&
           lengthChange(steps[end]) * direction >= 0) {
      if (direction == 0) direction = lengthChange(steps[end]);
      ++end;
    }
    count += runPass(text, steps.subspan(begin, end - begin));
    begin = end;
  }
  return count;
}

}  // namespace nimbrel
