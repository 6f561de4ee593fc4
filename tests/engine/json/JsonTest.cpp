/*
 * Checks how records are turned into JSON text and back, and what happens to text that does not
 * fit them. Each record lists its members once in a Fields method, which both writing and reading
 * go through, while free functions supply enum names and the type tags of polymorphic lists. A
 * fault in one member or element is logged with its path and leaves the rest of the record loaded,
 * whereas unusable text as a whole makes the read return false. Several tests clear the captured
 * log before each case, since the log is part of the result being checked.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>

#include "engine/Debug.h"
#include "engine/json/Json.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace records {

enum class Area { sellingArea1 = 0, hadi = 1, barn = 5 };
// The unnamed parameter only selects the overload for this enum. Keeping the function in the
// enum's own namespace lets argument-dependent lookup find it.
const EnumNames<Area>& JsonEnumNames(Area) {
    static const EnumNames<Area> names{
        {Area::sellingArea1, "sellingArea1"}, {Area::hadi, "hadi"}, {Area::barn, "barn"}};
    return names;
}
enum class Stage { seed, growing, ripe };  // no name table: numbers only
enum class Animal { cow, camel, sheep };
const EnumNames<Animal>& JsonEnumNames(Animal) {
    // Names are numbered by position from zero, so their order must match the enumerators: sheep
    // is 2.
    static const auto names = EnumNames<Animal>::FromZero({"cow", "camel", "sheep"});
    return names;
}

struct AreaData {
    int lockStatus = 0;
    int pricepaid = 0;
    // The call order here is the member order in the written text, and the quoted names are the
    // keys in saved data. Renaming a key makes older text lose that member, since unknown keys are
    // skipped.
    void Fields(JsonFields& f) { f("lockStatus", lockStatus)("pricepaid", pricepaid); }
};

struct Order {
    int saveType = 0;
    int amount = 0;
    void Fields(JsonFields& f) { f("saveType", saveType)("amount", amount); }
};

struct Booster {
    // Lists own boosters through base pointers, so deleting one needs a virtual destructor.
    virtual ~Booster() = default;
    DateTime startTime;
    DateTime endTime;
    bool isCompleted = false;
    virtual void Fields(JsonFields& f) {
        f("startTime", startTime)("endTime", endTime)("isCompleted", isCompleted);
    }
};
struct CropBooster : Booster {
    float multiplier = 0;
    void Fields(JsonFields& f) override {
        // Base members go first, which puts startTime before multiplier in the text.
        Booster::Fields(f);
        f("multiplier", multiplier);
    }
};
// Adds no members, so only the type tag tells it apart from CropBooster after a round trip.
struct XpBooster : CropBooster {};
// The pointer parameter selects the table by base class. A derived class that is to be read back
// from a list of boosters needs an entry here.
const JsonTypeTable<Booster>& JsonTypes(Booster*) {
    static const auto table =
        JsonTypeTable<Booster>().Add<CropBooster>("CropBooster").Add<XpBooster>("Farm.Boosters.XpBooster");
    return table;
}

// Several defaults differ from zero (coins 10, speed 1.5, area hadi), so a test can tell a kept
// default from a value that was read as zero.
struct Save {
    int coins = 10;
    int64_t revenue = 0;
    float speed = 1.5f;
    bool flag = false;
    std::optional<std::string> nickname;
    std::string timer = "0";
    Stage stage = Stage::seed;
    Area area = Area::hadi;
    std::map<Area, AreaData> areas;
    std::map<std::string, std::string> names;
    std::vector<Order> orders;
    std::vector<std::unique_ptr<Booster>> boosters;
    DateTime SaveTime;
    void Fields(JsonFields& f) {
        f("coins", coins)("revenue", revenue)("speed", speed)("flag", flag)("nickname", nickname)("timer",
                                                                                                  timer);
        f("stage", stage)("area", area)("areas", areas)("names", names)("orders", orders)("boosters",
                                                                                          boosters);
        f("SaveTime", SaveTime);
    }
};

// Written-only list: an abstract base without a type table writes each subclass's members.
struct Perk {
    virtual ~Perk() = default;
    virtual void Fields(JsonFields& f) = 0;
};
struct SpeedPerk : Perk {
    float multiplier = 1.25f;
    void Fields(JsonFields& f) override { f("multiplier", multiplier); }
};

struct Extras {
    std::vector<std::shared_ptr<Booster>> shared;
    std::vector<std::unique_ptr<Perk>> perks;
    std::map<int, std::vector<Order>> byDay;
    std::map<Stage, std::string> stageNames;
    std::map<Animal, int> herd;
    std::optional<int> maybe;
    std::vector<std::string> tags;
    std::vector<bool> bits;
    double ratio = 0;
    uint8_t small = 0;
    void Fields(JsonFields& f) {
        f("shared", shared)("perks", perks)("byDay", byDay)("stageNames", stageNames)("herd", herd)(
            "maybe", maybe)("tags", tags);
        f("bits", bits)("ratio", ratio)("small", small);
    }
};

// A list saved untagged before it carried types: untagged elements read as the base.
struct Stamp {
    virtual ~Stamp() = default;
    int at = 0;
    virtual void Fields(JsonFields& f) { f("at", at); }
};
struct TimedStamp : Stamp {
    int hours = 0;
    void Fields(JsonFields& f) override {
        Stamp::Fields(f);
        f("hours", hours);
    }
};
// Naming Stamp as the untagged class works in both directions: elements without a tag are read as
// Stamp, and Stamp elements are written without one.
const JsonTypeTable<Stamp>& JsonTypes(Stamp*) {
    static const auto table =
        JsonTypeTable<Stamp>().Add<Stamp>("Stamp").Add<TimedStamp>("TimedStamp").ReadUntaggedAs("Stamp");
    return table;
}
struct Stamps {
    std::vector<std::shared_ptr<Stamp>> list;
    void Fields(JsonFields& f) { f("list", list); }
};

}  // namespace records

namespace {

using namespace records;

class JsonTest : public testing_support::TestWorld {};

TEST_F(JsonTest, WritesMembersInOrderCompactAndReadsItBack) {
    Save s;
    s.coins = 7;
    // This is 2^53 + 1; a detour through double would change its last digit.
    s.revenue = 9007199254740993;  // not representable as a double
    s.speed = 0.1f;
    s.flag = true;
    // The text is the .NET binary form: the tick count 638396640000000000 plus 2^62, the bit that
    // marks UTC, gives 5250082658427387904.
    s.timer = DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc).ToBinaryText();
    s.stage = Stage::ripe;
    s.area = Area::barn;
    // Barn is inserted first but written second, because the map orders its keys by enum value and
    // sellingArea1 is 0.
    s.areas[Area::barn] = {0, 250};
    s.areas[Area::sellingArea1] = {1, 0};
    s.names["a"] = "b";
    s.orders = {{12, 3}, {4, 1}};
    auto b = std::make_unique<CropBooster>();
    b->startTime = DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    b->endTime = b->startTime.AddHours(2);
    b->multiplier = 2;
    s.boosters.push_back(std::move(b));
    s.boosters.push_back(std::make_unique<XpBooster>());

    // Area has a name table, yet as a member value it is written as its number, 5; only as a map
    // key does it appear by name. A float with a whole value keeps a decimal part, as in 2.0, and
    // a date-time ends in Z only when its kind is UTC.
    const std::string text = Json::Write(s);
    EXPECT_EQ(
        text,
        R"({"coins":7,"revenue":9007199254740993,"speed":0.1,"flag":true,"nickname":null,)"
        R"("timer":"5250082658427387904","stage":2,"area":5,)"
        R"("areas":{"sellingArea1":{"lockStatus":1,"pricepaid":0},"barn":{"lockStatus":0,"pricepaid":250}},)"
        R"("names":{"a":"b"},"orders":[{"saveType":12,"amount":3},{"saveType":4,"amount":1}],)"
        R"("boosters":[{"$type":"CropBooster, brimvale","startTime":"2024-01-01T00:00:00Z",)"
        R"("endTime":"2024-01-01T02:00:00Z","isCompleted":false,"multiplier":2.0},)"
        R"({"$type":"Farm.Boosters.XpBooster, brimvale","startTime":"0001-01-01T00:00:00",)"
        R"("endTime":"0001-01-01T00:00:00","isCompleted":false,"multiplier":0.0}],)"
        R"("SaveTime":"0001-01-01T00:00:00"})");
    EXPECT_EQ(Json::Write(s.orders), R"([{"saveType":12,"amount":3},{"saveType":4,"amount":1}])");

    Save back;
    ASSERT_TRUE(Json::Read(text, back, "save"));
    // Writing the loaded copy again compares all members at once, including those inside owned
    // pointers.
    EXPECT_EQ(Json::Write(back), text);
    ASSERT_EQ(back.boosters.size(), 2u);
    EXPECT_NE(dynamic_cast<XpBooster*>(back.boosters[1].get()), nullptr);
    // The UTC kind must survive the trip, or the same time would be written back without its Z.
    EXPECT_EQ(back.boosters[0]->endTime.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(back.speed, 0.1f);
    EXPECT_TRUE(Debug::captured().empty());
}

TEST_F(JsonTest, ReadingConventions) {
    struct Case {
        const char* text;
        std::function<void(const Save&)> check;
        const char* log;  // "" when nothing may be logged
    };
    // Each case is read into a fresh Save, so members absent from the text show their defaults.
    // Where a log text is given, it is matched as a part of what was logged.
    const Case cases[] = {
        {R"({"zzz":{"deep":[1]},"coins":3})", [](const Save& s) { EXPECT_EQ(s.coins, 3); }, ""},
        {R"({})",
         [](const Save& s) {
             EXPECT_EQ(s.coins, 10);
             EXPECT_EQ(s.speed, 1.5f);
             EXPECT_EQ(s.timer, "0");
         },
         ""},
        {R"({"coins":"many","speed":2})",
         [](const Save& s) {
             // The wrongly typed member keeps its default, and the members after it are still
             // read.
             EXPECT_EQ(s.coins, 10);
             EXPECT_EQ(s.speed, 2.0f);
         },
         "at coins: expected an integer, found string"},
        {R"({"coins":3.9,"revenue":-2.5})",
         [](const Save& s) {
             // Fractions are cut toward zero, not rounded: 3.9 becomes 3 and -2.5 becomes -2.
             EXPECT_EQ(s.coins, 3);
             EXPECT_EQ(s.revenue, -2);
         },
         ""},
        {R"({"coins":3000000000})", [](const Save& s) { EXPECT_EQ(s.coins, 10); }, "out of range"},
        {R"({"coins":1e300})", [](const Save& s) { EXPECT_EQ(s.coins, 10); }, "out of range"},
        {R"({"flag":1})", [](const Save& s) { EXPECT_FALSE(s.flag); }, "expected a boolean"},
        {R"({"area":"barn","stage":"2"})",
         [](const Save& s) {
             // Although enums are written as numbers, a name is also accepted. The digits in "2"
             // work even for Stage, which has no names.
             EXPECT_EQ(s.area, Area::barn);
             EXPECT_EQ(s.stage, Stage::ripe);
         },
         ""},
        {R"({"area":0,"stage":1})",
         [](const Save& s) {
             EXPECT_EQ(s.area, Area::sellingArea1);
             EXPECT_EQ(s.stage, Stage::growing);
         },
         ""},
        {R"({"area":"BARN"})", [](const Save& s) { EXPECT_EQ(s.area, Area::barn); }, ""},
        {R"({"area":"nowhere"})", [](const Save& s) { EXPECT_EQ(s.area, Area::hadi); },
         "unknown value \"nowhere\""},
        {R"({"areas":{"barn":{"pricepaid":5},"1":{"lockStatus":1,"extra":0},"nowhere":{}}})",
         [](const Save& s) {
             // The key "1" is taken as the number of hadi, so names and numbers can be mixed as
             // keys. The unknown key drops only its own entry.
             ASSERT_EQ(s.areas.size(), 2u);
             EXPECT_EQ(s.areas.at(Area::barn).pricepaid, 5);
             EXPECT_EQ(s.areas.at(Area::barn).lockStatus, 0);
             EXPECT_EQ(s.areas.at(Area::hadi).lockStatus, 1);
         },
         "at areas.nowhere: unknown key"},
        {R"({"nickname":"Zed","timer":null})",
         [](const Save& s) {
             EXPECT_EQ(s.nickname, "Zed");
             // For a plain string, null reads as empty text rather than keeping the default "0";
             // an absent member does keep it.
             EXPECT_EQ(s.timer, "");
         },
         ""},
        {R"({"nickname":null,"names":{"k":"v","n":3}})",
         [](const Save& s) {
             EXPECT_FALSE(s.nickname);
             // Only the entry with the wrong value type is left out of the map.
             EXPECT_EQ(s.names, (std::map<std::string, std::string>{{"k", "v"}}));
         },
         "at names.n: expected a string"},
        {R"({"orders":[{"amount":2},5,{"saveType":1.5}]})",
         [](const Save& s) {
             // The bad element is dropped and the later ones move up, so source element 2 lands at
             // index 1. The logged index counts positions in the text.
             ASSERT_EQ(s.orders.size(), 2u);
             EXPECT_EQ(s.orders[0].saveType, 0);
             EXPECT_EQ(s.orders[0].amount, 2);
             EXPECT_EQ(s.orders[1].saveType, 1);
         },
         "at orders[1]: expected an object, found number"},
        {R"({"boosters":[{"$type":"Old.XpBooster, OtherModule","multiplier":3},{"$type":"Mystery, brimvale"},{"multiplier":1}]})",
         [](const Save& s) {
             // The tag matches on the class name alone: "Old.XpBooster, OtherModule" finds the
             // entry registered as "Farm.Boosters.XpBooster". The unknown tag and the missing tag
             // each drop their element.
             ASSERT_EQ(s.boosters.size(), 1u);
             EXPECT_NE(dynamic_cast<XpBooster*>(s.boosters[0].get()), nullptr);
             EXPECT_EQ(static_cast<CropBooster&>(*s.boosters[0]).multiplier, 3.0f);
         },
         "at boosters[1]: unknown type \"Mystery, brimvale\""},
        {R"({"boosters":[{"multiplier":1}]})", [](const Save& s) { EXPECT_TRUE(s.boosters.empty()); },
         "no \"$type\""},
        {R"({"SaveTime":"2024-05-01T10:00:00.5Z"})",
         [](const Save& s) { EXPECT_EQ(s.SaveTime.ToRoundTripText(), "2024-05-01T10:00:00.5Z"); }, ""},
        {R"({"SaveTime":"yesterday","orders":null})",
         [](const Save& s) { EXPECT_EQ(s.SaveTime, DateTime::MinValue()); }, "unreadable date-time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Debug::ClearCapture();
        Save s;
        // The read succeeds in all of these cases, including those that log: member faults do not
        // fail the whole text.
        EXPECT_TRUE(Json::Read(c.text, s, "save"));
        c.check(s);
        if (*c.log)
            EXPECT_TRUE(Logged(c.log));
        else
            EXPECT_TRUE(Debug::captured().empty());
    }
}

TEST_F(JsonTest, UntaggedElementsReadAndWriteAsTheClassTheTableNames) {
    Stamps s;
    ASSERT_TRUE(Json::Read(R"({"list":[{"at":3},{"$type":"TimedStamp, brimvale","at":4,"hours":2},{"$type":5}]})",
                           s, "stamps"));
    ASSERT_EQ(s.list.size(), 2u) << "a non-text tag is still refused";
    // The exact type is compared, because a dynamic_cast to Stamp would also accept a TimedStamp.
    EXPECT_EQ(typeid(*s.list[0]), typeid(Stamp));
    EXPECT_EQ(s.list[0]->at, 3);
    ASSERT_NE(dynamic_cast<TimedStamp*>(s.list[1].get()), nullptr);
    EXPECT_EQ(static_cast<TimedStamp&>(*s.list[1]).hours, 2);
    EXPECT_TRUE(Logged("at list[2]: no \"$type\" member"));
    // The first element goes back out without a tag, just as it was read, while TimedStamp keeps
    // its tag.
    EXPECT_EQ(Json::Write(s),
              R"({"list":[{"at":3},{"$type":"TimedStamp, brimvale","at":4,"hours":2}]})");
}

TEST_F(JsonTest, MoreMemberShapesRoundTrip) {
    Extras e;
    e.shared.push_back(std::make_shared<XpBooster>());
    e.perks.push_back(std::make_unique<SpeedPerk>());
    e.byDay[3] = {{1, 2}};
    // Stage has no names, so the key is written as "2", while the Animal key below becomes
    // "sheep".
    e.stageNames[Stage::ripe] = "ripe";
    e.herd[Animal::sheep] = 4;
    e.maybe = 4;
    e.tags = {"a", "b"};
    e.bits = {true, false};
    e.ratio = 0.1;
    e.small = 200;
    const std::string text = Json::Write(e);
    EXPECT_EQ(
        text,
        R"({"shared":[{"$type":"Farm.Boosters.XpBooster, brimvale","startTime":"0001-01-01T00:00:00",)"
        R"("endTime":"0001-01-01T00:00:00","isCompleted":false,"multiplier":0.0}],)"
        R"("perks":[{"multiplier":1.25}],"byDay":{"3":[{"saveType":1,"amount":2}]},"stageNames":{"2":"ripe"},"herd":{"sheep":4},)"
        R"("maybe":4,"tags":["a","b"],"bits":[true,false],"ratio":0.1,"small":200})");
    Extras back;
    EXPECT_TRUE(Json::Read(text, back, "extras"));
    EXPECT_TRUE(Logged("at perks[0]: this list is written only"));
    EXPECT_TRUE(back.perks.empty());
    // Perks cannot be read back, so the list is refilled by hand before the texts are compared.
    back.perks.push_back(std::make_unique<SpeedPerk>());
    EXPECT_EQ(Json::Write(back), text);
    // Null clears the optional, while 300 does not fit in a uint8_t and leaves the 200 read
    // earlier. The read as a whole still succeeds.
    EXPECT_TRUE(Json::Read(R"({"maybe":null,"small":300})", back));
    EXPECT_FALSE(back.maybe);
    EXPECT_EQ(back.small, 200);
}

TEST_F(JsonTest, BadTextKeepsDefaultsAndReportsFailure) {
    // Covers empty and blank text, broken syntax, and valid JSON whose root is not an object. All
    // of them fail without touching the record, and the log carries the label passed to the read.
    for (const char* text : {"", "  \n", R"({"coins":)", "null", "[1,2]", "garbage"}) {
        SCOPED_TRACE(text);
        Debug::ClearCapture();
        Save s;
        s.coins = 99;
        EXPECT_FALSE(Json::Read(text, s, "currencyData"));
        EXPECT_EQ(s.coins, 99);
        EXPECT_TRUE(Logged("currencyData"));
    }
    // Root arrays and root dictionaries.
    std::vector<Order> orders{{1, 1}};
    // Reading into a list replaces its contents: the element already there is gone and one
    // remains.
    EXPECT_TRUE(Json::Read(R"([{"saveType":2}])", orders));
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].saveType, 2);
    // An object cannot fill a list, so the read fails and the earlier contents stay.
    EXPECT_FALSE(Json::Read(R"({"saveType":2})", orders));
    EXPECT_EQ(orders[0].saveType, 2);
    std::map<std::string, std::string> data;
    EXPECT_TRUE(Json::Read(R"({"ConfigDataKeysV1":"3"})", data));
    EXPECT_EQ(data["ConfigDataKeysV1"], "3");
}

// Hostile shapes: a save text nested far deeper than any record, or an object with a million
// members, is refused at once instead of crashing the parser or loading for minutes.
TEST_F(JsonTest, HostileShapesAreRefusedQuicklyAndOrdinaryOnesRead) {
    // Builds a record whose "deep" member holds the given number of arrays inside each other. The
    // record's own braces add one more level, so 127 reaches a total depth of 128 and 128 exceeds
    // it.
    const auto nested = [](size_t depth) {
        return R"({"coins":5,"deep":)" + std::string(depth, '[') + std::string(depth, ']') + R"(,"gems":1})";
    };
    std::string wide = "{";
    // Commas go before each member but the first, which keeps the text valid JSON, so the refusal
    // comes from its size and not from its syntax.
    for (int i = 0; i < 1'000'000; ++i) wide += fmt::format("{}\"k{}\":1", i ? "," : "", i);
    wide += "}";
    struct Case {
        std::string text;
        bool reads;
    };
    const std::vector<Case> cases{
        {nested(100'000), false},
        {nested(127), true},  // with the record's own level, exactly the limit
        {nested(128), false},
        {wide, false},
        // Brackets and colons inside strings are text, not structure.
        {R"({"coins":7,"name":")" + std::string(5000, '[') + std::string(30000, ':') + R"("})", true},
    };
    for (const Case& c : cases) {
        // Only the first 40 characters name the case, since some of these texts run to megabytes.
        SCOPED_TRACE(c.text.substr(0, 40));
        Debug::ClearCapture();
        Save s;
        EXPECT_EQ(Json::Read(c.text, s, "currencyData"), c.reads);
        if (!c.reads) {
            // The word tells this outcome apart from a plain syntax error, and the label says
            // which save was affected.
            EXPECT_TRUE(Logged("refused"));
            EXPECT_TRUE(Logged("currencyData"));
        }
    }
}

}  // namespace
