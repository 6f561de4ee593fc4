#pragma once
// Data asset: the template of every item kind. A template is a prefab (a named factory), so a
// pool copies it by instantiating the prefab.
#include <string>
#include <vector>

#include "core/ItemType.h"

class ItemKeeper {
public:
    struct Template {
        ItemType itemtype = ItemType::none;
        std::string prefab;  // the registered prefab that builds one item of this kind
    };
    std::vector<Template> items;
};
