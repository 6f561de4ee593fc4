#pragma once
// A sample of the single-instance base; nothing in the game calls it.
#include "core/Singelton.h"

class SampleSingelton : public Singelton<SampleSingelton> {
public:
    // Writes its own class name to the log.
    void PrintClassName();
    // Loads the scene named "Splash".
    void GoToSplash();
};
