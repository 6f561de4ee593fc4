#include "helpers/FarmHelperBase.h"

#include "farm/CropsData.h"
#include "farm/ICropInteractable.h"

ICropInteractable* FarmHelperBase::Crop(size_t index) const {
    return index < crops.size() ? CropsData::AsPatch(crops[index]) : nullptr;
}

void FarmHelperBase::CollectCrops() {
    for (const auto& c : cropsPatches)
        if (CropsData::AsPatch(c)) crops.push_back(c);
}
