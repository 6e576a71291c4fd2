// One main for every test binary: before each case every static record is reset and the
// shared generator seeded, so no case depends on another.
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "scene/Game.h"

namespace {
class ResetListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        Varnholt::Game::ResetStaticRecords();
        Engine::Random::Seed(12345);
    }
};
}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ResetListener);
    return RUN_ALL_TESTS();
}
