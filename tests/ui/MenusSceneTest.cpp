// The menus form of the whole scene, built and run headless.
#include <gtest/gtest.h>

#include "tests/ui/MenuDriver.h"

namespace Varnholt {
namespace {

// The menus form builds, starts and runs ten seconds of frames without an error.
TEST(MenusSceneTest, BuildsAndSteps300Frames) {
    Testing::MenuDriver driver;
    driver.Step(300);
    EXPECT_EQ(driver.Backend().Presented(), 300);
}

}  // namespace
}  // namespace Varnholt
