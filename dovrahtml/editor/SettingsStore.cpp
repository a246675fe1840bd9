#include "editor/SettingsStore.h"

#include "editor/ProgramState.h"
#include "platform/base/app.h"
#include "platform/files/settings.h"

namespace dovrahtml {

namespace {

const QString kHistorySection = QStringLiteral("History List");

QString readStartup(const QString& key, const QString& fallback = QString()) {
  return platform::GetSetting(kSettingsApp, kStartupSection, key, fallback);
}

// A numeric key: its number, or the first-run value when it is missing or not a number.
int readNumber(const QString& key, int firstRun) {
  bool ok = false;
  const int value = readStartup(key).trimmed().toInt(&ok);
  return ok ? value : firstRun;
}

void writeStartup(const QString& key, const QString& value) {
  platform::SaveSetting(kSettingsApp, kStartupSection, key, value);
}

int readHistoryFlag(const QString& key) {
  bool ok = false;
  const int value = platform::GetSetting(kSettingsApp, kHistorySection, key, QStringLiteral("0")).trimmed().toInt(&ok);
  return ok ? value : 0;
}

QString readHistoryText(int entry) {
  return platform::GetSetting(kSettingsApp, kHistorySection, QStringLiteral("%1text").arg(entry));
}

void writeHistory(const QString& key, const QString& value) {
  platform::SaveSetting(kSettingsApp, kHistorySection, key, value);
}

}  // namespace

QString defaultHelpFile() { return platform::besideProgram(QStringLiteral("dovrahtml.hlp")); }

void writeFirstRunSettings() {
  if (!readStartup(QStringLiteral("This exists")).isEmpty()) return;
  // A store that cannot be written is told of once, and the program starts with the first-run values.
  const platform::SettingsAction settings;
  writeStartup(QStringLiteral("This exists"), QStringLiteral("1"));
  writeStartup(QStringLiteral("ShowIntroduction"), QStringLiteral("1"));
  writeStartup(QStringLiteral("StartingText"), QStringLiteral("1"));
  writeStartup(QStringLiteral("StyleOrHTML"), QStringLiteral("1"));
  writeStartup(QStringLiteral("METAs"), QStringLiteral("0"));
  writeStartup(QStringLiteral("Help Location"), defaultHelpFile());
}

void readStartupSettings(ProgramState& state) {
  state.ShowIntro = readNumber(QStringLiteral("ShowIntroduction"), 1);
  readStartingTextSettings(state);
  state.HelpFilePath = readStartup(QStringLiteral("Help Location"), defaultHelpFile());
}

void readStartingTextSettings(ProgramState& state) {
  state.StartText = readNumber(QStringLiteral("StartingText"), 1);
  state.StartTextKind = readNumber(QStringLiteral("StyleOrHTML"), 1);
  state.IncludeMetas = readNumber(QStringLiteral("METAs"), 0);
}

void writeStartupSettings(const StartupChoices& chosen) {
  // Settings the store cannot keep are told of once; what it holds is then read back.
  const platform::SettingsAction settings;
  const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
  writeStartup(QStringLiteral("ShowIntroduction"), flag(chosen.showIntroduction));
  writeStartup(QStringLiteral("StartingText"), flag(chosen.startingText));
  writeStartup(QStringLiteral("METAs"), flag(chosen.metas));
  writeStartup(QStringLiteral("StyleOrHTML"), flag(chosen.normalDocument));
  writeStartup(QStringLiteral("Help Location"), chosen.helpFile);
}

void AddToHistory(const QString& path) {
  // A list the store cannot keep is told of once.
  const platform::SettingsAction settings;
  if (readHistoryFlag(QStringLiteral("0Exists")) == 0) {
    writeHistory(QStringLiteral("0Exists"), QStringLiteral("1"));
    writeHistory(QStringLiteral("1Exists"), QStringLiteral("1"));
    writeHistory(QStringLiteral("1text"), path);
    return;
  }
  // The entries move down by one; the flag of the newly filled entry is set first.
  int filled = 4;
  if (readHistoryFlag(QStringLiteral("2Exists")) == 0) filled = 2;
  else if (readHistoryFlag(QStringLiteral("3Exists")) == 0) filled = 3;
  if (readHistoryFlag(QStringLiteral("%1Exists").arg(filled)) == 0)
    writeHistory(QStringLiteral("%1Exists").arg(filled), QStringLiteral("1"));
  for (int entry = filled; entry > 1; --entry)
    writeHistory(QStringLiteral("%1text").arg(entry), readHistoryText(entry - 1));
  writeHistory(QStringLiteral("1text"), path);
}

bool historyStarted() { return readHistoryFlag(QStringLiteral("0Exists")) != 0; }

bool historyEntryExists(int entry) { return readHistoryFlag(QStringLiteral("%1Exists").arg(entry)) == 1; }

QString historyEntry(int entry) { return readHistoryText(entry); }

}  // namespace dovrahtml
