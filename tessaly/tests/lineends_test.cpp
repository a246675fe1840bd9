// The line ends of what the program writes into a page: the Insert menu, the toolbars' tag buttons and
// the tag dialogs write CR LF, which becomes the line end most of the page's lines have; the selected
// text they wrap or follow and an inserted file keep their own.
#include "DialogFixture.h"
#include "testing/lineendpages.h"

namespace tessaly::testing {
namespace {

using TessalyLineEnds = TessalyDialogTest;

const QString kHeader = QStringLiteral(
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n<HTML>\r\n<HEAD>\r\n<TITLE></TITLE>\r\n</HEAD>\r\n"
    "</HTML>");

TEST_F(TessalyLineEnds, ACommandsLinesEndAsMostOfThePagesLines) {
  struct Command {
    const char* name;
    std::function<void()> run;
    QString written;  // with CR LF
  };
  const Command commands[] = {
      {"Insert > Header", [this] { choose({"Insert", "Header"}); }, kHeader},
      {"Insert > Standard Template", [this] { choose({"Insert", "Standard Template"}); },
       QString(kHeader).replace("</HTML>", "<BODY>\r\n</BODY>\r\n</HTML>")},
      {"the Lists dialog",
       [this] {
         show("frmLists");
         click("cmdOK");
       },
       "<UL>\r\n<LI></LI>\r\n</UL>\r\n"},
  };
  for (const platform::testing::LineEndPage& page : platform::testing::lineEndPages()) {
    for (const Command& command : commands) {
      SCOPED_TRACE(std::string(command.name) + " in a page of " + page.name);
      setTextAndSelect(page.text, 1, 0);
      command.run();
      const QString written = QString(command.written).replace("\r\n", page.end);
      EXPECT_EQ(editor()->Text(), page.text.left(1) + written + page.text.mid(1));
      EXPECT_EQ(editor()->SelStart(), 1 + written.size());
    }
  }
}

// The selection a command writes after keeps its own line ends in a page of mixed line ends, and an
// inserted file keeps the file's.
TEST_F(TessalyLineEnds, TheSelectionAndAnInsertedFileKeepTheirOwn) {
  const QString page = QStringLiteral("p\r\nq\nr\r\ns\r\n");
  setTextAndSelect(page, 3, 3);  // "q", the LF, "r"
  choose({"Insert", "Header"});
  EXPECT_EQ(editor()->Text(), QStringLiteral("p\r\nq\nr") + kHeader + QStringLiteral("\r\ns\r\n"));

  setTextAndSelect(page, 1, 0);
  script().chooseFile(scratchFile("piece.htm", "<p>\n</p>\r<br>"));
  choose({"Insert", "File"});
  EXPECT_EQ(editor()->Text(), QStringLiteral("p<p>\n</p>\r<br>\r\nq\nr\r\ns\r\n"));
}

}  // namespace
}  // namespace tessaly::testing
