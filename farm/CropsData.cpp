/*
 * Holds a crop field's overall stage, derives it from the patches and stores both in the
 * preferences. Initialize restores the field stage, then either lays saved tomatoes back on the
 * ground or loads the patch stages. Afterwards EvaluateProgress compares the patches and moves the
 * field through SetStage, which saves and raises the change event. The keys, patches and planting
 * positions must be in place before Initialize, because stages are restored by patch index.
 * Patches can die with their scene, so access goes through checked handles.
 */
#include "farm/CropsData.h"

#include <map>
#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/PoolManager.h"
#include "core/PrefManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/json/JsonShape.h"
#include "engine/physics/SphereCollider.h"
#include "engine/store/PlayerPrefs.h"
#include "farm/ICropInteractable.h"
#include "farm/gameItem.h"

namespace {

// A local static is built on first use, so it does not depend on the start-up order of other
// globals.
std::map<std::string, std::shared_ptr<CropsData>>& RecordAssets() {
    static std::map<std::string, std::shared_ptr<CropsData>> assets;
    return assets;
}

// A stage without a name is written as "seeding", the stage a field starts from.
std::string StageName(CropStages s) {
    return std::string(JsonEnumNames(CropStages{}).Name(s).value_or("seeding"));
}

}  // namespace

// The two keys take effect only on the first call for a name; later calls get the same record and
// their keys are ignored.
std::shared_ptr<CropsData> CropsData::Asset(const std::string& name, const std::string& stageKey,
                                            const std::string& patchesKey) {
    auto& slot = RecordAssets()[name];
    if (!slot) {
        slot = std::make_shared<CropsData>();
        slot->PrefKeyMainStage = stageKey;
        slot->PrefKeyPatches = patchesKey;
    }
    return slot;
}

// Holders of a shared pointer keep their old record alive; the next Asset call for that name makes
// a separate one.
void CropsData::ResetAssets() {
    RecordAssets().clear();
}

ICropInteractable* CropsData::AsPatch(const engine::Ref<engine::Component>& c) {
    return dynamic_cast<ICropInteractable*>(c.get());
}

ICropInteractable* CropsData::Patch(size_t index) const {
    return index < patches.size() ? AsPatch(patches[index]) : nullptr;
}

// The pointers are plain and do not keep patches alive, so use the list at once and do not store
// it.
std::vector<ICropInteractable*> CropsData::Live() const {
    std::vector<ICropInteractable*> out;
    for (const auto& p : patches)
        if (ICropInteractable* i = AsPatch(p)) out.push_back(i);
    return out;
}

// Sets currentStage directly and not through SetStage, so restoring raises no event and does not
// rewrite the stored stage.
void CropsData::Initialize() {
    fruitAmount = 0;
    fruitTransform.clear();
    const std::string stored = engine::PlayerPrefs::GetString(PrefKeyMainStage, "seeding");
    if (dontHarvest) {
        currentStage = CropStages::seeding;
        const int n = PrefManager::TomatoInfields();
        // Counts outside 1 to 36, or a field without planting positions, lead to the ordinary
        // patch restore below.
        if (n >= 1 && n <= 36 && !patchestransform.empty()) {
            GameManager* hub = GameManager::instance.get();
            PoolManager* pool = hub ? hub->poolManager.get() : nullptr;
            for (int i = 0; i < n; ++i) {
                gameItem* item = pool ? pool->getItem(ItemType::tomato) : nullptr;
                if (!item) {
                    engine::Debug::LogError("CropsData.Initialize: no pooled tomato to put back");
                    break;
                }
                item->transform().SetParent(nullptr);
                item->gameObject().SetActive(true);
                engine::Transform& t = item->transform();
                if (t.childCount() > 0) {
                    engine::Transform* child = t.GetChild(0);
                    const float s = engine::Random::Range(0.8f, 1.2f);
                    child->set_localScale(engine::Vector3::one() * s);
                    const float ex = engine::Random::Range(-40.0f, 60.0f);
                    const float ez = engine::Random::Range(-60.0f, 60.0f);
                    child->set_localRotation(engine::Quaternion::Euler(ex, 0, ez));
                }
                // Three tomatoes go to each position: i = 0 to 2 use position 0 and i = 3 to 5 use
                // position 1. With too few positions the rest gather at the last one: i = 35 gives
                // 11, which becomes 4 when there are five.
                const size_t at = std::min(static_cast<size_t>(i / 3), patchestransform.size() - 1);
                engine::Vector3 base;
                if (engine::Transform* p = patchestransform[at].get()) base = p->position();
                // Scatters the fruit by up to 0.8 units along x and z, so the three at one
                // position do not lie on the same point.
                const float dx = engine::Random::Range(-0.8f, 0.8f);
                const float dz = engine::Random::Range(-0.8f, 0.8f);
                t.set_position(base + engine::Vector3{dx, 0, dz});
                if (auto* sphere = item->GetComponent<engine::SphereCollider>()) sphere->set_enabled(true);
                // Counts tomatoes actually placed, so it stays below n when the pool runs out.
                ++fruitAmount;
                fruitTransform.emplace_back(&t);
            }
            // Leaving here skips LoadPatchesData: with fruit laid out, the patches keep their
            // initial stage.
            return;
        }
        // The count is zero or cannot be used, so it is removed and not read again at the next
        // start.
        engine::PlayerPrefs::DeleteKey("TomatoInfields");
    } else {
        const auto stage = JsonEnumNames(CropStages{}).Parse(stored);
        // Growing becomes harvest, matching how patches restore themselves. Everything else, an
        // unreadable name included, starts over: "watering" gives seeding.
        currentStage = stage && (*stage == CropStages::growing || *stage == CropStages::harvest)
                           ? CropStages::harvest
                           : CropStages::seeding;
    }
    LoadPatchesData();
}

