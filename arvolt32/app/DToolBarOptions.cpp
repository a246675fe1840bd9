// The dockable toolbar's option objects: the floating window's caption, and the docking and saving
// options.

#include "app/DToolBar.h"

#include <algorithm>

namespace arvolt32 {

// The default caption font is bold Arial at min(19 / 2, 8) = 8 points.
TFloatOptions::TFloatOptions(TDToolBar* bar) : bar_(bar) {
  font_ = QFont(QStringLiteral("Arial"));
  font_.setBold(true);
  font_.setPointSize(std::min(kCyCaption / 2, 8));
}

void TFloatOptions::setCaption(const QString& value) {
  if (caption_ == value) return;
  caption_ = value;
  bar_->update();
}

void TFloatOptions::setCloseBox(bool value) {
  if (closeBox_ == value) return;
  closeBox_ = value;
  bar_->update();
}

void TFloatOptions::setFont(const QFont& value) {
  font_ = value;
  // Setting a font explicitly ends following the form's font, so parentFontChanged no longer
  // overwrites it.
  parentFont_ = false;
  bar_->update();
}

void TFloatOptions::setParentFont(bool value) {
  if (parentFont_ == value) return;
  parentFont_ = value;
  if (value) {
    // Following the parent font switches the default caption to ctSmall, the type that paints with
    // this font.
    if (captionType_ == ctDefault) setCaptionType(ctSmall);
    // The form is the host's window when the bar is hosted, otherwise the bar's own window.
    QWidget* form = bar_->host() ? bar_->host()->window() : bar_->window();
    font_ = form->font();
    bar_->update();
  }
}

void TFloatOptions::parentFontChanged() {
  if (!parentFont_) return;
  QWidget* form = bar_->host() ? bar_->host()->window() : bar_->window();
  font_ = form->font();
  bar_->update();
}

void TFloatOptions::setCaptionType(TCaptionType value) {
  if (captionType_ == value) return;
  captionType_ = value;
  // The caption height is recomputed before realigning, so a floating window is resized for the
  // new caption.
  bar_->captionHeight_ = bar_->computeCaptionHeight();
  if (bar_->DockStatus() == dsFloat && bar_->initialized()) {
    bar_->realign();
    bar_->update();
  }
}

TOptions::TOptions(TDToolBar* bar) : bar_(bar), floatOptions_(bar) {}

void TOptions::setSaveFile(const QString& value) {
  if (saveFile_ == value) return;
  saveFile_ = value;
  // While the form is not loading, the path is copied straight into the field of every other
  // toolbar on the form. This bypasses their setSaveFile, so the copy does not spread again.
  if (!bar_->loading_)
    for (TDToolBar* other : bar_->formToolBars())
      if (other != bar_) other->options_.saveFile_ = value;
  if (TDockSite* site = bar_->site()) site->setIniPath(value);
}

}  // namespace arvolt32
