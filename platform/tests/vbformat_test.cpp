/*
 * Checks the text conversions declared in vbformat.h against fixed inputs. It covers dates under
 * named and user formats in two specifier sets, and numbers under digit placeholders, separators,
 * sections and named formats. It also covers integer parsing with its conversion error, decimal
 * and hex output, Val's reading of a leading number, and CInt's rounding. Each table test passes
 * every row through one call and reports the failing row's format and input.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/base/vbformat.h"


namespace platform {
namespace {

// Thursday, 5 March 1998, 14:07:09.
const QDateTime kAfternoon(QDate(1998, 3, 5), QTime(14, 7, 9));
// Sunday, 4 January 2009, 00:05:03.250.
const QDateTime kMidnight(QDate(2009, 1, 4), QTime(0, 5, 3, 250));

// One row of a date table: the value, the format given as UTF-8, and the text the call must
// return.
struct DateCase {
  QDateTime value;
  const char* format;
  const char* expected;
};

// The afternoon value is day 64 of 1998 (31 + 28 + 5), the fifth day of the week counting Sunday
// as 1, and falls in week 10. The midnight value is a Sunday, so it is weekday 1, and it falls in
// week 2 because week 1 ends on Saturday 3 January. An "mm" that does not follow an hour is the
// month, as in "hh mmm" and "h AM/PM mm". Seven d's read as six plus one, which is why the year is
// followed by the day 5.
TEST(FormatDate, NamedAndUserFormats) {
  const DateCase cases[] = {
      // The lists of date and time forms the programs offer.
      {kAfternoon, "mmm dd, yyyy  h:mm AMPM", "Mar 05, 1998  2:07 PM"},
      {kAfternoon, "Long Date", "Thursday, March 05, 1998"},
      {kAfternoon, "dddd, mmm d, yyyy  h:mm AMPM", "Thursday, Mar 5, 1998  2:07 PM"},
      {kAfternoon, "dddd, mmm d, yyyy", "Thursday, Mar 5, 1998"},
      {kAfternoon, "mmmm dd, yyyy", "March 05, 1998"},
      {kAfternoon, "mmm dd, yyyy", "Mar 05, 1998"},
      {kAfternoon, "Medium Date", "05-Mar-98"},
      {kAfternoon, "General Date", "3/5/98 2:07:09 PM"},
      {kAfternoon, "yy/mm/dd", "98/03/05"},
      {kAfternoon, "h:mm AMPM", "2:07 PM"},
      {kAfternoon, "Medium Time", "02:07 PM"},
      {kAfternoon, "Long Time", "2:07:09 PM"},
      {kAfternoon, "h:mm:s", "14:07:9"},  // no AM/PM in the format: 24 hours
      {kAfternoon, "Short Time", "14:07"},
      {kAfternoon, "Short Date", "3/5/98"},
      {kAfternoon, "dddd, mmmm dd, yyyy", "Thursday, March 05, 1998"},
      {kAfternoon, "mmmm d, yyyy", "March 5, 1998"},
      {kAfternoon, "h:mm AM/PM", "2:07 PM"},
      {kAfternoon, "hh:nn am/pm", "02:07 pm"},
      {kAfternoon, "h A/P", "2 P"},
      {kAfternoon, "h a/p", "2 p"},
      {kAfternoon, "long date", "Thursday, March 05, 1998"},
      // Specifiers of every kind.
      {kAfternoon, "d dd ddd dddd", "5 05 Thu Thursday"},
      {kAfternoon, "ddddd|dddddd", "3/5/98|Thursday, March 05, 1998"},
      {kAfternoon, "m mm mmm mmmm", "3 03 Mar March"},
      {kAfternoon, "y yy yyyy q w ww", "64 98 1998 1 5 10"},
      {kAfternoon, "hh:mm:ss", "14:07:09"},
      {kAfternoon, "h:m", "14:7"},
      {kAfternoon, "n:nn", "7:07"},
      {kAfternoon, "ttttt", "2:07:09 PM"},
      {kAfternoon, "t tt", "t tt"},  // fewer than five stand for themselves
      {kAfternoon, "hh mmm", "14 Mar"},
      {kAfternoon, "h AM/PM mm", "2 PM 03"},
      {kAfternoon, "ddddddd", "Thursday, March 05, 19985"},
      {kAfternoon, "zzz", "zzz"},
      {kAfternoon, "c", "3/5/98 2:07:09 PM"},
      {kAfternoon, "\"Today is\" dddd", "Today is Thursday"},
      {kAfternoon, "\\d\\a\\y d", "day 5"},
      {kAfternoon, "dd-mm-yyyy", "05-03-1998"},
      {kAfternoon, "", "3/5/98 2:07:09 PM"},
      {kMidnight, "h:mm AMPM", "12:05 AM"},
      {kMidnight, "hh:mm", "00:05"},
      {kMidnight, "w ww", "1 2"},
      {kMidnight, "General Date", "1/4/09 12:05:03 AM"},
      // Day zero holds only a time; midnight only a date.
      {QDateTime(QDate(1899, 12, 30), QTime(9, 30)), "General Date", "9:30:00 AM"},
      {QDateTime(QDate(2000, 2, 29), QTime(0, 0)), "General Date", "2/29/00"},
      {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), "c", "12:00:00 AM"},
  };
  // Both texts are converted from UTF-8 so that quoted and escaped literals reach the formatter
  // exactly as written in the table.
  for (const DateCase& c : cases)
    EXPECT_EQ(formatDate(c.value, QString::fromUtf8(c.format)), QString::fromUtf8(c.expected))
        << "format " << c.format << " of " << c.value.toString(Qt::ISODate).toStdString();
}

// A default-constructed QDateTime is invalid, and every format then yields the empty string.
TEST(FormatDate, InvalidValueGivesNothing) { EXPECT_EQ(formatDate(QDateTime(), "Long Date"), ""); }

// This dialect differs from formatDate. Single quotes also quote text. "t" and "tt" are the short
// and long time, and "z" and "zzz" are milliseconds. "q" and "w" are literal. A backslash is
// copied through, so "\\n" prints a backslash followed by the minute 5. A time of exactly midnight
// prints the date alone.
TEST(FormatDateTime, ClassLibraryLetters) {
  const DateCase cases[] = {
      {kAfternoon, "dd/mm/yyyy", "05/03/1998"},
      {kAfternoon, "yy yyyy", "98 1998"},
      {kAfternoon, "hh:nn:ss", "14:07:09"},
      {kAfternoon, "hh:mm", "14:07"},
      {kAfternoon, "h:mm am/pm", "2:07 pm"},
      {kAfternoon, "t|tt", "2:07 PM|2:07:09 PM"},
      {kAfternoon, "c", "3/5/98 2:07:09 PM"},
      {kAfternoon, "'on' dddd \"at\" h", "on Thursday at 14"},
      {kAfternoon, "mmmm d, yyyy", "March 5, 1998"},
      {kMidnight, "ss.zzz", "03.250"},
      {kMidnight, "s.z", "3.250"},
      {kMidnight, "y yyy", "09 2009"},
      {kMidnight, "ddddd q w", "1/4/09 q w"},
      {kMidnight, "hh:mm:ss \\n", "00:05:03 \\5"},
      {kMidnight, "c", "1/4/09 12:05:03 AM"},
      {QDateTime(QDate(2009, 1, 4), QTime(0, 0)), "c", "1/4/09"},
  };
  for (const DateCase& c : cases)
    EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.format), c.value), QString::fromUtf8(c.expected))
        << "format " << c.format;
}

// One row of a number table: the value, the format, and the expected text.
struct NumberCase {
  double value;
  const char* format;
  const char* expected;
};

// Halves round away from zero in both directions (2.5 gives 3, -2.5 gives -3), and 1.005 is
// expected to give 1.01 at two places. A comma just before the decimal point divides by 1000 for
// each comma: 1234567 becomes 1234.567 and prints as 1,235. Digits fill the placeholders from the
// right, so 5551234 leaves the first "###" empty. An empty negative section falls back to the
// first section with a minus sign.
TEST(FormatNumber, PlaceholdersSeparatorsAndSections) {
  const NumberCase cases[] = {
      // Memory in kilobytes: thousands separators and at least five digits.
      {16384, "00,000", "16,384"},
      {8192, "00,000", "08,192"},
      {16777216, "00,000", "16,777,216"},
      {0, "00,000", "00,000"},
      {7, "0", "7"},
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {1234567.891, "#,##0", "1,234,568"},
      {0, "#,##0", "0"},
      {1234.5, "#,##0.00", "1,234.50"},
      {0.125, "0.00", "0.13"},
      {1.005, "0.00", "1.01"},
      {0.999, "0.00", "1.00"},
      {99.996, "#,##0.00", "100.00"},
      {999999.5, "#,##0", "1,000,000"},
      {0.5, "#.00", ".50"},
      {1, "#.##", "1."},
      {1.5, "0.0#", "1.5"},
      {1.25, "0.0#", "1.25"},
      {0, "#", ""},
      {0.37, "0%", "37%"},
      {0.125, "0.0%", "12.5%"},
      {1234567, "#,##0,", "1,235"},
      {1234567, "0,,.0", "1.2"},
      {12345, "0.00E+00", "1.23E+04"},
      {0.00012345, "0.00E+00", "1.23E-04"},
      {99999, "0.0E+0", "1.0E+5"},
      {12345, "0.0E+0\" u\"", "1.2E+4 u"},
      {12345, "0.0E-#0", "1.2E4"},
      {1.5, "0.0\" kg\"", "1.5 kg"},
      {5551234, "(###) ###-####", "() 555-1234"},
      {42, "\"Total: \"0", "Total: 42"},
      {42, "0\\%", "42%"},
      {-5, "0;(0)", "(5)"},
      {5, "0;(0)", "5"},
      {0, "0;(0);\"nothing\"", "nothing"},
      {-5, "0;;\"nothing\"", "-5"},
      {-1234.5, "$#,##0.00", "-$1,234.50"},
      {1234.5, "Currency", "$1,234.50"},
      {-1234.5, "Currency", "($1,234.50)"},
      {1234.567, "Fixed", "1234.57"},
      {1234.567, "Standard", "1,234.57"},
      {0.1234, "Percent", "12.34%"},
      {1234.5, "Scientific", "1.23E+03"},
      {1234.5, "General Number", "1234.5"},
      {0.1, "", "0.1"},
      {1e20, "", "1E+20"},
      {0, "Yes/No", "No"},
      {3, "True/False", "True"},
      {-1, "On/Off", "On"},
  };
  // The value is streamed as a double in the failure message, so a failing row shows which input
  // went wrong.
  for (const NumberCase& c : cases)
    EXPECT_EQ(FormatNumber(c.value, QString::fromUtf8(c.format)), QString::fromUtf8(c.expected))
        << "format " << c.format << " of " << c.value;
}

// A "$" prefix reads hex as 32 bits, so "$FFFFFFFF" wraps to -1. The sign may come before the "$",
// surrounding spaces are trimmed, and leading zeros are accepted.
TEST(StrToInt, AcceptsDecimalAndDollarHex) {
  // An unnamed row type local to this test: the text and its integer.
  const struct {
    const char* text;
    int expected;
  } cases[] = {
      {"0", 0},          {"42", 42},         {"-17", -17},        {"+8", 8},
      {"  12  ", 12},    {"$1F", 31},        {"$ff", 255},        {"-$10", -16},
      {"$FFFFFFFF", -1}, {"$7FFFFFFF", 2147483647}, {"2147483647", 2147483647},
      {"-2147483648", -2147483648LL},      {"007", 7},
  };
  for (const auto& c : cases) EXPECT_EQ(StrToInt(QString::fromUtf8(c.text)), c.expected) << c.text;
}

// Every rejected text must raise EConvertError whose message quotes the text exactly as given.
// That includes the empty text and values one past either 32-bit bound, such as "2147483648" and
// "$100000000".
TEST(StrToInt, RaisesConversionErrorWithTheTextAsGiven) {
  const char* bad[] = {"", " ", "12%", "abc", "1 2", "1.5", "$", "$G1", "2147483648", "-2147483649",
                       "$100000000", "--1", "0x10", "\"5\""};
  for (const char* text : bad) {
    try {
      StrToInt(QString::fromUtf8(text));
      // The call returned instead of throwing, so the row is recorded as a failure and the loop
      // goes on to the next text.
      ADD_FAILURE() << "no error for '" << text << "'";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.message(), QStringLiteral("'%1' is not a valid integer value").arg(QString::fromUtf8(text)));
    }
  }
  // StrToIntDef returns the default instead of throwing, and it parses the same forms as StrToInt,
  // "$" hex included.
  EXPECT_EQ(StrToIntDef("12%", -1), -1);
  EXPECT_EQ(StrToIntDef("$20", -1), 32);
}

// IntToHex pads with zeros to the given width but never truncates. A negative value prints as its
// 32-bit two's complement, while a positive value wider than 32 bits keeps all of its digits.
TEST(IntConversions, ToTextAndHex) {
  EXPECT_EQ(IntToStr(-1234), "-1234");
  EXPECT_EQ(IntToStr(9876543210LL), "9876543210");
  EXPECT_EQ(IntToHex(255, 2), "FF");
  EXPECT_EQ(IntToHex(255, 6), "0000FF");
  EXPECT_EQ(IntToHex(0xABCDEF, 2), "ABCDEF");
  EXPECT_EQ(IntToHex(-1, 2), "FFFFFFFF");
  EXPECT_EQ(IntToHex(0x1234567890LL, 4), "1234567890");
}

// Val reads as much of a number as it can and ignores spaces inside the number. "&H" and "&O"
// start hex and octal, and a hex value of up to four digits is a signed 16-bit number. "D" marks
// an exponent like "E", and an exponent with no digits is ignored. Reading stops at a comma. Text
// with no number, or a prefix with no valid digits, gives 0.
TEST(Val, LeadingNumberOfAText) {
  const struct {
    const char* text;
    double expected;
  } cases[] = {
      {"12abc", 12},  {"", 0},        {"abc", 0},      {"&H1F", 31},     {"&h1f", 31},
      {"&O17", 15},   {"&HFFFF", -1}, {"&H10000", 65536}, {"&HFFFFFFFF", -1}, {" 1 2 3", 123},
      {"-1.5e2", -150}, {"2.5D1", 25}, {"3e", 3},      {".5", 0.5},      {"-.25x", -0.25},
      {"1,000", 1},   {"\t7\n", 7},   {"&", 0},        {"&Hxyz", 0},
  };
  // EXPECT_DOUBLE_EQ allows for rounding in results such as -150 from "-1.5e2".
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(CInt, RoundsHalfToEvenWithinSixteenBits) {
  const struct {
    double value;
    int expected;
  } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.4, 2}, {2.6, 3}, {-0.5, 0},
               {32767.4, 32767}, {-32768.5, -32768}, {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(CInt(c.value), c.expected) << c.value;
  EXPECT_THROW(CInt(32767.5), std::out_of_range);
  EXPECT_THROW(CInt(-32769), std::out_of_range);
  EXPECT_THROW(CInt(1e10), std::out_of_range);
}

}  // namespace
}  // namespace platform
