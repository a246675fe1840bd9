// The Lists dialog: a UL or OL element with empty items, right after the selection.
#include "DialogFixture.h"

namespace tessaly::testing {
namespace {

using TessalyLists = TessalyDialogTest;

// Checks the list element that the kind and the typed count give, in both tag cases.
TEST_F(TessalyLists, KindAndNumberGiveTheListInBothTagCases) {
  struct Case {
    QString kind;
    QString number;
    QString upper;
    QString lower;
  };
  // The count gives the number of LI lines: an empty box, 0, −2 and "many" give none, and "2.7"
  // gives two; every line, the closing tag included, ends in CR LF.
  const Case cases[] = {
      {"BULLETED", "1", "<UL>\r\n<LI></LI>\r\n</UL>\r\n", "<ul>\r\n<li></li>\r\n</ul>\r\n"},
      {"NUMBERED", "3", "<OL>\r\n<LI></LI>\r\n<LI></LI>\r\n<LI></LI>\r\n</OL>\r\n",
       "<ol>\r\n<li></li>\r\n<li></li>\r\n<li></li>\r\n</ol>\r\n"},
      {"BULLETED", "", "<UL>\r\n</UL>\r\n", "<ul>\r\n</ul>\r\n"},
      {"NUMBERED", "0", "<OL>\r\n</OL>\r\n", "<ol>\r\n</ol>\r\n"},
      {"BULLETED", "-2", "<UL>\r\n</UL>\r\n", "<ul>\r\n</ul>\r\n"},
      {"BULLETED", "2.7", "<UL>\r\n<LI></LI>\r\n<LI></LI>\r\n</UL>\r\n", "<ul>\r\n<li></li>\r\n<li></li>\r\n</ul>\r\n"},
      // Letters are no number: no items.
      {"BULLETED", "many", "<UL>\r\n</UL>\r\n", "<ul>\r\n</ul>\r\n"},
  };
  for (const bool lower : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE((c.kind + QLatin1Char(' ') + c.number + (lower ? " lower" : " upper")).toStdString());
      UseLowercaseTags = lower;
      selectWord();
      show("frmLists");
      // The kind list is checked again each time the dialog is loaded.
      EXPECT_EQ(entries("cboListType"), QStringList({"BULLETED", "NUMBERED"}));
      pick("cboListType", c.kind);
      type("txtNumber", c.number);
      click("cmdOK");
      EXPECT_EQ(writtenOverWord(), QStringLiteral("word") + (lower ? c.lower : c.upper));
    }
  }
}

// The dialog starts at BULLETED with a count of 1.
TEST_F(TessalyLists, TheDefaultsAndTheCaretInTheMiddleOfALine) {
  setTextAndSelect(QStringLiteral("abcd"), 2, 0);
  show("frmLists");
  EXPECT_EQ(text("cboListType"), QStringLiteral("BULLETED"));
  EXPECT_EQ(text("txtNumber"), QStringLiteral("1"));
  click("cmdOK");
  // The caret at 2 in "abcd" puts the list between "ab" and "cd", and its final CR LF comes before
  // "cd".
  EXPECT_EQ(editor()->Text(), QStringLiteral("ab<UL>\r\n<LI></LI>\r\n</UL>\r\ncd"));
}

// A count of 1000000000 leaves the text unchanged, and OK still unloads the dialog.
TEST_F(TessalyLists, ACountTooLargeForMemoryWritesNothingAndStillCloses) {
  selectWord();
  show("frmLists");
  type("txtNumber", QStringLiteral("1000000000"));
  click("cmdOK");
  EXPECT_FALSE(isLoaded("frmLists"));
  EXPECT_EQ(writtenOverWord(), QStringLiteral("word"));
}

}  // namespace
}  // namespace tessaly::testing
