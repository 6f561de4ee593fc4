#pragma once
// The area families an area-expansion mission asks for; saved as integers (append only).
enum class ExpandAreaTypes {
    CamelArea = 0,
    ChickenArea = 1,
    DateArea = 2,
    BactrianCamelArea = 3,
    GoatArea = 4,
    CowArea = 5,
    SheepArea = 6,
    OstrichArea = 7,
};
