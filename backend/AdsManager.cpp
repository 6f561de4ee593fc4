#include "backend/AdsManager.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"

engine::Ref<AdsManager> AdsManager::instance;

void AdsManager::Awake() {
    if (instance && instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void AdsManager::HideBanner() {
    engine::Debug::Log("AdsManager.HideBanner: advertisements are not built yet; there is no banner");
}
