#include "cleaner.h"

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

}  // namespace

const QList<CleanStep>& CleanSteps() {
  static const QList<CleanStep> steps = buildSteps();
  return steps;
}

}  // namespace nimbrel
