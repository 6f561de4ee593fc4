#pragma once
// Puts the farm's remote data sets into the remote-data cache of the device store, straight from
// a folder of data-set files (<title key>.json), for a farm start without the launch.
#include <filesystem>

namespace app {

// Each known data set found in folder replaces its cached text; a missing file is logged and
// leaves its cached text as it was. Returns how many were cached.
int CacheDataSetsFromFolder(const std::filesystem::path& folder);

}  // namespace app
