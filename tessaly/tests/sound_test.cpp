// The Sound dialog: a BGSOUND or EMBED tag right after the selection.
#include "DialogFixture.h"

namespace tessaly::testing {
namespace {

using TessalySound = TessalyDialogTest;

TEST_F(TessalySound, BrowserAndPlayStyleGiveTheTagInBothTagCases) {
  const QString tune = scratchFile(QStringLiteral("Tune.MID"), "MThd");
  struct Case {
    QString browser, style;
    QString upper;
    QString lower;
  };
  const Case cases[] = {
      {"EXPLORER", "LOOP", "<BGSOUND SRC=\"Tune.MID\" LOOP=\"INFINITE\">", "<bgsound src=\"Tune.MID\" loop=\"INFINITE\">"},
      {"EXPLORER", "PLAY ONCE", "<BGSOUND SRC=\"Tune.MID\" LOOP=\"1\">", "<bgsound src=\"Tune.MID\" loop=\"1\">"},
      {"NETSCAPE", "LOOP", "<EMBED SRC=\"Tune.MID\" AUTOSTART=\"TRUE\" LOOP=\"TRUE\" HIDDEN=\"TRUE\">",
       "<embed src=\"Tune.MID\" autostart=\"TRUE\" loop=\"TRUE\" hidden=\"TRUE\">"},
      {"NETSCAPE", "PLAY ONCE", "<EMBED SRC=\"Tune.MID\" AUTOSTART=\"TRUE\" LOOP=\"FALSE\" HIDDEN=\"TRUE\">",
       "<embed src=\"Tune.MID\" autostart=\"TRUE\" loop=\"FALSE\" hidden=\"TRUE\">"},
  };
  for (const bool lower : {false, true}) {
    for (const Case& c : cases) {
      // The trace names the case, for example "NETSCAPE PLAY ONCE lower", so a failed expectation
      // shows which of the eight runs it came from.
      SCOPED_TRACE((c.browser + QLatin1Char(' ') + c.style + (lower ? " lower" : " upper")).toStdString());
      UseLowercaseTags = lower;
      selectWord();
      show("frmSound");
      pick("cboBrowser", c.browser);
      pick("cboLoop", c.style);
      script().chooseFile(tune);
      click("cmdFindSound");
      // The box shows only the chosen file's name, not its folder, and ChosenSoundPath is expected
      // to be empty once the chooser has returned.
      EXPECT_EQ(text("txtSound"), QStringLiteral("Tune.MID"));
      EXPECT_TRUE(ChosenSoundPath.isEmpty());
      click("cmdOK");
      // For example, EXPLORER with PLAY ONCE in lower case gives "word<bgsound src=\"Tune.MID\"
      // loop=\"1\">": the names turn lower, but the file name and the values keep their case.
      EXPECT_EQ(writtenOverWord(), QStringLiteral("word") + (lower ? c.lower : c.upper));
    }
  }
}

// With nothing typed and nothing changed, the dialog stands at NETSCAPE and LOOP, so OK writes an
// EMBED tag with an empty SRC into the empty editor.
TEST_F(TessalySound, AFreshDialogWritesTheEmbedFormAndATypedSoundAsTyped) {
  setTextAndSelect(QString(), 0, 0);
  show("frmSound");
  EXPECT_EQ(entries("cboBrowser"), QStringList({"EXPLORER", "NETSCAPE"}));
  EXPECT_EQ(text("cboBrowser"), QStringLiteral("NETSCAPE"));
  EXPECT_EQ(entries("cboLoop"), QStringList({"LOOP", "PLAY ONCE"}));
  EXPECT_EQ(text("cboLoop"), QStringLiteral("LOOP"));
  click("cmdOK");
  EXPECT_EQ(editor()->Text(), QStringLiteral("<EMBED SRC=\"\" AUTOSTART=\"TRUE\" LOOP=\"TRUE\" HIDDEN=\"TRUE\">"));

  setTextAndSelect(QString(), 0, 0);
  show("frmSound");
  type("txtSound", QStringLiteral("music/Song.wav"));
  // A typed path, not one from the chooser, is expected to show a download time of "0.00".
  EXPECT_EQ(text("lblDownloadTime"), QStringLiteral("0.00"));
  pick("cboBrowser", QStringLiteral("EXPLORER"));
  click("cmdOK");
  EXPECT_EQ(editor()->Text(), QStringLiteral("<BGSOUND SRC=\"music/Song.wav\" LOOP=\"INFINITE\">"));
}

}  // namespace
}  // namespace tessaly::testing
