// Documents whose path ends in "rtf": read and written as rich text, colours and fonts kept.
#include "TessalyFixture.h"
#include "editor/Files.h"

namespace tessaly::testing {
namespace {

using TessalyRichText = TessalyTest;

// A rich text file: "plain " then "red" in red Courier New.
QString makeRtfFile(const QString& path) {
  // Builds the document in a RichTextBox and saves it in RTF format; in "plain red" the word
  // "plain " takes offsets 0 to 5 and "red" takes 6 to 8.
  platform::RichTextBox box;
  box.setText(QStringLiteral("plain red"));
  box.setSelStart(6);
  box.setSelLength(3);
  box.setSelColor(QColor(255, 0, 0));
  box.setSelFontName(QStringLiteral("Courier New"));
  box.setSelBold(true);
  // EXPECT_TRUE rather than ASSERT_TRUE, since gtest's ASSERT macros can only be used in functions
  // returning void, and this one returns the path.
  EXPECT_TRUE(box.SaveFile(path, platform::RichTextBox::rtfRTF));
  return path;
}

// Checks that the formatting from makeRtfFile survived. It selects offsets 6 to 8 and expects the
// text, colour, font and bold of "red", then selects "plain" (0 to 4) to make sure the red did not
// spread to the whole document.
void expectRedWord(RichTextBox* box) {
  box->setSelStart(6);
  box->setSelLength(3);
  EXPECT_EQ(box->SelText(), QStringLiteral("red"));
  EXPECT_EQ(box->SelColor(), QColor(255, 0, 0));
  EXPECT_EQ(box->SelFontName(), QStringLiteral("Courier New"));
  EXPECT_TRUE(box->SelBold());
  box->setSelStart(0);
  box->setSelLength(5);
  EXPECT_NE(box->SelColor(), QColor(255, 0, 0));
}

TEST_F(TessalyRichText, OpensChangesSavesAndReopensWithColoursAndFonts) {
  start();
  const QString path = makeRtfFile(scratchPath("letter.rtf"));
  script().chooseFile(path);
  choose({"File", "Open"});
  frmNotePad* form = active();
  ASSERT_EQ(form->Caption(), path);
  // A freshly opened file counts as unchanged in its slot's state.
  EXPECT_FALSE(DocumentStates[form->slot()].Changed);
  EXPECT_EQ(form->editor()->Text(), QStringLiteral("plain red"));
  expectRedWord(form->editor());

  form->editor()->setSelStart(0);
  // Typing at the caret shifts every later character by 5, so "red" moves from offset 6 to offset
  // 11.
  type(form->editor(), "very ");
  choose({"File", "Save"});
  // The saved file must still begin with the RTF header, so Save keeps the rich text format
  // instead of writing plain text.
  EXPECT_TRUE(readFile(path).startsWith("{\\rtf"));
  form->closeWindow();

  frmNotePad* again = openFile(path);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->editor()->Text(), QStringLiteral("very plain red"));
  // 11 = 6 + 5 for the typed "very "; the colour and font must have come back from the file on
  // disk, not from the closed window.
  again->editor()->setSelStart(11);
  again->editor()->setSelLength(3);
  EXPECT_EQ(again->editor()->SelColor(), QColor(255, 0, 0));
  EXPECT_EQ(again->editor()->SelFontName(), QStringLiteral("Courier New"));
}

TEST_F(TessalyRichText, SaveAsUnderAnRtfNameWritesRichText) {
  start();
  editor()->setText(QStringLiteral("colour"));
  editor()->setSelStart(0);
  editor()->setSelLength(6);
  editor()->setSelColor(QColor(0, 0, 255));
  const QString path = scratchPath("note_rtf");  // "rtf" without a dot counts too
  script().chooseFile(path);
  choose({"File", "Save As"});
  EXPECT_TRUE(readFile(path).startsWith("{\\rtf"));
  // Reopening from disk proves the blue was written into the file, not only kept in the editor.
  frmNotePad* form = openFile(path);
  ASSERT_NE(form, nullptr);
  form->editor()->setSelStart(0);
  form->editor()->setSelLength(6);
  EXPECT_EQ(form->editor()->SelColor(), QColor(0, 0, 255));
}

TEST_F(TessalyRichText, ARichTextFileThatCannotBeReadOpensNoWindowAndSaysSo) {
  start();
  type(editor(), "mine");
  frmNotePad* before = active();
  // The ".rtf" name selects the rich text reader, but the contents are plain words, so reading
  // fails.
  const QString path = scratchFile("broken.rtf", "this is not rich text");
  script().answer("Can't open file " + path);
  // A failed read returns nullptr after the expected prompt and leaves the existing child, its
  // text and the active window exactly as they were.
  EXPECT_EQ(OpenDocumentFile(path), nullptr);
  EXPECT_EQ(active(), before);
  EXPECT_EQ(mdiArea()->subWindowList().size(), 1);
  EXPECT_EQ(frame->openChildren(), QList<frmNotePad*>{before});
  EXPECT_EQ(editor()->Text(), QStringLiteral("mine"));
  // The slot it took is free again and goes to the next document.
  choose({"File", "New"});
  EXPECT_EQ(active()->Caption(), QStringLiteral("Untitled:2"));
  // The failed read does not touch the file on disk.
  EXPECT_EQ(readFile(path), QByteArray("this is not rich text"));
}

}  // namespace
}  // namespace tessaly::testing
