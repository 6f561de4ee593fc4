#include "trade/AreasScene.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "animals/AnimalsScene.h"
#include "animals/AutoHerdBehavior.h"
#include "animals/ChickenAreaController.h"
#include "animals/FeedingArea.h"
#include "animals/ProcessAreaController.h"
#include "animals/ShearingScene.h"
#include "animals/AutoHerdTracker.h"
#include "animals/GridAnimalConnector.h"
#include "animals/HerdPensScene.h"
#include "animals/HerdBehavior.h"
#include "animals/herdTracker.h"
#include "core/GameManager.h"
#include "core/UnlockFenceAnimation.h"
#include "core/mapArea.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/json/Json.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ParticleEffect.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/PlayerPrefs.h"
#include "farm/CropFieldsScene.h"
#include "farm/CropSaver.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "trade/BuyHandler.h"
#include "trade/BuyManager.h"
#include "trade/BuyWithCoin.h"
#include "trade/doubleJson.h"

namespace {


constexpr const char* kSmokePrefab = "AreaSmokePuff";
constexpr int kPlacedAnimalsPerPen = 2;  // the record's animalCount of every pen matches this
// Save ids of placed birds: the first two of each bird area from 1500 (two per area, in area
// order), the rest from 1600 in blocks per area, so that a changed count never moves an id.
constexpr int kFirstBirdId = 1500, kFirstExtraBirdId = 1600, kExtraBirdsPerArea = 50;

// Step thresholds of the buy zones; the last is at or above the largest authored price.
const std::vector<int> kCoinCheck = {100, 500, 1000, 5000, 10000, 50000, 100000, 500000, 1000000};

bool InRange(mapArea a, mapArea first, mapArea last) {
    return static_cast<int>(a) >= static_cast<int>(first) && static_cast<int>(a) <= static_cast<int>(last);
}

bool IsBirdArea(mapArea a) {
    return InRange(a, mapArea::chickenArea1, mapArea::chickenArea4) ||
           InRange(a, mapArea::ostrichArea1, mapArea::ostrichArea4);
}

bool IsHerdArea(mapArea a) {
    return InRange(a, mapArea::shCamelArea1, mapArea::dhCamelArea3) ||
           InRange(a, mapArea::cowArea1, mapArea::sheepArea4);
}

std::string Name(mapArea a) {
    auto n = JsonEnumNames(a).Name(a);
    return n ? std::string(*n) : std::to_string(static_cast<int>(a));
}

engine::GameObject* Child(engine::World& world, engine::GameObject& parent, const std::string& name,
                          engine::Vector3 at) {
    engine::GameObject* go = world.CreateGameObject(name, &parent.transform());
    go->transform().set_localPosition(at);
    return go;
}

void RegisterTemplates(engine::World& world, BuyManager& manager) {
    if (!world.HasPrefab(kSmokePrefab)) {
        world.RegisterPrefab(kSmokePrefab, [](engine::World& w) {
            engine::GameObject* go = w.CreateGameObject(kSmokePrefab);
            go->AddComponent<engine::ParticleEffect>()->playOnAwake = false;
            return go;
        });
    }
    const std::pair<AnimalType, const char*> kinds[] = {
        {AnimalType::camel, "AreaCamel"},     {AnimalType::goat, "AreaGoat"},
        {AnimalType::camelDH, "AreaCamelDH"}, {AnimalType::cow, "AreaCow"},
        {AnimalType::sheep, "AreaSheep"},     {AnimalType::chicken, "AreaChicken"},
        {AnimalType::ostrich, "AreaOstrich"},
    };
    for (const auto& [kind, prefab] : kinds) {
        manager.animalData.push_back({prefab, kind});
        if (world.HasPrefab(prefab)) continue;
        const AnimalType type = kind;
        const std::string name = prefab;
        world.RegisterPrefab(name, [type, name](engine::World& w) {
            engine::GameObject* go = w.CreateGameObject(name);
            go->SetActive(false);  // shown once placed and registered
            if (type == AnimalType::chicken || type == AnimalType::ostrich) {
                GameManager* hub = GameManager::instance.get();
                if (hub)
                    AddLayingBird(w, *go, type, *hub);
                else
                    go->AddComponent<AutoHerdBehavior>()->animalType = type;
            }
            else
                AddHerdAnimal(w, *go, type);
            return go;
        });
    }
}

// The buy zone: a trigger with its price, fill bar and the two looks; hidden until play start.
BuyWithCoin* MakeZone(engine::World& world, engine::GameObject& area, int id) {
    engine::GameObject* go = Child(world, area, "BuyZone", {});
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {3, 2, 3};
    box->center = {0, 1, 0};
    auto* zone = go->AddComponent<BuyWithCoin>();
    zone->id = id;
    zone->CoinCheck = kCoinCheck;
    zone->targetpoint = &Child(world, *go, "CoinTarget", {0, 0.2f, 0})->transform();
    zone->buyText = Child(world, *go, "Price", {0, 0.1f, -0.8f})->AddComponent<engine::Text>();
    auto* bar = Child(world, *go, "Filler", {0, 0.05f, 0})->AddComponent<engine::SpriteRenderer>();
    bar->spriteId = "fill";
    bar->drawMode = engine::SpriteDrawMode::Sliced;
    bar->size = {3, 0};
    zone->filler = bar;
    zone->coinIcon = Child(world, *go, "CoinIcon", {0, 0.1f, 0.8f});
    zone->lockImage = Child(world, *go, "Lock", {0, 0.1f, 0});
    zone->levelText = Child(world, *go, "LevelLabel", {0, 0.1f, 0.8f});
    zone->levelRequiredText =
        Child(world, *go, "LevelRequired", {0, 0.1f, -0.8f})->AddComponent<engine::Text>();
    go->SetActive(false);
    return zone;
}

// The fence that closes the area, carrying its cinematic: two fence pieces and two bushes that
// block the way, a preview point at the area's middle.
void MakeFence(engine::World& world, engine::GameObject& area, BuyHandler& handler) {
    engine::GameObject* fence = Child(world, area, "Fence", {0, 0, 2});
    auto* cinematic = fence->AddComponent<UnlockFenceAnimation>();
    for (float x : {-1.5f, 1.5f})
        cinematic->fences.push_back(&Child(world, *fence, "FencePiece", {x, 0, 0})->transform());
    for (float x : {-0.8f, 0.8f})
        cinematic->landItems.push_back(&Child(world, *fence, "Bush", {x, 0, 1})->transform());
    cinematic->smokeParticleFence = kSmokePrefab;
    cinematic->smokeParticlelandItems = kSmokePrefab;
    cinematic->previewPoint = Child(world, area, "PreviewPoint", {0, 0, 5});
    handler.openFence.push_back(fence);
}

// A pen the animals' builder made with its animals (hidden and locked until the area is bought):
// the area takes them over, with the pen's fence and gate and its kind's troughs. False when the
// scene has no such pen.
bool AdoptPen(engine::World& world, const std::string& penName, BuyHandler& handler) {
    engine::GameObject* pen = world.FindPath(penName);
    GridAnimalConnector* connector = pen ? pen->GetComponent<GridAnimalConnector>() : nullptr;
    if (!connector) return false;
    handler.gridConnector = connector;
    for (const auto& animal : connector->animals) {
        if (HerdBehavior* herd = animal ? animal->GetComponent<HerdBehavior>() : nullptr)
            handler.herds.push_back(herd);
    }
    handler.spawnPoints.push_back(&pen->transform());
    if (engine::GameObject* root = world.FindPath(penName + "Pen")) handler.crops.push_back(root);
    const std::string area = Name(handler.areaID);
    for (const HerdTroughSpec& spec : HerdTroughs()) {
        if (std::find(spec.areas.begin(), spec.areas.end(), area) == spec.areas.end()) continue;
        engine::GameObject* go = world.FindPath(spec.point);
        if (FeedingArea* trough = go ? go->GetComponent<FeedingArea>() : nullptr) {
            handler.feedingList.push_back(trough);
            handler.crops.push_back(go);
        }
    }
    handler.hungryOnUnlock = true;
    return true;
}

// The bird areas met so far and the area records: a laying area's birds are all placed (a bird
// spawned at purchase would join no laying area), as many as its record holds.
struct BirdPlacing {
    int areas = 0;
    std::vector<BuyDetails> records;

