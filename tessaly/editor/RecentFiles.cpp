#include "editor/RecentFiles.h"

#include <QAction>

#include "editor/Documents.h"
#include "editor/Files.h"
#include "editor/Settings.h"
#include "editor/TagColoring.h"
#include "editor/frmMDI.h"
#include "editor/frmNotePad.h"
#include "platform/windows/handlers.h"
#include "platform/windows/screenfit.h"
#include "platform/files/settings.h"

namespace tessaly {
namespace {

const QString kSection = QStringLiteral("Recent Files");
constexpr int kListed = kRecentFilesListed;

QString key(int i) { return QStringLiteral("RecentFile") + QString::number(i); }

}  // namespace

void showRecentFileEntry(QAction* entry, const QString& path) {
  entry->setText(platform::menuEntryForPath(path, frmMDI::instance()));
  entry->setData(path);
  entry->setVisible(true);
}

void SaveRecentFile(const QString& path) {
  // A list the store cannot keep is told of once.
  const platform::SettingsAction settings;
  for (int i = kListed - 1; i >= 1; --i) {
    const QString value = readSetting(kSection, key(i));
    if (!value.isEmpty()) storeSetting(kSection, key(i + 1), value);
  }
  storeSetting(kSection, key(1), path);
}

bool IsRecentFile(const QString& path) {
  const frmMDI* frame = frmMDI::instance();
  return frame && frame->showsRecentFile(path);
}

void UpdateRecentFiles(const QString& path) {
  if (!IsRecentFile(path)) SaveRecentFile(path);
  LoadRecentFiles();
}

void LoadRecentFiles() {
  if (readSetting(kSection, key(1)).isEmpty()) return;
  QStringList paths;
  for (const auto& [name, value] : readSectionSettings(kSection)) {
    Q_UNUSED(name);
    if (!value.isEmpty() && paths.size() < kListed) paths << value;
  }
  frmMDI* frame = frmMDI::instance();
  for (int k = 0; k < paths.size(); ++k) {
    if (frame) frame->showRecentFile(k, paths[k]);
    for (int s = 1; s <= Documents.count(); ++s) {
      frmNotePad* form = Documents[s];
      if (!form || DocumentStates[s].Deleted) continue;
      form->showRecentFile(k, paths[k]);
    }
  }
}

void openRecentFile(const QString& path) {
  frmNotePad* opened = nullptr;
  platform::resumeNext([&] { opened = OpenDocumentFile(path); });
  platform::resumeNext([] { LoadRecentFiles(); });
  // A file that did not open leaves the document that is active untouched.
  if (opened) platform::resumeNext([] {
      RichTextBox* editor = ActiveEditor();
      if (editor && editor->hasText() && isTrue(readSetting(QStringLiteral("ColorTags")))) colorTagsOnOpening();
    });
}

}  // namespace tessaly
