/*
 * Chooses the map character, kind and label for a game object from the components it carries.
 * GlyphOf asks SlotOf for the slot of each component, keeps the one that ranks first, and then
 * reads that component's current state to build the label, mostly through Glyph. SlotOf remembers
 * the result of Classify for each class, so only the class may decide a slot; anything that
 * changes during play belongs in the switch of GlyphOf. An object without a known component, and
 * some stacks, give no glyph at all.
 */
#include "app/ObjectGlyph.h"

#include <cctype>
#include <cstring>
#include <initializer_list>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "animals/AutoHerdBehavior.h"
#include "animals/ChickenAreaController.h"
#include "animals/CropPicker.h"
#include "animals/FeedingArea.h"
#include "animals/HerdBehavior.h"
#include "animals/HerdPicker.h"
#include "animals/MilkingAreaController.h"
#include "animals/ProcessAreaController.h"
#include "animals/SheepAreaController.h"
#include "core/zonesfiller.h"
#include "engine/GameObject.h"
#include "farm/CamelDetachment.h"
#include "farm/CropBaseInteraction.h"
#include "farm/CropPatchBase.h"
#include "farm/DisposeStuff.h"
#include "farm/EggRemover.h"
#include "farm/GiftBoxController.h"
#include "farm/HammerZoneActivator.h"
#include "farm/ICropInteractable.h"
#include "farm/StackHandler.h"
#include "helpers/Helper.h"
#include "helpers/UpgradeTab.h"
#include "trade/BuyWithCoin.h"
#include "trade/CoinPicker.h"
#include "trade/Customer.h"
#include "trade/CustomerHandler.h"
#include "trade/ItemPusherToSales.h"
#include "trade/ItemRemoverAll.h"
#include "trade/OrderSaveType.h"
#include "trade/OrderSeller.h"

