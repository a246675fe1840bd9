#pragma once
// How long a chosen file takes to download over a dial-up modem of the speed the user picks: the speed
// list and time label of the body, image and sound dialogs.

#include <QString>
#include <optional>

class QComboBox;
class QLabel;
class QObject;

namespace tessaly {

// The time in seconds as the label shows it ("0.00" pattern, always with a full stop), or nullopt when
// `speed` is none of the list's entries ("9.6", "14.4", "28.8", "33.6", "56").
std::optional<QString> downloadTime(qint64 fileSize, const QString& speed);

// Sets `timeLabel` to the estimate for DownloadFileSize at the speed shown in `speedList`; a speed text
// that is none of the entries leaves the label as it is.
void UpdateDownloadEstimate(const QComboBox* speedList, QLabel* timeLabel, qint64 DownloadFileSize);

// One dialog's estimate: its speed list, its time label and the size of the file last chosen.
class DownloadEstimate {
 public:
  // Binds the list's Click (an entry chosen) to the estimate, fills the five entries and selects "28.8",
  // which shows "0.00" until a file is chosen.
  void load(QObject* owner, QComboBox* speedList, QLabel* timeLabel);
  // A file was chosen: its length in bytes becomes the size (0 when it cannot be read), then the estimate
  // runs.
  void fileChosen(const QString& path);
  // The speed list's Click.
  void update();

  // NOLINTBEGIN(misc-non-private-member-variables-in-classes): set by the dialog that owns it when a file is chosen
  qint64 DownloadFileSize = 0;  // no file chosen counts as 0
  // NOLINTEND(misc-non-private-member-variables-in-classes)

 private:
  QComboBox* speedList_ = nullptr;
  QLabel* timeLabel_ = nullptr;
};

}  // namespace tessaly
