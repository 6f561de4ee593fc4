#pragma once
// A material as data: a name and named float, colour, vector and texture properties
// ("_FillAmount", "_Color", "_HoleRect", "_MainTex"). Textures are content ids. Nothing is drawn
// headless; front ends and tests read the values.
#include <map>
#include <string>

#include "engine/Math.h"
#include "engine/render/Color.h"

namespace engine {

class Material {
  public:
    Material() = default;
    explicit Material(std::string name) : name(std::move(name)) {}

    std::string name;

    void SetFloat(const std::string& prop, float v) { floats_[prop] = v; }
    // 0 when the property was never set.
    float GetFloat(const std::string& prop) const;
    void SetColor(const std::string& prop, Color c) { colors_[prop] = c; }
    Color GetColor(const std::string& prop) const;
    // The main colour ("_Color").
    Color color() const { return GetColor("_Color"); }
    void set_color(Color c) { SetColor("_Color", c); }
    void SetVector(const std::string& prop, Vector4 v) { vectors_[prop] = v; }
    Vector4 GetVector(const std::string& prop) const;
    void SetTexture(const std::string& prop, std::string textureId) {
        textures_[prop] = std::move(textureId);
    }
    // Empty when none.
    std::string GetTexture(const std::string& prop) const;
    bool HasProperty(const std::string& prop) const;

    const std::map<std::string, float>& floats() const { return floats_; }
    const std::map<std::string, Color>& colors() const { return colors_; }
    const std::map<std::string, Vector4>& vectors() const { return vectors_; }
    const std::map<std::string, std::string>& textures() const { return textures_; }

  private:
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, std::string> textures_;
};

}  // namespace engine
