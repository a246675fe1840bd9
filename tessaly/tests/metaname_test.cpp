// The Site Information dialog: a comment line and the META tags of the filled boxes, right after the
// selection; the tag words follow the tag case, the typed text keeps its own.
#include "DialogFixture.h"

namespace tessaly::testing {
namespace {

using TessalyMetaName = TessalyDialogTest;

// The dialog writes this comment line before any META tag, so even the row with every box empty
// expects it; each line ends in \r\n as the dialog writes it.
const QString kComment = QStringLiteral("<!-- This material must go after /TITLE and before /HEAD -->\r\n");

TEST_F(TessalyMetaName, FilledBoxesGiveTheirTagsInOrderInBothTagCases) {
  struct Case {
    QString author, classification, description, keywords;
    QString upper;
    QString lower;
  };
  // Each row gives the four box texts and the text expected after the word under upper- and
  // lower-case tags. Filled boxes give their lines in the order author, classification,
  // description, keywords, and an empty box gives none. The last row shows that quotes typed in a
  // box go into CONTENT unchanged.
  const Case cases[] = {
      {"", "", "", "", kComment, kComment},
      {"abc", "", "", "", kComment + "<META NAME=\"AUTHOR\" CONTENT=\"abc\">\r\n",
       kComment + "<meta name=\"author\" content=\"abc\">\r\n"},
      {"", "", "", "HTML, Editor", kComment + "<META NAME=\"KEYWORDS\" CONTENT=\"HTML, Editor\">\r\n",
       kComment + "<meta name=\"keywords\" content=\"HTML, Editor\">\r\n"},
      {"Ann", "Web", "A \"Page\"", "K",
       kComment + "<META NAME=\"AUTHOR\" CONTENT=\"Ann\">\r\n<META NAME=\"CLASSIFICATION\" CONTENT=\"Web\">\r\n"
                  "<META NAME=\"DESCRIPTION\" CONTENT=\"A \"Page\"\">\r\n<META NAME=\"KEYWORDS\" CONTENT=\"K\">\r\n",
       kComment + "<meta name=\"author\" content=\"Ann\">\r\n<meta name=\"classification\" content=\"Web\">\r\n"
                  "<meta name=\"description\" content=\"A \"Page\"\">\r\n<meta name=\"keywords\" content=\"K\">\r\n"},
  };
  for (const bool lower : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE((c.author + c.keywords + (lower ? " lower" : " upper")).toStdString());
      // The tag case is set before each fresh dialog is shown; the outer loop runs every row in
      // upper case first, then in lower case.
      UseLowercaseTags = lower;
      selectWord();
      show("frmMetaName");
      type("txtAuthor", c.author);
      type("txtClassification", c.classification);
      type("txtDescription", c.description);
      type("txtKeyWords", c.keywords);
      click("cmdOK");
      // The lines go right after the selected word, which stays in place, so every expected text
      // starts with "word".
      EXPECT_EQ(writtenOverWord(), QStringLiteral("word") + (lower ? c.lower : c.upper));
    }
  }
}

TEST_F(TessalyMetaName, EnterInABoxWritesNothing) {
  selectWord();
  show("frmMetaName");
  // The dialog is activated first so that the click and the typed keys go to it.
  platform::testing::activate(dialog);
  QTest::mouseClick(control<QLineEdit>("txtAuthor"), Qt::LeftButton);
  platform::testing::type(QStringLiteral("abc"));
  press(Qt::Key_Return);
  // Return in a box neither closes the dialog nor acts as OK: the box keeps its text, the dialog
  // stays loaded and the document still holds only the word.
  EXPECT_EQ(text("txtAuthor"), QStringLiteral("abc"));
  EXPECT_TRUE(isLoaded("frmMetaName"));
  EXPECT_EQ(writtenOverWord(), QStringLiteral("word"));
}

}  // namespace
}  // namespace tessaly::testing
