/*
 * Reads named points from a JSON file and puts objects on them. Load passes the file's text to
 * FromText, which checks and stores the points one by one, and Place later fetches them through
 * Get. Bad input is logged, not thrown: an unreadable file gives a layout without points, a
 * malformed point is skipped, and an unknown name yields a default Point.
 */
#include "core/FarmLayout.h"

#include "engine/AppPaths.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace {

// An absent name counts as success and leaves out untouched, so the caller's default stands. Only
// a value that is present but malformed fails, such as [1, 2] or [1, 2, "3"].
bool ReadVector(const nlohmann::json& j, const char* name, engine::Vector3& out) {
    if (!j.contains(name)) return true;
    const auto& v = j[name];
    if (!v.is_array() || v.size() != 3) return false;
    for (const auto& c : v)
        if (!c.is_number()) return false;
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    return true;
}

}  // namespace

std::filesystem::path FarmLayout::DataFolder() {
    return engine::AppPaths::gameDataDir();
}

FarmLayout FarmLayout::Load() {
    return Load(DataFolder() / "scene" / "farm_layout.json");
}

FarmLayout FarmLayout::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        engine::Debug::LogError("Farm layout not found: " + file.string());
        FarmLayout empty;
        empty.where_ = file.string();
        return empty;
    }
    std::stringstream text;
    text << in.rdbuf();
    return FromText(text.str(), file.string());
}

FarmLayout FarmLayout::FromText(const std::string& text, const std::string& where) {
    FarmLayout layout;
    // Kept so that Get can name the source when a point is missing.
    layout.where_ = where;
    // The false turns off exceptions; broken text comes back as a discarded value, which the next
    // check catches.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("points") || !doc["points"].is_object()) {
        engine::Debug::LogError("Farm layout is not valid (expected an object of points): " + where);
        return layout;
    }
    for (const auto& [name, j] : doc["points"].items()) {
        Point p;
        // Position is required, while rotation and scale may be left out.
        if (!j.is_object() || !j.contains("position") || !ReadVector(j, "position", p.position) ||
            !ReadVector(j, "rotation", p.rotation) || !ReadVector(j, "scale", p.scale)) {
            engine::Debug::LogError("Farm layout point '" + name + "' is not valid in " + where +
                                    "; skipped");
            continue;
        }
        layout.points_[name] = p;
    }
    return layout;
}

FarmLayout::Point FarmLayout::Get(const std::string& name) const {
    auto it = points_.find(name);
    if (it == points_.end()) {
        engine::Debug::LogError("Farm layout has no point '" + name + "' (" + where_ +
                                "); the origin is used");
        return {};
    }
    return it->second;
}

void FarmLayout::Place(engine::GameObject& object, const std::string& name) const {
    Point p = Get(name);
    object.transform().SetPositionAndRotation(p.position, engine::Quaternion::Euler(p.rotation));
    object.transform().set_localScale(p.scale);
}
