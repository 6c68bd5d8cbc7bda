// How a conversion ended, as the page writer tells its caller.
#include "ConverterTestSupport.h"

using platform::MsgAnswer;
using platform::RGB;

TEST_F(ConverterTest, ResultTellsHowTheRunEnded) {
  const platform::Surface picture = Picture(2, 2, {RGB(255, 0, 0), RGB(0, 0, 255), 0, 0});
  struct Case {
    const char* name;
    QString customText;
    QString key;
    QString path;
    std::deque<MsgAnswer> answers;
    bool stopAtFirstRow;
    ConvertResult expected;
    bool stopAfter;
  };
  // Stopping at the first row asks for confirmation: No lets the run complete and clears
  // StopConvert, and Yes ends it as Stopped with the flag left set. The "rn" key keeps the custom
  // text out of the missing-folder case.
  const Case cases[] = {
      {"complete", "TARN", "user", "", {}, false, ConvertResult::Completed, false},
      {"stop declined", "TARN", "user", "", {MsgAnswer::No}, true, ConvertResult::Completed, false},
      {"stop confirmed", "TARN", "user", "", {MsgAnswer::Yes}, true, ConvertResult::Stopped, true},
      {"empty custom text", "  ", "user", "", {}, false, ConvertResult::Refused, false},
      {"page in a missing folder",
       "TARN",
       "rn",
       "missing/page.htm",
       {},
       false,
       ConvertResult::Failed,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StopConvert = false;
    host.customText = c.customText;
    // This is reset for each case, so the yield for the first row of every run is numbered 0.
    host.yields = 0;
    ui.answers = c.answers;
    host.onYield = [&](int n) {
      if (c.stopAtFirstRow && n == 0) StopConvert = true;
    };
    // Relative paths are joined to the temporary folder, where "missing" does not exist.
    const QString path = c.path.isEmpty() ? Path() : dir.filePath(c.path);
    EXPECT_EQ(ConvertPicToHtml(host, picture, path, 0, 0, "-1", "", false, c.key), c.expected);
    EXPECT_EQ(StopConvert, c.stopAfter);
  }
}
