#include "editor/Files.h"

#include <QFileInfo>

#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/FrameWindow.h"
#include "editor/RecentFiles.h"
#include "editor/Settings.h"
#include "editor/TagColoring.h"
#include "editor/Toolbars.h"
#include "platform/base/busypointer.h"
#include "platform/dialogs/commondialogs.h"
#include "platform/dialogs/prompts.h"
#include "platform/files/textfile.h"
#include "platform/windows/handlers.h"

namespace tessaly {
namespace {

void cantOpen(const QString& path) { platform::MsgBox(QStringLiteral("Can't open file ") + path, platform::vbOKOnly); }

// Where the document dialogs open: beside the active document once it has been saved; otherwise (an
// empty folder) where the last of them chose, or in the home folder.
QString activeDocumentFolder() {
  FrameWindow* frame = FrameWindow::instance();
  DocumentWindow* form = frame ? frame->ActiveForm() : nullptr;
  if (!form || form->isUntitled()) return {};
  return QFileInfo(form->Caption()).absolutePath();
}

// The open dialog on the frame's control: the chosen path, or empty text on Cancel.
QString askForFileToOpen(const QString& filter) {
  FrameWindow* frame = FrameWindow::instance();
  if (!frame) return {};
  CommonDialog& dialog = frame->commonDialog();
  dialog.setCancelError(true);
  dialog.setFilter(filter);
  dialog.setDefaultExt(QStringLiteral(".htm"));
  dialog.setFlags(kOpenFlags);
  dialog.setFileName(QString());
  dialog.setInitDir(activeDocumentFolder());
  if (!shown(dialog, &CommonDialog::ShowOpen)) return {};
  platform::rememberFolder(dialog.FileName());
  return dialog.FileName();
}

}  // namespace

bool isRichTextPath(const QString& path) { return path.endsWith(QLatin1String("rtf"), Qt::CaseSensitive); }

QString plainFileText(const QString& text) {
  if (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'))) return text;
  return text + QStringLiteral("\r\n");
}

bool mayWriteOver(DocumentWindow* form, const QString& path) {
  if (!form || form->isUntitled() || path != form->Caption()) return true;
  if (!platform::changedSince(path, form->diskState())) return true;
  return platform::MsgBox(platform::changedByAnotherProgramQuestion(path),
                          platform::vbYesNo | platform::vbExclamation | platform::vbDefaultButton2) ==
         platform::vbYes;
}

void noteDiskState(DocumentWindow* form, const QString& path) {
  if (form) form->setDiskState(platform::fileStampOf(path));
}

bool writePlainDocument(const DocumentWindow* form, const QString& path, QString* error) {
  const platform::BusyPointer busy;
  RichTextBox* box = form->editor();
  const QString text = form->keepsFileEnding() ? box->Text() : plainFileText(box->Text());
  platform::TextEncoding used = box->encoding();
  const bool written = platform::writeTextFile(path, text, box->encoding(), error, &used);
  if (written) box->setEncoding(used);
  return written;
}

void OpenDocumentDialog() {
  const QString path = askForFileToOpen(kOpenFilter);
  if (path.isEmpty()) return;
  DocumentWindow* opened = nullptr;
  platform::resumeNext([&] { opened = OpenDocumentFile(path); });
  platform::resumeNext([&] { UpdateRecentFiles(path); });
  // A file that did not open leaves the document that is active untouched.
  if (opened) platform::resumeNext([] {
      if (isTrue(readSetting(QStringLiteral("ColorTags")))) colorTagsOnOpening();
    });
}

DocumentWindow* OpenDocumentFile(const QString& path) {
  FrameWindow* frame = FrameWindow::instance();
  if (path.isEmpty() || !frame) return nullptr;
  // Taken before the file is read: a change made while it is read counts as another program's.
  const platform::FileStamp read = platform::fileStampOf(path);
  // A file that cannot be read (not there, a folder, a pipe) opens no window: its first piece is tried.
  if (!platform::readFilePieces(path, [](QByteArrayView) { return false; })) {
    cantOpen(path);
    return nullptr;
  }
  DocumentWindow* form = nullptr;
  {
    const platform::BusyPointer busy;
    const int s = FindFreeSlot();
    form = frame->newChild();
    form->setTag(QString::number(s));
    const bool rich = isRichTextPath(path);
    // A plain page of megabytes shows its first lines at once and goes in behind them, its file read a
    // piece at a time.
    const bool loaded = form->editor()->LoadFile(path, rich ? RichTextBox::rtfRTF : RichTextBox::rtfText);
    if (!rich) form->setKeepsFileEnding(true);
    if (!loaded) {
      // A file that cannot be read opens no window bound to its path: the slot is free again.
      DocumentStates[s].Deleted = true;
      delete form;
      form = nullptr;
    } else {
      Documents[s] = form;
      frame->addChild(form);
      form->setCaption(path);
      frame->showChild(form);
      form->setDiskState(read);
      DocumentStates[s].Changed = false;
    }
  }
  if (!form) {
    cantOpen(path);
    return nullptr;
  }
  platform::resumeNext([] { EnableToolbarButtons(); });
  platform::tellOfCopiesBeforeSaving(path);
  return form;
}

QString SaveAsDialog(const QString& proposedName) {
  FrameWindow* frame = FrameWindow::instance();
  if (!frame) return {};
  CommonDialog& dialog = frame->commonDialog();
  dialog.setFileName(proposedName);
  dialog.setFilter(kOpenFilter);
  dialog.setFlags(kSaveFlags);
  dialog.setInitDir(activeDocumentFolder());
  if (!shown(dialog, &CommonDialog::ShowSave)) return {};
  platform::rememberFolder(dialog.FileName());
  return dialog.FileName();
}

bool SaveDocumentFile(const QString& path, DocumentWindow* form) {
  if (!form) {
    FrameWindow* frame = FrameWindow::instance();
    form = frame ? frame->ActiveForm() : nullptr;
  }
  if (!form) return false;
  if (!mayWriteOver(form, path)) return false;
  QString error;
  bool saved = false;
  RichTextBox* box = form->editor();
  if (!isRichTextPath(path)) {
    saved = writePlainDocument(form, path, &error);
  } else {
    saved = box->SaveFile(path, RichTextBox::rtfRTF, &error);
  }
  if (!saved) {
    platform::MsgBox(error.isEmpty() ? QStringLiteral("The file could not be written.") : error,
                     platform::vbOKOnly | platform::vbExclamation);
    return false;
  }
  noteDiskState(form, path);
  form->setCaption(path);
  if (DocumentState* state = stateOf(form)) state->Changed = false;
  return true;
}

void InsertFileDialog() {
  const QString path = askForFileToOpen(kInsertFilter);
  if (path.isEmpty()) return;
  QByteArray bytes;
  if (!platform::readFileBytes(path, bytes)) {
    // Nothing partial goes in: the selection stays as it was.
    cantOpen(path);
    return;
  }
  FrameWindow* frame = FrameWindow::instance();
  DocumentWindow* form = frame ? frame->ActiveForm() : nullptr;
  if (form) form->editor()->setSelText(platform::decodeText(bytes));
}

void openRecentFile(const QString& path) {
  DocumentWindow* opened = nullptr;
  platform::resumeNext([&] { opened = OpenDocumentFile(path); });
  platform::resumeNext([] { LoadRecentFiles(); });
  // A file that did not open leaves the document that is active untouched.
  if (opened) platform::resumeNext([] {
      RichTextBox* editor = ActiveEditor();
      if (editor && editor->hasText() && isTrue(readSetting(QStringLiteral("ColorTags")))) colorTagsOnOpening();
    });
}

}  // namespace tessaly
