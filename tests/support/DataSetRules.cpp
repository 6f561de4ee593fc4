/*
 * Loads a folder of JSON documents and returns one line of text for each rule they break; nothing
 * is thrown for a bad figure or a bad reference. ReadDataSets builds the map, then BrokenDataRules
 * goes over it twice. First each document is checked alone, for the shape of its rows and for its
 * figures. Then four named files are looked up and checked against each other: areas through their
 * prerequisites, tasks against areas and hires, order tiers against areas. The checks append to
 * one shared list, so a broken rule never hides a later one.
 */
#include "tests/support/DataSetRules.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace testsupport {
namespace {

using nlohmann::json;

// The bound itself still passes, since Figures reports values strictly above it.
constexpr double kBound = 10'000'000;  // no price, time or amount of ours comes near it

// Prices, times and amounts by their field names; the ones that must be above 0.
const std::regex kFigure("price|cost|time|amount|reward|coins?$|gems?$|xp|count|^min$|^max$|ratio",
                         std::regex::icase);
// Consulted for a zero value whose name has already matched kFigure, so a name added here must
// match there too. Anchors matter: "buildTime" ends in "time" and may not be 0, while "unlockCost"
// is not exactly "cost" and may be 0.
const std::regex kPositive("time$|^cost$|^min$|^max$|^xpRequired$|^xp$|CheckAmounts|ratio", std::regex::icase);

std::string Num(const json& v) {
    return v.dump();
}

// Walks a document; row is where a reader finds the figure ("ListB[3] (id barn1)").
void Figures(const std::string& file, const json& v, const std::string& row, const std::string& key,
             std::vector<std::string>& broken) {
    // An object's own id is added to the row text before its fields are visited, so nested figures
    // carry it too. A cost of -5 in the fourth entry of ListB with id barn1 reads "ListB[3] (id
    // barn1): cost -5 is negative".
    if (v.is_object()) {
        std::string here = row;
        if (v.contains("id") && v["id"].is_string()) here += " (id " + v["id"].get<std::string>() + ")";
        for (const auto& [k, child] : v.items()) Figures(file, child, here, k, broken);
        // These two names are matched with exact case, unlike the patterns above. Equal values
        // pass, so a range of one value is allowed.
        if (v.contains("Min") && v.contains("Max") && v["Min"].is_number() && v["Max"].is_number() &&
            v["Min"].get<double>() > v["Max"].get<double>())
            broken.push_back(file + ": " + here + ": Min " + Num(v["Min"]) + " is above Max " + Num(v["Max"]));
        return;
    }
    if (v.is_array()) {
        // The array's key goes down to its elements, so plain numbers in a list named "cost" are
        // judged as costs. The path grows with depth: a list "levels" inside ListB[3] gives
        // "ListB[3].levels[0]".
        for (size_t i = 0; i < v.size(); ++i)
            Figures(file, v[i], (row.empty() ? key : row + "." + key) + "[" + std::to_string(i) + "]", key, broken);
        return;
    }
    if (!v.is_number() || !std::regex_search(key, kFigure)) return;
    const double x = v.get<double>();
    const std::string where = file + ": " + (row.empty() ? "top" : row) + ": " + key + " " + Num(v);
    // The order of the tests makes each figure yield at most one line. Zero is reported just for
    // names that match kPositive; elsewhere it is a legal value, such as a free item.
    if (x < 0)
        broken.push_back(where + " is negative");
    else if (x == 0 && std::regex_search(key, kPositive))
        broken.push_back(where + " must be positive");
    else if (x > kBound)
        broken.push_back(where + " is above the bound of " + Num(json(kBound)));
}

// Finds a file that the cross-checks need. Null means it is unusable: either it is absent, which
// is reported here, or it is held as a string, which BrokenDataRules has already reported, so no
// second line is added.
const json* Set(const DataSets& sets, const std::string& file, std::vector<std::string>& broken) {
    auto it = sets.find(file);
    if (it == sets.end()) {
        broken.push_back(file + ": missing");
        return nullptr;
    }
    return it->second.is_string() ? nullptr : &it->second;
}

// The area rows the game reads (ListB; a later row of an id wins).
std::map<std::string, std::pair<size_t, std::vector<std::string>>> Areas(const json& doc) {
    // Maps an id to its row index, kept for messages, and its prerequisite ids. With rows 2 and 7
    // both named "barn1", the entry ends up holding index 7 and the prerequisites of row 7 alone.
    std::map<std::string, std::pair<size_t, std::vector<std::string>>> areas;
    if (!doc.contains("ListB") || !doc["ListB"].is_array()) return areas;
    for (size_t i = 0; i < doc["ListB"].size(); ++i) {
        const json& r = doc["ListB"][i];
        // Rows without a string id cannot be referred to by anything, so they are left out of the
        // map.
        if (!r.is_object() || !r.contains("id") || !r["id"].is_string()) continue;
        std::vector<std::string> pre;
        if (r.contains("preReq") && r["preReq"].is_array())
            for (const json& p : r["preReq"])
                if (p.is_string()) pre.push_back(p);
        areas[r["id"]] = {i, pre};
    }
    return areas;
}

// Finds the areas a farm can open by growing a set from those without prerequisites. If B needs A
// and C needs B, the set starts as A, then takes in B and C. Two areas that need each other never
// enter it and are both reported.
void AreaTree(const json& doc, std::vector<std::string>& broken) {
    const std::string file = "AreasDetailsV5.json";
    const auto areas = Areas(doc);
    if (areas.empty()) broken.push_back(file + ": ListB: no area rows");
    std::set<std::string> reached;
    for (const auto& [id, row] : areas)
        if (row.second.empty()) reached.insert(id);
    // Every prerequisite owned opens the area; repeat until nothing more opens.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [id, row] : areas) {
            if (reached.count(id)) continue;
            bool open = true;
            for (const std::string& p : row.second) open = open && reached.count(p);
            // The id was not in the set, as the test above skipped those that were, so the insert
            // yields true. A later area in the same pass therefore cannot turn grew back to false,
            // and the loop ends after a pass that adds nothing.
            if (open) grew = reached.insert(id).second;
        }
    }
    for (const auto& [id, row] : areas) {
        const std::string where = file + ": ListB[" + std::to_string(row.first) + "] (id " + id + "): ";
        // A prerequisite without a row can never be reached, so its area gets two lines: one
        // naming the missing id and one saying that the area stays closed.
        for (const std::string& p : row.second)
            if (!areas.count(p)) broken.push_back(where + "prerequisite " + p + " has no row");
        if (!reached.count(id))
            broken.push_back(where + "cannot be reached from the areas owned at the start through preReq");
    }
}

