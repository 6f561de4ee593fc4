#pragma once
// One seed pack of the seed shop: its price in coins and the seeds it holds.
struct SeedDetails {
    int price = 0;
    int quantity = 0;
};
