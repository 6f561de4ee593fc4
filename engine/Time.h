#pragma once
// The game's view of time, read from the current World. All values are in seconds.
//  time: scaled game time since start; timeSinceLevelLoad: scaled, restarts at each scene
//  activation; unscaledTime/realtimeSinceStartup: real time, not scaled.
#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime();          // scaled; 0.02 inside fixed steps
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float timeScale();
    static void set_timeScale(float scale);
    static int64_t frameCount();
    static float time();
    static float timeSinceLevelLoad();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static double timePrecise();       // game time as double, for stamps that must not drift
};

class Application {
public:
    static int targetFrameRate();
    static void set_targetFrameRate(int fps);
    static void Quit();
};

// Real-time stopwatch.
class Stopwatch {
public:
    void Start();
    void Stop();
    void Reset();
    void Restart() { Reset(); Start(); }
    bool IsRunning() const { return running_; }
    double ElapsedSeconds() const;
    int64_t ElapsedMilliseconds() const { return static_cast<int64_t>(ElapsedSeconds() * 1000.0); }

private:
    bool running_ = false;
    double started_at_ = 0;
    double accumulated_ = 0;
};

}  // namespace engine
