#include "editor/Preview.h"

#include <QFileInfo>

#include "dialogs/Choosers.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/Files.h"
#include "editor/Settings.h"
#include "platform/dialogs/prompts.h"
#include "platform/ipc/launcher.h"
#include "platform/windows/handlers.h"

namespace tessaly {

QString PreviewPath;

namespace {

void say(const QString& message, int icon = 0) { platform::MsgBox(message, platform::vbOKOnly | icon); }

// Writes the editor's text over the document's own file, as saving a plain document does. A rich-text
// document is left as it is on disk: writing its plain text there would destroy it, and when it is
// viewed its file already holds what the editor shows (it was just saved, or it is unchanged).
bool writePreviewFile(DocumentWindow* form, const QString& path, QString* error) {
  if (isRichTextPath(path)) return true;
  if (!writePlainDocument(form, path, error)) return false;
  noteDiskState(form, path);
  return true;
}

}  // namespace

void viewInBrowser(DocumentWindow* form, bool autosave, const QString& browserSection) {
  if (!form) return;
  if (autosave) {
    const QString path = form->isUntitled() ? SaveAsDialog(QString()) : form->Caption();
    if (!path.isEmpty()) {
      bool saved = false;
      platform::resumeNext([&] { saved = SaveDocumentFile(path, form); });
      // The failed save has said why, once; the browser would only show the file as it was.
      if (!saved) return;
    }
  } else {
    const DocumentState* state = stateOf(form);
    if (state && state->Changed) {
      say(QStringLiteral("You must save changes before viewing them"));
      form->editor()->setFocus();
      return;
    }
  }
  PreviewPath = form->Caption();
  if (PreviewPath.startsWith(QLatin1String("Untitled"))) {
    say(QStringLiteral("You must save file before viewing"));
    return;
  }
  form->editor()->setFocus();
  // The file another program has changed is written over only when the user says so.
  if (!mayWriteOver(form, PreviewPath)) return;
  QString error;
  if (!writePreviewFile(form, PreviewPath, &error)) {
    // The browser would show something else than the editor: nothing starts.
    say(error.isEmpty() ? QStringLiteral("The file could not be written.") : error, platform::vbExclamation);
    return;
  }
  const QString browser = readSetting(browserSection, QStringLiteral("BrowserName"), ChosenBrowserPath);
  if (browser.isEmpty()) {
    say(QStringLiteral("Please select a browser"));
    return;
  }
  // The full path: a relative name such as "-x.htm" would be taken for an option.
  if (!platform::launch(browser, {QFileInfo(PreviewPath).absoluteFilePath()}, &error))
    say(error.isEmpty() ? QStringLiteral("The browser could not be started.") : error, platform::vbExclamation);
}

}  // namespace tessaly
