#include "app/GameApp.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

// The shipped assets: every template builds and every table checks out.
TEST(Content, ShippedAssetsValidate) {
    Options o;
    o.validateContent = true;
    testing::internal::CaptureStdout();
    int rc = GameApp(o).Run();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(rc, 0) << out;
    EXPECT_NE(out.find(" 0 problems"), std::string::npos) << out;
}

}  // namespace
}  // namespace hl
