// The frame's three toolbars: the standard toolbar (file, print, clipboard and find), the form toolbar
// (the tag dialogs and the view in the default browser) and the special toolbar (formatting tags around
// the selection). A click works on the frame's active child window and its editor.
#include <QAction>
#include <QToolBar>

#include "dialogs/TagDialogs.h"
#include "editor/Documents.h"
#include "editor/EditCommands.h"
#include "editor/Files.h"
#include "editor/Preview.h"
#include "editor/TagText.h"
#include "editor/Toolbars.h"
#include "editor/frmMDI.h"
#include "editor/frmNotePad.h"
#include "editor/frmReplace.h"
#include "platform/windows/handlers.h"
#include "ui_frmMDI.h"

// The button pictures are resources of this library.
static void initToolbarPictures() { Q_INIT_RESOURCE(toolbar); }

namespace tessaly {
namespace {

// Builds one toolbar from its button table. An entry with no key becomes a separator. Each other
// entry becomes an action whose object name joins the image-list number and the key: key "Font" in
// list 2 gives "Toolbar2_Font". The key is also the action's text and its "Key" property.
void fill(QToolBar* bar, const std::vector<ToolbarButton>& buttons, int imageList) {
  bar->setIconSize(QSize(16, 16));
  for (const ToolbarButton& b : buttons) {
    if (!b.key) {
      bar->addSeparator();
      continue;
    }
    QAction* button = bar->addAction(toolbarPicture(imageList, b.picture), QString::fromLatin1(b.key));
    button->setObjectName(QStringLiteral("Toolbar%1_%2").arg(imageList).arg(QLatin1String(b.key)));
    button->setToolTip(QString::fromLatin1(b.toolTip));
    button->setProperty("Key", QString::fromLatin1(b.key));
  }
}

// The form toolbar's keys and the tag dialogs they show.
struct DialogButton {
  const char* key;
  const char* dialog;
};
// Toolbar2_ButtonClick searches these keys in order; a key that is not listed falls through to the
// View check.
constexpr DialogButton kDialogButtons[] = {
    {"Body", "frmBody"},   {"Characters", "frmCharacterSet"}, {"Font", "frmFont"},   {"Frames", "frmFrames"},
    {"Hex", "frmRGB"},     {"Image", "frmImage"},             {"Links", "frmLinks"}, {"Lists", "frmLists"},
    {"Rules", "frmRules"}, {"Sound", "frmSound"},             {"Tables", "frmTables"},
};

// The special toolbar's keys and the tag words they wrap the selection in.
struct TagButton {
  const char* key;
  const char* tag;
};
// Break is handled before this table is searched, because it inserts a tag rather than wrapping
// the selection.
constexpr TagButton kTagButtons[] = {
    {"Paragraph", "P"}, {"Bold", "B"},     {"Italic", "I"},     {"Underline", "U"},  {"Center", "CENTER"},
    {"HeadOne", "H1"},  {"HeadTwo", "H2"}, {"HeadThree", "H3"}, {"HeadFour", "H4"}, {"HeadFive", "H5"},
    {"HeadSix", "H6"},
};

}  // namespace

void frmMDI::buildToolbars() {
  // The picture resources are registered before fill asks toolbarPicture for any picture. Image
  // lists 1, 2 and 3 belong to toolbars 1, 2 and 3. Each click runs inside platform::runHandler.
  initToolbarPictures();
  fill(ui->Toolbar1, kStandardButtons, 1);
  fill(ui->Toolbar2, kFormButtons, 2);
  fill(ui->Toolbar3, kSpecialButtons, 3);
  connect(ui->Toolbar1, &QToolBar::actionTriggered, this,
          [this](QAction* button) { platform::runHandler([&] { Toolbar1_ButtonClick(button); }); });
  connect(ui->Toolbar2, &QToolBar::actionTriggered, this,
          [this](QAction* button) { platform::runHandler([&] { Toolbar2_ButtonClick(button); }); });
  connect(ui->Toolbar3, &QToolBar::actionTriggered, this,
          [this](QAction* button) { platform::runHandler([&] { Toolbar3_ButtonClick(button); }); });
}

void frmMDI::Toolbar1_ButtonClick(QAction* Button) {
  // The cancel flag is set on the frame's common dialog before any dialog this click may open.
  CommonDialog1.setCancelError(true);
  const QString key = buttonKey(Button);
  if (key == QLatin1String("New")) {
    EnableToolbarButtons();
    NewUntitledDocument();
  } else if (key == QLatin1String("Open")) {
    platform::resumeNext([] { OpenDocumentDialog(); });
  } else if (key == QLatin1String("Print")) {
    printActiveEditor();
  } else if (key == QLatin1String("Save")) {
    // With no active child, Save does nothing. An untitled document goes through Save As with no
    // suggested name, and a cancelled dialog saves nothing; any other document is saved to its
    // caption path.
    frmNotePad* form = ActiveForm();
    if (!form) return;
    const QString path = form->isUntitled() ? SaveAsDialog(QString()) : form->Caption();
    if (!path.isEmpty()) SaveDocumentFile(path, form);
  } else if (key == QLatin1String("Cut")) {
    EditCut();
  } else if (key == QLatin1String("Copy")) {
    EditCopy();
  } else if (key == QLatin1String("Paste")) {
    EditPaste();
  } else if (key == QLatin1String("Find")) {
    showReplaceForm();
  }
}

void frmMDI::Toolbar2_ButtonClick(QAction* Button) {
  CommonDialog1.setCancelError(true);
  const QString key = buttonKey(Button);
  for (const DialogButton& b : kDialogButtons) {
    if (key == QLatin1String(b.key)) {
      showTagDialog(QString::fromLatin1(b.dialog));
      return;
    }
  }
  // View takes its autosave choice from the frame's Options menu, not from the child's Browser
  // menu, and always uses the default browser.
  if (key == QLatin1String("View")) viewInBrowser(ActiveForm(), ui->mnuOptionsAutosave->isChecked(), kDefaultBrowserSection);
}

void frmMDI::Toolbar3_ButtonClick(QAction* Button) {
  // Unlike the other two toolbars, this one does not set the cancel flag, since it opens no
  // dialog.
  const QString key = buttonKey(Button);
  if (key == QLatin1String("Break")) {
    // The break tag is converted to the current tag case and added at the selection.
    appendToSelection(inTagCase(QStringLiteral("<BR>")));
    return;
  }
  for (const TagButton& b : kTagButtons) {
    if (key == QLatin1String(b.key)) {
      // For example, the Bold key wraps the selection in the B tag.
      wrapSelectionInTag(QString::fromLatin1(b.tag));
      return;
    }
  }
}

}  // namespace tessaly
