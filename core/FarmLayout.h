#pragma once
// The named points of the farm scene (data/scene/farm_layout.json), where every folder's
// farm-scene builder places its objects. File layout:
//   {"points": {"hub": {"position": [x, y, z], "rotation": [ex, ey, ez], "scale": [x, y, z]}, ...}}
// Positions in world units, rotations as Euler angles in degrees; rotation and scale optional.
#include <filesystem>
#include <map>
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

class FarmLayout {
public:
    struct Point {
        engine::Vector3 position;
        engine::Vector3 rotation;  // Euler degrees
        engine::Vector3 scale{1, 1, 1};
    };

    // Our data folder: $BRIMVALE_SOURCE_DIR/data when set, else ./data.
    static std::filesystem::path DataFolder();
    // The farm layout file; a missing or bad file gives an empty layout and a log line.
    static FarmLayout Load();
    static FarmLayout Load(const std::filesystem::path& file);
    static FarmLayout FromText(const std::string& text, const std::string& where);

    bool Has(const std::string& name) const { return points_.count(name) > 0; }
    // The named point; the origin with a log line when the layout has none of that name.
    Point Get(const std::string& name) const;
    // Puts object at the named point (world position, rotation and local scale).
    void Place(engine::GameObject& object, const std::string& name) const;
    size_t size() const { return points_.size(); }

private:
    std::map<std::string, Point> points_;
    std::string where_;
};
