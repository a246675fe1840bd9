#include "platform/base/vbformat.h"

#include <QStringList>
#include <cmath>
#include <limits>

namespace platform {
namespace {

// ---------------------------------------------------------------------------------------------
// United States English, fixed.

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char* const kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

const QString kAm = QStringLiteral("AM");
const QString kPm = QStringLiteral("PM");

// The system's named date and time forms, written as user formats.
const QString kShortDate = QStringLiteral("m/d/yy");
const QString kLongDate = QStringLiteral("dddd, mmmm dd, yyyy");
const QString kMediumDate = QStringLiteral("dd-mmm-yy");
const QString kLongTime = QStringLiteral("h:mm:ss AMPM");
const QString kMediumTime = QStringLiteral("hh:mm AMPM");
const QString kShortTime = QStringLiteral("hh:mm");
// The class library's short time (its long time, date forms and separators are the same as above).
const QString kLibraryShortTime = QStringLiteral("h:mm AMPM");

QString twoDigits(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

// A value whose date is the forms run time's day zero holds only a time.
bool hasDatePart(const QDateTime& v) { return v.date() != QDate(1899, 12, 30); }
bool hasTimePart(const QDateTime& v) { return v.time() != QTime(0, 0); }

enum class Dialect { FormsRunTime, ClassLibrary };

// Both date formatters: one pass over the format, writing each specifier's value and copying the rest.
class DateFormatter {
 public:
  DateFormatter(const QDateTime& value, Dialect dialect) : v_(value), dialect_(dialect) {}

  QString format(const QString& f) {
    QString out;
    const bool twelveHours = hasAmPm(f);
    const int n = int(f.size());
    int i = 0;
    while (i < n) {
      const QChar c = f.at(i);
      if (c == QLatin1Char('"') || (c == QLatin1Char('\'') && dialect_ == Dialect::ClassLibrary)) {
        const int end = int(f.indexOf(c, i + 1));
        out += f.mid(i + 1, end < 0 ? -1 : end - i - 1);
        i = end < 0 ? n : end + 1;
        continue;
      }
      if (c == QLatin1Char('\\') && dialect_ == Dialect::FormsRunTime) {
        if (i + 1 < n) out += f.at(i + 1);
        i += 2;
        continue;
      }
      if (int len = amPmLength(f, i)) {
        out += amPmText(f.mid(i, len));
        i += len;
        lastWasHour_ = false;
        continue;
      }
      if (const int used = writeSpecifier(f, i, twelveHours, out)) {
        i += used;
        continue;
      }
      // ":" and "/" are the time and date separators, which are the same characters here; anything
      // else stands for itself.
      out += c;
      i += 1;
    }
    return out;
  }

 private:
  // Writes the value of the date or time specifier that starts at i and returns how many letters it
  // took; 0 when no specifier starts there.
  int writeSpecifier(const QString& f, int i, bool twelveHours, QString& out) {
    const int run = runLength(f, i);
    const bool runTime = dialect_ == Dialect::FormsRunTime;
    int used = 0;
    switch (f.at(i).toLower().unicode()) {
      case 'c':
        out += generalForm();
        used = 1;
        break;
      case 'd':
        used = std::min(run, 6);
        out += days(used);
        break;
      case 'm':
        used = std::min(run, 4);
        out += monthsOrMinutes(used);
        break;
      case 'n':
        used = std::min(run, 2);
        out += oneOrTwoDigits(v_.time().minute(), used);
        break;
      case 'y':
        used = years(run, out);
        break;
      case 'h':
        used = std::min(run, 2);
        out += oneOrTwoDigits(hour(twelveHours), used);
        break;
      case 's':
        used = std::min(run, 2);
        out += oneOrTwoDigits(v_.time().second(), used);
        break;
      case 't':
        used = times(run, out);
        break;
      case 'w':
        if (runTime) {
          used = std::min(run, 2);
          out += weeks(used);
        }
        break;
      case 'q':
        if (runTime) {
          used = 1;
          out += QString::number((v_.date().month() - 1) / 3 + 1);
        }
        break;
      case 'z':
        if (!runTime) used = milliseconds(run, out);
        break;
      default:
        break;
    }
    if (used > 0) lastWasHour_ = f.at(i).toLower() == QLatin1Char('h');
    return used;
  }

  static QString oneOrTwoDigits(int value, int letters) {
    return letters == 1 ? QString::number(value) : twoDigits(value);
  }

  int hour(bool twelveHours) const {
    const int h = v_.time().hour();
    if (!twelveHours) return h;
    return h % 12 == 0 ? 12 : h % 12;
  }

  // "m" and "mm" right after an hour are its minutes; otherwise the month: number, two digits, short or
  // whole name.
  QString monthsOrMinutes(int k) const {
    if (k <= 2 && lastWasHour_) return oneOrTwoDigits(v_.time().minute(), k);
    const int month = v_.date().month();
    const QString name = QString::fromLatin1(kMonths[month - 1]);
    return k <= 2 ? oneOrTwoDigits(month, k) : k == 3 ? name.left(3) : name;
  }

  static QString fourDigits(int year) { return QString::number(year).rightJustified(4, QLatin1Char('0')); }

  int years(int run, QString& out) const {
    const int year = v_.date().year();
    if (dialect_ == Dialect::ClassLibrary) {
      // Up to two letters: two digits; more: four digits.
      out += run <= 2 ? twoDigits(year % 100) : fourDigits(year);
      return run;
    }
    if (run >= 4) {
      out += fourDigits(year);
      return 4;
    }
    if (run >= 2) {
      out += twoDigits(year % 100);
      return 2;
    }
    out += QString::number(v_.date().dayOfYear());
    return 1;
  }

  // The forms run time's "ttttt" (the long time), the class library's "t" and "tt" (short and long time);
  // 0 for the forms run time's shorter runs, which stand for themselves.
  int times(int run, QString& out) const {
    if (dialect_ == Dialect::FormsRunTime) {
      if (run < 5) return 0;
      out += DateFormatter(v_, dialect_).format(kLongTime);
      return 5;
    }
    const int k = std::min(run, 2);
    out += DateFormatter(v_, dialect_).format(k == 1 ? kLibraryShortTime : kLongTime);
    return k;
  }

  // "w": the day of the week (Sunday 1); "ww": the week of the year, weeks starting on Sunday and the
  // first one holding January 1.
  QString weeks(int k) const {
    const QDate d = v_.date();
    if (k == 1) return QString::number(d.dayOfWeek() % 7 + 1);
    const int jan1 = QDate(d.year(), 1, 1).dayOfWeek() % 7;
    return QString::number((d.dayOfYear() - 1 + jan1) / 7 + 1);
  }

  int milliseconds(int run, QString& out) const {
    const int ms = v_.time().msec();
    if (run >= 3) {
      out += QString::number(ms).rightJustified(3, QLatin1Char('0'));
      return 3;
    }
    out += QString::number(ms);
    return 1;
  }

  static int runLength(const QString& f, int i) {
    const QChar lc = f.at(i).toLower();
    int j = i;
    while (j < f.size() && f.at(j).toLower() == lc) ++j;
    return j - i;
  }

  // The length of the AM/PM specifier that starts at i ("AM/PM", "A/P", "AMPM", any case), or 0.
  static int amPmLength(const QString& f, int i) {
    const QStringView rest = QStringView(f).mid(i);
    if (rest.startsWith(u"am/pm", Qt::CaseInsensitive)) return 5;
    if (rest.startsWith(u"a/p", Qt::CaseInsensitive)) return 3;
    if (rest.startsWith(u"ampm", Qt::CaseInsensitive)) return 4;
    return 0;
  }

  bool hasAmPm(const QString& f) const {
    for (int i = 0; i < f.size(); ++i) {
      const QChar c = f.at(i);
      if (c == QLatin1Char('"') || (c == QLatin1Char('\'') && dialect_ == Dialect::ClassLibrary)) {
        const int end = int(f.indexOf(c, i + 1));
        if (end < 0) return false;
        i = end;
      } else if (c == QLatin1Char('\\') && dialect_ == Dialect::FormsRunTime) {
        ++i;
      } else if (amPmLength(f, i)) {
        return true;
      }
    }
    return false;
  }

  // "AM/PM" and "A/P" are written in the case the format gives them; "AMPM" is the system's text.
  QString amPmText(const QString& marker) const {
    const bool pm = v_.time().hour() >= 12;
    if (marker.size() == 4) return pm ? kPm : kAm;
    const int slash = int(marker.indexOf(QLatin1Char('/')));
    return pm ? marker.mid(slash + 1) : marker.left(slash);
  }

  QString days(int k) const {
    const QDate d = v_.date();
    const QString name = QString::fromLatin1(kWeekdays[d.dayOfWeek() % 7]);
    switch (k) {
      case 1: return QString::number(d.day());
      case 2: return twoDigits(d.day());
      case 3: return name.left(3);
      case 4: return name;
      case 5: return DateFormatter(v_, dialect_).format(kShortDate);
      default: return DateFormatter(v_, dialect_).format(kLongDate);
    }
  }

  // "c" and General Date: the short date and the long time, leaving out a part that is zero.
  QString generalForm() const {
    QStringList parts;
    if (hasDatePart(v_) || (dialect_ == Dialect::ClassLibrary)) parts << DateFormatter(v_, dialect_).format(kShortDate);
    if (hasTimePart(v_) || (dialect_ == Dialect::FormsRunTime && !hasDatePart(v_)))
      parts << DateFormatter(v_, dialect_).format(kLongTime);
    return parts.join(QLatin1Char(' '));
  }

  QDateTime v_;
  Dialect dialect_;
  bool lastWasHour_ = false;
};

// ---------------------------------------------------------------------------------------------
// Numbers

// The decimal digits of |value| rounded half away from zero to `decimals` places, from its first
// 15 significant digits (the precision the forms run time shows): the whole part without leading
// zeros ("" for zero) and exactly `decimals` fraction digits.
void decimalDigits(double value, int decimals, QString& whole, QString& fraction) {
  value = std::fabs(value);
  whole.clear();
  fraction = QString(decimals, QLatin1Char('0'));
  if (value == 0 || !std::isfinite(value)) return;
  const QString sci = QString::number(value, 'e', 14);  // d.dddddddddddddde[+-]xx
  const int ePos = int(sci.indexOf(QLatin1Char('e')));
  QString digits = sci.left(ePos).remove(QLatin1Char('.'));
  int exponent = sci.mid(ePos + 1).toInt();  // value = d.ddd x 10^exponent
  // Digits kept: those down to the last wanted decimal place.
  const int keep = exponent + 1 + decimals;
  if (keep < 0) return;
  if (keep < digits.size()) {
    const bool up = digits.at(keep) >= QLatin1Char('5');
    digits.truncate(keep);
    if (up) {
      int j = keep - 1;
      while (j >= 0 && digits.at(j) == QLatin1Char('9')) digits[j--] = QLatin1Char('0');
      if (j >= 0) {
        digits[j] = QChar(digits.at(j).unicode() + 1);
      } else {
        digits.prepend(QLatin1Char('1'));
        ++exponent;
      }
    }
  } else {
    digits += QString(keep - digits.size(), QLatin1Char('0'));
  }
  // digits now holds the value x 10^decimals as a whole number, with exponent + 1 whole digits.
  const int wholeCount = exponent + 1;
  if (wholeCount > 0) {
    whole = digits.left(wholeCount);
    fraction = digits.mid(wholeCount);
  } else {
    fraction = QString(-wholeCount, QLatin1Char('0')) + digits;
  }
  fraction = fraction.left(decimals).leftJustified(decimals, QLatin1Char('0'));
  while (whole.startsWith(QLatin1Char('0'))) whole.remove(0, 1);
}

QString generalNumber(double value) {
  if (!std::isfinite(value)) return QString::number(value);
  QString s = QString::number(value, 'g', 15);
  const int e = int(s.indexOf(QLatin1Char('e')));
  if (e >= 0) s[e] = QLatin1Char('E');
  return s;
}

struct NumToken {
  enum Kind { Zero, Hash, Point, Comma, Percent, Exponent, Literal } kind;
  QString text;  // literal text, or the exponent's sign letter ("+" or "-") for Exponent
};

QList<NumToken> tokenizeNumber(const QString& f) {
  QList<NumToken> tokens;
  const int n = int(f.size());
  for (int i = 0; i < n; ++i) {
    const QChar c = f.at(i);
    if (c == QLatin1Char('"')) {
      const int end = int(f.indexOf(c, i + 1));
      tokens.append(NumToken{NumToken::Literal, f.mid(i + 1, end < 0 ? -1 : end - i - 1)});
      i = end < 0 ? n : end;
    } else if (c == QLatin1Char('\\')) {
      if (i + 1 < n) tokens.append(NumToken{NumToken::Literal, QString(f.at(++i))});
    } else if (c == QLatin1Char('0')) {
      tokens.append(NumToken{NumToken::Zero, {}});
    } else if (c == QLatin1Char('#')) {
      tokens.append(NumToken{NumToken::Hash, {}});
    } else if (c == QLatin1Char('.')) {
      tokens.append(NumToken{NumToken::Point, {}});
    } else if (c == QLatin1Char(',')) {
      tokens.append(NumToken{NumToken::Comma, {}});
    } else if (c == QLatin1Char('%')) {
      tokens.append(NumToken{NumToken::Percent, {}});
    } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && i + 1 < n &&
               (f.at(i + 1) == QLatin1Char('+') || f.at(i + 1) == QLatin1Char('-'))) {
      tokens.append(NumToken{NumToken::Exponent, QString(c) + f.at(i + 1)});
      ++i;
    } else {
      tokens.append(NumToken{NumToken::Literal, QString(c)});
    }
  }
  return tokens;
}

bool isDigit(const NumToken& t) { return t.kind == NumToken::Zero || t.kind == NumToken::Hash; }

// Where the parts of a number format section stand among its tokens.
struct SectionShape {
  int point = -1;     // the decimal point
  int exponent = -1;  // the exponent
  bool percent = false;
  int intEnd = 0;   // the end of the whole part
  int fracEnd = 0;  // the end of the fraction
  int firstIntDigit = -1, lastIntDigit = -1, intDigits = 0;
  bool grouping = false;  // a comma between the whole part's placeholders
  int scaling = 0;        // commas after them: each divides by 1000
  int fracDigits = 0;
};

SectionShape shapeOf(const QList<NumToken>& tokens) {
  SectionShape s;
  for (int i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind == NumToken::Point && s.point < 0 && s.exponent < 0) s.point = i;
    if (tokens[i].kind == NumToken::Exponent && s.exponent < 0) s.exponent = i;
    if (tokens[i].kind == NumToken::Percent) s.percent = true;
  }
  s.intEnd = s.point >= 0 ? s.point : s.exponent >= 0 ? s.exponent : int(tokens.size());
  s.fracEnd = s.exponent >= 0 ? s.exponent : int(tokens.size());

