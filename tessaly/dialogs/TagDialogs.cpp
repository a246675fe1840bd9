/*
 * Turns a tag dialog's form name into its window: a fixed table pairs each of the twelve names
 * with a loader for that form class, and showTagDialog looks the name up and hands the loaded
 * window to showToolForm.
 */
#include "dialogs/TagDialogs.h"

#include <functional>
#include <utility>

#include "dialogs/frmBody.h"
#include "dialogs/frmCharacterSet.h"
#include "dialogs/frmFont.h"
#include "dialogs/frmFrames.h"
#include "dialogs/frmImage.h"
#include "dialogs/frmLinks.h"
#include "dialogs/frmLists.h"
#include "dialogs/frmMetaName.h"
#include "dialogs/frmRGB.h"
#include "dialogs/frmRules.h"
#include "dialogs/frmSound.h"
#include "dialogs/frmTables.h"
#include "editor/ToolForms.h"

namespace tessaly {
namespace {

// The name is a string literal, so the lambda can keep the pointer; the same text names both the
// table entry and the form that is loaded.
template <class Form>
std::pair<const char*, std::function<QWidget*()>> entry(const char* name) {
  return {name, [name] { return loadToolForm<Form>(QLatin1String(name)); }};
}

}  // namespace

void showTagDialog(const QString& name) {
  // The table is built once, on the first call, and is reused by every later call.
  static const std::pair<const char*, std::function<QWidget*()>> kDialogs[] = {
      entry<frmBody>("frmBody"),         entry<frmCharacterSet>("frmCharacterSet"),
      entry<frmFont>("frmFont"),         entry<frmFrames>("frmFrames"),
      entry<frmImage>("frmImage"),       entry<frmLinks>("frmLinks"),
      entry<frmLists>("frmLists"),       entry<frmMetaName>("frmMetaName"),
      entry<frmRGB>("frmRGB"),           entry<frmRules>("frmRules"),
      entry<frmSound>("frmSound"),       entry<frmTables>("frmTables"),
  };
  // The match is exact and case-sensitive; the first equal name wins and the search stops there.
  for (const auto& [formName, load] : kDialogs) {
    if (name == QLatin1String(formName)) {
      showToolForm(load());
      return;
    }
  }
}

}  // namespace tessaly
