// The Links dialog: an anchor around the selection, with the kind of link, the address, an optional
// target and an optional link text before the selected text.
#include "DialogFixture.h"

namespace tessaly::testing {
namespace {

using TessalyLinks = TessalyDialogTest;

// Checks the anchor that the kind, address, link text and target give, in both tag cases.
TEST_F(TessalyLinks, FieldsGiveTheAnchorInBothTagCases) {
  struct Case {
    QString kind, address, linkText, target;
    QString upper;
    QString lower;
  };
  // Each kind is written before the address except "relative link"; the link text goes before the
  // selected word inside the anchor; a target of "none" writes no TARGET; and the address keeps
  // its case.
  const Case cases[] = {
      {"relative link", "page.htm", "Home", "none", "<A HREF=\"page.htm\">Homeword</A>", "<a href=\"page.htm\">Homeword</a>"},
      {"relative link", "page.htm", "Home", "_blank", "<A HREF=\"page.htm\" TARGET=\"_blank\">Homeword</A>",
       "<a href=\"page.htm\" target=\"_blank\">Homeword</a>"},
      {"http://", "Example.COM/x.htm", "", "main", "<A HREF=\"http://Example.COM/x.htm\" TARGET=\"main\">word</A>",
       "<a href=\"http://Example.COM/x.htm\" target=\"main\">word</a>"},
      {"ftp://", "ftp.host", "", "none", "<A HREF=\"ftp://ftp.host\">word</A>", "<a href=\"ftp://ftp.host\">word</a>"},
      {"mailto:", "Ann@Host", "Mail", "none", "<A HREF=\"mailto:Ann@Host\">Mailword</A>",
       "<a href=\"mailto:Ann@Host\">Mailword</a>"},
  };
  for (const bool lower : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE((c.kind + QLatin1Char(' ') + c.target + (lower ? " lower" : " upper")).toStdString());
      UseLowercaseTags = lower;
      selectWord();
      show("frmLinks");
      pick("cboTarget", c.target);
      pick("cboHREF", c.kind);
      type("txtLink", c.address);
      type("txtLinkName", c.linkText);
      click("cmdOK");
      // The anchor wraps the word, so the expected text does not start with "word".
      EXPECT_EQ(writtenOverWord(), lower ? c.lower : c.upper);
    }
  }
}

TEST_F(TessalyLinks, ListsAndWhatTheKindOfLinkEnables) {
  show("frmLinks");
  EXPECT_EQ(entries("cboHREF"), QStringList({"ftp://", "http://", "mailto:", "relative link"}));
  EXPECT_EQ(text("cboHREF"), QStringLiteral("http://"));
  EXPECT_EQ(entries("cboTarget"), QStringList({"none", "main", "_blank", "_self", "_parent", "_top"}));
  EXPECT_EQ(text("cboTarget"), QStringLiteral("none"));
  const std::pair<const char*, bool> kinds[] = {
      {"mailto:", false}, {"http://", true}, {"ftp://", false}, {"relative link", true}};
  for (const auto& [kind, on] : kinds) {
    pick("cboHREF", QLatin1String(kind));
    EXPECT_EQ(enabled("cboTarget"), on) << kind;
    EXPECT_EQ(enabled("cmdFindLink"), on) << kind;
  }
}

// A target picked before mailto: disables the list is still written.
TEST_F(TessalyLinks, ADisabledTargetStillCounts) {
  setTextAndSelect(QString(), 0, 0);
  show("frmLinks");
  pick("cboTarget", QStringLiteral("_blank"));
  pick("cboHREF", QStringLiteral("mailto:"));
  type("txtLink", QStringLiteral("a@b"));
  click("cmdOK");
  EXPECT_EQ(editor()->Text(), QStringLiteral("<A HREF=\"mailto:a@b\" TARGET=\"_blank\"></A>"));
}

TEST_F(TessalyLinks, FindLinkPutsThePagesNameWithoutItsFolderAfterTheKind) {
  const QString page = scratchFile(QStringLiteral("index.htm"), "<html>");
  setTextAndSelect(QString(), 0, 0);
  show("frmLinks");
  type("txtLink", QStringLiteral("typed.htm"));
  script().cancelFileDialog();
  click("cmdFindLink");
  EXPECT_EQ(text("txtLink"), QStringLiteral("typed.htm"));
  script().chooseFile(page);
  click("cmdFindLink");
  EXPECT_EQ(text("txtLink"), QStringLiteral("index.htm"));
  EXPECT_TRUE(ChosenPageName.isEmpty());
  click("cmdOK");
  EXPECT_EQ(editor()->Text(), QStringLiteral("<A HREF=\"http://index.htm\"></A>"));
}

}  // namespace
}  // namespace tessaly::testing
