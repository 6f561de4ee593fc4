#pragma once
// The kind of an older helper host; it selects the host's job (numbers are scene data).
enum class HelperType {
    milker = 0,
    saler = 1,
    storer = 2,
    herder = 3,
    farmer = 4,
    salerTrain2 = 5,
    ChickenEggHelper = 6,
    ostrichEggHelper = 7,
    datesHelper = 8,
};
