// Pages of megabytes in dovrahtml: a command that needs the whole page while its rest still goes in
// shows that it waits.
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <vector>

#include "DovrahFixture.h"

namespace dovrahtml::testing {
namespace {

using platform::testing::readFile;
using platform::testing::scratchFile;

using DovrahLargePage = DovrahFixture;

// What a label showed each time it was painted, and whether the pointer showed the program busy then.
class PaintedLabel final : public QObject {
 public:
  explicit PaintedLabel(QLabel* label) : label_(label) { label->installEventFilter(this); }
  ~PaintedLabel() override { label_->removeEventFilter(this); }
  PaintedLabel(const PaintedLabel&) = delete;
  PaintedLabel& operator=(const PaintedLabel&) = delete;
  struct Shown {
    QString text;
    bool busy;
  };
  std::vector<Shown> shown;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == label_ && e->type() == QEvent::Paint) {
      const QCursor* pointer = QGuiApplication::overrideCursor();
      shown.push_back({label_->text(), pointer && pointer->shape() == Qt::WaitCursor});
    }
    return false;
  }

 private:
  QLabel* label_;
};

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
  for (const PaintedLabel::Shown& s : shown.shown) {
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
