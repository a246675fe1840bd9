// Writes a palette file from its readable table with the program's own palette writer:
//   arvolt32_mkpalette TABLE OUTPUT
// The palette that ships beside the program (data/arvolt.dat) is made this way from data/palette.txt.

#include <QCoreApplication>
#include <cstdio>

#include "app/HTagDef.h"
#include "app/PaletteTable.h"
#include "platform/files/textfile.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: arvolt32_mkpalette TABLE OUTPUT\n");
    return 2;
  }
  try {
    QString table;
    QString error;
    if (!platform::readTextFile(args[1], table, nullptr, &error)) throw platform::Exception(error);
    arvolt32::TObjectlist list;
    arvolt32::readPaletteTable(table, list);
    list.SaveToFile(args[2]);
    std::printf("%d items written to %s\n", list.Count(), qPrintable(args[2]));
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(args[1]), e.what());
    return 1;
  }
}
