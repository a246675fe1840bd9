#pragma once
// A fresh run of the program for each test: its own settings store, the scripted user, and helpers to
// read the document with line feeds as the tag texts are written.

#include <QApplication>
#include <QDir>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <memory>

#include "editor/Form1.h"
#include "editor/StartupModule.h"
#include "platform/richtextbox.h"
#include "platform/settings.h"
#include "platform/testing/keys.h"
#include "platform/testing/script.h"

namespace dovrahtml::testing {

using platform::testing::focused;
using platform::testing::folders;
using platform::testing::press;
using platform::testing::script;
using platform::testing::type;

inline QString startup(const QString& key) {
  return platform::GetSetting(kSettingsApp, kStartupSection, key, QStringLiteral("<none>"));
}
inline void setStartup(const QString& key, const QString& value) {
  platform::SaveSetting(kSettingsApp, kStartupSection, key, value);
}
inline QString history(const QString& key) {
  return platform::GetSetting(kSettingsApp, QStringLiteral("History List"), key, QStringLiteral("<none>"));
}
inline QString lf(QString text) { return text.replace(QLatin1String("\r\n"), QLatin1String("\n")); }

class DovrahFixture : public ::testing::Test {
 protected:
  // A store that has been written before, without the introduction, with the given starting text.
  void seedStore(const QString& startingText = QStringLiteral("0")) {
    setStartup(QStringLiteral("This exists"), QStringLiteral("1"));
    setStartup(QStringLiteral("ShowIntroduction"), QStringLiteral("0"));
    setStartup(QStringLiteral("StartingText"), startingText);
    setStartup(QStringLiteral("StyleOrHTML"), QStringLiteral("1"));
    setStartup(QStringLiteral("METAs"), QStringLiteral("0"));
    setStartup(QStringLiteral("Help Location"), QDir(folders().program).filePath(QStringLiteral("dovrahtml.hlp")));
  }

  // Starts the program with the main window shown and the document empty.
  void start(const QStringList& arguments = {}) {
    seedStore();
    run(arguments);
  }
  void run(const QStringList& arguments = {}) {
    module = std::make_unique<StartupModule>();
    module->Main(arguments);
    platform::testing::processEvents();
  }

  void TearDown() override {
    module.reset();
    platform::testing::processEvents();
  }

  ProgramState& state() { return module->state; }
  Form1& form() { return module->form1(); }
  platform::RichTextBox& editor() { return *module->form1().RichText1; }

  // The document's text with line feeds, and a caret position counted in it.
  QString text() { return lf(editor().Text()); }
  int caret() { return int(lf(editor().Text().left(editor().SelStart())).size()); }
  int selectionLength() {
    const QString all = editor().Text();
    const int start = editor().SelStart();
    return int(lf(all.mid(start, editor().SelLength())).size());
  }
  // Sets the document's text (as a loaded file would be) and selects [from, from + length) of it.
  void setText(const QString& text, int from = 0, int length = 0) {
    editor().setText(text);
    editor().setSelStart(from);
    editor().setSelLength(length);
    state().ChangeState = 0;
  }
  // Makes the main window the active one, as the user's click on its title bar does: keys go to it.
  void activate() { platform::testing::activate(&form()); }

  QString scratch(const QString& name) { return QDir(folders().scratch).filePath(name); }

  std::unique_ptr<StartupModule> module;
};

}  // namespace dovrahtml::testing
