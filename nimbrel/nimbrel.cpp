/*
 * Keeps settings under the program title, turns colours into one number and back, and fixes
 * dialogs at their design size and place relative to their owner.
 */
#include "nimbrel.h"

#include <QDialog>

#include "platform/base/twips.h"
#include "platform/files/settings.h"

namespace nimbrel {

QString setting(const QString& section, const QString& key) { return platform::GetSetting(kAppTitle, section, key); }

void storeSetting(const QString& section, const QString& key, const QString& value) {
  platform::SaveSetting(kAppTitle, section, key, value);
}

QString colorNumberText(const QColor& color) {
  // Red 255, green 128, blue 0 gives 255 + 32768 = 33023; "33023" reads back as 33023 & 0xFF =
  // 255, (33023 >> 8) & 0xFF = 128, and blue 0.
  const qint64 n = qint64(color.red()) + 256 * qint64(color.green()) + 65536 * qint64(color.blue());
  return QString::number(n);
}

std::optional<QColor> colorFromNumberText(const QString& text) {
  bool ok = false;
  const qint64 n = text.trimmed().toLongLong(&ok);
  if (!ok || n < 0 || n > 0xFFFFFF) return std::nullopt;
  return QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF));
}

void setUpDialog(QDialog& dialog, QWidget* owner, int leftTwips, int topTwips) {
  dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint);
  // The size left by setupUi becomes the fixed size, so the window cannot be resized.
  dialog.setFixedSize(dialog.size());
  // The main window's design place is 870, 1185.
  if (owner) dialog.move(owner->geometry().topLeft() + platform::twipsPoint(leftTwips - 870, topTwips - 1185));
}

}  // namespace nimbrel
