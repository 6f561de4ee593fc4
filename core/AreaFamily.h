#pragma once
// The runs of areas that make up each area family, first and last member (inclusive, in
// mapArea order). One table for the missions that ask for a family and the buyer that reports one.
#include "core/ExpandAreaTypes.h"
#include "core/mapArea.h"

struct AreaFamily {
    mapArea first, last;
    ExpandAreaTypes family;
};

inline constexpr AreaFamily kAreaFamilies[] = {
    {mapArea::shCamelArea1, mapArea::shCamelArea5, ExpandAreaTypes::CamelArea},
    {mapArea::chickenArea1, mapArea::chickenArea4, ExpandAreaTypes::ChickenArea},
    {mapArea::datesArea1, mapArea::datesArea2, ExpandAreaTypes::DateArea},
    {mapArea::dhCamelArea1, mapArea::dhCamelArea3, ExpandAreaTypes::BactrianCamelArea},
    {mapArea::goatsArea1, mapArea::goatsArea3, ExpandAreaTypes::GoatArea},
    {mapArea::cowArea1, mapArea::cowArea3, ExpandAreaTypes::CowArea},
    {mapArea::sheepArea1, mapArea::sheepArea4, ExpandAreaTypes::SheepArea},
    {mapArea::ostrichArea1, mapArea::ostrichArea4, ExpandAreaTypes::OstrichArea},
};
