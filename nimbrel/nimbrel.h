#pragma once
// Names the whole program shares: its title (also its settings' application name) and colour numbers.

#include <QColor>
#include <QString>
#include <optional>

class QDialog;
class QWidget;

namespace nimbrel {

// The title of every window and message box, and the application name of the settings store.
inline const QString kAppTitle = QStringLiteral("Nimbrel Edit");

// Reads a setting of this program ("" when it is not stored) and stores one.
QString setting(const QString& section, const QString& key);
void storeSetting(const QString& section, const QString& key, const QString& value);

// A colour as the settings keep it: the number red + 256 * green + 65536 * blue, as text.
QString colorNumberText(const QColor& color);
// The colour of such a number; nothing for a text that is not a number from 0 to &HFFFFFF.
std::optional<QColor> colorFromNumberText(const QString& text);

// Makes a window a fixed dialog of its design size, placed where its design puts it (left and top in
// twips, as placed relative to the main window's design place).
void setUpDialog(QDialog& dialog, QWidget* owner, int leftTwips, int topTwips);

}  // namespace nimbrel
