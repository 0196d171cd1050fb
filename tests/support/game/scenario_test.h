#pragma once

#include "probe/harness/harness.h"
#include "support/engine_test.h"

namespace support {

/// A test of the real game with the real content. It starts before Boot, so it can prepare the player's folder. The
/// first error that it has not expected ends it.
class ScenarioTest : public ::testing::Test, public probe::Harness {
protected:
    explicit ScenarioTest(probe::RunOptions options = {}) : Harness(std::move(options)) {}
    ~ScenarioTest() override { StopAndReport(*this); }
};

}  // namespace support

using support::ScenarioTest;
