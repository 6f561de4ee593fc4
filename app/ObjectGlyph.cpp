#include "app/ObjectGlyph.h"

#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "animals/AutoHerdBehavior.h"
#include "animals/ChickenAreaController.h"
#include "animals/FeedingArea.h"
#include "animals/HerdBehavior.h"
#include "animals/MilkingAreaController.h"
#include "animals/ProcessAreaController.h"
#include "animals/SheepAreaController.h"
#include "engine/GameObject.h"
#include "farm/CropBaseInteraction.h"
#include "farm/CropPatchBase.h"
#include "farm/StackHandler.h"
#include "helpers/Helper.h"
#include "trade/BuyWithCoin.h"
#include "trade/CoinPicker.h"
#include "trade/Customer.h"
#include "trade/CustomerHandler.h"
#include "trade/OrderSaveType.h"
#include "trade/OrderSeller.h"

namespace app {
namespace {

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

const char* StageName(CropStages stage) {
    switch (stage) {
        case CropStages::seeding:
            return "seed";
        case CropStages::watering:
            return "water";
        case CropStages::growing:
            return "growing";
        case CropStages::ready:
            return "ready";
        case CropStages::harvest:
            return "harvest";
        case CropStages::stacking:
            return "stacking";
    }
    return "?";
}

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
    if (locked) ch = static_cast<char>(ch - 'A' + 'a');
    std::string label = state;
    if (hungry && !locked) label = label.empty() ? "hungry" : label + ",hungry";
    return {ch, ObjectGlyph::Animal, label};
}

// The kinds in the order they are asked for: an object with two of them is drawn as the first.
enum Slot {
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
    kCoop
};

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
    return kNone;
}

// Each component class is classified once: a frame asks about thousands of components.
Slot SlotOf(const engine::Component& c) {
    static std::unordered_map<std::type_index, Slot> known;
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
            std::string label;
            for (int row = 0; row < CustomerHandler::kRows; ++row) {
                const OrderSaveType& order = counter->CurrentOrder(row);
                if (!label.empty()) label += " ";
                if (order.saveType == ItemType::none || order.amount <= 0) {
                    label += "-";
                    continue;
                }
                const auto name = JsonEnumNames(ItemType{}).Name(order.saveType);
                label += std::to_string(order.amount) + " " + (name ? std::string(*name) : "?");
            }
            return ObjectGlyph{'&', ObjectGlyph::Trade, label};
        }
        case kTrain: {
            // The loading zone: the goods in all of its wagons.
            const auto* train = dynamic_cast<const OrderSeller*>(found);
            int loaded = 0;
            for (const auto& wagon : train->stackHandlerRefs)
                if (const StackHandler* w = wagon.get()) loaded += w->stackCount;
            return ObjectGlyph{'T', ObjectGlyph::Trade, "train " + std::to_string(loaded)};
        }
        case kCoins: {
            const auto* pile = dynamic_cast<const Assets::Brimvale::Scripts::UI::CoinPicker*>(found);
            return ObjectGlyph{'o', ObjectGlyph::Trade,
                               pile->pickerStack ? std::to_string(pile->pickerStack->stackCount) : ""};
        }
        case kCustomer:
            return ObjectGlyph{'p', ObjectGlyph::Helper, ""};
        case kStack: {
            const auto* stack = dynamic_cast<const StackHandler*>(found);
            if (stack->isPlayer) return std::nullopt;
            std::string label = std::to_string(stack->stackCount);
            if (stack->stackCountFeed > 0) label += "+" + std::to_string(stack->stackCountFeed);
            return ObjectGlyph{'#', ObjectGlyph::Stack, label};
        }
        case kPatch:
            return ObjectGlyph{StageChar(dynamic_cast<const CropPatchBase*>(found)->cropStage),
                               ObjectGlyph::Crop, ""};
        case kField: {
            const auto* field = dynamic_cast<const CropBaseInteraction*>(found);
            const CropStages stage =
                field->ScriptableData ? field->ScriptableData->currentStage : CropStages::seeding;
            return ObjectGlyph{'%', ObjectGlyph::Field, go.name + " " + StageName(stage)};
        }
        case kTrough: {
            const auto* trough = dynamic_cast<const FeedingArea*>(found);
            const int fill = trough->FeedCount();
            const int capacity = fill + trough->SpaceAvailableCount();
            // A water trough keeps no items: it shows no fill.
            std::string label = capacity > 0 ? std::to_string(fill) + "/" + std::to_string(capacity) : "";
            if (trough->isLocked) label += label.empty() ? "locked" : " locked";
            return ObjectGlyph{'U', ObjectGlyph::Trough, label};
        }
        case kHerd: {
            const auto* herd = dynamic_cast<const HerdBehavior*>(found);
            return AnimalGlyph(herd->animalType, herd->isLocked, !herd->isFed || !herd->isWatered,
                               HerdStateName(herd->currentState));
        }
        case kBird: {
            const auto* bird = dynamic_cast<const AutoHerdBehavior*>(found);
            return AnimalGlyph(bird->animalType, bird->isLocked, !bird->isFed || !bird->isWatered, "");
        }
        case kHelper:
            return ObjectGlyph{'h', ObjectGlyph::Helper,
                               HelperName(dynamic_cast<const Helper*>(found)->helpertype)};
        case kZone: {
            const auto* zone = dynamic_cast<const BuyWithCoin*>(found);
            return ObjectGlyph{'$', ObjectGlyph::BuyZone,
                               zone->canBuy ? BuyWithCoin::ConvertCurencyFormat(zone->buyPrice) : "locked"};
        }
        case kMilking: {
            const auto* milking = dynamic_cast<const MilkingAreaController*>(found);
            const int coming =
                milking->totalCamels + milking->totalDhCamels + milking->totalGoats + milking->totalCows;
            std::string label = "milking";
            if (coming > 0) label += " " + std::to_string(coming);
            return ObjectGlyph{'M', ObjectGlyph::Machine, label};
        }
        case kSheep:
            return ObjectGlyph{'M', ObjectGlyph::Machine, "shearing"};
        case kProcess: {
            const auto* process = dynamic_cast<const ProcessAreaController*>(found);
            return ObjectGlyph{
                'M', ObjectGlyph::Machine,
                std::string(AnimalName(process->animalType)) + (process->isOperatable() ? "" : " off")};
        }
        case kCoop:
            return ObjectGlyph{'M', ObjectGlyph::Machine, "coop"};
    }
    return std::nullopt;
}

}  // namespace app