  // The whole part: its digit placeholders, its grouping and its scaling commas.
  for (int i = 0; i < s.intEnd; ++i) {
    if (isDigit(tokens[i])) {
      if (s.firstIntDigit < 0) s.firstIntDigit = i;
      s.lastIntDigit = i;
      ++s.intDigits;
    }
  }
  for (int i = 0; i < s.intEnd; ++i) {
    if (tokens[i].kind != NumToken::Comma) continue;
    if (i > s.firstIntDigit && i < s.lastIntDigit && s.firstIntDigit >= 0)
      s.grouping = true;
    else if (i > s.lastIntDigit && s.lastIntDigit >= 0)
      ++s.scaling;
  }
  for (int i = s.point + 1; s.point >= 0 && i < s.fracEnd; ++i)
    if (isDigit(tokens[i])) ++s.fracDigits;
  return s;
}

// Scientific: the mantissa gets as many whole digits as there are placeholders for them. Returns the
// exponent and sets `value` to the mantissa.
int splitScientific(double& value, const SectionShape& s) {
  if (value == 0) return 0;
  const int wholePlaces = std::max(s.intDigits, 1);
  int exponentValue = int(std::floor(std::log10(value))) - (wholePlaces - 1);
  double mantissa = value / std::pow(10.0, exponentValue);
  QString w, fr;
  decimalDigits(mantissa, s.fracDigits, w, fr);
  if (w.size() > wholePlaces) {  // rounding carried into a new digit
    ++exponentValue;
    mantissa = value / std::pow(10.0, exponentValue);
  }
  value = mantissa;
  return exponentValue;
}

// The number of whole digits always shown: those from the leftmost "0" placeholder on.
int minimumWholeDigits(const QList<NumToken>& tokens, const SectionShape& s) {
  for (int i = 0, k = 0; i < s.intEnd; ++i) {
    if (!isDigit(tokens[i])) continue;
    if (tokens[i].kind == NumToken::Zero) return s.intDigits - k;
    ++k;
  }
  return 0;
}

// The whole part, written from the right: each placeholder takes one digit, the leftmost all that
// remain; literals stay where they stand.
QString writeWhole(const QList<NumToken>& tokens, const SectionShape& s, const QString& whole) {
  QString wholeOut;  // reversed
  int used = 0;
  auto putDigit = [&](QChar d) {
    if (s.grouping && used > 0 && used % 3 == 0) wholeOut += QLatin1Char(',');
    wholeOut += d;
    ++used;
  };
  const int wholeLen = int(whole.size());
  if (s.firstIntDigit < 0) {
    for (int j = wholeLen - 1; j >= 0; --j) putDigit(whole.at(j));
  }
  for (int i = s.intEnd - 1; i >= 0; --i) {
    const NumToken& t = tokens[i];
    if (isDigit(t)) {
      if (i == s.firstIntDigit) {
        while (used < wholeLen) putDigit(whole.at(wholeLen - 1 - used));
      } else if (used < wholeLen) {
        putDigit(whole.at(wholeLen - 1 - used));
      }
    } else if (t.kind == NumToken::Literal || t.kind == NumToken::Percent) {
      const QString text = t.kind == NumToken::Percent ? QStringLiteral("%") : t.text;
      for (int j = int(text.size()) - 1; j >= 0; --j) wholeOut += text.at(j);
    }
  }
  QString out;
  out.reserve(wholeOut.size() + 8);
  for (int j = int(wholeOut.size()) - 1; j >= 0; --j) out += wholeOut.at(j);
  return out;
}

// The point and the fraction: "#" places show only up to the last digit that is not zero.
QString writeFraction(const QList<NumToken>& tokens, const SectionShape& s, const QString& fraction) {
  if (s.point < 0) return QString();
  QString out(QLatin1Char('.'));
  int lastShown = -1;
  for (int i = s.point + 1, k = 0; i < s.fracEnd; ++i) {
    if (!isDigit(tokens[i])) continue;
    if (tokens[i].kind == NumToken::Zero || fraction.at(k) != QLatin1Char('0')) lastShown = k;
    ++k;
  }
  for (int i = s.point + 1, k = 0; i < s.fracEnd; ++i) {
    const NumToken& t = tokens[i];
    if (isDigit(t)) {
      if (k <= lastShown) out += fraction.at(k);
      ++k;
    } else if (t.kind == NumToken::Literal) {
      out += t.text;
    } else if (t.kind == NumToken::Percent) {
      out += QLatin1Char('%');
    }
  }
  return out;
}

// The exponent and what follows it.
QString writeExponent(const QList<NumToken>& tokens, const SectionShape& s, int exponentValue) {
  if (s.exponent < 0) return QString();
  const QString& e = tokens[s.exponent].text;
  QString out(e.at(0));
  if (exponentValue < 0)
    out += QLatin1Char('-');
  else if (e.at(1) == QLatin1Char('+'))
    out += QLatin1Char('+');
  int places = 0;
  QString rest;
  for (int i = s.exponent + 1; i < tokens.size(); ++i) {
    if (tokens[i].kind == NumToken::Zero) ++places;
    else if (tokens[i].kind == NumToken::Hash) continue;
    else if (tokens[i].kind == NumToken::Literal) rest += tokens[i].text;
    else if (tokens[i].kind == NumToken::Percent) rest += QLatin1Char('%');
  }
  out += QString::number(std::abs(exponentValue)).rightJustified(places, QLatin1Char('0'));
  out += rest;
  return out;
}

// One section of a number format applied to a value that is not negative.
QString formatSection(double value, const QString& section) {
  const QList<NumToken> tokens = tokenizeNumber(section);
  const SectionShape shape = shapeOf(tokens);
  if (shape.percent) value *= 100;
  for (int k = 0; k < shape.scaling; ++k) value /= 1000;
  const int exponentValue = shape.exponent >= 0 ? splitScientific(value, shape) : 0;

  QString whole, fraction;
  decimalDigits(value, shape.fracDigits, whole, fraction);
  const int minimum = minimumWholeDigits(tokens, shape);
  if (whole.size() < minimum) whole = QString(minimum - whole.size(), QLatin1Char('0')) + whole;
  return writeWhole(tokens, shape, whole) + writeFraction(tokens, shape, fraction) +
         writeExponent(tokens, shape, exponentValue);
}

// Splits a format at the ";" that separate its sections (not inside quotes or after "\").
QStringList sections(const QString& f) {
  QStringList parts;
  QString current;
  for (int i = 0; i < f.size(); ++i) {
    const QChar c = f.at(i);
    if (c == QLatin1Char('"')) {
      const int end = int(f.indexOf(c, i + 1));
      const int stop = end < 0 ? int(f.size()) - 1 : end;
      current += f.mid(i, stop - i + 1);
      i = stop;
    } else if (c == QLatin1Char('\\') && i + 1 < f.size()) {
      current += c;
      current += f.at(++i);
    } else if (c == QLatin1Char(';')) {
      parts << current;
      current.clear();
    } else {
      current += c;
    }
  }
  parts << current;
  return parts;
}

QString namedNumberFormat(const QString& name) {
  static const struct {
    const char* name;
    const char* format;
  } kNamed[] = {
      {"Currency", "$#,##0.00;($#,##0.00)"},
      {"Fixed", "0.00"},
      {"Standard", "#,##0.00"},
      {"Percent", "0.00%"},
      {"Scientific", "0.00E+00"},
  };
  for (const auto& n : kNamed)
    if (name.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0) return QString::fromLatin1(n.format);
  return QString();
}

}  // namespace