namespace app {
namespace {

// Gives the six stages different characters, so neighbouring patches can be told apart without a
// label. A value outside the enumerators falls through to '?'.
char StageChar(CropStages stage) {
    switch (stage) {
        case CropStages::seeding:
            return '_';  // bare soil, waiting for seeds
        case CropStages::watering:
            return '.';  // seeded, waiting for water
        case CropStages::growing:
            return ',';
        case CropStages::ready:
            return ';';
        case CropStages::harvest:
            return '"';  // ripe: harvest it
        case CropStages::stacking:
            return '=';  // harvested, going to the table
    }
    return '?';
}

// The words of the patch characters' legend.
const char* StageName(CropStages stage) {
    switch (stage) {
        case CropStages::seeding:
            return "bare";
        case CropStages::watering:
            return "seeded";
        case CropStages::growing:
            return "growing";
        case CropStages::ready:
            return "grown";
        case CropStages::harvest:
            return "ripe";
        case CropStages::stacking:
            return "harvested";
    }
    return "?";
}

// A type without a registered name becomes "?" rather than an empty string, because Glyph would
// silently drop an empty part.
std::string ItemName(ItemType type) {
    const auto name = JsonEnumNames(ItemType{}).Name(type);
    return name ? std::string(*name) : "?";
}

// A label of parts joined by spaces, which may be cut after any whole part; empty parts are left
// out.
ObjectGlyph Glyph(char ch, ObjectGlyph::Kind kind, std::initializer_list<std::string> parts) {
    ObjectGlyph g{ch, kind, "", {}};
    for (const std::string& part : parts) {
        if (part.empty()) continue;
        if (!g.label.empty()) {
            // Records the length of the label before the space, so cutting there leaves whole
            // parts and no trailing blank. The parts "corn", "ripe" and "3/8" give "corn ripe 3/8"
            // with cuts at 4 and 9.
            g.cuts.push_back(g.label.size());
            g.label += ' ';
        }
        g.label += part;
    }
    return g;
}

std::string Kinds(const std::vector<ItemType>& types) {
    std::string out;
    // Joined by commas without spaces: the list goes to Glyph as one part and is kept or cut as a
    // whole.
    for (ItemType t : types) out += (out.empty() ? "" : ",") + ItemName(t);
    return out;
}

// The stage most of a field's patches are in (the earliest on a tie), and how many are in it
// when they differ ("3/8"): what a player sees looking at the patches.
std::pair<std::string, std::string> FieldStage(const CropBaseInteraction& field) {
    // One counter for each stage, indexed by the stage's number. A new stage needs this size, both
    // loops' bounds and the two stage switches changed together.
    int counts[6] = {};
    int total = 0;
    for (const auto& ref : field.patches)
        if (const auto* patch = dynamic_cast<const ICropInteractable*>(ref.get())) {
            const int s = static_cast<int>(patch->CropStage());
            // Checked before indexing: a stage number outside the array is left out of the total
            // as well, so the fraction covers counted patches only.
            if (s < 0 || s >= 6) continue;
            ++counts[s];
            ++total;
        }
    // No counted patch gives two empty strings, which Glyph leaves out, so the field shows its
    // name alone.
    if (total == 0) return {};
    int most = 0;
    // The strict comparison is what keeps the earlier stage on a tie. Counts of 0, 3, 0, 0, 3, 2
    // pick stage 1 and give "3/8"; if all eight patches were in one stage, the fraction would be
    // empty.
    for (int s = 1; s < 6; ++s)
        if (counts[s] > counts[most]) most = s;
    return {StageName(static_cast<CropStages>(most)),
            counts[most] < total ? std::to_string(counts[most]) + "/" + std::to_string(total) : ""};
}

// A stack on a counter's shelf, a wagon or a coin pile: shown only while it holds something
// (the counter, the train and the pile tell the rest).
bool IsShelf(const engine::GameObject& go) {
    // The walk starts at the parent, so a component on the object itself does not make it a shelf;
    // one on any ancestor does, however far up.
    for (const engine::Transform* t = go.transform().parent(); t; t = t->parent()) {
        const engine::GameObject& up = t->gameObject();
        if (up.GetComponent<ItemPusherToSales>() || up.GetComponent<OrderSeller>() ||
            up.GetComponent<Assets::Brimvale::Scripts::UI::CoinPicker>())
            return true;
    }
    return false;
}

// A place's name without its kind word and number, in lower case: "CornField1" -> "corn".
std::string ShortName(const std::string& name, const char* kind) {
    std::string out = name;
    while (!out.empty() && std::isdigit(static_cast<unsigned char>(out.back()))) out.pop_back();
    // The name must be longer than the kind word, so a place called just "Field2" becomes "field"
    // instead of nothing. Digits have to go first, or "CornField1" would not end with the kind
    // word.
    if (out.size() > std::strlen(kind) && out.ends_with(kind)) out.resize(out.size() - std::strlen(kind));
    // Only the first letter is lowered, so inner capitals stay: "DateTreeField" gives "dateTree".
    // The cast to unsigned char is needed because the character functions are undefined for
    // negative values.
    if (!out.empty()) out[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[0])));
    return out;
}

// What a table holds: its kind, or what its name says ("milkStack", a field's "Table" by the
// field's name).
std::string TableKind(const StackHandler& stack) {
    // The most specific source wins: the item type the table stores, then its stack type, then the
    // object's name. If none of them tells, the result is empty and the label is the count alone.
    if (stack.storingType != ItemType::none) return ItemName(stack.storingType);
    if (stack.stackType != StackType::general) {
        const auto name = JsonEnumNames(StackType{}).Name(stack.stackType);
        if (name) return std::string(*name);
    }
    const engine::GameObject& go = stack.gameObject();
    // A name that is only "Stack" says nothing about the contents and is passed over; "milkStack"
    // gives "milk".
    if (go.name.ends_with("Stack") && go.name.size() > 5) return ShortName(go.name, "Stack");
    return "";
}

