/*
 * Tests how the animal and crop tuning record is read from the preferences store. Each test passes
 * JSON text through Load, which stores it, starts an AnimalDetailsManager and returns what the
 * manager read. Hand-written texts cover missing, unknown and broken input, while the last test
 * checks the shipped data file itself for completeness and for the relations between its values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/AnimalDetailsManager.h"
#include "engine/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "tests/support/TestWorld.h"

namespace {

using Details = AnimalDetailsManager::AnimalDetails;

class AnimalDetailsTest : public testing_support::TestWorld {
  protected:
    Details Load(const std::string& text) {
        engine::PlayerPrefs::SetString(AnimalDetailsManager::Animals_Details_DATA_JSON, text);
        // The text has to be stored before this, because the details are copied straight after
        // AddComponent with no frame run in between.
        auto* m = w().CreateGameObject("details")->AddComponent<AnimalDetailsManager>();
        // Holds for repeated calls too: the newest manager must be the current instance.
        EXPECT_EQ(AnimalDetailsManager::instance, m);
        return m->detailsAboutAnimals;
    }
};

TEST_F(AnimalDetailsTest, MembersByNameMissingOnesZeroUnknownOnesIgnored) {
    const Details d = Load(
        R"({"shCamelMilkingTime": 11, "DatesAmountPerShake": 5, "shCamelFreeSpeed": 1.25,
            "wheatTime": 17.5, "notAMember": 99, "cowEatingTime": 6})");
    EXPECT_EQ(d.shCamelMilkingTime, 11);
    EXPECT_EQ(d.DatesAmountPerShake, 5);
    EXPECT_EQ(d.cowEatingTime, 6);
    EXPECT_FLOAT_EQ(d.shCamelFreeSpeed, 1.25f);
    EXPECT_FLOAT_EQ(d.wheatTime, 17.5f);
    EXPECT_EQ(d.TomatoTime, 0.0f);
    EXPECT_EQ(d.goatMilkingTime, 0);
}

TEST_F(AnimalDetailsTest, EmptyOrBrokenTextGivesZerosAndNamesTheKey) {
    for (const char* text : {"", "not json {", "[1,2]"}) {
        SCOPED_TRACE(text);
        engine::Debug::StartCapture();
        const Details d = Load(text);
        EXPECT_EQ(d.shCamelMilkingTime, 0);
        EXPECT_EQ(d.ostrichFeedingSpeed, 0.0f);
        // The array is well-formed JSON but no object; for it only the zeros are checked, not the
        // log.
        if (std::string(text) != "[1,2]") {
            EXPECT_TRUE(Logged("AnimalsDetailsDataJsonV41"));
        }
    }
}

TEST_F(AnimalDetailsTest, ShippedDataSetIsPlayable) {
    const char* root = std::getenv("BRIMVALE_SOURCE_DIR");
    // Stops here if the variable is unset, since building a std::string from null is undefined.
    ASSERT_NE(root, nullptr);
    std::ifstream in(std::string(root) + "/data/titledata/AnimalsAndCropDetailsDataV4.json");
    ASSERT_TRUE(in.good());
    std::stringstream text;
    text << in.rdbuf();
    const Details d = Load(text.str());
    // No member may be left out of the shipped set: all 43, each above 0.
    const nlohmann::json doc = nlohmann::json::parse(text.str());
    EXPECT_EQ(doc.size(), 43u);
    // Read from the raw document, so a zero in any member fails under its own name.
    for (const auto& [name, value] : doc.items()) EXPECT_GT(value.get<double>(), 0.0) << name;
    EXPECT_LT(d.shCamelMilkingTime, d.cowMilkingTime);
    EXPECT_EQ(d.DatesAmountPerShake, 5);
    EXPECT_LT(d.shCamelFreeSpeed, d.shCamelFeedingSpeed);
    EXPECT_LT(d.shCamelFreeSpeed, d.shCamelMilkingSpeed);
    // Crop fields take 15 to 40 s, corn and wheat the shortest.
    const float crops[] = {d.CornCropTime, d.WaterMelonCropTime, d.CabageCropTime, d.wheatTime, d.TomatoTime};
    for (float t : crops) {
        EXPECT_GE(t, 15.0f);
        EXPECT_LE(t, 40.0f);
    }
    for (float t : {d.WaterMelonCropTime, d.CabageCropTime, d.TomatoTime})
        EXPECT_GT(t, std::max(d.CornCropTime, d.wheatTime));
}

}  // namespace
