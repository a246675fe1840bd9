// The frame's command server: other programs of the user open, save, close and list documents, ask
// whether one is modified, select text and insert text through a DDE conversation with the service named
// after the program file, topic "av_files". A client pokes a command line into the item "av_command" and
// reads the answer from the same item.

#include <QFileInfo>
#include <QMdiSubWindow>

#include "app/Av2_edit.h"
#include "app/Av2_main.h"
#include "platform/base/app.h"
#include "platform/dialogs/prompts.h"
#include "platform/windows/handlers.h"

namespace arvolt32 {
namespace {

const QString kTrue = QStringLiteral("TRUE");
const QString kFalse = QStringLiteral("FALSE");

// The command word in upper case; only the letters a to z change.
QString upperCaseWord(QString word) {
  for (QChar& c : word)
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
  return word;
}

// A field of HIGHLIGHT as a whole number in decimal; false when it is none.
bool decimalField(const QString& field, int& value) {
  bool ok = false;
  value = field.trimmed().toInt(&ok, 10);
  return ok;
}

}  // namespace

QString programServiceName(const QString& ProgramFile) {
  const QString name = QFileInfo(ProgramFile).fileName();
  const int dot = name.indexOf(QLatin1Char('.'));
  return dot < 0 ? name : name.left(dot);
}

void NextField(QString& Text, const QString& Separator, QString& Field) {
  const int p = Separator.isEmpty() ? -1 : int(Text.indexOf(Separator));
  if (p < 0) {
    Field = Text;
    Text.clear();
    return;
  }
  Field = Text.left(p);
  Text = Text.mid(p + Separator.size());
}

void TFrameForm::startCommandServer() {
  if (commandServer_) {
    commandServer_->start();
    return;
  }
  commandServer_ = new platform::DdeServer(programServiceName(platform::programFileName()), this);
  av_files = commandServer_->addTopic(QStringLiteral("av_files"));
  av_command = av_files->addItem(QStringLiteral("av_command"), QStringLiteral("Awaiting Commands "));
  av_command->setOnPoke([this](const QString&) { platform::runHandler([this] { av_commandPokeData(); }); });
  // A server of the same service already running (another copy of the program) keeps the service; this
  // copy then goes on without one, as it does when the user's DDE folder is not safe to use.
  commandServer_->start();
}

void TFrameForm::stopCommandServer() {
  // The topic and item stay (with the frame) for a command that may still be running.
  if (commandServer_) commandServer_->stop();
}

TEditForm* TFrameForm::editorOfFile(const QString& Name) const {
  for (TEditForm* e : editors())
    if (e->fileName() == Name) return e;
  return nullptr;
}

void TFrameForm::av_commandPokeData() {
  if (!av_command) return;
  const QString first = av_command->lines().value(0);
  QString Line = first;
  QString Word;
  NextField(Line, QStringLiteral(","), Word);
  Word = upperCaseWord(Word);
  QString Name;

  if (Word == QLatin1String("OPEN")) {
    av_command->setText(kFalse);
    NextField(Line, QStringLiteral(","), Name);
    // TRUE only when the document is in a window: a file that cannot be read opens none, and a window
    // whose dialog is open is left as it is.
    if (QFileInfo(Name).isFile() && OpenFile(Name)) av_command->setText(kTrue);
  } else if (Word == QLatin1String("SAVE")) {
    av_command->setText(kFalse);
    NextField(Line, QStringLiteral(","), Name);
    // TRUE only when the document was written (not when the save failed or its Save As was cancelled). A
    // page whose dialog or question is open (its own Save As, the question before it closes) is the
    // user's until that is answered: it is not saved from outside meanwhile.
    if (TEditForm* e = editorOfFile(Name); e && !e->busy() && e->save()) av_command->setText(kTrue);
  } else if (Word == QLatin1String("ISMODIFIED")) {
    NextField(Line, QStringLiteral(","), Name);
    av_command->setText(kFalse);
    if (TEditForm* e = editorOfFile(Name); e && e->IsModified()) av_command->setText(kTrue);
  } else if (Word == QLatin1String("CLOSE")) {
    av_command->setText(kFalse);
    NextField(Line, QStringLiteral(","), Name);
    // TRUE only when the window closed (the user may keep a changed document open; a window whose dialog
    // is open stays).
    if (TEditForm* e = editorOfFile(Name); e && !e->busy()) {
      QMdiSubWindow* child = childWindowOf(e);
      if (child && child->close()) av_command->setText(kTrue);
    }
  } else if (Word == QLatin1String("LIST")) {
    QStringList lines;
    for (QMdiSubWindow* w : mdiChildren())
      if (auto* e = qobject_cast<TEditForm*>(w->widget()))
        lines << e->fileName() + QLatin1Char(',') + QLatin1Char(e->IsModified() ? '1' : '0');
    av_command->setLines(lines);
  } else if (Word == QLatin1String("HIGHLIGHT")) {
    // The selection and the text of a window whose dialog is open are the dialog's.
    av_command->setText(kFalse);
    int v[4];
    for (int& value : v) {
      QString F;
      NextField(Line, QStringLiteral(","), F);
      if (!decimalField(F, value)) return;  // a missing or bad field ends the command
    }
    if (TEditForm* e = ActiveEditor(); e && !e->busy()) {
      e->highlight(v[0], v[1], v[2], v[3]);
      av_command->setText(kTrue);
    }
  } else if (Word == QLatin1String("INSERT")) {
    av_command->setText(kFalse);
    if (TEditForm* e = ActiveEditor(); e && !e->busy()) {
      e->InsertText(Line);  // everything after the first ",", further commas included
      av_command->setText(kTrue);
    }
  } else {
    // The message does not wait for the user: the other programs' commands are answered meanwhile.
    unknownCommand_.show(QStringLiteral("DDE Command Not recognised ! ") + QStringLiteral("\r\n") + first);
  }
}

}  // namespace arvolt32
