#include "editor/Files.h"

#include <QFileInfo>

#include "editor/Documents.h"
#include "editor/RecentFiles.h"
#include "editor/Settings.h"
#include "editor/TagColoring.h"
#include "editor/Toolbars.h"
#include "editor/WaitCursor.h"
#include "editor/frmMDI.h"
#include "editor/frmNotePad.h"
#include "platform/dialogs/commondialogs.h"
#include "platform/windows/handlers.h"
#include "platform/dialogs/prompts.h"
#include "platform/files/textfile.h"

namespace tessaly {
namespace {

void cantOpen(const QString& path) { platform::MsgBox(QStringLiteral("Can't open file ") + path, platform::vbOKOnly); }

// Where the document dialogs open: beside the active document once it has been saved; otherwise (an
// empty folder) where the last of them chose, or in the home folder.
QString activeDocumentFolder() {
  frmMDI* frame = frmMDI::instance();
  frmNotePad* form = frame ? frame->ActiveForm() : nullptr;
  if (!form || form->isUntitled()) return {};
  return QFileInfo(form->Caption()).absolutePath();
}

// The open dialog on the frame's control: the chosen path, or empty text on Cancel.
QString askForFileToOpen(const QString& filter) {
  frmMDI* frame = frmMDI::instance();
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

bool mayWriteOver(frmNotePad* form, const QString& path) {
  if (!form || form->isUntitled() || path != form->Caption()) return true;
  if (!platform::changedSince(path, form->diskState())) return true;
  return platform::MsgBox(platform::changedByAnotherProgramQuestion(path),
                          platform::vbYesNo | platform::vbExclamation | platform::vbDefaultButton2) ==
         platform::vbYes;
}

void noteDiskState(frmNotePad* form, const QString& path) {
  if (form) form->setDiskState(platform::fileStampOf(path));
}

bool writePlainDocument(const frmNotePad* form, const QString& path, QString* error) {
  WaitCursor wait;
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
  frmNotePad* opened = nullptr;
  platform::resumeNext([&] { opened = OpenDocumentFile(path); });
  platform::resumeNext([&] { UpdateRecentFiles(path); });
  // A file that did not open leaves the document that is active untouched.
  if (opened) platform::resumeNext([] {
      if (isTrue(readSetting(QStringLiteral("ColorTags")))) colorTagsOnOpening();
    });
}

frmNotePad* OpenDocumentFile(const QString& path) {
  if (path.isEmpty()) return nullptr;
  // Taken before the file is read: a change made while it is read counts as another program's.
  const platform::FileStamp read = platform::fileStampOf(path);
  // A file that cannot be read (not there, a folder, a pipe) opens no window: its first piece is tried.
  if (!platform::readFilePieces(path, [](QByteArrayView) { return false; })) {
    cantOpen(path);
    return nullptr;
  }
  frmMDI* frame = frmMDI::instance();
  frmNotePad* form = nullptr;
  {
    WaitCursor wait;
    const int s = FindFreeSlot();
    form = new frmNotePad;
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
      if (frame) frame->addChild(form);
      form->setCaption(path);
      if (frame) frame->showChild(form);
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
  frmMDI* frame = frmMDI::instance();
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

bool SaveDocumentFile(const QString& path, frmNotePad* form) {
  if (!form) {
    frmMDI* frame = frmMDI::instance();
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
  frmMDI* frame = frmMDI::instance();
  frmNotePad* form = frame ? frame->ActiveForm() : nullptr;
  if (form) form->editor()->setSelText(platform::decodeText(bytes));
}

}  // namespace tessaly
