#include "app/ProgressRollback.h"

#include <stdlib.h>

#include <string>
#include <system_error>

#include "engine/Debug.h"

namespace app {

namespace fs = std::filesystem;

ProgressRollback::ProgressRollback(fs::path dataDir) : data_(std::move(dataDir)) {
    std::error_code ec;
    existed_ = fs::exists(data_, ec);
    if (!existed_) return;
    std::string templ = (fs::temp_directory_path(ec) / "brimvale-rollback-XXXXXX").string();
    if (!mkdtemp(templ.data())) {
        engine::Debug::LogError("script rollback: no folder for the copy of " + data_.string());
        return;
    }
    copy_ = templ;
    fs::copy(data_, copy_, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) {
        engine::Debug::LogError("script rollback: copying " + data_.string() + " failed: " + ec.message());
        fs::remove_all(copy_, ec);
        copy_.clear();
    }
}

ProgressRollback::~ProgressRollback() {
    std::error_code ec;
    if (!copy_.empty()) fs::remove_all(copy_, ec);
}

bool ProgressRollback::Restore() {
    std::error_code ec;
    if (existed_ && copy_.empty()) {
        engine::Debug::LogError("script rollback: no copy of " + data_.string() + " to restore");
        return false;
    }
    fs::remove_all(data_, ec);
    if (ec) {
        engine::Debug::LogError("script rollback: clearing " + data_.string() + " failed: " + ec.message());
        return false;
    }
    if (!existed_) return true;
    fs::copy(copy_, data_, fs::copy_options::recursive, ec);
    if (ec) {
        engine::Debug::LogError("script rollback: restoring " + data_.string() + " failed: " + ec.message());
        return false;
    }
    return true;
}

}  // namespace app
