/*
 * Builds a row of checkable tool buttons, one for each tab text, kept to the left by a trailing
 * stretch. setTabIndex is the one place that checks buttons and emits OnChange, so a click and a
 * program call behave alike.
 */
#include "app/TabSet.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace arvolt32 {

TTabSet::TTabSet(QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  // The stretch stays last because setTabs inserts each button at its own index, ahead of it.
  row->addStretch();
}

void TTabSet::setTabs(const QStringList& Tabs) {
  qDeleteAll(buttons_);
  buttons_.clear();
  auto* row = static_cast<QHBoxLayout*>(layout());
  for (const QString& text : Tabs) {
    auto* b = new QToolButton(this);
    b->setText(text);
    b->setCheckable(true);
    b->setAutoRaise(false);
    b->setFocusPolicy(Qt::NoFocus);
    const int index = int(buttons_.size());
    // A click selects the tab; the button's own toggling is overruled by the index.
    connect(b, &QToolButton::clicked, this, [this, index] {
      const int before = index_;
      setTabIndex(index);
      if (before == index_) buttons_[index]->setChecked(true);
    });
    row->insertWidget(index, b);
    buttons_ << b;
  }
  // Replacing the tabs leaves none selected and does not emit OnChange.
  index_ = -1;
}

QStringList TTabSet::tabs() const {
  QStringList t;
  for (const QToolButton* b : buttons_) t << b->text();
  return t;
}

void TTabSet::setTabIndex(int Index) {
  if (Index < 0 || Index >= buttons_.size()) Index = -1;
  for (int i = 0; i < buttons_.size(); ++i) buttons_[i]->setChecked(i == Index);
  if (Index == index_) return;
  index_ = Index;
  Q_EMIT OnChange(Index);
}

}  // namespace arvolt32
