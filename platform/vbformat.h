#pragma once
// The forms run time's Format$ for dates, times and numbers, and the class library's number
// conversions, with the system's locale fixed to United States English (the texts the programs show
// were written for it): "AM"/"PM", month and weekday names in English, "," for thousands and "." for
// decimals, Short Date "M/d/yy", Long Date "dddd, MMMM dd, yyyy", Medium Date "dd-MMM-yy",
// Long Time "h:mm:ss AMPM", Medium Time "hh:mm AMPM", Short Time "hh:mm" (24 hours).

#include <QDateTime>
#include <QString>
#include <stdexcept>

namespace platform {

// Format(dateTime, format): named formats ("General Date", "Long Date", "Medium Date", "Short Date",
// "Long Time", "Medium Time", "Short Time") or a user format of d, dd, ddd, dddd, ddddd, dddddd,
// w, ww, m, mm, mmm, mmmm, q, y, yy, yyyy, h, hh, n, nn, s, ss, ttttt, AM/PM, am/pm, A/P, a/p, AMPM,
// c, ":" and "/", quoted literals and "\" escapes; "m"/"mm" right after h/hh means minutes.
QString FormatDate(const QDateTime& value, const QString& format);

// Format(number, format) for the number formats the programs use: "0", "00,000", "#,##0", "0.00",
// "#,##0.00", "0%", "General Number", "Fixed", "Standard", "Percent" and the like (digit
// placeholders 0 and #, "." decimal point, "," thousands separator, "%" percent, literals).
QString FormatNumber(double value, const QString& format);

// The class library's conversions.
class EConvertError : public std::runtime_error {
 public:
  explicit EConvertError(const QString& message);
  QString message() const;
};
// StrToInt: decimal or "$"-prefixed hexadecimal, with optional sign and surrounding blanks; anything else
// raises EConvertError("'<text>' is not a valid integer value").
int StrToInt(const QString& text);
int StrToIntDef(const QString& text, int fallback);
QString IntToStr(long long value);
QString IntToHex(long long value, int digits);

// The forms run time's Val(): the leading number of a text ("12abc" -> 12, "" -> 0, "&H1F" -> 31).
double Val(const QString& text);
// The forms run time's CInt(): rounds half to even; throws std::out_of_range outside -32768..32767.
int CInt(double value);

}  // namespace platform
