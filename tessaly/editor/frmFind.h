#pragma once
// The find window "Find": one for the whole program, shown without blocking the editor; its Find
// button searches the active child's document for the text in its box.

#include <memory>

#include "editor/SearchForm.h"

namespace Ui {
class frmFind;
}

namespace tessaly {

class frmFind : public SearchForm {
  Q_OBJECT
 public:
  explicit frmFind(QWidget* parent = nullptr);
  ~frmFind() override;

 private:
  std::unique_ptr<Ui::frmFind> ui;
};

// Shows the find window with `findText` in its "Fi&nd What:" box; ticks its "&Match Case" box when
// `tickMatchCase` is true (otherwise the box is left as it is).
void showFindForm(const QString& findText, bool tickMatchCase);

}  // namespace tessaly
