// The new-document wizard: the text it writes for given fields (bare CR after the two image lines), its
// closing message, its save question before it opens and the document saved then, its colour buttons.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <utility>
#include <vector>

#include "DovrahFixture.h"
#include "dialogs/color1.h"
#include "platform/files/textfile.h"
#include "testing/faults.h"

namespace dovrahtml::testing {
namespace {

const QString kQuestion = QStringLiteral("File has changed. Do you wish to save it before using Veskar Wizard?");
const QString kDone = QStringLiteral(
    "Ok. Now the basic form of your HTML docuemnt has been created.\r\r"
    "Now you must correct the settings and adjust them as your desire\r"
    "You can also use the templates for a basic form of your HTML documet\r\r"
    "Thank you for using Veskar HTML Wizard");
const QString kAd = QStringLiteral(
    "<!-- This help file was created with Veskar -->\n<!-- A freeware HTML editor, using HTML Wizard -->\n");
const QString kMetas = QStringLiteral(
    "<META NAME=\"AUTHOR\" CONTENT=\"Author's name\">\n"
    "<META NAME=\"DESCRIPTION\" CONTENT=\"Description of page.\">\n"
    "<META NAME=\"KEYWORDS\" CONTENT=\"Keywords\">\n"
    "<META NAME=\"GENERATOR\" CONTENT=\"Veskar 4.01\">\n");

class DovrahWizard : public DovrahFixture {
 protected:
  // Tools > New HTML Wizard... on an unchanged document.
  QWidget* wizard() { return showWindow(QStringLiteral("htmlwiz1")); }

