// The line ends of what the program writes into a page: the tag menus, the style-sheet menu and the tag
// dialogs write line feeds, which become the line end most of the page's lines have (CR LF, LF or CR);
// an imported text file keeps its own.

#include <QPushButton>
#include <QTest>
#include <functional>

#include "DovrahFixture.h"
#include "testing/lineendpages.h"

namespace dovrahtml::testing {
namespace {

using DovrahLineEnds = DovrahFixture;
using platform::testing::scratchFile;

TEST_F(DovrahLineEnds, ACommandsLinesEndAsMostOfThePagesLines) {
  struct Command {
    const char* name;
    std::function<void()> run;
    QString written;  // with line feeds
    int back;         // the caret stands this many characters before its end
  };
  const Command commands[] = {
      {"Style Sheets > Insert Style Sheet", [this] { menu({"Style Sheets...", "Insert Style Sheet"}); },
       "<STYLE TYPE=\"text/css\"><!--\n\n\n--></STYLE>", 0},
      {"HTML Tags > Tables > Thead", [this] { menu({"HTML Tags...", "Tables", "Thead <THEAD>"}); },
       "<THEAD>\n\n</THEAD>", 9},
      {"the Table dialog",
       [this] {
         QWidget* dialog = showWindow(QStringLiteral("tbl1"));
         ASSERT_NE(dialog, nullptr);
         for (auto* b : dialog->findChildren<QPushButton*>())
           if (b->text() == QLatin1String("&Ok")) QTest::mouseClick(b, Qt::LeftButton);
         platform::testing::processEvents();
         dialog->close();
         platform::testing::processEvents();
       },
       "<TABLE>\n</TABLE>", 8},
  };
  for (const platform::testing::LineEndPage& page : platform::testing::lineEndPages()) {
    for (const Command& command : commands) {
      SCOPED_TRACE(std::string(command.name) + " in a page of " + page.name);
      setText(page.text, 1);
      command.run();
      const QString written = QString(command.written).replace(QLatin1Char('\n'), page.end);
      EXPECT_EQ(editor().Text(), page.text.left(1) + written + page.text.mid(1));
      // The caret where the command puts it, a line end counting with its own length.
      const QString behind = QString(command.written.right(command.back)).replace(QLatin1Char('\n'), page.end);
      EXPECT_EQ(editor().SelStart(), 1 + written.size() - behind.size());
    }
  }
}

TEST_F(DovrahLineEnds, AnImportedTextFileKeepsItsOwn) {
  setText(QStringLiteral("p\r\nq\nr\r\ns\r\n"), 1);
  script().chooseFile(scratchFile(QStringLiteral("notes.txt"), "one\ntwo\rthree"));
  menu({"File...", "Import", "From Text File..."});
  EXPECT_EQ(editor().Text(), QStringLiteral("pone\ntwo\rthree\r\nq\nr\r\ns\r\n"));
}

}  // namespace
}  // namespace dovrahtml::testing
