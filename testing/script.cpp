/*
 * Implements the scripted user. The answer, choose, cancel and modal builders push Steps onto a
 * queue, and each platform callback (ask, fileDialog, exec, ...) first records what the program
 * showed, then take() pops the front step only when its kind matches, and for messages, inputs and
 * modals its text too, failing the test otherwise. A step's act gets a pointer to the callback's
 * own data (answer, dialog record, printer or QDialog), fills it in and returns whether the dialog
 * counts as accepted. Launch and help requests are only recorded and answered from launchSucceeds
 * and helpSucceeds. File, picture and event helpers for fixtures follow.
 */
#include "testing/script.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPrinter>
#include <gtest/gtest.h>

#include "platform/dialogs/fontdialog.h"
#include "testing/keys.h"

namespace platform::testing {

// Feeds failure messages and pendingText; only message, input and modal steps show their text, the
// same kinds whose text take compares.
QString Script::Step::describe() const {
  switch (kind) {
    case Kind::Message: return QStringLiteral("message box \"%1\"").arg(text);
    case Kind::Input: return QStringLiteral("input box \"%1\"").arg(text);
    case Kind::File: return QStringLiteral("file dialog");
    case Kind::Color: return QStringLiteral("colour dialog");
    case Kind::Font: return QStringLiteral("font dialog");
    case Kind::Print: return QStringLiteral("print dialog");
    case Kind::PrinterSetup: return QStringLiteral("printer set-up dialog");
    case Kind::Modal: return QStringLiteral("modal window \"%1\"").arg(text);
  }
  return {};
}

Script& Script::push(Kind kind, QString text, std::function<bool(void*)> act) {
  pending_.push_back(Step{kind, std::move(text), std::move(act)});
  return *this;
}

// On a mismatch nothing is popped: the expected step stays at the front and still counts as
// pending.
bool Script::take(Kind kind, const QString& text, const QString& what, Step& out) {
  if (pending_.empty()) {
    ADD_FAILURE() << "Unexpected " << what.toStdString() << " (nothing more was expected)";
    return false;
  }
  const Step& next = pending_.front();
  // File, colour, font, print and set-up steps carry no text, so only their kind is compared.
  const bool textMatters = kind == Kind::Message || kind == Kind::Input || kind == Kind::Modal;
  if (next.kind != kind || (textMatters && next.text != text)) {
    ADD_FAILURE() << "Unexpected " << what.toStdString() << "; the test expected "
                  << next.describe().toStdString();
    return false;
  }
  // Copied out before pop_front, which destroys the element next refers to.
  out = next;
  pending_.pop_front();
  return true;
}

QString Script::pendingText() const {
  QStringList out;
  for (const Step& s : pending_) out << s.describe();
  return out.join(QStringLiteral(", "));
}

// Assigning a fresh Script empties the queue and every record list and sets launchSucceeds and
// helpSucceeds back to true.
void Script::clear() { *this = Script(); }

Script& Script::answer(const QString& text, int result, std::function<void()> whileShown) {
  return push(Kind::Message, text, [result, whileShown](void* a) {
    // whileShown runs before the result is set, while the program is still inside its ask call.
    if (whileShown) whileShown();
    static_cast<PromptAnswer*>(a)->result = result;
    return true;
  });
}

Script& Script::answerInput(const QString& text, const QString& value) {
  return push(Kind::Input, text, [value](void* a) {
    auto* answer = static_cast<PromptAnswer*>(a);
    answer->result = mrOk;
    answer->value = value;
    return true;
  });
}

Script& Script::cancelInput(const QString& text) {
  // ask ignores what act returns and hands back the answer, so mrCancel in result is what the
  // program sees.
  return push(Kind::Input, text, [](void* a) {
    static_cast<PromptAnswer*>(a)->result = mrCancel;
    return false;
  });
}

Script& Script::chooseFile(const QString& path, std::function<void(const FileDialog&)> check) {
  return push(Kind::File, {}, [path, check](void* p) {
    auto* d = static_cast<FileDialog*>(p);
    if (check) check(*d);
    // Both the single name and the list are set, so a caller reading either field gets the path.
    d->fileName = path;
    d->fileNames = QStringList{path};
    return true;
  });
}

Script& Script::cancelFileDialog() { return push(Kind::File, {}, [](void*) { return false; }); }

Script& Script::chooseColor(const QColor& color) {
  return push(Kind::Color, {}, [color](void* p) {
    static_cast<ColorDialog*>(p)->color = color;
    return true;
  });
}

Script& Script::cancelColorDialog() { return push(Kind::Color, {}, [](void*) { return false; }); }

Script& Script::chooseFont(std::function<void(FontDialog&)> edit) {
  return push(Kind::Font, {}, [edit](void* p) {
    if (edit) edit(*static_cast<FontDialog*>(p));
    return true;
  });
}

Script& Script::cancelFontDialog() { return push(Kind::Font, {}, [](void*) { return false; }); }

Script& Script::playFontDialog(std::function<void(QWidget&)> play) {
  return push(Kind::Font, {}, [play](void* p) {
    auto& d = *static_cast<FontDialog*>(p);
    // A real chooser on the dialog's data. Its result starts as Rejected, so a play that closes it
    // without accepting counts as a cancel.
    FontChooser chooser(d, QApplication::activeWindow());
    chooser.setWindowModality(Qt::ApplicationModal);
    chooser.setResult(QDialog::Rejected);
    activate(&chooser);
    if (play) play(chooser);
    // A chooser still open after play fails the test and is rejected, so it is never taken as
    // accepted.
    if (chooser.isVisible()) {
      ADD_FAILURE() << "The font dialog was left open by the test";
      chooser.reject();
    }
    // QDialog::result is named explicitly because chooser.result(d) below is another member, one
    // that writes the choice back into d.
    if (chooser.QDialog::result() != QDialog::Accepted) return false;
    chooser.result(d);
    return true;
  });
}

Script& Script::acceptPrintDialog(std::function<void(PrintDialog&)> edit) {
  return push(Kind::Print, {}, [edit](void* p) {
    if (edit) edit(*static_cast<PrintDialog*>(p));
    return true;
  });
}

// What the print dialog does to its printer when the user picks printing to a PDF file.
static void chooseFileOutput(QPrinter& printer, const QString& pdfPath) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdfPath);
}

