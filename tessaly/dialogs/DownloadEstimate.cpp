/*
 * Estimates a download time as the file size divided by the bytes per second of the speed picked
 * in a combo box, and writes it into a label. DownloadEstimate keeps the list, the label and the
 * last file size, so a new pick and a new file both rerun the same estimate.
 */
#include "dialogs/DownloadEstimate.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>

#include "platform/base/vbformat.h"
#include "platform/windows/handlers.h"

namespace tessaly {
namespace {

struct ModemSpeed {
  const char* entry;
  int bytesPerSecond;
};

constexpr ModemSpeed kModemSpeeds[] = {
    {"9.6", 960}, {"14.4", 1440}, {"28.8", 2880}, {"33.6", 3360}, {"56", 5600},
};

}  // namespace

std::optional<QString> downloadTime(qint64 fileSize, const QString& speed) {
  for (const ModemSpeed& m : kModemSpeeds) {
    // Example: 14400 bytes at "28.8" is 14400 / 2880 = 5, shown as 5.00.
    if (speed == QLatin1String(m.entry))
      return platform::FormatNumber(double(fileSize) / m.bytesPerSecond, QStringLiteral("0.00"));
  }
  return std::nullopt;
}

void UpdateDownloadEstimate(const QComboBox* speedList, QLabel* timeLabel, qint64 DownloadFileSize) {
  if (const std::optional<QString> time = downloadTime(DownloadFileSize, speedList->currentText()))
    timeLabel->setText(*time);
}

void DownloadEstimate::load(QObject* owner, QComboBox* speedList, QLabel* timeLabel) {
  speedList_ = speedList;
  timeLabel_ = timeLabel;
  for (const ModemSpeed& m : kModemSpeeds) speedList->addItem(QLatin1String(m.entry));
  QObject::connect(speedList, &QComboBox::currentIndexChanged, owner, platform::guarded([this] { update(); }));
  // Runs after the pointers are stored and the connect is made, so the index change it causes runs
  // update and fills the label.
  speedList->setCurrentText(QStringLiteral("28.8"));
}

void DownloadEstimate::fileChosen(const QString& path) {
  const QFileInfo file(path);
  DownloadFileSize = file.isFile() ? file.size() : 0;
  update();
}

void DownloadEstimate::update() { UpdateDownloadEstimate(speedList_, timeLabel_, DownloadFileSize); }

}  // namespace tessaly
