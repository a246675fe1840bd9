// The platform's rooms (platform/CMakeLists.txt): a room includes only from itself and the rooms before
// it, never a program's header nor the test kit's; and no two units (a header with its sources) include
// each other, however far round.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <functional>

namespace platform {
namespace {

// A source of the platform's rooms: its path from the repository's top ("platform/text/textload.cpp"),
// its room, and the paths it includes in quotes.
struct Source {
  QString path;
  QString room;
  QStringList includes;
};

QStringList roomOrder() { return QString::fromUtf8(PLATFORM_ROOMS).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

QList<Source> roomSources() {
  static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s+"([^"]+)")re"),
                                          QRegularExpression::MultilineOption);
  const QDir platform(QStringLiteral(PLATFORM_SOURCE_DIR));
  QList<Source> sources;
  for (const QString& room : roomOrder()) {
    QDirIterator it(platform.filePath(room), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      QFile file(it.next());
      EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
      Source source{QStringLiteral("platform/") + platform.relativeFilePath(file.fileName()), room, {}};
      for (auto match = include.globalMatch(QString::fromUtf8(file.readAll())); match.hasNext();)
        source.includes << match.next().captured(1);
      sources << source;
    }
  }
  return sources;
}

// The unit of a source: its path without the extension.
QString unitOf(const QString& path) { return path.left(path.lastIndexOf(QLatin1Char('.'))); }

TEST(PlatformRooms, EveryRoomHoldsSources) {
  const QDir platform(QStringLiteral(PLATFORM_SOURCE_DIR));
  ASSERT_FALSE(roomOrder().isEmpty());
  for (const QString& room : roomOrder())
    EXPECT_FALSE(QDir(platform.filePath(room)).entryList({QStringLiteral("*.h")}, QDir::Files).isEmpty())
        << room.toStdString();
}

TEST(PlatformRooms, NoIncludeRunsUpward) {
  const QStringList order = roomOrder();
  static const QRegularExpression platformHeader(QStringLiteral(R"(^platform/(\w+)/)"));
  QStringList wrong;
  for (const Source& source : roomSources()) {
    for (const QString& included : source.includes) {
      const QRegularExpressionMatch m = platformHeader.match(included);
      if (m.hasMatch()) {
        const qsizetype to = order.indexOf(m.captured(1));
        if (to < 0 || to > order.indexOf(source.room)) wrong << source.path + QStringLiteral(" -> ") + included;
      } else if (included.contains(QLatin1Char('/')) && !included.startsWith(QLatin1String("platform/"))) {
        // A program's header or the test kit's: the platform serves them, never the other way.
        wrong << source.path + QStringLiteral(" -> ") + included;
      }
    }
  }
  EXPECT_TRUE(wrong.isEmpty()) << "includes that run up:\n" << wrong.join(QLatin1Char('\n')).toStdString();
}

TEST(PlatformRooms, NoCircleOfIncludes) {
  QMap<QString, QSet<QString>> arrows;  // unit -> the units it includes
  for (const Source& source : roomSources()) {
    const QString from = unitOf(source.path);
    arrows[from];
    for (const QString& included : source.includes)
      if (included.startsWith(QLatin1String("platform/")) && unitOf(included) != from) arrows[from] << unitOf(included);
  }
  // A depth-first walk: an arrow back to a unit still on the walk's path closes a circle.
  enum class Seen { Not, OnPath, Done };
  QMap<QString, Seen> seen;
  QStringList path, circles;
  std::function<void(const QString&)> walk = [&](const QString& unit) {
    seen[unit] = Seen::OnPath;
    path << unit;
    for (const QString& next : arrows.value(unit)) {
      if (seen.value(next) == Seen::OnPath) circles << (path.mid(path.indexOf(next)) << next).join(QStringLiteral(" -> "));
      else if (seen.value(next) == Seen::Not) walk(next);
    }
    path.removeLast();
    seen[unit] = Seen::Done;
  };
  for (auto it = arrows.cbegin(); it != arrows.cend(); ++it)
    if (seen.value(it.key()) == Seen::Not) walk(it.key());
  EXPECT_TRUE(circles.isEmpty()) << "circles of includes:\n" << circles.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace platform
