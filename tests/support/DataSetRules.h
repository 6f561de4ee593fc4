#pragma once
// The rules every authored data set keeps, checked on the documents as the backend serves them:
// each row is an object; prices, times and amounts are never negative and stay below a bound, and
// those that must be are positive; every map area can be reached from the areas a farm owns at
// the start through its prerequisites; every guided task's area or hire exists; every order tier
// the farm's areas can reach has a row. Each broken rule is one line: "FILE: ROW: rule".
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testsupport {

// Data sets by file name ("AreasDetailsV5.json").
using DataSets = std::map<std::string, nlohmann::json>;

// Every file of the folder; a file that does not parse is kept as a string (a broken rule too).
DataSets ReadDataSets(const std::string& folder);

std::vector<std::string> BrokenDataRules(const DataSets& sets);

}  // namespace testsupport