    int Count(mapArea a) const {
        for (const BuyDetails& r : records)
            if (r.id == a && r.animalCount > 0) return std::min(r.animalCount, kPlacedAnimalsPerPen + kExtraBirdsPerArea);
        return kPlacedAnimalsPerPen;
    }
    int Id(int k) const {
        return k < kPlacedAnimalsPerPen ? kFirstBirdId + kPlacedAnimalsPerPen * areas + k
                                        : kFirstExtraBirdId + kExtraBirdsPerArea * areas + k - kPlacedAnimalsPerPen;
    }
    // Where bird k stands in its pen (6 x 4 around the area's local (0, 0, 5)).
    static engine::Vector3 Spot(int k) {
        if (k < kPlacedAnimalsPerPen) return {-1.0f + 2.0f * static_cast<float>(k), 0, 5};
        const int e = k - kPlacedAnimalsPerPen;
        return {-2.5f + static_cast<float>(e % 6), 0, 3.5f + 0.75f * static_cast<float>((e / 6) % 5)};
    }
};

// False when the area's herd pen is missing from the scene: the area is then never offered.
bool MakeAnimals(engine::World& world, engine::GameObject& area, BuyHandler& handler, GameManager& hub,
                 int index, BirdPlacing& birds) {
    const mapArea a = handler.areaID;
    if (const std::string pen = HerdPenName(Name(a)); !pen.empty()) {
        if (AdoptPen(world, pen, handler)) return true;
        engine::Debug::LogErrorf("Areas: area {} has no pen \"{}\" in the scene; it is not offered", Name(a), pen);
        return false;
    }
    const AnimalType type = BuyManager::GetAnimalType(a);
    engine::GameObject* pen = Child(world, area, "Pen", {0, 0, 5});
    pen->transform().set_localScale({6, 1, 4});
    handler.spawnPoints.push_back(&Child(world, area, "SpawnPoint", {0, 0, 5})->transform());
    if (IsHerdArea(a)) {
        auto* connector = pen->AddComponent<GridAnimalConnector>();
        handler.gridConnector = connector;
        for (int k = 0; k < kPlacedAnimalsPerPen; ++k) {
            engine::GameObject* go = Child(world, area, "Animal" + std::to_string(k),
                                           {-1.0f + 2.0f * static_cast<float>(k), 0, 5});
            go->SetActive(false);  // hidden and locked until the area is bought
            HerdBehavior* herd = AddHerdAnimal(world, *go, type);
            herd->camelID = 100 + 10 * index + k;  // unique across kinds; spawned ids start at 1000
            herd->Grid = connector->Grid;
            connector->animals.push_back(go);
            if (herdTracker* registry = hub.herdManager.get()) registry->allHerds.push_back(herd);
            handler.herds.push_back(herd);
        }
        // The sheep's troughs open with their first area.
        if (a == mapArea::sheepArea1)
            for (const char* trough : {"SheepWheatTrough", "SheepWaterTrough"})
                if (engine::GameObject* go = world.FindPath(trough))
                    if (FeedingArea* f = go->GetComponent<FeedingArea>()) handler.feedingList.push_back(f);
        handler.hungryOnUnlock = true;
    } else if (IsBirdArea(a)) {
        // The pen beside the buy zone is the birds' roaming box; the first two chicken areas lay in
        // the yard and the coop, the first ostrich area on the nests.
        const engine::Vector3 c = pen->transform().position();
        std::vector<engine::Ref<AutoHerdBehavior>>* layers = nullptr;
        if (a == mapArea::chickenArea1 && hub.newChickenController) layers = &hub.newChickenController->autoHerds;
        if (a == mapArea::ostrichArea1 && hub.ostrichAreaController) layers = &hub.ostrichAreaController->autoHerds;
        if (a == mapArea::chickenArea2)
            for (const auto& process : hub.AreaProcessors)
                if (process && process->animalType == AnimalType::chicken) layers = &process->autoHerds;
        // A laying area places all its record's birds; another keeps two and spawns the rest.
        const int count = layers ? birds.Count(a) : kPlacedAnimalsPerPen;
        for (int k = 0; k < count; ++k) {
            engine::GameObject* go = Child(world, area, "Bird" + std::to_string(k), BirdPlacing::Spot(k));
            AutoHerdBehavior* bird = AddLayingBird(world, *go, type, hub);
            bird->animalID = birds.Id(k);  // below the spawned range (2000 up)
            bird->areaXNegative = c.x - 3;
            bird->areaXpositive = c.x + 3;
            bird->areaZNegative = c.z - 2;
            bird->areaZpositve = c.z + 2;
            if (AutoHerdTracker* registry = hub.autoHerdManager.get()) registry->allHerds.push_back(bird);
            handler.autoHerds.push_back(bird);
            if (layers) layers->push_back(bird);
            go->SetActive(false);
        }
        ++birds.areas;
        // The kind's troughs open with its first area.
        const bool chickens = a == mapArea::chickenArea1, ostriches = a == mapArea::ostrichArea1;
        for (const char* trough : {"ChickenCornTrough", "ChickenWaterTrough", "OstrichCabageTrough", "OstrichWaterTrough"}) {
            const bool forChickens = std::string(trough).starts_with("Chicken");
            if (!(chickens && forChickens) && !(ostriches && !forChickens)) continue;
            engine::GameObject* go = world.FindPath(trough);
            if (FeedingArea* f = go ? go->GetComponent<FeedingArea>() : nullptr) handler.feedingList.push_back(f);
        }
        handler.hungryOnUnlock = true;
    }
    return true;
}

}  // namespace