// Each result, the fallback included, must be a capital letter from A to Z, because AnimalGlyph
// lowers it by plain arithmetic.
char AnimalChar(AnimalType type) {
    switch (type) {
        case AnimalType::camel:
            return 'C';
        case AnimalType::camelDH:
            return 'B';  // the two-humped camel
        case AnimalType::goat:
            return 'G';
        case AnimalType::cow:
            return 'K';
        case AnimalType::chicken:
            return 'H';
        case AnimalType::sheep:
            return 'S';
        case AnimalType::ostrich:
            return 'O';
    }
    return 'A';
}

// The free state has an empty word on purpose: Glyph drops empty parts, so an animal at rest
// carries no label unless it is hungry.
const char* HerdStateName(HerdState state) {
    switch (state) {
        case HerdState::free:
            return "";
        case HerdState::herding:
            return "herd";
        case HerdState::milking:
            return "milk";
        case HerdState::feeding:
            return "feed";
        case HerdState::waiting:
            return "wait";
    }
    return "?";
}

// Several types share a word: both seller types read "seller" and both egg helpers "eggs", so the
// label does not identify the type.
const char* HelperName(HelperType type) {
    switch (type) {
        case HelperType::milker:
            return "milker";
        case HelperType::saler:
            return "seller";
        case HelperType::storer:
            return "storer";
        case HelperType::herder:
            return "herder";
        case HelperType::farmer:
            return "farmer";
        case HelperType::salerTrain2:
            return "seller";
        case HelperType::ChickenEggHelper:
            return "eggs";
        case HelperType::ostrichEggHelper:
            return "eggs";
        case HelperType::datesHelper:
            return "dates";
    }
    return "helper";
}

// Words for a processing machine's label in GlyphOf; the animals themselves show only a letter
// from AnimalChar.
const char* AnimalName(AnimalType type) {
    switch (type) {
        case AnimalType::camel:
            return "camel";
        case AnimalType::camelDH:
            return "camelDH";
        case AnimalType::goat:
            return "goat";
        case AnimalType::cow:
            return "cow";
        case AnimalType::chicken:
            return "chicken";
        case AnimalType::sheep:
            return "sheep";
        case AnimalType::ostrich:
            return "ostrich";
    }
    return "animal";
}

// Animals show their letter in lower case while their pen is not bought, or when they need feed.
ObjectGlyph AnimalGlyph(AnimalType type, bool locked, bool hungry, const char* state) {
    char ch = AnimalChar(type);
    // Shifts a capital to its small letter: 'K' becomes 'k'. This depends on AnimalChar returning
    // capitals only.
    if (locked) ch = static_cast<char>(ch - 'A' + 'a');
    std::string label = state;
    // Hunger is told in the label, and only for an animal that is not locked. State and hunger
    // form one part, as in "milk,hungry", so a shortened label never keeps the state while losing
    // the hunger.
    if (hungry && !locked) label = label.empty() ? "hungry" : label + ",hungry";
    return Glyph(ch, ObjectGlyph::Animal, {label});
}

// The kinds in the order they are asked for: an object with two of them is drawn as the first.
enum Slot {
    // The numbers are the ranking: GlyphOf keeps the smallest slot other than this one, so moving
    // a name changes what is drawn for objects that carry both kinds.
    kNone,
    kCounter,
    kTrain,
    kCoins,
    kCustomer,
    kStack,
    kPatch,
    kField,
    kTrough,
    kHerd,
    kBird,
    kHelper,
    kZone,
    kMilking,
    kSheep,
    kProcess,
    kCoop,
    kHireTab,
    kSaleDrop,
    kFeedDrop,
    kHandOver,
    kHelperDrop,
    kBin,
    kRelease,
    kHammer,
    kGift,
    kPad
};