Script& Script::printToFile(const QString& pdfPath, std::function<void(PrintDialog&)> edit) {
  return push(Kind::Print, {}, [pdfPath, edit](void* p) {
    auto* d = static_cast<PrintDialog*>(p);
    // PDF output is set before edit runs, so edit sees it and may change it.
    chooseFileOutput(*d->printer, pdfPath);
    if (edit) edit(*d);
    return true;
  });
}

Script& Script::cancelPrintDialog() { return push(Kind::Print, {}, [](void*) { return false; }); }
Script& Script::acceptPrinterSetup() { return push(Kind::PrinterSetup, {}, [](void*) { return true; }); }
Script& Script::printerSetupToFile(const QString& pdfPath) {
  return push(Kind::PrinterSetup, {}, [pdfPath](void* p) {
    // Here act gets the QPrinter itself, as printerSetupDialog passes it.
    chooseFileOutput(*static_cast<QPrinter*>(p), pdfPath);
    return true;
  });
}
Script& Script::cancelPrinterSetup() { return push(Kind::PrinterSetup, {}, [](void*) { return false; }); }

Script& Script::modal(const QString& name, std::function<void(QDialog&)> handler) {
  return push(Kind::Modal, name, [handler](void* p) {
    handler(*static_cast<QDialog*>(p));
    return true;
  });
}

PromptAnswer Script::ask(const Prompt& prompt) {
  // Every prompt is recorded even when no step matches; the answer then stays mrCancel.
  prompts << prompt;
  const bool input = prompt.kind == Prompt::Kind::Input;
  const Kind kind = input ? Kind::Input : Kind::Message;
  Step step;
  PromptAnswer answer;
  answer.result = mrCancel;
  const QString what = QStringLiteral("%1 \"%2\" (title \"%3\")")
                           .arg(input ? QStringLiteral("input box") : QStringLiteral("message box"), prompt.text,
                                prompt.title);
  if (take(kind, prompt.text, what, step)) step.act(&answer);
  return answer;
}

bool Script::fileDialog(FileDialog& d) {
  // The QList keeps a copy, so the record shows the dialog as the program set it up, before act
  // changes it.
  fileDialogs << d;
  Step step;
  const QString what = QStringLiteral("file dialog \"%1\"").arg(d.title);
  // With no matching step, && skips act and false means cancelled.
  return take(Kind::File, {}, what, step) && step.act(&d);
}

bool Script::colorDialog(ColorDialog& d) {
  colorDialogs << d;
  Step step;
  return take(Kind::Color, {}, QStringLiteral("colour dialog"), step) && step.act(&d);
}

bool Script::fontDialog(FontDialog& d) {
  fontDialogs << d;
  Step step;
  return take(Kind::Font, {}, QStringLiteral("font dialog"), step) && step.act(&d);
}

bool Script::printDialog(PrintDialog& d) {
  printDialogs << d;
  Step step;
  return take(Kind::Print, {}, QStringLiteral("print dialog"), step) && step.act(&d);
}

bool Script::printerSetupDialog(QPrinter& printer) {
  Step step;
  return take(Kind::PrinterSetup, {}, QStringLiteral("printer set-up dialog"), step) && step.act(&printer);
}