const std::vector<mapArea>& BuyableAreaOrder() {
    using A = mapArea;
    static const std::vector<mapArea> order = {
        A::shCamelArea1,
        A::shCamelArea2,
        A::shCamelArea3,
        A::shCamelArea4,
        A::shCamelArea5,
        A::goatsArea1,
        A::goatsArea2,
        A::goatsArea3,
        A::dhCamelArea1,
        A::dhCamelArea2,
        A::dhCamelArea3,
        A::chickenArea1,
        A::chickenArea2,
        A::chickenArea3,
        A::chickenArea4,
        A::cowArea1,
        A::cowArea2,
        A::cowArea3,
        A::sheepArea1,
        A::sheepArea2,
        A::sheepArea3,
        A::sheepArea4,
        A::ostrichArea1,
        A::ostrichArea2,
        A::ostrichArea3,
        A::ostrichArea4,
        A::cornArea2,
        A::wheatArea1,
        A::cornArea3,
        A::wheatArea2,
        A::cabbageArea1,
        A::cabbageArea2,
        A::waterMelonArea1,
        A::datesArea1,
        A::datesArea2,
        A::cheeseMachineArea1,
        A::OlivesArea1,
        A::OlivesArea2,
        A::tomatoArea1,
        A::huntingArea1,
        A::WheatAreaNew1,
        A::wheatFlourMachine,
        A::tomatoKetchupMachine,
    };
    return order;
}

