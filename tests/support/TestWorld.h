#pragma once
// The shared test world: a fresh World with a simulated clock and captured log lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/Random.h"
#include "engine/World.h"

namespace testing_support {

class TestWorld : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::StartCapture();
        engine::Random::InitState(1);
        world = std::make_unique<engine::World>();
    }
    void TearDown() override {
        world.reset();
        engine::Debug::StopCapture();
    }
    engine::World& w() { return *world; }
    void Frames(int n) { world->StepFrames(n, 1.0 / 60.0); }
    void Seconds(double s) { world->StepSeconds(s, 1.0 / 60.0); }
    bool Logged(const std::string& needle) const { return engine::Debug::CapturedContains(needle); }

    std::unique_ptr<engine::World> world;
};

// Records callbacks into a shared journal: "name:Callback".
class Journal {
public:
    void Add(const std::string& s) { lines.push_back(s); }
    std::vector<std::string> lines;
    void Clear() { lines.clear(); }
};

}  // namespace testing_support