int Script::exec(QDialog& dialog) {
  const QString name = dialog.objectName();
  modals << name;
  const QString title = dialog.windowTitle();
  Step step;
  // A modal step matches by objectName when the front step names it, otherwise by window title.
  // E.g. a step "Find" matches a dialog named Find whatever its title, or a dialog titled Find
  // whose objectName differs.
  const bool byName = !pending_.empty() && pending_.front().kind == Kind::Modal && pending_.front().text == name;
  const QString key = byName ? name : title;
  if (!take(Kind::Modal, key, QStringLiteral("modal window \"%1\" (\"%2\")").arg(name, title), step)) {
    // An unexpected modal is rejected at once, so the program sees it cancelled.
    dialog.reject();
    return dialog.result();
  }
  // The result is reset to 0 before showing, so a handler that only hides the window makes exec
  // return 0.
  dialog.setResult(0);
  dialog.show();
  step.act(&dialog);
  if (dialog.isVisible()) {
    ADD_FAILURE() << "The modal window \"" << name.toStdString() << "\" was left open by the test";
    dialog.reject();
  }
  return dialog.result();
}

bool Script::start(const LaunchRequest& request, QString* error) {
  launches << request;
  // The error text is written only on refusal, and only when the caller gave a place for it.
  if (!launchSucceeds && error) *error = QStringLiteral("The test refused to start \"%1\".").arg(request.program);
  return launchSucceeds;
}

bool Script::openUrl(const QUrl& url, QString* error) {
  // A URL open is recorded as a launch whose program is "url:" plus the URL, with the other two
  // fields empty.
  launches << LaunchRequest{QStringLiteral("url:") + url.toString(), {}, {}};
  if (!launchSucceeds && error) *error = QStringLiteral("The test refused to open \"%1\".").arg(url.toString());
  return launchSucceeds;
}

bool Script::show(const HelpRequest& request) {
  helpRequests << request;
  return helpSucceeds;
}

QString writeFile(const QString& path, const QByteArray& bytes) {
  // Missing parent folders are made first. A failed open or a short write fails the test, but the
  // path is still returned.
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) ADD_FAILURE() << "cannot write " << path.toStdString();
  return path;
}

QString writeFileAsAnotherProgram(const QString& path, const QByteArray& bytes, const QDateTime& modified) {
  QFile f(path);
  // Flushed before the time is set, so no buffered bytes get written at close, after setFileTime,
  // which would move the modification time off modified.
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush() ||
      !f.setFileTime(modified, QFileDevice::FileModificationTime))
    ADD_FAILURE() << "cannot write " << path.toStdString();
  return path;
}

std::function<void(const QString&)> anotherProgramWrites(const QByteArray& bytes) {
  // The hour back is counted from when the step is made, not from when it runs.
  const QDateTime earlier = QDateTime::currentDateTime().addSecs(-3600);
  return [bytes, earlier](const QString& path) { writeFileAsAnotherProgram(path, bytes, earlier); };
}

QByteArray anotherProgramsSettings(int keys) {
  QByteArray out = "; written by another program\r\n[Other Program]\r\n";
  for (int k = 0; k < keys; ++k) {
    const QByteArray n = QByteArray::number(k);
    // Every third key (0, 3, 6, ...) gets a capitalised name and a quoted value with blanks inside
    // the quotes, the rest get trailing blanks; e.g. k=0 gives Key0 = " quoted 0 ", k=1 gives
    // key1=value 1 followed by two blanks.
    out += (k % 3 == 0 ? "Key" + n + " = \" quoted " + n + " \"" : "key" + n + "=value " + n + "  ") + "\r\n";
  }
  return out;
}

QString scratchFile(const QString& name, const QByteArray& bytes) {
  return writeFile(QDir(folders().scratch).filePath(name), bytes);
}

QString deepScratchFile(const QString& name, const QByteArray& bytes) {
  QString folder;
  // Each level repeats its name four times: level 0 is folder_with_a_long_name_0_ four times over,
  // 104 characters plus the slash.
  for (int i = 0; i < 4; ++i) folder += QStringLiteral("folder_with_a_long_name_%1_").arg(i).repeated(4) + '/';
  return scratchFile(folder + name, bytes);
}

QByteArray readFile(const QString& path) {
  QFile f(path);
  // A missing or unreadable file gives empty bytes, the same as an empty file.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

QByteArray pictureFile(const QSize& size, const QColor& colour, const char* format) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Written through a QBuffer into memory; a format the writer cannot handle leaves the bytes
  // empty.
  QImageWriter(&buffer, format).write(image);
  return bytes;
}

void processEvents(int times) {
  for (int i = 0; i < times; ++i) {
    // Posted events are delivered before each round of processing, and several rounds let events
    // queued by the handlers of one round run in the next.
    QCoreApplication::sendPostedEvents(nullptr, 0);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
}

}  // namespace platform::testing
