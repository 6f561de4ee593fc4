#pragma once
// The launch scene's controller, in the least form the start-up sign-in and the remote-data cache
// need: the flag the sign-in sets on success, the no-internet panel that a failed sign-in or a
// data set that cannot be fetched shows, and that panel's reload. The launch sequence itself
// (hints, content download, version check, waiting on the sign-in and the data sets, loading the
// farm scene) is not built yet: the component says so once when it starts.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class SplashSceneLoader : public engine::Component {
  public:
    // Set to true by the start-up sign-in when it succeeds; false until then.
    bool startLoadling = false;
    // The no-internet panel (scene setting; may be empty).
    engine::Ref<engine::GameObject> NoInternetPopUp;

    // The no-internet panel's button: loads scene 0 again when the device now has internet,
    // otherwise nothing.
    void relaodGame();

    void Start() override;
};