  // Fills the fields by name: a check box takes "1" or "0", a box or list its text.
  static void fillIn(QWidget* w, const std::vector<std::pair<const char*, QString>>& fields) {
    for (const auto& [name, value] : fields) fill(w, QLatin1String(name), value);
  }
};

TEST_F(DovrahWizard, WritesThePartsOfItsFieldsInOrder) {
  struct Case {
    std::vector<std::pair<const char*, QString>> fields;
    QString text;
  };
  const QString type = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">");
  const std::vector<Case> cases = {
      // The start state: the advertisement only.
      {{}, kAd + "<BODY>\n"},
      {{{"Check2", "0"}}, "<BODY>\n"},
      {{{"Combo1", type}, {"Check1", "1"}}, kAd + type + "\n" + kMetas + "<BODY>\n"},
      {{{"Check2", "0"}, {"Text1", "My page"}}, "<HEAD>\n<TITLE>My page</TITLE>\n</HEAD>\n<BODY>\n"},
      {{{"Check2", "0"}, {"Text2", "FFFFFF"}, {"Text3", "000000"}}, "<BODY BGCOLOR=#FFFFFF TEXT=#000000>\n"},
      {{{"Check2", "0"}, {"Text7", "bg.gif"}, {"Text4", "1"}, {"Text5", "2"}, {"Text6", "3"}},
       "<BODY background=\"bg.gif\" LINK=#1 VLINK=#2 ALINK=#3>\n"},
      // The two image lines end with CR LF; the heading follows at once, the rule right behind it.
      {{{"Check2", "0"}, {"Check3", "1"}, {"Check4", "1"}, {"Text8", "Welcome"}, {"Check5", "1"}},
       "<BODY>\n<IMG SRC=\"your image\">\r\n<IMG SRC=\"your image map\" USEMAP=\"where map infos are\">\r\n"
       "<H1 ALIGN=youralign>Welcome</H1><HR WIdth=xx% SIZE=x>\n"},
      {{{"Check2", "0"}, {"Check4", "1"}}, "<BODY>\n<IMG SRC=\"your image map\" USEMAP=\"where map infos are\">\r\n"},
      // Everything, values as typed.
      {{{"Combo1", "typed type"},
        {"Text1", "T & <t>"},
        {"Check1", "1"},
        {"Text7", "b\"g"},
        {"Text2", "1"},
        {"Text3", "2"},
        {"Text4", "3"},
        {"Text5", "4"},
        {"Text6", "5"},
        {"Check3", "1"},
        {"Text8", "H"},
        {"Check5", "1"}},
       kAd + "typed type\n" + kMetas + "<HEAD>\n<TITLE>T & <t></TITLE>\n</HEAD>\n" +
           "<BODY background=\"b\"g\" BGCOLOR=#1 TEXT=#2 LINK=#3 VLINK=#4 ALINK=#5>\n<IMG SRC=\"your image\">\r\n"
           "<H1 ALIGN=youralign>H</H1><HR WIdth=xx% SIZE=x>\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    setText(QStringLiteral("xx abc yy"), 3, 3);
    QWidget* w = wizard();
    ASSERT_NE(w, nullptr);
    fillIn(w, c.fields);
    script().answer(kDone);
    clickButton(w, QStringLiteral("Ok"));
    ASSERT_TRUE(script().finished()) << script().pendingText().toStdString();
    EXPECT_FALSE(w->isVisible());
    // The document holds the text as written, bare line feeds and carriage returns alike.
    EXPECT_EQ(editor().Text(), QStringLiteral("xx ") + c.text + QStringLiteral(" yy"));
    EXPECT_EQ(editor().SelStart(), 3 + c.text.size());
    EXPECT_EQ(selectionLength(), 0);
    w->close();
    platform::testing::processEvents();
  }
}

TEST_F(DovrahWizard, KeepsItsFieldsUntilClosedAndCancelWritesNothing) {
  QWidget* w = wizard();
  fillIn(w, {{"Text1", "Kept"}, {"Check1", "1"}, {"Check2", "0"}});
  setText(QStringLiteral("doc"), 3);
  clickButton(w, QStringLiteral("Cancel"));
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(text(), QStringLiteral("doc"));
  EXPECT_EQ(wizard(), w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(control<QLineEdit>(w, QStringLiteral("Text1"))->text(), QStringLiteral("Kept"));
  EXPECT_TRUE(control<QCheckBox>(w, QStringLiteral("Check1"))->isChecked());
  // The close box unloads it: the next one starts with the advertisement ticked and nothing else.
  w->close();
  platform::testing::processEvents();
  EXPECT_EQ(loaded(QStringLiteral("htmlwiz1")), nullptr);
  QWidget* fresh = wizard();
  EXPECT_EQ(control<QLineEdit>(fresh, QStringLiteral("Text1"))->text(), QString());
  EXPECT_FALSE(control<QCheckBox>(fresh, QStringLiteral("Check1"))->isChecked());
  EXPECT_TRUE(control<QCheckBox>(fresh, QStringLiteral("Check2"))->isChecked());
  auto* types = control<QComboBox>(fresh, QStringLiteral("Combo1"));
  EXPECT_EQ(types->currentText(), QString());
  EXPECT_EQ(types->count(), 9);
  EXPECT_EQ(types->itemText(0), QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">"));
  EXPECT_EQ(types->itemText(8), QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML Level 3//EN\">"));
  EXPECT_EQ(fresh->windowTitle(), QStringLiteral("New HTML Document Wizard"));
}

TEST_F(DovrahWizard, AnUnchangedDocumentOpensTheWizardWithoutAQuestion) {
  // The starting document, and a document just saved.
  for (int scene : {0, 1}) {
    if (scene == 1) {
      typeNew(QStringLiteral("<P>typed</P>"));
      script().chooseFile(scratch(QStringLiteral("saved.htm")));
      menu({"File...", "Save"});
      ASSERT_EQ(state().ChangeState, 0);
    }
    script().prompts.clear();
    QWidget* w = wizard();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(script().prompts.isEmpty());
    clickButton(w, QStringLiteral("Cancel"));
  }
}

TEST_F(DovrahWizard, YesSavesTheDocumentBeforeTheWizardWritesIntoIt) {
  const QString path = scratch(QStringLiteral("page.htm"));
  typeNew(QStringLiteral("<P>before</P>"));
  // An untitled document is saved through Save As.
  script().answer(kQuestion, platform::vbYes).chooseFile(path);
  menu({"Tools...", "New HTML Wizard..."});
  EXPECT_EQ(platform::testing::readFile(path), QByteArray("<P>before</P>"));
  EXPECT_EQ(state().CurrentFile, path);
  EXPECT_EQ(state().ChangeState, 0);
  QWidget* w = loaded(QStringLiteral("htmlwiz1"));
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  // The wizard writes at the caret of the document it found, which keeps its name.
  script().answer(kDone);
  clickButton(w, QStringLiteral("Ok"));
  const QString written = QStringLiteral("<P>before</P>") + kAd + QStringLiteral("<BODY>\n");
  EXPECT_EQ(editor().Text(), written);
  EXPECT_EQ(state().CurrentFile, path);
  // A named document is saved in place, without a dialog, with the wizard's line ends as they are.
  touchDocument();
  script().answer(kQuestion, platform::vbYes);
  menu({"File...", "New", "HTML document Wizard"});
  EXPECT_EQ(platform::testing::readFile(path), written.toLatin1());
  EXPECT_TRUE(w->isVisible());
}

TEST_F(DovrahWizard, AFailedSaveIsReportedAndTheWizardStillOpens) {
  const QString path = scratch(QStringLiteral("kept.htm"));
  platform::testing::writeFile(path, "old");
  open(path);
  menu({"Edit...", "Select All"});
  typeInDocument(QStringLiteral("new text"));
  ASSERT_EQ(text(), QStringLiteral("new text"));
  ASSERT_EQ(state().ChangeState, 2);
  // The failure is said; the file stays whole; the document is still changed.
  platform::testing::runInChild([&] {
    platform::testing::limitFileSize(2);
    script()
        .answer(kQuestion, platform::vbYes)
        .answer(QStringLiteral("Unable to save the file \"%1\".\nFile too large").arg(path));
    menu({"Tools...", "New HTML Wizard..."});
    EXPECT_EQ(platform::testing::readFile(path), QByteArray("old"));
    EXPECT_EQ(state().ChangeState, 2);
    QWidget* w = loaded(QStringLiteral("htmlwiz1"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
  });
  EXPECT_EQ(platform::testing::readFile(path), QByteArray("old"));
}

TEST_F(DovrahWizard, ChooseColorPutsThePickedCodeIntoTheBoxBesideIt) {
  QWidget* w = wizard();
  const char* boxes[] = {"Text2", "Text3", "Text4", "Text5", "Text6"};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    auto* button = control<QPushButton>(w, QStringLiteral("Command3(%1)").arg(i));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Choose Color"));
    QTest::mouseClick(button, Qt::LeftButton);
    platform::testing::processEvents();
    QWidget* picker = loaded(QStringLiteral("color1"));
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->isVisible());
    fill(picker, QStringLiteral("Text1"), QString::number(16 * i));
    clickButton(picker, QStringLiteral("Ok"));
    EXPECT_EQ(control<QLineEdit>(w, QLatin1String(boxes[i]))->text(), colorCode(16 * i, 0, 0));
  }
  script().answer(kDone);
  clickButton(w, QStringLiteral("Ok"));
  EXPECT_EQ(text(), kAd + QStringLiteral("<BODY BGCOLOR=#000000 TEXT=#100000 LINK=#200000 VLINK=#300000 ALINK=#400000>\n"));
}

}  // namespace
}  // namespace dovrahtml::testing
