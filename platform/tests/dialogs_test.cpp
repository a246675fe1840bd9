#include <gtest/gtest.h>

#include "platform/dialogs.h"

namespace platform {
namespace {

TEST(FileFilters, VbFilterStringsBecomeQtNameFilters) {
  EXPECT_EQ(qtNameFilters("All Files (*.*)|*.*|Form Files (*.dat)|*.dat|HTML|*.htm;*.html"),
            (QStringList{"All Files (*.*) (*)", "Form Files (*.dat) (*.dat)", "HTML (*.htm *.html)"}));
  EXPECT_TRUE(qtNameFilters("").isEmpty());
}

TEST(FileFilters, PatternsOfOneEntry) {
  const QString filter = "Text|*.txt|HTML|*.htm;*.html";
  EXPECT_EQ(filterPatterns(filter, 2), (QStringList{"*.htm", "*.html"}));
  EXPECT_TRUE(filterPatterns(filter, 3).isEmpty());
  EXPECT_TRUE(filterPatterns(filter, 0).isEmpty());
}

TEST(FileFilters, DefaultExtensionOnlyWhenNameHasNone) {
  EXPECT_EQ(withDefaultExtension("/a.b/page", "htm"), "/a.b/page.htm");
  EXPECT_EQ(withDefaultExtension("/a/page.html", "htm"), "/a/page.html");
  EXPECT_EQ(withDefaultExtension("/a/page", ".txt"), "/a/page.txt");
}

}  // namespace
}  // namespace platform
