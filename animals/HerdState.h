#pragma once
// What a herd animal is doing.
enum class HerdState {
    free = 0,     // roaming its pen
    herding = 1,  // following a herder
    milking = 2,  // queue, station and way out
    feeding = 3,  // walking to a trough and eating
    waiting = 4,  // handed over, no state object
};
