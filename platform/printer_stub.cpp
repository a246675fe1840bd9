// Placeholder for the printer until its implementation lands.
#include "platform/printer.h"

namespace platform {
namespace {
QString& outputFile() {
  static QString f;
  return f;
}
}  // namespace
void setPrinterOutputFile(const QString& pdfPath) { outputFile() = pdfPath; }
QString printerOutputFile() { return outputFile(); }
}  // namespace platform
