// Each kind's line, byte for byte.
#include "kind_cases.h"

using kinds::KindCase;

namespace {
class KindLineTest : public FormFileTest, public ::testing::WithParamInterface<KindCase> {};
}  // namespace

TEST_P(KindLineTest, LineIsExact) {
  const KindCase& k = GetParam();
  DesignControl* c = place(k.kind);
  ASSERT_NE(c, nullptr);
  k.setup(*c, rec());
  const QStringList lines = fileLines();
  // The header, an empty line, the control's line, an empty line, the declarations.
  ASSERT_EQ(lines.size(), 6) << lines.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(lines[1], QString());
  EXPECT_EQ(fileBytes(lines[2]), marked(k.expected));
  EXPECT_EQ(lines[3], QString());
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindLineTest, ::testing::ValuesIn(kinds::kCases),
                         [](const auto& info) { return std::string(info.param.kind); });