void CropsData::LoadPatchesData() {
    const std::string text = engine::PlayerPrefs::GetString(PrefKeyPatches, "");
    // No text means nothing was saved yet, which is normal and needs no warning.
    if (text.empty()) return;
    const nlohmann::json doc = engine::json_shape::ParseOutside(text, PrefKeyPatches);
    if (!doc.is_object() || !doc.contains("stages") || !doc["stages"].is_array()) {
        engine::Debug::LogWarning("CropsData: patch stages under " + PrefKeyPatches +
                                  " are not readable; every patch keeps its first stage");
        return;
    }
    const auto& stages = doc["stages"];
    // The shorter list decides, so saved stages beyond the present patches are ignored and
    // additional patches keep their stage.
    const size_t n = std::min(patches.size(), stages.size());
    for (size_t i = 0; i < n; ++i) {
        // A bad entry is skipped without shifting the ones after it, since each entry belongs to
        // the patch with the same index.
        if (!stages[i].is_string()) continue;
        const auto stage = JsonEnumNames(CropStages{}).Parse(stages[i].get<std::string>());
        if (!stage) continue;
        if (ICropInteractable* p = Patch(i)) p->LoadStage(*stage);
    }
}

void CropsData::SavePatchesData() const {
    nlohmann::ordered_json doc;
    doc["stages"] = nlohmann::ordered_json::array();
    for (const auto& p : patches)
        if (ICropInteractable* i = AsPatch(p)) doc["stages"].push_back(StageName(i->CropStage()));
    engine::PlayerPrefs::SetString(PrefKeyPatches, doc.dump());
}

// Returning on an equal stage keeps repeated evaluation from raising events. The new stage is set
// and stored before the event, so listeners already see it in currentStage.
void CropsData::SetStage(CropStages next) {
    if (next == currentStage) return;
    const CropStages previous = currentStage;
    currentStage = next;
    engine::PlayerPrefs::SetString(PrefKeyMainStage, StageName(next));
    StageChanged.Raise(previous, next);
}

bool CropsData::AllAt(CropStages s) const {
    const auto live = Live();
    // Without this check a field with no live patches would match every stage.
    if (live.empty()) return false;
    for (ICropInteractable* p : live)
        if (p->CropStage() != s) return false;
    return true;
}

bool CropsData::AnyAt(CropStages s) const {
    for (ICropInteractable* p : Live())
        if (p->CropStage() == s) return true;
    return false;
}

// A patch counts as seeded while it waits for water, and three quarters are enough: 12 of 16 gives
// 0.75 and true, 11 of 16 gives 0.6875 and false.
bool CropsData::IsSeeding90Plus() const {
    const auto live = Live();
    if (live.empty()) return false;
    int seeded = 0;
    for (ICropInteractable* p : live)
        if (p->CropStage() == CropStages::watering) ++seeded;
    return static_cast<float>(seeded) / static_cast<float>(live.size()) >= 0.75f;
}

void CropsData::EvaluateProgress() {
    // Sows the remaining patches once enough are done. CropPatchBase ignores Seed outside its
    // seeding stage, so patches already sown are unaffected.
    if (currentStage == CropStages::seeding && autoseededFields && IsSeeding90Plus())
        for (ICropInteractable* p : Live()) p->Seed();
    const CropStages s = currentStage;
    // These stages change only when all patches agree; a mixture matches no branch and leaves the
    // field as it is.
    if (s == CropStages::seeding || s == CropStages::watering || s == CropStages::harvest) {
        if (AllAt(CropStages::watering))
            SetStage(CropStages::watering);
        else if (AllAt(CropStages::harvest))
            SetStage(CropStages::harvest);
        else if (AllAt(CropStages::growing))
            SetStage(CropStages::growing);
        else if (AllAt(CropStages::seeding))
            SetStage(CropStages::seeding);
    } else if (s == CropStages::growing) {
        // One ripe patch is enough to leave growing, so harvesting can begin before the whole
        // field is ripe.
        if (AnyAt(CropStages::harvest)) SetStage(CropStages::harvest);
        if (AllAt(CropStages::seeding)) SetStage(CropStages::seeding);
    }
    // Water takes precedence in a mixed field, even over the stage just set. A growing field with
    // one ripe and one dry patch goes to harvest and then to watering, raising two events in one
    // call.
    if (AnyAt(CropStages::watering) && AnyAt(CropStages::harvest)) SetStage(CropStages::watering);
}

FarmingTool CropsData::GetToolForPlayer() const {
    switch (currentStage) {
        case CropStages::seeding:
            // On a dontHarvest field, fruit still on the ground calls for the sickle before new
            // seed.
            return dontHarvest && fruitAmount != 0 ? FarmingTool::Sickle : FarmingTool::Seed;
        case CropStages::growing:
            return dontHarvest ? FarmingTool::Sickle : FarmingTool::None;
        case CropStages::harvest:
            return FarmingTool::Sickle;
        default:
            return FarmingTool::None;
    }
}
