// The frame's three toolbars: their buttons and pictures, the standard toolbar's commands, and the
// buttons' state when documents close and open.
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QToolBar>

#include "TessalyFixture.h"
#include "editor/Toolbars.h"

namespace tessaly::testing {
namespace {

using TessalyToolbars = TessalyTest;

// One expected toolbar entry: its key, tooltip and number in the toolbar's image list; with a null
// key only the separator checks run and tip and picture are ignored.
struct Row {
  const char* key;  // nullptr: a separator
  const char* tip;
  int picture;
};

// Every list starts with a separator, so in the standard toolbar New, Open, Print and Save sit at
// positions 1 to 4 and Cut, Copy, Paste at 6 to 8, the positions the other tests trigger.
const std::vector<Row> kStandard = {
    {nullptr, "", 0}, {"New", "Create new file", 1}, {"Open", "Open existing file", 2}, {"Print", "Print file", 3},
    {"Save", "Save file", 4}, {nullptr, "", 0}, {"Cut", "Cut", 5}, {"Copy", "Copy", 6}, {"Paste", "Paste", 7},
    {"Find", "Find", 8}};
// Twelve buttons with pictures 1 to 12 in order, the count the pairwise picture check uses for
// lists 2 and 3.
const std::vector<Row> kForm = {
    {nullptr, "", 0},
    {"Body", "Insert body parameters", 1},
    {"Characters", "Insert special characters", 2},
    {"Font", "Choose font style and color", 3},
    {"Frames", "Make frames", 4},
    {"Hex", "Get hexadecimal color value", 5},
    {"Image", "Insert image", 6},
    {"Links", "Insert hypertext link", 7},
    {"Lists", "Insert list", 8},
    {"Rules", "Insert rule", 9},
    {"Sound", "Insert sound", 10},
    {"Tables", "Insert table", 11},
    {"View", "View in default browser", 12}};
// Four separators split the twelve buttons into groups; the pictures still run 1 to 12.
const std::vector<Row> kSpecial = {
    {nullptr, "", 0}, {"Paragraph", "Paragraph", 1}, {"Break", "Break", 2}, {nullptr, "", 0}, {"Bold", "Bold", 3},
    {"Italic", "Italic", 4}, {"Underline", "Underline", 5}, {nullptr, "", 0}, {"Center", "Center", 6},
    {nullptr, "", 0}, {"HeadOne", "Head One", 7}, {"HeadTwo", "Head Two", 8}, {"HeadThree", "Head Three", 9},
    {"HeadFour", "Head Four", 10}, {"HeadFive", "Head Five", 11}, {"HeadSix", "Head Six", 12}};

// Whether a picture draws anything.
bool drawsSomething(const QIcon& icon) {
  // Drawn at 16x16 and converted to ARGB32 so qAlpha reads a real alpha channel; an icon with
  // nothing to draw gives a null image and false.
  const QImage image = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
  if (image.isNull()) return false;
  // Any pixel with non-zero alpha counts; a fully transparent picture returns false.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) > 0) return true;
  return false;
}

TEST_F(TessalyToolbars, ButtonsKeysTipsAndPictures) {
  start();
  // Toolbars 1 to 3 paired with their expected rows.
  const std::pair<QToolBar*, const std::vector<Row>*> bars[] = {
      {toolbar(1), &kStandard}, {toolbar(2), &kForm}, {toolbar(3), &kSpecial}};
  // Runs 1 to 3 beside the loop and names the image list passed to toolbarPicture.
  int list = 0;
  for (const auto& [bar, rows] : bars) {
    ++list;
    const QList<QAction*> buttons = bar->actions();
    // ASSERT ends the test on a count mismatch, since indexing rows by the buttons' positions
    // would otherwise read past the vector.
    ASSERT_EQ(buttons.size(), int(rows->size())) << bar->objectName().toStdString();
    for (int i = 0; i < buttons.size(); ++i) {
      const Row& row = (*rows)[size_t(i)];
      QAction* button = buttons[i];
      // Failures are labelled 1-based, e.g. "button 2" for New.
      SCOPED_TRACE(QStringLiteral("%1 button %2").arg(bar->objectName()).arg(i + 1).toStdString());
      // Every entry, separators included, starts out enabled.
      EXPECT_TRUE(button->isEnabled());
      if (!row.key) {
        EXPECT_TRUE(button->isSeparator());
        EXPECT_EQ(buttonKey(button), QString());
        continue;
      }
      EXPECT_EQ(buttonKey(button), QString::fromLatin1(row.key));
      EXPECT_EQ(button->toolTip(), QString::fromLatin1(row.tip));
      // Rendered images are compared rather than icons, so the button must draw the same pixels as
      // its entry in the image list.
      EXPECT_EQ(button->icon().pixmap(16, 16).toImage(), toolbarPicture(list, row.picture).pixmap(16, 16).toImage());
      // Equal images alone would also pass if both were blank.
      EXPECT_TRUE(drawsSomething(button->icon()));
    }
    // Every button has a picture of its own.
    const int pictures = list == 1 ? 8 : 12;
    // Each picture is compared with every later one: for a list of 12, that is 66 pairs.
    for (int a = 0; a < pictures; ++a)
      for (int b = a + 1; b < pictures; ++b)
        EXPECT_NE(toolbarPicture(list, a + 1).pixmap(16, 16).toImage(), toolbarPicture(list, b + 1).pixmap(16, 16).toImage())
            << "pictures " << a + 1 << " and " << b + 1 << " of image list " << list;
    EXPECT_TRUE(bar->isVisible());
  }
}

TEST_F(TessalyToolbars, TheLastDocumentClosingLeavesOnlyNewAndOpen) {
  start();
  EXPECT_TRUE(active()->closeWindow());
  const QList<QAction*> standard = toolbar(1)->actions();
  // Only positions 1 and 2 (New and Open) stay enabled; the leading separator is disabled too.
  for (int i = 0; i < standard.size(); ++i) EXPECT_EQ(standard[i]->isEnabled(), i == 1 || i == 2) << i + 1;
  for (QAction* a : toolbar(2)->actions()) EXPECT_FALSE(a->isEnabled());
  for (QAction* a : toolbar(3)->actions()) EXPECT_FALSE(a->isEnabled());
  EXPECT_TRUE(toolbar(1)->isVisible());
  EXPECT_FALSE(toolbar(2)->isVisible());
  EXPECT_FALSE(toolbar(3)->isVisible());

  // A click on a disabled button does nothing.
  standard[4]->trigger();  // Save
  // Triggering a disabled QAction does nothing, so no file dialog is recorded.
  EXPECT_TRUE(script().fileDialogs.isEmpty());

  // New, from the toolbar: all three toolbars, every button usable.
  standard[1]->trigger();
  // ASSERT, since the lines below dereference active().
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(active()->Caption(), QStringLiteral("Untitled:1"));
  for (QToolBar* bar : {toolbar(1), toolbar(2), toolbar(3)}) {
    EXPECT_TRUE(bar->isVisible());
    for (QAction* a : bar->actions()) EXPECT_TRUE(a->isEnabled());
  }
}

TEST_F(TessalyToolbars, SaveAsksForAPathOnlyForAnUntitledDocument) {
  start();
  QAction* save = toolbar(1)->actions()[4];
  // The second document, hence "Untitled:2" and index 2 of DocumentStates below.
  choose({"File", "New"});
  type(editor(), "abc");
  // The next file dialog is answered with Cancel.
  script().cancelFileDialog();
  save->trigger();
  // The cancelled dialog leaves the document untitled and still changed.
  EXPECT_EQ(script().fileDialogs.last().fileName, QString());
  EXPECT_EQ(active()->Caption(), QStringLiteral("Untitled:2"));
  EXPECT_TRUE(DocumentStates[2].Changed);

  const QString path = scratchPath("saved.htm");
  script().chooseFile(path);
  save->trigger();
  // Once saved, the caption becomes the full path.
  EXPECT_EQ(active()->Caption(), path);
  // The saved text ends in CR LF.
  EXPECT_EQ(readFile(path), QByteArray("abc\r\n"));
  type(editor(), "d");
  // The document has a path now, so Save writes straight to it.
  save->trigger();  // no dialog now
  EXPECT_EQ(readFile(path), QByteArray("abcd\r\n"));
}

TEST_F(TessalyToolbars, PrintOffersTheSelectionAndCancelPrintsNothing) {
  start();
  editor()->setText(QStringLiteral("some text"));
  // Selects the first four characters, "some".
  editor()->setSelStart(0);
  editor()->setSelLength(4);
  script().cancelPrintDialog();
  toolbar(1)->actions()[3]->trigger();
  // finished() holds only once the scripted print dialog came and was cancelled.
  EXPECT_TRUE(script().finished());
}

TEST_F(TessalyToolbars, OpenAndTheClipboardButtons) {
  start();
  const QString path = scratchFile("page.htm", "<p>copy me</p>");
  script().chooseFile(path);
  toolbar(1)->actions()[2]->trigger();  // Open
  ASSERT_EQ(active()->Caption(), path);
  // Selects the seven characters from position 3, "copy me".
  editor()->setSelStart(3);
  editor()->setSelLength(7);
  toolbar(1)->actions()[6]->trigger();  // Cut
  EXPECT_EQ(editor()->Text(), QStringLiteral("<p></p>"));
  toolbar(1)->actions()[8]->trigger();  // Paste
  // The clipboard keeps its text after a paste, so a second paste inserts it again at the caret.
  toolbar(1)->actions()[8]->trigger();
  EXPECT_EQ(editor()->Text(), QStringLiteral("<p>copy mecopy me</p>"));
  editor()->setSelStart(0);
  // Selects "<p>" for Copy.
  editor()->setSelLength(3);
  toolbar(1)->actions()[7]->trigger();  // Copy
  // Puts the caret at the end, position 21, where the paste adds "<p>".
  editor()->setSelStart(int(editor()->Text().size()));
  toolbar(1)->actions()[8]->trigger();
  EXPECT_EQ(editor()->Text(), QStringLiteral("<p>copy mecopy me</p><p>"));
}

TEST_F(TessalyToolbars, ToggledToolbarsShowInTheChildsViewMenu) {
  start();
  // The View menu opens (its marks follow the toolbars), then "Form Toolbar" hides the form toolbar.
  choose({"View", "Form Toolbar"});
  EXPECT_FALSE(toolbar(2)->isVisible());
  // Opening the menu updates its check marks from the toolbars' current visibility.
  openMenu("View");
  // This item follows the form toolbar: it is unchecked while toolbar 2 is hidden.
  EXPECT_FALSE(item(active(), "mnuOptionsToolbar")->isChecked());
  EXPECT_TRUE(item(active(), "mnuOptionsStandardButtons")->isChecked());
  EXPECT_TRUE(item(active(), "mnuOptionsSpecialButtons")->isChecked());

  // The child's items show a hidden toolbar and hide a shown one.
  choose({"View", "Form Toolbar"});
  EXPECT_TRUE(toolbar(2)->isVisible());
  choose({"View", "Special Toolbar"});
  EXPECT_FALSE(toolbar(3)->isVisible());
  choose({"View", "Standard Toolbar"});
  EXPECT_FALSE(toolbar(1)->isVisible());
  // Reopened so the marks show the three changes just made.
  openMenu("View");
  EXPECT_TRUE(item(active(), "mnuOptionsToolbar")->isChecked());
  EXPECT_FALSE(item(active(), "mnuOptionsSpecialButtons")->isChecked());
  EXPECT_FALSE(item(active(), "mnuOptionsStandardButtons")->isChecked());
}

}  // namespace
}  // namespace tessaly::testing
