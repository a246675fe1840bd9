// Texts given the room this machine's fonts need (textroom.h), the way a form drawn for another font
// shows: run with every font set the tests know.

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "testing/script.h"
#include "testing/windowcheck.h"

namespace platform::testing {
namespace {

// A form drawn in a small font: one-line labels 9 pixels high, one of them at the top edge and one at
// the bottom edge of its window, and two drop-down lists too narrow for their longest item, one with a
// box right beside it.
struct SmallForm {
  SmallForm() {
    form.setObjectName(QStringLiteral("form"));
    form.resize(300, 120);
    auto label = [this](const char* name, const char* text, QRect r) {
      auto* l = new QLabel(QLatin1String(text), &form);
      l->setObjectName(QLatin1String(name));
      l->setGeometry(r);
      return l;
    };
    top = label("top", "Speed (kB):", {10, 0, 120, 9});
    middle = label("middle", "Fi&nd What:", {10, 40, 120, 9});
    bottom = label("bottom", "Target:", {10, 111, 120, 9});
    roomy = label("roomy", "Frame 1 Name", {180, 10, 110, 40});
    free = new QComboBox(&form);
    free->setObjectName(QStringLiteral("free"));
    free->addItems({QStringLiteral("A"), QStringLiteral("ABSOLUTE PERCENT")});
    free->setGeometry(10, 60, 40, 24);
    hemmed = new QComboBox(&form);
    hemmed->setObjectName(QStringLiteral("hemmed"));
    hemmed->addItems({QStringLiteral("A"), QStringLiteral("ABSOLUTE PERCENT")});
    hemmed->setGeometry(10, 88, 40, 24);
    middle->setBuddy(free);
    auto* beside = new QLineEdit(&form);
    beside->setGeometry(52, 88, 100, 24);
  }
  QDialog form;
  QLabel* top;
  QLabel* middle;
  QLabel* bottom;
  QLabel* roomy;
  QComboBox* free;
  QComboBox* hemmed;
};

TEST(TextRoom, AShownFormGivesItsLabelsTheHeightOfTheirLineAboutTheirMiddle) {
  SmallForm f;
  f.form.show();
  processEvents();
  EXPECT_EQ(describe(cutTexts(&f.form, {{QStringLiteral("form/hemmed"), QStringLiteral("hemmed in")}})), QString());
  const int needed = f.middle->height();
  EXPECT_GT(needed, 9);
  // About its middle; at an edge of the window, from that edge inwards.
  EXPECT_NEAR(f.middle->geometry().center().y(), 44, 1);
  EXPECT_EQ(f.top->geometry(), QRect(10, 0, 120, needed));
  EXPECT_EQ(f.bottom->geometry(), QRect(10, 120 - needed, 120, needed));
  // What has room stays as drawn.
  EXPECT_EQ(f.roomy->geometry(), QRect(180, 10, 110, 40));
}

TEST(TextRoom, ADropDownListWidensToItsRightOnlyWhereNothingStandsThere) {
  SmallForm f;
  f.form.show();
  processEvents();
  EXPECT_GT(f.free->width(), 40);
  EXPECT_EQ(f.free->pos(), QPoint(10, 60));
  EXPECT_EQ(f.hemmed->geometry(), QRect(10, 88, 40, 24));
}

TEST(TextRoom, ControlsALayoutPlacesAreLeftToIt) {
  QDialog form;
  auto* layout = new QVBoxLayout(&form);
  auto* label = new QLabel(QStringLiteral("Laid out"));
  layout->addWidget(label);
  label->setFixedHeight(9);
  form.show();
  processEvents();
  EXPECT_EQ(label->height(), 9);
}

}  // namespace
}  // namespace platform::testing
