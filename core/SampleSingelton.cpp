/*
 * Logs the component's type name and loads the splash scene through the current world.
 */
#include "core/SampleSingelton.h"

#include "engine/Debug.h"
#include "engine/World.h"

void SampleSingelton::PrintClassName() {
    engine::Debug::Log(TypeName());
}

void SampleSingelton::GoToSplash() {
    engine::World::current()->LoadScene("Splash");
}
