// The wheels' slice tables: the weighted pick, reading the data set's text, and our authored set.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/FarmLayout.h"
#include "engine/Debug.h"
#include "goals/SpinController.h"

namespace {

using Wheel = SpinController::SpinWheels;
using RewardId = SpinController::RewardId;

// Builds a wheel whose slices differ only in weight, each paying one coin, so a test can tell them
// apart by index. The weights are taken as given and need not add up to 100.
Wheel Weights(const std::vector<int>& weights) {
    Wheel w;
    for (int r : weights) w.DetailsOfSpin.push_back({r, RewardId::Coins, 1});
    return w;
}

TEST(SpinWheelDataTest, TheDrawLandsOnTheFirstSliceWhoseRunningWeightExceedsIt) {
    // The running weights are 10, 30, 60 and 100. A draw of 9 is below 10 and gives slice 0; a
    // draw of 10 is not, so it moves on to slice 1. The four zero weights leave the sum at 100 and
    // can never be the first to exceed a draw.
    const Wheel wheel = Weights({10, 20, 30, 40, 0, 0, 0, 0});
    struct Case {
        int r, slice;
    } cases[] = {{0, 0}, {9, 0}, {10, 1}, {29, 1}, {30, 2}, {59, 2}, {60, 3}, {99, 3}};
    for (const Case& c : cases) EXPECT_EQ(SpinController::SliceForDraw(wheel, c.r), c.slice) << "r = " << c.r;
    for (int r = 0; r < 100; ++r) EXPECT_LT(*SpinController::SliceForDraw(wheel, r), 4) << "r = " << r;

    // Only the first eight slices take part; a draw past their weights lands nowhere.
    const Wheel short_ = Weights({10, 10, 10, 10, 10, 10, 10, 10, 20});
    // Eight tens add up to 80, so 79 is the last draw that lands. The ninth slice would have
    // covered 80 to 99 but is not looked at.
    EXPECT_EQ(SpinController::SliceForDraw(short_, 79), 7);
    EXPECT_EQ(SpinController::SliceForDraw(short_, 80), std::nullopt);
    EXPECT_EQ(SpinController::SliceForDraw(Wheel{}, 0), std::nullopt);
}

TEST(SpinWheelDataTest, TheTextGivesBothWheelListsWithRewardIdsAsNumbersOrNames) {
    // The third lucky slice combines a weight of the wrong type, an unlisted id and no amount; it
    // must not spoil the slices beside it. Names are accepted as "Gems" and as "gems".
    const auto data = SpinController::Parse(R"({
        "luckySpinWheelData": [{"DetailsOfSpin": [
            {"rewardsRatio": 60, "rewardId": 0, "rewardAmount": 2.9},
            {"rewardsRatio": 40, "rewardId": "Gems", "rewardAmount": 3},
            {"rewardsRatio": "lots", "rewardId": 7}]}],
        "premiumSpinWheelData": [{"DetailsOfSpin": [{"rewardsRatio": 100, "rewardId": "gems", "rewardAmount": 40}]}],
        "unknown": 1})");
    ASSERT_TRUE(data);
    ASSERT_EQ(data->luckySpinWheelData.size(), 1u);
    const auto& lucky = data->luckySpinWheelData[0].DetailsOfSpin;
    ASSERT_EQ(lucky.size(), 3u);
    EXPECT_EQ(lucky[0].rewardsRatio, 60);
    EXPECT_EQ(lucky[0].rewardId, RewardId::Coins);
    EXPECT_FLOAT_EQ(lucky[0].rewardAmount, 2.9f);
    EXPECT_EQ(lucky[1].rewardId, RewardId::Gems);
    EXPECT_EQ(lucky[2].rewardsRatio, 0) << "a weight of the wrong type keeps its default";
    EXPECT_EQ(static_cast<int>(lucky[2].rewardId), 7) << "an id outside coins and gems is kept: it pays nothing";
    ASSERT_EQ(data->premiumSpinWheelData.size(), 1u);
    EXPECT_EQ(data->premiumSpinWheelData[0].DetailsOfSpin[0].rewardId, RewardId::Gems);

    // Empty and malformed text both give no value, which a caller can tell apart from data with
    // empty wheel lists.
    EXPECT_FALSE(SpinController::Parse(""));
    EXPECT_FALSE(SpinController::Parse("not json"));
}

TEST(SpinWheelDataTest, OurAuthoredWheelsHaveEightSlicesWeighingOneHundredAndAGenerousFirstSpin) {
    std::ifstream in(FarmLayout::DataFolder() / "titledata" / "SpinWheelDetailsData.json");
    // Without this check a missing file would reach Parse as empty text and look like a parsing
    // failure.
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    // The capture has to begin before Parse and end only after the check below, or a complaint
    // about the data would go unseen.
    engine::Debug::StartCapture();
    const auto data = SpinController::Parse(text.str());
    ASSERT_TRUE(data);
    EXPECT_FALSE(engine::Debug::CapturedContains("SpinWheelDetailsDataJson")) << "read without complaint";
    engine::Debug::StopCapture();
    ASSERT_EQ(data->luckySpinWheelData.size(), 1u);
    ASSERT_EQ(data->premiumSpinWheelData.size(), 1u);
    for (const auto* list : {&data->luckySpinWheelData, &data->premiumSpinWheelData}) {
        const auto& slices = (*list)[0].DetailsOfSpin;
        ASSERT_EQ(slices.size(), 8u);
        int sum = 0;
        for (const auto& s : slices) {
            sum += s.rewardsRatio;
            EXPECT_TRUE(s.rewardId == RewardId::Coins || s.rewardId == RewardId::Gems);
            EXPECT_GT(s.rewardAmount, 0);
        }
        // With a total of 100 over eight slices, each draw from 0 to 99 lands on some slice.
        EXPECT_EQ(sum, 100);
    }
    // The first lucky spin always lands on slice 1: it pays well among the coin slices.
    const auto& lucky = data->luckySpinWheelData[0].DetailsOfSpin;
    EXPECT_EQ(lucky[1].rewardId, RewardId::Coins);
    int best = 0;
    for (const auto& s : lucky)
        if (s.rewardId == RewardId::Coins) best = std::max(best, static_cast<int>(s.rewardAmount));
    // Slice 1, counted from zero, must pay at least half of the best coin prize: with a best of
    // 500 it needs 250 or more.
    EXPECT_GE(lucky[1].rewardAmount * 2, best);
    // Premium prizes outweigh lucky ones, kind by kind.
    for (const auto& p : data->premiumSpinWheelData[0].DetailsOfSpin)
        for (const auto& l : lucky)
            if (p.rewardId == l.rewardId) {
                // Each pair of the same kind is compared, so even the smallest premium coin prize
                // must beat the largest lucky one, and likewise for gems.
                EXPECT_GT(p.rewardAmount, l.rewardAmount);
            }
}

}  // namespace