void TaskTargets(const json& tasks, const json* areasDoc, const json* upgrades, std::vector<std::string>& broken) {
    const std::string file = "TasksDataV5.json";
    // Without the areas document the map is empty, and each area task is then reported as having
    // no row. The same holds for hires when the upgrades document is null.
    const auto areas = areasDoc ? Areas(*areasDoc) : decltype(Areas(json{})){};
    std::set<std::string> hires;
    // Upgrades of other types are left out, so a helper task that names one of them is reported
    // even though the id exists.
    if (upgrades && upgrades->is_array())
        for (const json& u : *upgrades)
            if (u.is_object() && u.value("upgradeType", "") == "hiring") hires.insert(u.value("upgradeID", ""));
    for (const char* list : {"ListA", "ListB"}) {
        if (!tasks.contains(list) || !tasks[list].is_array()) {
            broken.push_back(file + ": " + list + ": missing");
            continue;
        }
        for (size_t i = 0; i < tasks[list].size(); ++i) {
            const json& t = tasks[list][i];
            const std::string where = file + ": " + list + "[" + std::to_string(i) + "]: ";
            if (!t.is_object()) {
                broken.push_back(where + "not an object");
                continue;
            }
            const std::string type = t.value("taskType", "");
            // Task types other than the two tested here pass without a look at their targets. A
            // task that lacks the field is shown with "(none)" in the message.
            if (type == "AreaUnlockingTask" && !areas.count(t.value("areaId", "")))
                broken.push_back(where + "its area " + t.value("areaId", "(none)") + " has no row in AreasDetailsV5.json");
            if (type == "HelpersUnlockingTask" && !hires.count(t.value("upgradeId", "")))
                broken.push_back(where + "its hire " + t.value("upgradeId", "(none)") +
                                 " has no hiring row in UpgradesDataV1.json");
        }
    }
}

