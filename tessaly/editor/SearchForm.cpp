/*
 * Wires the search controls shared by the find and find-and-replace windows to the program-wide
 * search state: each handler copies one control's state into the search variables, and Find hands
 * the text to FindNextMatch. Close and Esc both store the text and the case choice, give the
 * active editor the focus and close the window.
 */
#include "editor/SearchForm.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "editor/FrameWindow.h"
#include "editor/Search.h"
#include "platform/windows/handlers.h"

namespace tessaly {

SearchForm::SearchForm(QWidget* parent) : ToolForm(parent) {}

void SearchForm::bindSearchControls(QLineEdit* text1, QRadioButton* up, QRadioButton* down, QCheckBox* matchCase,
                                    QPushButton* find, QPushButton* close) {
  Text1 = text1;
  optDirection = {up, down};
  chkCase = matchCase;
  cmdFind = find;
  cmdCancel = close;
  connect(Text1, &QLineEdit::textChanged, this, platform::guarded([this] { Text1_Change(); }));
  for (int index = 0; index < 2; ++index) {
    // Each radio button signals both turning on and turning off; only the one turning on sets the
    // direction, so Down (index 1) gives SearchDirection 1 and Up (index 0) gives 0, which the
    // search reads as upwards.
    connect(optDirection[size_t(index)], &QRadioButton::toggled, this, [this, index](bool on) {
      if (on) platform::runHandler([this, index] { optDirection_Click(index); });
    });
  }
  connect(chkCase, &QCheckBox::toggled, this, platform::guarded([this] { chkCase_Click(); }));
  connect(cmdFind, &QPushButton::clicked, this, platform::guarded([this] { cmdFind_Click(); }));
  connect(cmdCancel, &QPushButton::clicked, this, platform::guarded([this] { cmdCancel_Click(); }));
}

void SearchForm::fill(const QString& findText, bool tickMatchCase) {
  Text1->setText(findText);
  // Set here as well, because setText emits textChanged only when the text differs, and filling in
  // the text already shown would not reach Text1_Change.
  NewSearch = true;
  if (tickMatchCase) chkCase->setChecked(true);
}

void SearchForm::Form_Load() {
  cmdFind->setEnabled(false);
  // Maps the stored direction back to a button: 1 ticks Down, any other value ticks Up.
  optDirection[SearchDirection == 1 ? 1 : 0]->setChecked(true);
}

void SearchForm::Text1_Change() {
  NewSearch = true;
  // With an empty find box, Find stays disabled, so this button never searches for an empty text.
  cmdFind->setEnabled(!Text1->text().isEmpty());
}

void SearchForm::optDirection_Click(int index) { SearchDirection = index; }

void SearchForm::chkCase_Click() { MatchCase = chkCase->isChecked() ? 1 : 0; }

void SearchForm::cmdFind_Click() {
  SearchText = Text1->text();
  FindNextMatch();
}

void SearchForm::cmdCancel_Click() {
  // Close keeps the box's text and case as the search state, so they stay in effect after the
  // window has gone.
  SearchText = Text1->text();
  MatchCase = chkCase->isChecked() ? 1 : 0;
  platform::resumeNext([] {
    if (RichTextBox* editor = ActiveEditor()) editor->setFocus();
  });
  close();
}

// Esc goes through the same Close handler, so it also stores the search state.
void SearchForm::reject() { platform::runHandler([this] { cmdCancel_Click(); }); }

}  // namespace tessaly
