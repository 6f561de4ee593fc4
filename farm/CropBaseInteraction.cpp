/*
 * Drives the shared part of a crop field: soil wetness, sprinkler animation and the grow
 * countdown. Awake fills the field record from patchObjects, Start reads the grow time, and
 * OnEnable subscribes to stage changes. Reaching triggerStage starts a routine that grows the
 * patches and runs the countdown. The sprinkler and soil routines each keep a handle, so a new run
 * replaces the old one.
 */
#include "farm/CropBaseInteraction.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Time.h"
#include "farm/ICropInteractable.h"

void CropBaseInteraction::Awake() {
    if (!ScriptableData) {
        engine::Debug::LogError("CropBaseInteraction: " + gameObject().name + " has no field record");
        return;
    }
    CropsData& data = *ScriptableData;
    // Emptied first, so a second Awake or a record that still holds entries does not list patches
    // twice.
    patches.clear();
    data.patches.clear();
    data.patchestransform.clear();
    for (const auto& obj : patchObjects) {
        engine::Component* c = obj.get();
        if (!c) continue;
        if (dynamic_cast<ICropInteractable*>(c)) {
            patches.push_back(obj);
            data.patches.push_back(obj);
        }
        // Also taken from objects that are not patches, so this list can be longer than patches;
        // do not pair the two by index.
        data.patchestransform.emplace_back(&c->transform());
    }
    data.Initialize();
    data.dontHarvest = dontHarvest;
    _firstStateHash = engine::Animator::StringToHash(firstWaterState);
    // Checked after Initialize, so a field that starts out growing or ripe gets wet soil without a
    // stage change.
    if (data.currentStage == CropStages::growing || data.currentStage == CropStages::harvest)
        SetCropTexture(WetIntensity);
}

void CropBaseInteraction::Start() {
    AnimalDetailsManager* tuning = AnimalDetailsManager::instance.get();
    timeToGrowCrop = tuning ? GrowTime(tuning->detailsAboutAnimals) : 0;
    if (timeToGrowCrop <= 0)
        engine::Debug::LogWarning(
            fmt::format("{}: no grow time ({}) in the tuning record; crops ripen at once", gameObject().name,
                        GrowTimeName()));
}

void CropBaseInteraction::OnEnable() {
    if (!ScriptableData) return;
    stageToken_ =
        ScriptableData->StageChanged.Add(this, [this](CropStages p, CropStages n) { OnStageChanged(p, n); });
    // Comes after subscribing, so that a stage change raised by this call reaches the handler.
    ScriptableData->EvaluateProgress();
}

void CropBaseInteraction::OnDisable() {
    if (ScriptableData && stageToken_) ScriptableData->StageChanged.Remove(stageToken_);
    stageToken_ = 0;
}

void CropBaseInteraction::OnStageChanged(CropStages, CropStages next) {
    if (next == CropStages::seeding) SetCropTexture(DryIntensity);
    if (next == triggerStage) {
        PlaySprinklerFirstState();
        // A second countdown would write to the same ring, text and dummyTime.
        if (_sprinklerRoutine) StopRoutine(_sprinklerRoutine);
        _sprinklerRoutine = StartRoutine(SprinklerGrowSequence());
    }
}

void CropBaseInteraction::PlaySprinklerFirstState() {
    engine::Animator* a = waterAnimtor.get();
    if (!a) return;
    a->Rebind();
    // A zero-length update applies the rebind at once; the one after Play shows the state's first
    // frame without waiting for the next tick.
    a->Update(0);
    a->Play(firstWaterState, 0, 0);
    a->Update(0);
}

engine::Routine CropBaseInteraction::SprinklerGrowSequence() {
    co_await engine::WaitSeconds(sprinklerGrowDelay);
    for (const auto& p : patches)
        if (ICropInteractable* patch = CropsData::AsPatch(p)) patch->Grow();
    SetCropTexture(WetIntensity);
    auto setFill = [this](float v) {
        if (engine::Image* f = filler.get()) f->set_fillAmount(v);
    };
    auto fill = [this] {
        engine::Image* f = filler.get();
        return f ? f->fillAmount() : 0.0f;
    };
    if (engine::GameObject* p = popUp.get()) p->SetActive(true);
    dummyTime = 0;
    setFill(0);
    while (true) {
        // With a grow time of 2 the text reads 2s, 1s and 0s for a second each; dummyTime is then
        // 3, which is past 2, and the popup closes.
        if (dummyTime > timeToGrowCrop) {
            if (engine::Text* t = timerr.get()) t->text = "0s";
            setFill(1);
            if (engine::GameObject* p = popUp.get()) p->SetActive(false);
            // Clears the handle so that the next trigger does not stop a routine that has ended.
            _sprinklerRoutine = {};
            co_return;
        }
        if (engine::Text* t = timerr.get()) t->text = fmt::format("{}s", timeToGrowCrop - dummyTime);
        // Starts from the current fill so the ring moves on without a jump: with a grow time of 4
        // the first pass goes from 0 to 0.25, the second from 0.25 to 0.5.
        const float start = fill();
        // A grow time of 0 fills the ring at once.
        const float target =
            timeToGrowCrop > 0 ? std::clamp((dummyTime + 1) / timeToGrowCrop, 0.0f, 1.0f) : 1.0f;
        float elapsed = 0;
        // Each pass ends on the first frame at or past one second, so the countdown runs slightly
        // longer than the seconds it shows.
        while (elapsed < 1) {
            elapsed += engine::Time::deltaTime();
            setFill(start + std::clamp(elapsed, 0.0f, 1.0f) * (target - start));
            co_await engine::NextFrame();
        }
        dummyTime += 1;
    }
}

void CropBaseInteraction::SetCropTexture(float target) {
    if (!cropRenderer) return;
    // Two fades at once would pull the intensity towards different targets.
    if (_textureRoutine) StopRoutine(_textureRoutine);
    _textureRoutine = StartRoutine(LerpCropTexture(target));
}

engine::Routine CropBaseInteraction::LerpCropTexture(float target) {
    engine::MeshRenderer* r = cropRenderer.get();
    if (!r) co_return;
    const float start = r->material().GetFloat(Intensity);
    float t = 0;
    while (t < textureLerpTime) {
        t += engine::Time::deltaTime();
        // Fetched again after every wait, since the renderer may be destroyed during the fade.
        if ((r = cropRenderer.get()))
            r->material().SetFloat(Intensity,
                                   start + std::clamp(t / textureLerpTime, 0.0f, 1.0f) * (target - start));
        co_await engine::NextFrame();
    }
    // Sets the exact target; with a textureLerpTime of 0 the loop is skipped and this line does
    // the whole change.
    if ((r = cropRenderer.get())) r->material().SetFloat(Intensity, target);
    _textureRoutine = {};
}
