// The tables generator: a whole table right after the selection, with counts above 100 confirmed.
#include "DialogFixture.h"

namespace tessaly::testing {
namespace {

using TessalyTables = TessalyDialogTest;

// One row holding one empty cell, with CRLF line ends; with the default counts of 1 and 1, the
// tables below hold this row.
const QString kOneCell = QStringLiteral("<TR>\r\n<TD></TD>\r\n</TR>\r\n");
const QString kLowerOneCell = QStringLiteral("<tr>\r\n<td></td>\r\n</tr>\r\n");

// One run of the generator: what names the trace, and upper and lower are the expected text after
// "word" in each tag case.
struct TableCase {
  const char* what;
  // Pairs of control name and value, entered in this order. A combo box takes the value as an
  // entry to pick; any other control has it typed.
  std::vector<std::pair<const char*, QString>> boxes;  // text boxes, then lists (by their entries)
  QString upper;
  QString lower;
};

class TessalyTablesCases : public TessalyDialogTest {
 protected:
  // The kind of control is found by looking up a QComboBox child of that name, so an unknown name
  // falls through to type().
  void fill(const TableCase& c) {
    for (const auto& [name, value] : c.boxes) {
      if (dialog->findChild<QComboBox*>(QLatin1String(name))) pick(name, value);
      else type(name, value);
    }
  }
};

// Each case is run in both tag cases. The expected strings show a fixed attribute order, BORDER,
// WIDTH, CELLPADDING, CELLSPACING, ALIGN, whatever order the boxes were filled in.
TEST_F(TessalyTablesCases, FieldsGiveTheTableInBothTagCases) {
  // Worked widths: EQUAL gives each cell 100 divided by the column count with the fraction
  // dropped, so 3 columns give 33% and 7 give 14%. CENTER alignment wraps the table in a CENTER
  // element rather than adding ALIGN. Empty count boxes give no row at all, while "0" columns
  // still give one cell. A font size goes into the caption and into each cell as a FONT element.
  const TableCase cases[] = {
      {"fresh", {}, "<TABLE WIDTH=\"100%\">\r\n" + kOneCell + "</TABLE>\r\n",
       "<table width=\"100%\">\r\n" + kLowerOneCell + "</table>\r\n"},
      {"centred, no width", {{"cboTableAlignment", "CENTER"}, {"txtTableWidth", ""}},
       "<CENTER>\r\n<TABLE>\r\n" + kOneCell + "</TABLE>\r\n</CENTER>\r\n",
       "<center>\r\n<table>\r\n" + kLowerOneCell + "</table>\r\n</center>\r\n"},
      {"right, absolute, border, padding, spacing",
       {{"cboTableAlignment", "RIGHT"},
        {"txtTableWidth", "400"},
        {"cboWidth", "ABSOLUTE"},
        {"txtBorderWidth", "1"},
        {"txtCellPadding", "2"},
        {"txtCellSpacing", "3"}},
       "<TABLE BORDER=\"1\" WIDTH=\"400\" CELLPADDING=\"2\" CELLSPACING=\"3\" ALIGN=\"RIGHT\">\r\n" + kOneCell +
           "</TABLE>\r\n",
       "<table border=\"1\" width=\"400\" cellpadding=\"2\" cellspacing=\"3\" align=\"RIGHT\">\r\n" + kLowerOneCell +
           "</table>\r\n"},
      {"three equal columns, cell alignment", {{"txtNumberColumns", "3"}, {"cboCellWidth", "EQUAL"},
                                               {"cboAlignData", "LEFT"}, {"cboVerticalAlignCell", "BOTTOM"}},
       "<TABLE WIDTH=\"100%\">\r\n<TR>\r\n" +
           QStringLiteral("<TD ALIGN=\"LEFT\" WIDTH=\"33%\" VALIGN=\"BOTTOM\"></TD>\r\n").repeated(3) +
           "</TR>\r\n</TABLE>\r\n",
       "<table width=\"100%\">\r\n<tr>\r\n" +
           QStringLiteral("<td align=\"LEFT\" width=\"33%\" valign=\"BOTTOM\"></td>\r\n").repeated(3) +
           "</tr>\r\n</table>\r\n"},
      {"seven equal columns, two rows", {{"txtNumberColumns", "7"}, {"txtNumberRows", "2"}, {"cboCellWidth", "EQUAL"}},
       "<TABLE WIDTH=\"100%\">\r\n" +
           ("<TR>\r\n" + QStringLiteral("<TD WIDTH=\"14%\"></TD>\r\n").repeated(7) + "</TR>\r\n").repeated(2) +
           "</TABLE>\r\n",
       "<table width=\"100%\">\r\n" +
           ("<tr>\r\n" + QStringLiteral("<td width=\"14%\"></td>\r\n").repeated(7) + "</tr>\r\n").repeated(2) +
           "</table>\r\n"},
      {"no columns, no rows", {{"txtNumberColumns", ""}, {"txtNumberRows", ""}},
       "<TABLE WIDTH=\"100%\">\r\n</TABLE>\r\n", "<table width=\"100%\">\r\n</table>\r\n"},
      {"zero columns", {{"txtNumberColumns", "0"}}, "<TABLE WIDTH=\"100%\">\r\n" + kOneCell + "</TABLE>\r\n",
       "<table width=\"100%\">\r\n" + kLowerOneCell + "</table>\r\n"},
      {"font size and caption", {{"cboFontSize", "4"}, {"txtTableCaption", "Prices"}, {"cboCaptionAlignment", "BOTTOM"}},
       "<TABLE WIDTH=\"100%\">\r\n<CAPTION ALIGN=\"BOTTOM\"><FONT SIZE=\"4\">Prices</FONT></CAPTION>\r\n"
       "<TR>\r\n<TD><FONT SIZE=\"4\"></FONT></TD>\r\n</TR>\r\n</TABLE>\r\n",
       "<table width=\"100%\">\r\n<caption align=\"BOTTOM\"><font size=\"4\">Prices</font></caption>\r\n"
       "<tr>\r\n<td><font size=\"4\"></font></td>\r\n</tr>\r\n</table>\r\n"},
  };
  for (const bool lower : {false, true}) {
    for (const TableCase& c : cases) {
      // The trace joins the case name and the tag case, for example "fresh lower".
      SCOPED_TRACE(std::string(c.what) + (lower ? " lower" : " upper"));
      UseLowercaseTags = lower;
      selectWord();
      show("frmTables");
      fill(c);
      click("cmdOK");
      EXPECT_EQ(writtenOverWord(), QStringLiteral("word") + (lower ? c.lower : c.upper));
      // OK both writes the table and unloads the dialog.
      EXPECT_FALSE(isLoaded("frmTables"));
    }
  }
}

// The font chooser sets the face, the first colour choice goes to the font colour and the second
// to the table colour. All three then show up in the labels and in the written table.
TEST_F(TessalyTables, ChosenFontColoursAndCaptionInBothTagCases) {
  for (const bool lower : {false, true}) {
    SCOPED_TRACE(lower ? "lower" : "upper");
    UseLowercaseTags = lower;
    setTextAndSelect(QString(), 0, 0);
    show("frmTables");
    // The scripted answers are used in the order of the clicks below: the font for cmdFont, 00FF80
    // for cmdFontColor, then blue for cmdTableColor.
    script()
        .chooseFont([](platform::FontDialog& d) { d.name = QStringLiteral("Arial"); })
        .chooseColor(QColor(0x00, 0xFF, 0x80))
        .chooseColor(QColor(0, 0, 255));
    click("cmdFont");
    click("cmdFontColor");
    click("cmdTableColor");
    EXPECT_EQ(text("lblFont"), QStringLiteral("Arial"));
    // The colour labels show the value as six hex digits in red, green, blue order.
    EXPECT_EQ(text("lblFontColor"), QStringLiteral("00FF80"));
    EXPECT_EQ(text("lblTableColor"), QStringLiteral("0000FF"));
    // The font label is a preview: its background takes the table colour and its text takes the
    // font colour.
    EXPECT_EQ(control<QLabel>("lblFont")->palette().color(QPalette::Base), QColor(0, 0, 255));
    EXPECT_EQ(control<QLabel>("lblFont")->palette().color(QPalette::Text), QColor(0x00, 0xFF, 0x80));
    type("txtTableCaption", QStringLiteral("My Table"));
    type("txtNumberRows", QStringLiteral("2"));
    type("txtBorderWidth", QStringLiteral("1"));
    pick("cboTableAlignment", QStringLiteral("LEFT"));
    click("cmdOK");
    // The caption text and the attribute values keep their case whatever the tag case.
    const QString upper = QStringLiteral(
        "<TABLE BORDER=\"1\" WIDTH=\"100%\" ALIGN=\"LEFT\">\r\n"
        "<CAPTION ALIGN=\"TOP\"><FONT COLOR=\"#00FF80\" FACE=\"Arial\">My Table</FONT></CAPTION>\r\n"
        "<TR BGCOLOR=\"#0000FF\">\r\n<TD><FONT COLOR=\"#00FF80\" FACE=\"Arial\"></FONT></TD>\r\n</TR>\r\n"
        "<TR BGCOLOR=\"#0000FF\">\r\n<TD><FONT COLOR=\"#00FF80\" FACE=\"Arial\"></FONT></TD>\r\n</TR>\r\n"
        "</TABLE>\r\n");
    // Two rows each get BGCOLOR from the table colour, and each cell gets the same FONT element as
    // the caption.
    const QString lowerText = QStringLiteral(
        "<table border=\"1\" width=\"100%\" align=\"LEFT\">\r\n"
        "<caption align=\"TOP\"><font color=\"#00FF80\" face=\"Arial\">My Table</font></caption>\r\n"
        "<tr bgcolor=\"#0000FF\">\r\n<td><font color=\"#00FF80\" face=\"Arial\"></font></td>\r\n</tr>\r\n"
        "<tr bgcolor=\"#0000FF\">\r\n<td><font color=\"#00FF80\" face=\"Arial\"></font></td>\r\n</tr>\r\n"
        "</table>\r\n");
    EXPECT_EQ(editor()->Text(), lower ? lowerText : upper);
  }
}

// A count above 100 is asked about first, columns before rows. Cancel sets that box back to 1,
// writes nothing and keeps the dialog open. OK goes on with the typed number.
TEST_F(TessalyTables, CountsAbove100AreConfirmedFirst) {
  setTextAndSelect(QString(), 0, 0);
  show("frmTables");
  type("txtNumberColumns", QStringLiteral("101"));
  type("txtNumberRows", QStringLiteral("500"));
  // Cancel on the columns: the box becomes 1, nothing is written, no question about the rows.
  script().answer(QStringLiteral("Do you really want 101 columns?"), platform::vbCancel);
  click("cmdOK");
  ASSERT_EQ(script().prompts.size(), 1);
  EXPECT_EQ(script().prompts[0].title, QStringLiteral("Tessaly"));
  EXPECT_EQ(script().prompts[0].icon, platform::PromptIcon::Exclamation);
  // The question is shown with OK and Cancel buttons, an exclamation icon and the title "Tessaly".
  EXPECT_EQ(script().prompts[0].buttons, platform::mbOKCancel);
  EXPECT_TRUE(isLoaded("frmTables"));
  EXPECT_EQ(text("txtNumberColumns"), QStringLiteral("1"));
  EXPECT_EQ(editor()->Text(), QString());

  // Cancel on the rows.
  script().answer(QStringLiteral("Do you really want 500 rows?"), platform::vbCancel);
  click("cmdOK");
  EXPECT_TRUE(isLoaded("frmTables"));
  EXPECT_EQ(text("txtNumberRows"), QStringLiteral("1"));
  EXPECT_EQ(editor()->Text(), QString());

  // OK goes on with the number as typed.
  type("txtNumberColumns", QStringLiteral("101"));
  script().answer(QStringLiteral("Do you really want 101 columns?"), platform::vbOK);
  click("cmdOK");
  EXPECT_FALSE(isLoaded("frmTables"));
  EXPECT_EQ(editor()->Text(), "<TABLE WIDTH=\"100%\">\r\n<TR>\r\n" + QStringLiteral("<TD></TD>\r\n").repeated(101) +
                                  "</TR>\r\n</TABLE>\r\n");
}

// Both questions are confirmed, which asks for 100000 by 100000 cells. The dialog still closes,
// and nothing is written after "word".
TEST_F(TessalyTables, ATableTooLargeForMemoryIsNotWrittenAndTheDialogCloses) {
  selectWord();
  show("frmTables");
  type("txtNumberColumns", QStringLiteral("100000"));
  type("txtNumberRows", QStringLiteral("100000"));
  script()
      .answer(QStringLiteral("Do you really want 100000 columns?"), platform::vbOK)
      .answer(QStringLiteral("Do you really want 100000 rows?"), platform::vbOK);
  click("cmdOK");
  EXPECT_FALSE(isLoaded("frmTables"));
  EXPECT_EQ(writtenOverWord(), QStringLiteral("word"));
}

// Counts that are not whole numbers, all with EQUAL widths. "2.5" columns give 2 cells of 50%,
// "abc" gives a row with no cells, and "-1" rows gives no rows at all.
TEST_F(TessalyTables, CountsThatAreNoWholeNumbers) {
  struct Case {
    QString columns, rows;
    QString cells;  // what stands between "<TABLE ...>" and "</TABLE>"
  };
  const Case cases[] = {
      {"2.5", "1", "<TR>\r\n" + QStringLiteral("<TD WIDTH=\"50%\"></TD>\r\n").repeated(2) + "</TR>\r\n"},
      {"abc", "1", "<TR>\r\n</TR>\r\n"},
      {"2", "-1", ""},
  };
  // Each case starts from an empty editor and a freshly shown dialog, so no entry carries over
  // from the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE((c.columns + QLatin1Char('/') + c.rows).toStdString());
    setTextAndSelect(QString(), 0, 0);
    show("frmTables");
    type("txtNumberColumns", c.columns);
    type("txtNumberRows", c.rows);
    pick("cboCellWidth", QStringLiteral("EQUAL"));
    click("cmdOK");
    EXPECT_EQ(editor()->Text(), "<TABLE WIDTH=\"100%\">\r\n" + c.cells + "</TABLE>\r\n");
  }
}

// Defaults of a fresh dialog: each list shows its first entry, except the font size list, which
// starts empty.
TEST_F(TessalyTables, TheDialogStartsWithItsDefaults) {
  show("frmTables");
  const std::pair<const char*, QStringList> lists[] = {
      {"cboCaptionAlignment", {"TOP", "BOTTOM"}},
      {"cboTableAlignment", {"AUTO", "LEFT", "CENTER", "RIGHT"}},
      {"cboWidth", {"PERCENT", "ABSOLUTE"}},
      {"cboAlignData", {"AUTO", "LEFT", "CENTER", "RIGHT"}},
      {"cboVerticalAlignCell", {"AUTO", "TOP", "MIDDLE", "BOTTOM"}},
      {"cboCellWidth", {"AUTO", "EQUAL"}},
      {"cboFontSize", {"1", "2", "3", "4", "5", "6", "7"}},
  };
  for (const auto& [list, items] : lists) {
    EXPECT_EQ(entries(list), items) << list;
    // cboFontSize is the one list expected to show no text. Every other list is expected to show
    // items[0].
    EXPECT_EQ(text(list), QString::fromLatin1(list) == QLatin1String("cboFontSize") ? QString() : items[0]) << list;
  }
  EXPECT_EQ(text("txtTableWidth"), QStringLiteral("100"));
  EXPECT_EQ(text("txtNumberColumns"), QStringLiteral("1"));
  EXPECT_EQ(text("txtNumberRows"), QStringLiteral("1"));
}

}  // namespace
}  // namespace tessaly::testing
