#include "editor/Form2.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTimer>
#include <limits>

#include "editor/ProgramState.h"
#include "platform/base/twips.h"
#include "ui_Form2.h"

namespace dovrahtml {

Form2::Form2(ProgramState& state, QWidget& mainWindow)
    : QWidget(nullptr), ui(std::make_unique<Ui::Form2>()), state_(state), mainWindow_(mainWindow) {
  ui->setupUi(this);
  setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
  setAttribute(Qt::WA_StyledBackground);
  move(platform::twipsPoint(1320, 975));
  setFixedSize(size());
  // Load: the count starts again and the notice is filled in.
  state_.IntroTicks = 0;
  ui->Label3->setText(QStringLiteral("Copyright (C) Dovra Productions. All rights reserved.") + QLatin1Char('\n') +
                      QStringLiteral("This program is protected by copyright law and international treaties."));
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  Timer1->start();
}

Form2::~Form2() = default;

// Ignoring every close request keeps the window up until the timer hides it.
void Form2::closeEvent(QCloseEvent* event) { event->ignore(); }

void Form2::Timer1_Timer() {
  int& ticks = state_.IntroTicks;
  const int before = ticks;
  // The count stops at the largest 16-bit value, however long the program runs.
  if (ticks < std::numeric_limits<qint16>::max()) ++ticks;
  // The value before this tick is tested, so counting from 0 the fifth tick (before = 4, about
  // five seconds) is the one that swaps windows; later ticks keep counting but never match again.
  if (before == 4) {
    hide();
    mainWindow_.show();
    mainWindow_.raise();
    mainWindow_.activateWindow();
  }
}

}  // namespace dovrahtml