// The areas that hold a crop field.
static bool IsCropArea(mapArea a) {
    using A = mapArea;
    for (A crop : {A::cornArea2, A::wheatArea1, A::cornArea3, A::wheatArea2, A::cabbageArea1, A::cabbageArea2,
                   A::waterMelonArea1, A::tomatoArea1})
        if (a == crop) return true;
    return false;
}

void BuildAreasScene(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    if (!hub.autoHerdManager)
        hub.autoHerdManager = world.CreateGameObject("AutoHerdTracker")->AddComponent<AutoHerdTracker>();

    // Created inactive: the manager hands out the records when it wakes, after its list is filled.
    engine::GameObject* managerObject = world.CreateGameObject("BuyManager");
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<BuyManager>();
    hub.buyManager = manager;
    RegisterTemplates(world, *manager);

    BirdPlacing birds;
    // The same record text the area manager reads when it wakes; without it each pen keeps two.
    const std::string recordText = engine::PlayerPrefs::GetString(BuyManager::AREA_DATA_JSON, "");
    doubleJson records;
    if (!recordText.empty() && engine::Json::Read(recordText, records, BuyManager::AREA_DATA_JSON))
        birds.records = std::move(records.ListB);
    const std::vector<mapArea>& order = BuyableAreaOrder();
    for (size_t i = 0; i < order.size(); ++i) {
        const mapArea a = order[i];
        const std::string point = "Area_" + Name(a);
        engine::GameObject* area = world.CreateGameObject(point);
        layout.Place(*area, point);
        auto* handler = area->AddComponent<BuyHandler>();
        handler->areaID = a;
        handler->buyAreaObject = MakeZone(world, *area, static_cast<int>(i));
        MakeFence(world, *area, *handler);
        // What another builder closed until the area is owned goes with the area's fence.
        if (engine::GameObject* closure = world.FindPath("AreaClosure_" + Name(a)))
            closure->transform().SetParent(&handler->openFence.back()->transform(), true);
        engine::GameObject* gate = Child(world, *area, "Gate", {0, 0, 2});
        gate->SetActive(false);
        handler->gates.push_back(gate);
        engine::GameObject* contents = Child(world, *area, "Contents", {0, 0, 5});
        contents->SetActive(false);
        handler->crops.push_back(contents);
        // What another builder made for the area (the palms of a dates area, say).
        if (engine::GameObject* made = world.FindPath("AreaContent_" + Name(a))) handler->crops.push_back(made);
        // The wheat field is built hidden while its area is not owned; a purchase in play shows it.
        if (a == mapArea::wheatArea1)
            if (engine::GameObject* field = world.FindPath(kWheatField1)) handler->crops.push_back(field);
        if (!MakeAnimals(world, *area, *handler, hub, static_cast<int>(i), birds)) {
            engine::GameObject& zone = handler->buyAreaObject->gameObject();
            handler->buyAreaObject = nullptr;  // no zone: nothing to show or pay
            world.Destroy(&zone);
        }
        manager->buyHandlers.push_back(handler);
        if (IsCropArea(a))
            if (CropSaver* crops = hub.cropSaver.get()) crops->CropsList.emplace_back(handler);
    }
    managerObject->SetActive(true);
}
