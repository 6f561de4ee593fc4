#pragma once
// Base of a single component that survives scene loads. The first one created is the instance
// and is kept; a later one destroys its own object while it is created. T is the derived class;
// a derived Awake calls Singelton<T>::Awake first and stops when it answers false.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/World.h"

template <class T>
class Singelton : public engine::Component {
public:
    static T* Instance() { return m_Instance.get(); }

    void Awake() override { KeepOrDestroy(); }

protected:
    // True when this one became the instance; false when it destroyed itself as a duplicate.
    bool KeepOrDestroy() {
        if (T* first = m_Instance.get(); first && first != this) {
            engine::Destroy(&gameObject());
            return false;
        }
        m_Instance = static_cast<T*>(this);
        engine::DontDestroyOnLoad(&gameObject());
        return true;
    }

    static inline engine::Ref<T> m_Instance;
};
