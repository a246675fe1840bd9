#pragma once
// Searching the document: the Find window (Edit > Find), Find Next (F3), and the search options the
// editor's search takes: 2 whole words only, 4 the case must match.

#include <memory>

#include "editor/OwnedDialog.h"

namespace Ui {
class find1;
}

namespace dovrahtml {

class Document;
struct ProgramState;

constexpr int kFindWholeWord = 2;
constexpr int kFindMatchCase = 4;
int searchOptions(bool wholeWord, bool matchCase);
// Whether `what` occurs in `text` with these options (words are runs of letters and digits).
bool containsMatch(const QString& text, const QString& what, int options);
// "Nothing was found for the search string "text"."
QString notFoundMessage(const QString& text);

class find1 : public OwnedDialog {
  Q_OBJECT
 public:
  find1(ProgramState& state, Document& document, QWidget* parent);
  ~find1() override;

  // Edit > Find Next: the last search again, from one character behind the caret.
  void findNext();

 private Q_SLOTS:
  // "&Find": searches from the start or the caret; hides the window when found.
  void Command1_Click();
  // "C&ancel": hides the window.
  void Command2_Click();

 private:
  std::unique_ptr<Ui::find1> ui;
  ProgramState& state_;
  Document& document_;
};

}  // namespace dovrahtml
