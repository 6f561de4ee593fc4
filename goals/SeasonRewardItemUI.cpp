/*
 * Moves one reward picture between memory and its local file, with icon as the in-memory copy that
 * both directions leave untouched on failure.
 */
#include "goals/SeasonRewardItemUI.h"

#include <fstream>
#include <iterator>

#include "engine/Debug.h"

bool SeasonRewardItemUI::LoadTexture() {
    std::ifstream in(localFilePath, std::ios::binary);
    if (!in) {
        engine::Debug::LogWarning("SeasonRewardItemUI: cannot read " + localFilePath.string());
        return false;
    }
    icon.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool SeasonRewardItemUI::SaveTexture(const std::string& png) {
    std::ofstream out(localFilePath, std::ios::binary | std::ios::trunc);
    if (out) out.write(png.data(), static_cast<std::streamsize>(png.size()));
    // A failed open ends up here too, because the stream then tests false as well.
    if (!out) {
        engine::Debug::LogError("SeasonRewardItemUI: cannot write " + localFilePath.string());
        return false;
    }
    icon = png;
    return true;
}
