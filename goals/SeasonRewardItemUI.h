#pragma once
// A reward picture kept in a local file. The file's path is the owner's choice, never taken
// from the picture's address.
#include <filesystem>
#include <string>

struct SeasonRewardItemUI {
    std::string url;
    std::string icon;  // PNG bytes
    std::string fileName;
    std::filesystem::path localFilePath;

    // Reads the file into icon; false (icon unchanged) when it cannot be read.
    bool LoadTexture();
    // Writes the picture's PNG bytes to the file; false when it cannot be written.
    bool SaveTexture(const std::string& png);
};
