/*
 * Turns a JSON text into sprite ids for the task panel and answers lookups on them. Load reads the
 * file and passes its text to FromText, which fills the single sprites and the four pair lists;
 * the lookups then only read those members. Area and machine pictures are chosen by a switch that
 * leads either to a pair list or to a single sprite. Bad input is logged or left empty rather than
 * thrown, so callers have to expect an empty id.
 */
#include "goals/TaskSystemIcons.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <utility>

#include "core/FarmLayout.h"
#include "engine/Debug.h"

namespace {

// The key field is passed as a member pointer, which lets the four pair types share one search.
// ReadPairs appends in file order, so of two entries for the same animal the one earlier in the
// file is used.
template <class Pair, class Key>
std::string FirstOf(const std::vector<Pair>& pairs, Key Pair::*key, Key value) {
    for (const Pair& p : pairs)
        if (p.*key == value) return p.icon;
    return {};
}

// A missing member and one of another type look the same to the caller: a number under "icon"
// reads as an empty string.
std::string Str(const nlohmann::json& j, const char* member) {
    auto it = j.find(member);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Reads one list of pairs keyed by an enumeration name; a pair without a known key is skipped.
template <class Pair, class Key>
void ReadPairs(const nlohmann::json& j, const char* list, const char* keyName, Key Pair::*key,
               std::vector<Pair>& out, const std::string& where) {
    auto it = j.find(list);
    // A list that is absent or not an array is passed over without a log line and leaves out
    // unchanged; only bad entries inside a list are reported.
    if (it == j.end() || !it->is_array()) return;
    for (const auto& e : *it) {
        std::optional<Key> k;
        // An entry that is not an object leaves k empty, just as an unknown name does, so both
        // take the same skip below. Key{} only serves to select the enumeration's name table.
        if (e.is_object()) k = JsonEnumNames(Key{}).Parse(Str(e, keyName));
        if (!k) {
            engine::Debug::LogError("TaskSystemIcons: " + where + ": an entry of " + list +
                                    " without a known " + keyName + "; skipped");
            continue;
        }
        Pair p;
        p.*key = *k;
        // A pair with a known key but no icon is still kept. It then hides a later pair with the
        // same key, because the search stops at the first match even when its icon is empty.
        p.icon = Str(e, "icon");
        out.push_back(std::move(p));
    }
}

}  // namespace

std::string TaskSystemIcons::AnimalSprite(AnimalType kind) const {
    return FirstOf(animalIcon, &AnimalIcon::animalName, kind);
}

std::string TaskSystemIcons::ItemSprite(ItemType item) const {
    return FirstOf(itemTypeIcon, &ItemTypeIcon::itemType, item);
}

std::string TaskSystemIcons::UpgradeSprite(UpgradeID upgrade) const {
    return FirstOf(upgradeTypeIcon, &UpgradeIcon::upgradeId, upgrade);
}

std::string TaskSystemIcons::BoosterSprite(BoostersType booster) const {
    return FirstOf(boosterIcon, &BoosterIcon::boosterType, booster);
}

// Numbered areas of one kind share a picture: goatsArea1 to goatsArea3 all give the goat sprite.
// If the pair list has no entry for that kind the result is empty, because the complete-orders
// picture is used only for areas without a case here.
std::string TaskSystemIcons::GetAreaIcon(mapArea area) const {
    switch (area) {
        case mapArea::shCamelArea1:
        case mapArea::shCamelArea2:
        case mapArea::shCamelArea3:
        case mapArea::shCamelArea4:
        case mapArea::shCamelArea5:
            return AnimalSprite(AnimalType::camel);
        case mapArea::goatsArea1:
        case mapArea::goatsArea2:
        case mapArea::goatsArea3:
            return AnimalSprite(AnimalType::goat);
        case mapArea::dhCamelArea1:
        case mapArea::dhCamelArea2:
        case mapArea::dhCamelArea3:
            return AnimalSprite(AnimalType::camelDH);
        case mapArea::chickenArea1:
        case mapArea::chickenArea2:
        case mapArea::chickenArea3:
        case mapArea::chickenArea4:
            return AnimalSprite(AnimalType::chicken);
        case mapArea::cowArea1:
        case mapArea::cowArea2:
        case mapArea::cowArea3:
            return AnimalSprite(AnimalType::cow);
        case mapArea::sheepArea1:
        case mapArea::sheepArea2:
        case mapArea::sheepArea3:
        case mapArea::sheepArea4:
            return AnimalSprite(AnimalType::sheep);
        case mapArea::ostrichArea1:
        case mapArea::ostrichArea2:
        case mapArea::ostrichArea3:
            return AnimalSprite(AnimalType::ostrich);
        case mapArea::cabbageArea1:
            return ItemSprite(ItemType::cabage);
        case mapArea::waterMelonArea1:
            return ItemSprite(ItemType::waterMelon);
        case mapArea::datesArea1:
        case mapArea::datesArea2:
            // Dates areas, like the hunting area below, have a single sprite of their own and do
            // not depend on the item list.
            return dateAreaIcon;
        case mapArea::cheeseMachineArea1:
            return ItemSprite(ItemType::cheese);
        case mapArea::OlivesArea1:
        case mapArea::OlivesArea2:
            return ItemSprite(ItemType::olives);
        case mapArea::tomatoArea1:
            return ItemSprite(ItemType::tomato);
        case mapArea::huntingArea1:
            return huntingAreaIcon;
        case mapArea::WheatAreaNew1:
            return ItemSprite(ItemType::wheat);
        case mapArea::wheatFlourMachine:
            return ItemSprite(ItemType::wheatFloor);
        case mapArea::tomatoKetchupMachine:
            return ItemSprite(ItemType::tomatoKethup);
        default:
            // A value newly added to mapArea ends up here until it gets its own case.
            return completeOrderIcon;
    }
}

// The switch goes by the item that is put in, not by the product: milkBottle selects the cheese
// machine's picture. Unlike GetAreaIcon, there is no general picture to fall back on.
std::string TaskSystemIcons::GetDroptemInMachineIcon(ItemType item) const {
    switch (item) {
        case ItemType::milkBottle:
            return dropBottlesInCheeseMachineIcon;
        case ItemType::wheat:
            return dropwheatInMachineIcon;
        case ItemType::date:
            return dropdateInMachineIcon;
        case ItemType::tomato:
            return droptomatoInMachineIcon;
        case ItemType::olives:
            return dropoliveInMachineIcon;
        default:
            return {};
    }
}

std::filesystem::path TaskSystemIcons::DefaultFile() {
    return FarmLayout::DataFolder() / "scene" / "task_system_icons.json";
}

TaskSystemIcons TaskSystemIcons::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Debug::LogError("TaskSystemIcons: cannot read " + file.string() + "; no task icons");
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    // The path goes along as the label for log messages.
    return FromText(text.str(), file.string());
}

