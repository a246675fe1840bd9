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
QString formatDate(const QDateTime& value, const QString& format);

// Format with no format or "General Date": the short date and the long time, leaving out the date of a
// value on the forms run time's day zero (30 December 1899) and the time at midnight. "h"/"hh" count
// 0 to 23 unless the format holds an AM/PM specifier anywhere; "AM/PM", "am/pm", "A/P", "a/p" are
// written in the case the format gives them, "AMPM" as "AM"/"PM". "y" is the day of the year, "w" the
// weekday (Sunday 1), "ww" the week of the year (weeks start on Sunday, week 1 holds 1 January), "q" the
// quarter. Any other character stands for itself. An invalid value gives "".
//
// The class library's FormatDateTime(format, dateTime): the same letters with its own meanings where
// they differ: "y"/"yy" two-digit year, "yyy"/"yyyy" four digits; "t" short time ("h:mm AMPM"), "tt"
// long time; "z"/"zzz" milliseconds; "c" always shows the date; quotes of either kind enclose
// literals; "\", "w" and "q" are plain characters.
QString FormatDateTime(const QString& format, const QDateTime& value);

// Format(number, format) for the number formats the programs use: "0", "00,000", "#,##0", "0.00",
// "#,##0.00", "0%", "General Number", "Fixed", "Standard", "Percent" and the like (digit
// placeholders 0 and #, "." decimal point, "," thousands separator, "%" percent, literals).
// Also: up to three sections "positive;negative;zero"; "," right of the last whole-number placeholder
// divides by 1000; "E+"/"E-" with placeholders after it for scientific notation; quoted and "\"
// literals; "Currency" ("$#,##0.00;($#,##0.00)"), "Scientific", "Yes/No", "True/False", "On/Off".
// Values are rounded half away from zero from their first 15 significant digits; a "#" fraction
// place shows only up to the last digit that is not zero, and the decimal point always shows
// (Format(1, "#.##") is "1."). An empty format is "General Number": up to 15 significant digits.
QString FormatNumber(double value, const QString& format);

// The class library's conversions.
class EConvertError : public std::runtime_error {
 public:
  explicit EConvertError(const QString& message);
  QString message() const;
};
// StrToInt: decimal or "$"-prefixed hexadecimal, with optional sign and surrounding blanks; anything else
// raises EConvertError("'<text>' is not a valid integer value"), with the text as given. Hexadecimal
// takes up to eight digits and fills 32 bits ("$FFFFFFFF" is -1); a decimal outside int raises.
int StrToInt(const QString& text);
int StrToIntDef(const QString& text, int fallback);
QString IntToStr(long long value);
// Upper-case digits, at least `digits` of them; a negative value that fits 32 bits shows its 32-bit
// two's complement ("FFFFFFFF"), others their 64-bit one.
QString IntToHex(long long value, int digits);

// The forms run time's Val(): the leading number of a text ("12abc" -> 12, "" -> 0, "&H1F" -> 31).
// Blanks, tabs and line ends anywhere are passed over ("1 2" -> 12); "&H"/"&O" constants that fit
// 16 bits are 16-bit ("&HFFFF" -> -1), larger ones 32-bit; "E" or "D" starts an exponent.
double Val(const QString& text);
// The forms run time's CInt(): rounds half to even; throws std::out_of_range outside -32768..32767.
int CInt(double value);

}  // namespace platform