QString formatDate(const QDateTime& value, const QString& format) {
  if (!value.isValid()) return QString();
  const QString name = format.trimmed();
  auto is = [&](const char* n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
  QString f = format;
  if (name.isEmpty() || is("General Date")) f = QStringLiteral("c");
  else if (is("Long Date")) f = kLongDate;
  else if (is("Medium Date")) f = kMediumDate;
  else if (is("Short Date")) f = kShortDate;
  else if (is("Long Time")) f = kLongTime;
  else if (is("Medium Time")) f = kMediumTime;
  else if (is("Short Time")) f = kShortTime;
  return DateFormatter(value, Dialect::FormsRunTime).format(f);
}

QString FormatDateTime(const QString& format, const QDateTime& value) {
  if (!value.isValid()) return QString();
  return DateFormatter(value, Dialect::ClassLibrary).format(format.isEmpty() ? QStringLiteral("c") : format);
}

QString FormatNumber(double value, const QString& format) {
  const QString name = format.trimmed();
  auto is = [&](const char* n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
  if (name.isEmpty() || is("General Number")) return generalNumber(value);
  if (is("Yes/No")) return value != 0 ? QStringLiteral("Yes") : QStringLiteral("No");
  if (is("True/False")) return value != 0 ? QStringLiteral("True") : QStringLiteral("False");
  if (is("On/Off")) return value != 0 ? QStringLiteral("On") : QStringLiteral("Off");
  const QString named = namedNumberFormat(name);
  const QStringList parts = sections(named.isEmpty() ? format : named);

  const bool negative = value < 0;
  if (value == 0 && parts.size() >= 3 && !parts[2].isEmpty()) return formatSection(0, parts[2]);
  if (negative && parts.size() >= 2 && !parts[1].isEmpty()) return formatSection(-value, parts[1]);
  const QString text = formatSection(std::fabs(value), parts[0]);
  return negative ? QLatin1Char('-') + text : text;
}

// ---------------------------------------------------------------------------------------------

EConvertError::EConvertError(const QString& message) : std::runtime_error(message.toStdString()) {}
QString EConvertError::message() const { return QString::fromStdString(what()); }

namespace {
bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// The value of an ASCII digit or letter as a digit (letters count from 10), or -1.
int digitValue(QChar c) {
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'a' && u <= 'z') return u - 'a' + 10;
  if (u >= 'A' && u <= 'Z') return u - 'A' + 10;
  return -1;
}

bool parseInt(const QString& text, int& result) {
  int i = 0;
  const int n = int(text.size());
  int end = n;
  while (i < n && isBlank(text.at(i))) ++i;
  while (end > i && isBlank(text.at(end - 1))) --end;
  bool negative = false;
  if (i < end && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
    negative = text.at(i) == QLatin1Char('-');
    ++i;
  }
  if (i >= end) return false;
  if (text.at(i) == QLatin1Char('$')) {
    ++i;
    if (i >= end) return false;
    quint64 v = 0;
    for (; i < end; ++i) {
      const int d = digitValue(text.at(i));
      if (d < 0 || d >= 16) return false;
      v = v * 16 + quint64(d);
      if (v > 0xFFFFFFFFull) return false;
    }
    // Eight hexadecimal digits fill the 32 bits, sign included.
    const qint32 bits = qint32(quint32(v));
    result = negative ? int(-qint64(bits)) : bits;
    return !(negative && bits == std::numeric_limits<qint32>::min());
  }
  qint64 v = 0;
  for (; i < end; ++i) {
    const QChar c = text.at(i);
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    v = v * 10 + (c.unicode() - '0');
    if (v > qint64(std::numeric_limits<int>::max()) + 1) return false;
  }
  if (negative) v = -v;
  if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) return false;
  result = int(v);
  return true;
}
}  // namespace