// The text need not come from a file, since where is used only in log messages.
TaskSystemIcons TaskSystemIcons::FromText(const std::string& text, const std::string& where) {
    TaskSystemIcons out;
    // No callback and no exceptions: malformed JSON gives a discarded value, which fails the
    // object test below just as a valid top-level array does.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) {
        engine::Debug::LogError("TaskSystemIcons: " + where + " is not a JSON object; no task icons");
        return out;
    }
    out.completeOrderIcon = Str(j, "completeOrderIcon");
    out.huntingAreaIcon = Str(j, "huntingAreaIcon");
    out.dateAreaIcon = Str(j, "dateAreaIcon");
    out.dropBottlesInCheeseMachineIcon = Str(j, "dropBottlesInCheeseMachineIcon");
    out.dropdateInMachineIcon = Str(j, "dropdateInMachineIcon");
    out.dropoliveInMachineIcon = Str(j, "dropoliveInMachineIcon");
    out.dropwheatInMachineIcon = Str(j, "dropwheatInMachineIcon");
    out.droptomatoInMachineIcon = Str(j, "droptomatoInMachineIcon");
    out.packDatesTaskIcon = Str(j, "packDatesTaskIcon");
    // Each call ties a list's name and its key member in the file to the matching field. An animal
    // entry has the form {"animalName": name, "icon": sprite id}, with the name as the
    // enumeration's table spells it.
    ReadPairs(j, "animalIcon", "animalName", &AnimalIcon::animalName, out.animalIcon, where);
    ReadPairs(j, "itemTypeIcon", "itemType", &ItemTypeIcon::itemType, out.itemTypeIcon, where);
    ReadPairs(j, "upgradeTypeIcon", "upgradeId", &UpgradeIcon::upgradeId, out.upgradeTypeIcon, where);
    ReadPairs(j, "boosterIcon", "boosterType", &BoosterIcon::boosterType, out.boosterIcon, where);
    return out;
}
