// Every test starts from the process-wide state a fresh process has, so the order tests run in
// (--gtest_shuffle, a filter) never changes what they see.
#include <gtest/gtest.h>

#include "engine/Debug.h"

namespace {

class FreshProcessState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { engine::Debug::ForgetOnce(); }
};

const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessState);
    return true;
}();

}  // namespace