int StrToInt(const QString& text) {
  int v = 0;
  if (!parseInt(text, v)) throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
  return v;
}

int StrToIntDef(const QString& text, int fallback) {
  int v = 0;
  return parseInt(text, v) ? v : fallback;
}

QString IntToStr(long long value) { return QString::number(value); }

QString IntToHex(long long value, int digits) {
  quint64 bits = quint64(value);
  if (value < 0 && value >= std::numeric_limits<qint32>::min()) bits = quint32(qint32(value));
  return QString::number(bits, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

double Val(const QString& text) {
  // Blanks, tabs and line feeds are passed over wherever they stand.
  QString s;
  s.reserve(text.size());
  for (QChar c : text)
    if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r')) s += c;

  if (s.startsWith(QLatin1Char('&')) && s.size() > 1) {
    const QChar kind = s.at(1).toUpper();
    const int base = kind == QLatin1Char('H') ? 16 : kind == QLatin1Char('O') ? 8 : 0;
    if (base == 0) return 0;
    quint64 v = 0;
    for (int i = 2; i < s.size(); ++i) {
      const int d = digitValue(s.at(i));
      if (d < 0 || d >= base) break;
      v = v * quint64(base) + quint64(d);
      if (v > 0xFFFFFFFFull) return 0;
    }
    // Constants that fit 16 bits are Integers, wider ones Longs: both keep their sign bit.
    if (v <= 0xFFFF) return double(qint16(quint16(v)));
    return double(qint32(quint32(v)));
  }

  int i = 0;
  const int n = int(s.size());
  QString number;
  if (i < n && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-'))) number += s.at(i++);
  bool digits = false;
  while (i < n && s.at(i).isDigit() && s.at(i).unicode() < 128) number += s.at(i++), digits = true;
  if (i < n && s.at(i) == QLatin1Char('.')) {
    number += s.at(i++);
    while (i < n && s.at(i).isDigit() && s.at(i).unicode() < 128) number += s.at(i++), digits = true;
  }
  if (!digits) return 0;
  if (i < n && (s.at(i).toUpper() == QLatin1Char('E') || s.at(i).toUpper() == QLatin1Char('D'))) {
    int j = i + 1;
    QString exp = QStringLiteral("e");
    if (j < n && (s.at(j) == QLatin1Char('+') || s.at(j) == QLatin1Char('-'))) exp += s.at(j++);
    bool expDigits = false;
    while (j < n && s.at(j).isDigit() && s.at(j).unicode() < 128) exp += s.at(j++), expDigits = true;
    if (expDigits) number += exp;
  }
  return number.toDouble();
}

int CInt(double value) {
  if (!std::isfinite(value)) throw std::out_of_range("Overflow");
  // Half to even: 2.5 -> 2, 3.5 -> 4.
  const double low = std::floor(value);
  const double rest = value - low;
  const double r = rest > 0.5 ? low + 1 : rest < 0.5 ? low : (std::fmod(low, 2.0) == 0 ? low : low + 1);
  if (r < -32768 || r > 32767) throw std::out_of_range("Overflow");
  return int(r);
}

}  // namespace platform
