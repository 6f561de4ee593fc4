#pragma once
// A full-screen camera burst. Each burst has its own class so the rig can play it by class.
// Play shows the object and hides it 2 s later (a replay schedules a second hide; the first
// still ends it 2 s after the first play).
#include "engine/Component.h"

class CameraEffect : public engine::Component {
public:
    float duration = 2;  // seconds; not read, the hide delay is a fixed 2 s

    CameraEffect();
    virtual void Play();
    void Hide();
};
