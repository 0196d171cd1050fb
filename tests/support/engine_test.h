#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "common/sandbox.h"

namespace support {

/// Stops the run, and fails the test for each error or exception that it logged unexpectedly.
void StopAndReport(probe::Sandbox& sandbox);

/// A test with a running engine, an empty scene, the baked content and a temporary player's folder. Any logged error
/// or exception fails it, unless it calls ExpectError.
class EngineTest : public ::testing::Test, public probe::Sandbox {
protected:
    explicit EngineTest(probe::RunOptions options = {}) : Sandbox(std::move(options)) {}
    ~EngineTest() override { StopAndReport(*this); }
};

/// The same over content of the test's own, which must be written before the first load.
class ContentTest : private engine::TemporaryFolder, public EngineTest {
protected:
    ContentTest() : EngineTest({.dataFolder = Location()}) {}

    void WriteResource(const std::string& path, std::string_view text) {
        engine::WriteTextFile(DataFolder() / "resources" / path, text);
    }
};

}  // namespace support

using support::ContentTest;
using support::EngineTest;
