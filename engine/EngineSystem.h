#pragma once
// A facility of the engine (physics, navigation, tweens, animators, UI input) that takes part in
// the frame at fixed slots. Systems are made on first use by World::System<T>() and called in
// the order they were made.
namespace engine {

class GameObject;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void FrameStart() {}                 // after queued results, before pending starts
    virtual void FixedStep(float /*dt*/) {}      // after FixedUpdate: simulation and trigger callbacks
    virtual void InterfaceEvents() {}            // queued presses, taps and drags
    virtual void Tweens(float /*dt*/) {}
    virtual void Navigation(float /*dt*/) {}
    virtual void Animators(float /*dt*/) {}
    virtual void SceneActivated(int /*sceneIndex*/) {}
    virtual void ObjectDestroyed(GameObject& /*object*/) {}
};

}  // namespace engine
