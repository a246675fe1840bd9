/*
 * Builds the about box from its designer form and shows the application title in it. Its button
 * closes the box with mrOk. F1 opens the frame's help at HelpContext while a frame exists; other
 * keys go to QDialog. runAboutBox shows the box modally as a local object.
 */
#include "app/Splash.h"

#include <QKeyEvent>

#include "app/FrameServices.h"
#include "app/FrameWindows.h"
#include "platform/base/app.h"
#include "platform/dialogs/modal.h"
#include "platform/dialogs/prompts.h"
#include "platform/help/help.h"
#include "ui_Splash.h"

namespace arvolt32 {

TSplashForm::TSplashForm(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TSplashForm>()) {
  ui->setupUi(this);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  connect(ui->CancelButton, &QPushButton::clicked, this, [this] { done(platform::mrOk); });
  FormCreate();
  // The size is fixed after the title is set, and is at least the minimum size hint, so the label
  // fits.
  setFixedSize(size().expandedTo(minimumSizeHint()));
}

TSplashForm::~TSplashForm() = default;

void TSplashForm::FormCreate() { ui->VersionLabel->setText(platform::appTitle()); }

void TSplashForm::keyPressEvent(QKeyEvent* event) {
  // Without a frame, F1 falls through to QDialog's own handling.
  if (event->key() == Qt::Key_F1 && FrameForm) {
    platform::WinHelp(FrameForm->HelpFile(), platform::HelpCommand::Context, HelpContext);
    return;
  }
  QDialog::keyPressEvent(event);
}

void runAboutBox() {
  TSplashForm about;
  platform::execModal(about);
}

}  // namespace arvolt32
