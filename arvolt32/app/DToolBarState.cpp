// The dockable toolbar's saved state: its place (side, position, floating shape) in its section of the
// form's INI file, read when it initializes and written when it goes; the dock area keeps its row and
// column there.

#include "app/DToolBar.h"

#include "platform/base/app.h"
#include "platform/files/inifile.h"

namespace arvolt32 {

// Empty when the toolbar has no dock site.
QString TDToolBar::IniPath() const { return site_ ? site_->IniPath() : QString(); }

void TDToolBar::shareIniFile(std::shared_ptr<platform::IniFile> file) { site()->useIniFile(std::move(file)); }

// The section is the prefix and the object name joined by a dot.
QString TDToolBar::section() const { return sectionPrefix_ + QLatin1Char('.') + objectName(); }

// Empty unless the toolbar is initialized, docked and saving its position. writeState writes the
// row and column only then.
QString TDToolBar::rowColSection() const {
  if (!initialized_ || dockStatus_ == dsFloat || !options_.SavePos()) return QString();
  return section();
}

void TDToolBar::determineIniPath() {
  if (!options_.SavePos() || !site_) return;
  // Without a file of its own, the program's file name with ".INI" added.
  if (!options_.SaveFile().isEmpty()) site_->setIniPath(options_.SaveFile());
  else site_->setIniPath(platform::programFileName() + QStringLiteral(".INI"));
}

void TDToolBar::readState() {
  // Cleared first, so that only a complete read lets the saved row and column be used.
  savedRowCol_ = false;
  if (!options_.SavePos()) {
    // Not saving: -1 makes buildFloatRect centre the floating window.
    floatIndex_ = -1;
    return;
  }
  const platform::IniFile* file = site_ ? site_->ini() : nullptr;
  if (!file) return;
  const platform::IniFile& ini = *file;
  const QString iniSection = section();
  floatIndex_ = ini.readInteger(iniSection, QStringLiteral("FloatIndex"), -1);
  // -1 means no saved place; the other fields keep what the toolbar had.
  if (floatIndex_ == -1) return;
  floatRect_.moveLeft(ini.readInteger(iniSection, QStringLiteral("FloatLeft"), 0));
  floatRect_.moveTop(ini.readInteger(iniSection, QStringLiteral("FloatTop"), 0));
  // A side outside the known ones (a damaged file) keeps what the toolbar had.
  const int last = ini.readInteger(iniSection, QStringLiteral("LastDockedStatus"), 0);
  if (last >= dsTop && last <= dsRight) lastDockedStatus_ = TDockStatus(last);
  const int status = ini.readInteger(iniSection, QStringLiteral("Status"), dockStatus_);
  if (status >= dsTop && status <= dsFloat) dockStatus_ = TDockStatus(status);
  // The dock position belongs to the shape of the last docked side.
  QRect& shape = isHorizontal(lastDockedStatus_) ? horzShape_ : vertShape_;
  shape.moveTop(ini.readInteger(iniSection, QStringLiteral("DockTop"), 0));
  shape.moveLeft(ini.readInteger(iniSection, QStringLiteral("DockLeft"), 0));
  savedRow_ = ini.readInteger(iniSection, QStringLiteral("DockRow"), 0);
  savedCol_ = ini.readInteger(iniSection, QStringLiteral("DockCol"), 0);
  savedRowCol_ = true;
}

// Before initialization there is nothing to write, and that counts as success.
bool TDToolBar::saveState(QString* error) { return !initialized_ || writeState(error); }

bool TDToolBar::writeState(QString* error) {
  // No saving or no INI file is also success.
  if (!options_.SavePos()) return true;
  platform::IniFile* file = site_ ? site_->ini() : nullptr;
  if (!file) return true;
  platform::IniFile& ini = *file;
  const QRect& shape = isHorizontal(lastDockedStatus_) ? horzShape_ : vertShape_;
  QList<QPair<QString, QString>> values = {
      {QStringLiteral("FloatIndex"), QString::number(floatIndex_)},
      {QStringLiteral("FloatLeft"), QString::number(floatRect_.left())},
      {QStringLiteral("FloatTop"), QString::number(floatRect_.top())},
      {QStringLiteral("LastDockedStatus"), QString::number(lastDockedStatus_)},
      {QStringLiteral("Status"), QString::number(dockStatus_)},
      {QStringLiteral("DockLeft"), QString::number(shape.left())},
      {QStringLiteral("DockTop"), QString::number(shape.top())},
  };
  // Docked, its row and column too, as its area writes them when it goes.
  if (!rowColSection().isEmpty() && currentArea_ && currentArea_->holds(this)) {
    const auto [row, col] = currentArea_->rowColOf(this);
    values << qMakePair(QStringLiteral("DockRow"), QString::number(row))
           << qMakePair(QStringLiteral("DockCol"), QString::number(col));
  }
  const bool written = ini.writeStrings(section(), values);
  // The error text is filled in only on failure and only when a place for it is given.
  if (!written && error) *error = ini.lastError();
  return written;
}

}  // namespace arvolt32
