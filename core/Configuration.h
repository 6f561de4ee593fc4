#pragma once
// Saved configuration (preference key "configurationData", backend key "configuration"). Never
// written to the device store by the save manager.
#include "engine/json/JsonFields.h"

class Configuration {
public:
    int Env_Selected = 2;  // -1 before the sign-in load when the backend holds no user data

    void Fields(engine::JsonFields& f) { f("Env_Selected", Env_Selected); }
};
