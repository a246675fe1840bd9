// Pages of megabytes in tessaly: keys typed while the rest of a page still goes in land where the caret
// was.
#include "TessalyFixture.h"
#include "platform/tests/longtext.h"
#include "testing/keys.h"
#include "testing/textinside.h"

namespace tessaly::testing {
namespace {

using platform::testing::scratchFile;

using TessalyLargePage = TessalyTest;

// A key typed while a page of megabytes goes in lands where the caret was: at the top, a few pages down,
// and at the very end of what is in, where the pieces that go in behind the caret once took it along
// (what was typed there then went to the end of the page, and a Backspace took the page's last line end).
TEST_F(TessalyLargePage, AKeyTypedWhileAPageGoesInLandsWhereTheCaretWas) {
  QByteArray bytes;
  for (int i = 0; i < 200000; ++i) bytes += "<p>line <b>" + QByteArray::number(i) + "</b></p>\r\n";
  const QString path = scratchFile("big.htm", bytes);
  start();
  for (const int pages : {0, 5, -1}) {
    SCOPED_TRACE(pages);
    script().chooseFile(path);
    choose({"File", "Open"});
    ASSERT_TRUE(editor()->isLoading());
    platform::testing::activate(frame.get());
    ASSERT_EQ(platform::testing::focused(), editor());
    const QString expected = platform::testing::typeWhileAPageGoesIn(*editor(), QString::fromLatin1(bytes), pages);
    // A key in the lines that are in does not wait; one in the last line that is in waits for the rest.
    EXPECT_EQ(editor()->isLoading(), pages >= 0);
    EXPECT_TRUE(platform::testing::sameText(editor()->Text(), expected));
  }
}

}  // namespace
}  // namespace tessaly::testing
