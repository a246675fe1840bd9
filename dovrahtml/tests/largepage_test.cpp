// Pages of megabytes in dovrahtml: a command that needs the whole page while its rest still goes in
// shows that it waits.
#include <QLabel>

#include "DovrahFixture.h"
#include "testing/paints.h"

namespace dovrahtml::testing {
namespace {

using platform::testing::PaintedLabel;
using platform::testing::readFile;
using platform::testing::scratchFile;

using DovrahLargePage = DovrahFixture;

// Saving a page of megabytes while its rest still goes in waits for the rest, and meanwhile the status
// bar shows how far it has come under the busy pointer; the page is saved whole, and the status bar and
// the pointer are as before.
TEST_F(DovrahLargePage, ASaveThatWaitsForTheRestShowsHowFarItHasCome) {
  QByteArray bytes;
  for (int i = 0; i < 200000; ++i) bytes += "<P>line <B>" + QByteArray::number(i) + "</B></P>\r\n";
  const QString path = scratchFile("big.htm", bytes);
  open(path);
  ASSERT_TRUE(editor().isLoading());
  auto* name = control<QLabel>(&form(), QStringLiteral("Bar1_Name"));
  PaintedLabel shown(name);
  ASSERT_TRUE(menu({"File...", "Save"}));
  EXPECT_EQ(readFile(path), bytes);
  EXPECT_FALSE(editor().isLoading());
  bool progress = false;
  for (const PaintedLabel::Shown& s : shown.shown()) {
    if (!s.text.startsWith(QLatin1String("Reading the page: "))) continue;
    progress = true;
    EXPECT_TRUE(s.busy) << s.text.toStdString();
  }
  EXPECT_TRUE(progress);
  EXPECT_EQ(name->text(), "Veskar 4.01");
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace dovrahtml::testing
