#pragma once
// The balance tables' JSON type, named without compiling the JSON library: enough for a record
// to declare its reader. Define readers in .cpp files, which include core/BalanceJson.h.
#include <nlohmann/json_fwd.hpp>

namespace balance_json {

using Json = nlohmann::json;

}  // namespace balance_json