// The areas beyond the first of each kind raise that kind's order tier (one row each, plus the
// first tier's).
void OrderTiers(const json& orders, const json* areasDoc, std::vector<std::string>& broken) {
    const std::string file = "OrderSystemDetailsV2.json";
    const auto areas = areasDoc ? Areas(*areasDoc) : decltype(Areas(json{})){};
    // Each list is paired with the areas that raise its tier. An empty list of areas means that
    // the first tier's row is all that is needed.
    const std::map<std::string, std::vector<std::string>> tiers = {
        {"CamelOderDataList", {"shCamelArea2", "shCamelArea3", "shCamelArea4", "shCamelArea5"}},
        {"GoatOderDataList", {"goatsArea2", "goatsArea3"}},
        {"CowOderDataList", {"cowArea2", "cowArea3"}},
        {"ChickenOderDataList", {"chickenArea2", "chickenArea3", "chickenArea4"}},
        {"SheepOderDataList", {"sheepArea2", "sheepArea3", "sheepArea4"}},
        {"OstrichOderDataList", {"ostrichArea2", "ostrichArea3", "ostrichArea4"}},
        {"WaterMelonOderDataList", {}}, {"CheeseOderDataList", {}}, {"CabageOderDataList", {}},
        {"OliveOilOderDataList", {}},   {"SteakOderDataList", {}},  {"DateOderDataList", {}},
        {"WheatOderDataList", {}},      {"TomatoOderDataList", {}}, {"TomatoKetchupOderDataList", {}},
        {"WheatFlourOderDataList", {}},
    };
    for (const auto& [list, raising] : tiers) {
        size_t needed = 1;
        // Adds 1 for each listed area that has a row and 0 otherwise. With goatsArea2 and
        // goatsArea3 both present, the goat list needs 1 + 2 = 3 rows; with one of them, 2.
        for (const std::string& a : raising) needed += areas.count(a);
        // A list that is absent or not an array counts as 0 rows. Tiers are numbered from 0, so
        // the row count is also the number of the first tier without a row: 3 rows where 5 are
        // needed report tier 3, in a single line.
        const size_t rows = orders.contains(list) && orders[list].is_array() ? orders[list].size() : 0;
        if (rows < needed)
            broken.push_back(file + ": " + list + "[" + std::to_string(rows) + "]: tier " + std::to_string(rows) +
                             " can be reached with the areas of AreasDetailsV5.json but has no row");
    }
}

}  // namespace

// Looks at the folder itself and not at its subfolders. A folder that cannot be opened makes the
// directory iterator throw.
DataSets ReadDataSets(const std::string& folder) {
    DataSets sets;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // The false argument turns parse exceptions off: bad text gives a discarded value instead,
        // and the raw text is then stored as a JSON string. BrokenDataRules relies on that string
        // type to tell a broken file.
        json doc = json::parse(text.str(), nullptr, false);
        sets[e.path().filename().string()] = doc.is_discarded() ? json(text.str()) : doc;
    }
    return sets;
}

std::vector<std::string> BrokenDataRules(const DataSets& sets) {
    std::vector<std::string> broken;
    // The map is sorted, so the lines come out in file name order and stay the same from run to
    // run.
    for (const auto& [file, doc] : sets) {
        if (doc.is_string()) {
            broken.push_back(file + ": top: not valid JSON");
            continue;
        }
        // Rows: every entry of a list of rows is an object.
        auto rows = [&](const std::string& key, const json& v) {
            // The first entry decides whether a list holds rows. A list of numbers or names is
            // therefore left alone, and so is an empty one.
            if (v.is_array() && !v.empty() && v.front().is_object())
                for (size_t i = 0; i < v.size(); ++i)
                    if (!v[i].is_object())
                        broken.push_back(file + ": " + key + "[" + std::to_string(i) + "]: not an object");
        };
        if (doc.is_object())
            for (const auto& [key, v] : doc.items()) rows(key, v);
        else
            rows("", doc);
        Figures(file, doc, "", "", broken);
    }
    const json* areas = Set(sets, "AreasDetailsV5.json", broken);
    const json* tasks = Set(sets, "TasksDataV5.json", broken);
    const json* upgrades = Set(sets, "UpgradesDataV1.json", broken);
    const json* orders = Set(sets, "OrderSystemDetailsV2.json", broken);
    // Areas are checked only when present, but the task and order checks still run without them,
    // with a null pointer in their place.
    if (areas) AreaTree(*areas, broken);
    if (tasks) TaskTargets(*tasks, areas, upgrades, broken);
    if (orders) OrderTiers(*orders, areas, broken);
    return broken;
}

}  // namespace testsupport