// The casts match derived classes too, and the first match wins, so a class that fits two tests
// gets the earlier slot. The tests stand in the order of the enum, which keeps the ranking the
// same within one component as between several. The answer must depend on the class alone, because
// SlotOf stores it for all later objects of that class.
Slot Classify(const engine::Component& c) {
    if (dynamic_cast<const CustomerHandler*>(&c)) return kCounter;
    if (dynamic_cast<const OrderSeller*>(&c)) return kTrain;
    if (dynamic_cast<const Assets::Brimvale::Scripts::UI::CoinPicker*>(&c)) return kCoins;
    if (dynamic_cast<const Customer*>(&c)) return kCustomer;
    if (dynamic_cast<const StackHandler*>(&c)) return kStack;
    if (dynamic_cast<const CropPatchBase*>(&c)) return kPatch;
    if (dynamic_cast<const CropBaseInteraction*>(&c)) return kField;
    if (dynamic_cast<const FeedingArea*>(&c)) return kTrough;
    if (dynamic_cast<const HerdBehavior*>(&c)) return kHerd;
    if (dynamic_cast<const AutoHerdBehavior*>(&c)) return kBird;
    if (dynamic_cast<const Helper*>(&c)) return kHelper;
    if (dynamic_cast<const BuyWithCoin*>(&c)) return kZone;
    if (dynamic_cast<const MilkingAreaController*>(&c)) return kMilking;
    if (dynamic_cast<const SheepAreaController*>(&c)) return kSheep;
    if (dynamic_cast<const ProcessAreaController*>(&c)) return kProcess;
    if (dynamic_cast<const ChickenAreaController*>(&c)) return kCoop;
    if (dynamic_cast<const UpgradeTab*>(&c)) return kHireTab;
    if (dynamic_cast<const ItemRemoverAll*>(&c)) return kSaleDrop;
    if (dynamic_cast<const CropPicker*>(&c)) return kFeedDrop;
    if (dynamic_cast<const HerdPicker*>(&c)) return kHandOver;
    if (dynamic_cast<const EggRemover*>(&c)) return kHelperDrop;
    if (dynamic_cast<const DisposeStuff*>(&c)) return kBin;
    if (dynamic_cast<const CamelDetachment*>(&c)) return kRelease;
    if (dynamic_cast<const HammerZoneActivator*>(&c)) return kHammer;
    if (dynamic_cast<const GiftBoxController*>(&c)) return kGift;
    if (dynamic_cast<const zonesfiller*>(&c)) return kPad;
    return kNone;
}

// What a stand-still pad opens.
std::string PadName(const zonesfiller& pad) {
    // The flags are tested in turn and the first one set decides, so a pad with several flags
    // shows only one name; a pad with none of them is the barn.
    if (pad.isMarkerPlace) return "seeds";
    if (pad.isProfile) return "upgrades";
    if (pad.isSpinWheel) return "spin";
    if (pad.isRewardedBoosterMilk) {
        static const char* const kBoosters[] = {"milk booster", "wool booster", "egg booster"};
        // The index is checked against the three names before use; outside 0..2 the pad reads
        // plain "booster".
        return pad.boosterIndex >= 0 && pad.boosterIndex < 3 ? kBoosters[pad.boosterIndex] : "booster";
    }
    return "barn";
}

// Each component class is classified once: a frame asks about thousands of components.
Slot SlotOf(const engine::Component& c) {
    // Lives for the whole run and has no lock, so calls must not overlap on different threads.
    static std::unordered_map<std::type_index, Slot> known;
    // typeid on the reference gives the object's actual class, not the base. Classes that mean
    // nothing here are stored as kNone as well, so they too go through the chain of casts just
    // once.
    auto [it, added] = known.try_emplace(std::type_index(typeid(c)), kNone);
    if (added) it->second = Classify(c);
    return it->second;
}

}  // namespace

