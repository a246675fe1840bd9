// The download-time estimate of the body, image and sound dialogs.
#include "DialogFixture.h"
#include "dialogs/DownloadEstimate.h"

namespace tessaly::testing {
namespace {

using TessalyDownload = TessalyDialogTest;

TEST_F(TessalyDownload, SecondsForEachSpeed) {
  struct Case {
    qint64 size;
    const char* speed;
    const char* time;
  };
  // The cases fit size ÷ (speed × 100), shown to two decimals. 14400 at 33.6 gives 4.2857, shown
  // as "4.29", and 3 bytes at 28.8 gives 0.001, shown as "0.00".
  const Case cases[] = {
      {14400, "9.6", "15.00"}, {14400, "14.4", "10.00"}, {14400, "28.8", "5.00"}, {14400, "33.6", "4.29"},
      {14400, "56", "2.57"},   {1000, "9.6", "1.04"},    {0, "56", "0.00"},       {3, "28.8", "0.00"},
      {2147483647, "56", "383479.22"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + " at " + c.speed);
    const std::optional<QString> time = downloadTime(c.size, QLatin1String(c.speed));
    ASSERT_TRUE(time.has_value());
    EXPECT_EQ(*time, QLatin1String(c.time));
  }
  // A comma as the decimal sign, or an empty speed, gives no time at all.
  EXPECT_FALSE(downloadTime(14400, QStringLiteral("28,8")).has_value());
  EXPECT_FALSE(downloadTime(14400, QString()).has_value());
}

// The file button of each dialog and the chooser answer it needs.
struct User {
  const char* dialog;
  const char* list;
  const char* fileButton;
  const char* fileName;
};
// The sound dialog's speed list is named "cboModem", not "cboModemSpeed" like the other two.
const User kUsers[] = {
    {"frmBody", "cboModemSpeed", "cmdBackgroundImage", "back.gif"},
    {"frmImage", "cboModemSpeed", "cmdImage", "photo.jpg"},
    {"frmSound", "cboModem", "cmdFindSound", "tune.mid"},
};

TEST_F(TessalyDownload, EachDialogShowsTheTimeOfItsChosenFile) {
  for (const User& u : kUsers) {
    SCOPED_TRACE(u.dialog);
    // The file is 14400 bytes, so the time at 28.8 is 14400 ÷ 2880 = 5.00.
    const QString path = scratchFile(QLatin1String(u.fileName), QByteArray(14400, 'x'));
    show(u.dialog);
    EXPECT_EQ(entries(u.list), QStringList({"9.6", "14.4", "28.8", "33.6", "56"}));
    EXPECT_EQ(text(u.list), QStringLiteral("28.8"));
    // Before any file is chosen the size is zero, so every speed shows "0.00".
    EXPECT_EQ(text("lblDownloadTime"), QStringLiteral("0.00"));
    pick(u.list, QStringLiteral("9.6"));
    EXPECT_EQ(text("lblDownloadTime"), QStringLiteral("0.00"));
    pick(u.list, QStringLiteral("28.8"));

    script().chooseFile(path);
    click(u.fileButton);
    EXPECT_EQ(text("lblDownloadTime"), QStringLiteral("5.00"));
    pick(u.list, QStringLiteral("56"));
    EXPECT_EQ(text("lblDownloadTime"), QStringLiteral("2.57"));

    // A cancelled chooser keeps the size and the time.
    script().cancelFileDialog();
    click(u.fileButton);
    EXPECT_EQ(text("lblDownloadTime"), QStringLiteral("2.57"));
    pick(u.list, QStringLiteral("9.6"));
    // The cancelled chooser kept the 14400-byte size, so 9.6 now gives 15.00.
    EXPECT_EQ(text("lblDownloadTime"), QStringLiteral("15.00"));

    // A zero-length file.
    script().chooseFile(scratchFile(QStringLiteral("empty"), QByteArray()));
    click(u.fileButton);
    EXPECT_EQ(text("lblDownloadTime"), QStringLiteral("0.00"));
    // The dialog is closed so that the next dialog in the loop shows from a fresh start.
    dialog->close();
  }
}

}  // namespace
}  // namespace tessaly::testing
