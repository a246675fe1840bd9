// The child window's Insert menu: tag pairs around the selection, a comment, a page header, a page
// template, a standard rule, the date and time, a whole file, and three items that show tag dialogs.
#include <QDateTime>

#include "dialogs/TagDialogs.h"
#include "editor/Files.h"
#include "editor/FrameWindow.h"
#include "editor/MenuBinding.h"
#include "editor/TagText.h"
#include "editor/frmNotePad.h"
#include "platform/base/vbformat.h"
#include "ui_frmNotePad.h"

namespace tessaly {
namespace {

// The lines of a page's head, up to the head's end.
QStringList headLines() {
  // The lines run from the document type to the end of the head; each caller adds its own closing
  // lines.
  return {QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">"), QStringLiteral("<HTML>"),
          QStringLiteral("<HEAD>"), QStringLiteral("<TITLE></TITLE>"), QStringLiteral("</HEAD>")};
}

// The lines are joined with CR LF, with no break after the last one, converted to the current tag
// case and added at the selection.
void appendBlock(const QStringList& lines) { appendToSelection(inTagCase(lines.join(QStringLiteral("\r\n")))); }

}  // namespace

void frmNotePad::bindInsertMenu() {
  bindMenuItem(ui->mnuInsertBold, this, [this] { mnuInsertBold_Click(); });
  bindMenuItem(ui->mnuInsertItalic, this, [this] { mnuInsertItalic_Click(); });
  bindMenuItem(ui->mnuInsertUnderline, this, [this] { mnuInsertUnderline_Click(); });
  bindMenuItem(ui->mnuInsertParagraph, this, [this] { mnuInsertParagraph_Click(); });
  bindMenuItem(ui->mnuInsertHeadingOne, this, [this] { mnuInsertHeadingOne_Click(); });
  bindMenuItem(ui->mnuInsertHeadingTwo, this, [this] { mnuInsertHeadingTwo_Click(); });
  bindMenuItem(ui->mnuInsertHeadingThree, this, [this] { mnuInsertHeadingThree_Click(); });
  bindMenuItem(ui->mnuInsertHeadingFour, this, [this] { mnuInsertHeadingFour_Click(); });
  bindMenuItem(ui->mnuInsertHeadingFive, this, [this] { mnuInsertHeadingFive_Click(); });
  bindMenuItem(ui->mnuInsertHeadingSix, this, [this] { mnuInsertHeadingSix_Click(); });
  bindMenuItem(ui->mnuInsertComment, this, [this] { mnuInsertComment_Click(); });
  bindMenuItem(ui->mnuInsertHeader, this, [this] { mnuInsertHeader_Click(); });
  bindMenuItem(ui->mnuInsertStandardTemplate, this, [this] { mnuInsertStandardTemplate_Click(); });
  bindMenuItem(ui->mnuInsertRule, this, [this] { mnuInsertRule_Click(); });
  bindMenuItem(ui->mnuInsertTimeDate, this, [this] { mnuInsertTimeDate_Click(); });
  bindMenuItem(ui->mnuInsertFile, this, [this] { mnuInsertFile_Click(); });
  bindMenuItem(ui->mnuInsertList, this, [this] { mnuInsertList_Click(); });
  bindMenuItem(ui->mnuInsertSiteInformation, this, [this] { mnuInsertSiteInformation_Click(); });
  bindMenuItem(ui->mnuInsertSound, this, [this] { mnuInsertSound_Click(); });
}

// These are the same tag words that the special toolbar uses.
void frmNotePad::mnuInsertBold_Click() { wrapSelectionInTag(QStringLiteral("B")); }
void frmNotePad::mnuInsertItalic_Click() { wrapSelectionInTag(QStringLiteral("I")); }
void frmNotePad::mnuInsertUnderline_Click() { wrapSelectionInTag(QStringLiteral("U")); }
void frmNotePad::mnuInsertParagraph_Click() { wrapSelectionInTag(QStringLiteral("P")); }
void frmNotePad::mnuInsertHeadingOne_Click() { wrapSelectionInTag(QStringLiteral("H1")); }
void frmNotePad::mnuInsertHeadingTwo_Click() { wrapSelectionInTag(QStringLiteral("H2")); }
void frmNotePad::mnuInsertHeadingThree_Click() { wrapSelectionInTag(QStringLiteral("H3")); }
void frmNotePad::mnuInsertHeadingFour_Click() { wrapSelectionInTag(QStringLiteral("H4")); }
void frmNotePad::mnuInsertHeadingFive_Click() { wrapSelectionInTag(QStringLiteral("H5")); }
void frmNotePad::mnuInsertHeadingSix_Click() { wrapSelectionInTag(QStringLiteral("H6")); }

// The comment marks go to WrapSelection as literal opening and closing text, not as a tag word.
void frmNotePad::mnuInsertComment_Click() { WrapSelection(QStringLiteral("<!-- "), QStringLiteral(" -->")); }

// A header is the head followed directly by the closing HTML tag, with no body.
void frmNotePad::mnuInsertHeader_Click() { appendBlock(headLines() << QStringLiteral("</HTML>")); }

void frmNotePad::mnuInsertStandardTemplate_Click() {
  // The template adds an empty BODY pair between the head and the closing HTML tag.
  appendBlock(headLines() << QStringLiteral("<BODY>") << QStringLiteral("</BODY>") << QStringLiteral("</HTML>"));
}

// A single line is still added through appendBlock, so it follows the tag case as well.
void frmNotePad::mnuInsertRule_Click() { appendBlock({QStringLiteral("<HR WIDTH=\"95%\" ALIGN=\"CENTER\">")}); }

void frmNotePad::mnuInsertTimeDate_Click() {
  // The date goes into the frame's active editor, which need not be this window's. With no active
  // editor nothing is inserted, and the empty format text is passed as given.
  if (RichTextBox* editor = ActiveEditor()) editor->insertCommandText(platform::formatDate(QDateTime::currentDateTime(), QString()));
}

void frmNotePad::mnuInsertFile_Click() { InsertFileDialog(); }

// List uses the same dialog as the form toolbar's Lists button, and Sound the same as its Sound
// button.
void frmNotePad::mnuInsertList_Click() { showTagDialog(QStringLiteral("frmLists")); }
void frmNotePad::mnuInsertSiteInformation_Click() { showTagDialog(QStringLiteral("frmMetaName")); }
void frmNotePad::mnuInsertSound_Click() { showTagDialog(QStringLiteral("frmSound")); }

}  // namespace tessaly