std::optional<ObjectGlyph> GlyphOf(const engine::GameObject& go) {
    Slot slot = kNone;
    const engine::Component* found = nullptr;
    for (const engine::Component* c : go.GetComponents<engine::Component>()) {
        const Slot s = SlotOf(*c);
        // A smaller slot replaces the current one; with equal slots the first component stays.
        // Both variables change together, so in the switch the cast of found to the slot's class
        // succeeds and its result is used without a null check.
        if (s != kNone && (slot == kNone || s < slot)) {
            slot = s;
            found = c;
        }
    }
    switch (slot) {
        case kNone:
            return std::nullopt;
        case kCounter: {
            // The order of each row: amount and product, "-" while a row has none.
            const auto* counter = dynamic_cast<const CustomerHandler*>(found);
            // Filled by hand because the number of parts follows kRows. Every row adds at least
            // "-", so the label is empty only before the first row.
            ObjectGlyph g = Glyph('&', ObjectGlyph::Trade, {});
            for (int row = 0; row < CustomerHandler::kRows; ++row) {
                const OrderSaveType& order = counter->CurrentOrder(row);
                if (!g.label.empty()) {
                    // The cut falls between rows, never between an amount and its product: "2 corn
                    // -" can be cut only at 6.
                    g.cuts.push_back(g.label.size());
                    g.label += ' ';
                }
                g.label += order.saveType == ItemType::none || order.amount <= 0
                               ? std::string("-")
                               : std::to_string(order.amount) + " " + ItemName(order.saveType);
            }
            return g;
        }
        case kTrain: {
            // The loading zone: the goods in all of its wagons.
            const auto* train = dynamic_cast<const OrderSeller*>(found);
            int loaded = 0;
            // Empty wagon references are skipped; with nothing loaded the label is "train 0".
            for (const auto& wagon : train->stackHandlerRefs)
                if (const StackHandler* w = wagon.get()) loaded += w->stackCount;
            return Glyph('T', ObjectGlyph::Trade, {"train", std::to_string(loaded)});
        }
        case kCoins: {
            const auto* pile = dynamic_cast<const Assets::Brimvale::Scripts::UI::CoinPicker*>(found);
            const StackHandler* coins = pile->pickerStack.get();
            // A pile without a stack gets the character alone, while an empty stack shows "0".
            return Glyph('o', ObjectGlyph::Trade, {coins ? std::to_string(coins->stackCount) : ""});
        }
        case kCustomer:
            return Glyph('p', ObjectGlyph::Helper, {});
        case kStack: {
            const auto* stack = dynamic_cast<const StackHandler*>(found);
            // The player's own stack hides the whole object, even if it has another component
            // ranked lower, since the slot is already chosen.
            if (stack->isPlayer) return std::nullopt;
            // Feed counts as contents too. The sum is tested first, so the walk up the parents
            // happens only for empty stacks; an empty one that is not on a shelf is still drawn
            // with "0".
            if (stack->stackCount + stack->stackCountFeed == 0 && IsShelf(go)) return std::nullopt;
            std::string count = std::to_string(stack->stackCount);
            // Feed is counted apart from the other items: 12 items and 3 feed read "12+3". The
            // count comes before the kind, so it is what remains when the label is cut.
            if (stack->stackCountFeed > 0) count += "+" + std::to_string(stack->stackCountFeed);
            return Glyph('#', ObjectGlyph::Stack, {count, TableKind(*stack)});
        }
        case kPatch:
            return Glyph(StageChar(dynamic_cast<const CropPatchBase*>(found)->cropStage), ObjectGlyph::Crop, {});
        case kField: {
            const auto [stage, count] = FieldStage(*dynamic_cast<const CropBaseInteraction*>(found));
            return Glyph('%', ObjectGlyph::Field, {ShortName(go.name, "Field"), stage, count});
        }
        case kTrough: {
            const auto* trough = dynamic_cast<const FeedingArea*>(found);
            const int fill = trough->FeedCount();
            // The capacity is derived from what is held plus what still fits: 3 held and 5 free
            // read "3/8". If both are 0, the fill is left out.
            const int capacity = fill + trough->SpaceAvailableCount();
            // A water trough keeps no items: it shows no fill.
            return Glyph('U', ObjectGlyph::Trough,
                         {capacity > 0 ? std::to_string(fill) + "/" + std::to_string(capacity) : "",
                          trough->isLocked ? "locked" : ""});
        }
        case kHerd: {
            const auto* herd = dynamic_cast<const HerdBehavior*>(found);
            // Lacking either feed or water is shown as hungry.
            return AnimalGlyph(herd->animalType, herd->isLocked, !herd->isFed || !herd->isWatered,
                               HerdStateName(herd->currentState));
        }
        case kBird: {
            const auto* bird = dynamic_cast<const AutoHerdBehavior*>(found);
            // No state word is passed, so the label is either "hungry" or empty.
            return AnimalGlyph(bird->animalType, bird->isLocked, !bird->isFed || !bird->isWatered, "");
        }
        case kHelper:
            return Glyph('h', ObjectGlyph::Helper, {HelperName(dynamic_cast<const Helper*>(found)->helpertype)});
        case kZone: {
            const auto* zone = dynamic_cast<const BuyWithCoin*>(found);
            return Glyph('$', ObjectGlyph::BuyZone,
                         {zone->canBuy ? BuyWithCoin::ConvertCurencyFormat(zone->buyPrice) : "locked"});
        }
        case kMilking: {
            const auto* milking = dynamic_cast<const MilkingAreaController*>(found);
            // Adds up four separate totals by animal; at zero the number is left out and only
            // "milking" remains.
            const int coming =
                milking->totalCamels + milking->totalDhCamels + milking->totalGoats + milking->totalCows;
            return Glyph('M', ObjectGlyph::Machine, {"milking", coming > 0 ? std::to_string(coming) : ""});
        }
        case kSheep:
            return Glyph('M', ObjectGlyph::Machine, {"shearing"});
        case kProcess: {
            const auto* process = dynamic_cast<const ProcessAreaController*>(found);
            return Glyph('M', ObjectGlyph::Machine,
                         {AnimalName(process->animalType), process->isOperatable() ? "" : "off"});
        }
        case kCoop:
            return Glyph('M', ObjectGlyph::Machine, {"coop"});
        case kHireTab: {
            // "HireTab.<kind>": what the tab hires, and its price.
            const auto* tab = dynamic_cast<const UpgradeTab*>(found);
            // Only the first dot splits the name, so further dots stay in the result; a name
            // without a dot is used whole.
            const size_t dot = go.name.find('.');
            const std::string what = dot == std::string::npos ? go.name : go.name.substr(dot + 1);
            return Glyph('+', ObjectGlyph::Zone,
                         {std::string(tab->currentState == UpgradeTab::states::hire ? "hire " : "upgrade ") + what,
                          UpgradeTab::ConvertCurencyFormat(tab->buyPrice)});
        }
        case kSaleDrop:
            return Glyph('v', ObjectGlyph::Zone, {"sell"});
        case kFeedDrop:
            // With no kinds listed the second part is empty and the label is just "feed".
            return Glyph('v', ObjectGlyph::Zone, {"feed", Kinds(dynamic_cast<const CropPicker*>(found)->pickType)});
        case kHandOver:
            return Glyph('v', ObjectGlyph::Zone, {"hand over"});
        case kHelperDrop:
            return Glyph('v', ObjectGlyph::Zone, {"helper drop"});
        case kBin:
            return Glyph('x', ObjectGlyph::Zone, {"bin"});
        case kRelease:
            return Glyph('x', ObjectGlyph::Zone, {"let herd go"});
        case kHammer:
            return Glyph('!', ObjectGlyph::Zone, {"hammer"});
        case kGift:
            return Glyph('*', ObjectGlyph::Zone, {"gift"});
        case kPad:
            return Glyph('^', ObjectGlyph::Zone, {PadName(*dynamic_cast<const zonesfiller*>(found))});
    }
    // Every case above returns, so this is reached only by a value outside the enum.
    return std::nullopt;
}

}  // namespace app
