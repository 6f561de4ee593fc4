/*
 * Assembles the machines from game objects and wires each into a loop: the cycle animation's start
 * event shows the countdown, its end event puts the product on the output table, and
 * onMachineAnimationEnd then calls the intake back. Each builder adds the components to an
 * inactive machine and activates it last, because they must find their fields set when they wake.
 * Machines hang below an area root that AreaRoot creates hidden, so activating a machine does not
 * by itself show it.
 */
#include "animals/MachinesScene.h"

#include <memory>
#include <string>

#include "animals/CheeseMakerMachine.h"
#include "animals/CheeseMilkBottlePicker.h"
#include "animals/DateMachineInput.h"
#include "animals/MachineAnimationEvent.h"
#include "animals/MachineFillerHandler.h"
#include "animals/WhatMachineDrop.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "farm/StackHandler.h"
#include "farm/stackPicker.h"
#include "trade/CheeseDoubleBooster.h"

namespace {

constexpr int kTrayFigures = 12;
constexpr float kRotorHeight = 3;  // above any carrier: only tray bottles meet the arms
constexpr float kRotorRadius = 1;
// The two arms stand opposite each other, so one passes the tray every second, and an arm needs
// one second, half a turn, from the tray to the mouth.
constexpr float kRotorTurnSeconds = 2;

// The position is relative to the parent. An inactive child can be given components and fields
// before SetActive wakes it.
engine::GameObject* Child(engine::World& world, engine::GameObject& parent, const std::string& name,
                          engine::Vector3 at, bool active = true) {
    engine::GameObject* go = world.CreateGameObject(name, &parent.transform());
    go->transform().set_localPosition(at);
    go->SetActive(active);
    return go;
}

std::shared_ptr<const engine::AnimatorController> Controller(const char* file) {
    return engine::AnimatorController::LoadFile((FarmLayout::DataFolder() / "anim" / file).string());
}

// Created disabled: a machine's animator runs only while its cycle (or its rotor) does.
engine::Animator* IdleAnimator(engine::GameObject& go, const char* file) {
    auto* a = go.AddComponent<engine::Animator>(Controller(file));
    a->set_enabled(false);
    return a;
}

void Zone(engine::GameObject& go, engine::Vector3 size) {
    auto* box = go.AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    // Raised by half its height so that the box stands on the object's origin: a height of 2
    // covers y from 0 to 2.
    box->center = {0, size.y / 2, 0};
}

// The area's content root, listed in the area's buy handler by its name.
// Shared with what another builder made for the same area (the olive trees, say).
engine::GameObject* AreaRoot(engine::World& world, const char* area) {
    const std::string name = std::string("AreaContent_") + area;
    if (engine::GameObject* made = world.FindPath(name)) return made;
    engine::GameObject* root = world.CreateGameObject(name);
    root->SetActive(false);
    return root;
}

// The output table with two columns, its count a preference of its own, and the zone where a
// carrier beside it takes the products.
StackHandler* OutputTable(engine::World& world, engine::GameObject& machine, const std::string& name,
                          ItemType product, engine::Vector3 at) {
    engine::GameObject* go = Child(world, machine, name, at, false);  // fields first, then it wakes
    auto* table = go->AddComponent<StackHandler>();
    table->stackType = StackType::general;
    table->storingType = product;
    table->localSave = true;
    // The object's name is also the save path, so two tables of one name would share a stored
    // count, and a rename would leave the old count behind.
    table->localSavePath = name;
    for (int c = 0; c < 2; ++c) {
        // Column 0 stands at x -0.2 and column 1 at 0.2, either side of the table's middle.
        engine::GameObject* column =
            Child(world, *go, "Column" + std::to_string(c), {static_cast<float>(c) * 0.4f - 0.2f, 0.8f, 0});
        table->stackList.push_back({&column->transform(), {}});
    }
    go->SetActive(true);
    // The table is active by now, but the callers' machine is not, which keeps the picker from
    // waking before its fields are set.
    engine::GameObject* zone = Child(world, *go, "TablePicker", {});
    Zone(*zone, {3, 2, 3});
    auto* picker = zone->AddComponent<stackPicker>();
    picker->stackType = product;
    picker->pickerStack = table;
    return table;
}

// The countdown bar above a machine, shown by its cycle's start event.
MachineFillerHandler* Countdown(engine::World& world, engine::GameObject& animated, float seconds) {
    // Added to the object that carries the animator, where the cycle's events find the methods it
    // registers.
    auto* filler = animated.AddComponent<MachineFillerHandler>();
    engine::GameObject* bar = Child(world, animated, "TimerBar", {0, 4, 0}, false);
    filler->timerPopUp = bar;
    filler->fillObject = Child(world, *bar, "Fill", {});
    filler->timerText = Child(world, *bar, "Timer", {0, 0.4f, 0})->AddComponent<engine::Text>();
    filler->idleLook = Child(world, animated, "IdleLook", {0, 4, 0});
    filler->totalTime = seconds;
    return filler;
}

// Takes the length of the first state of that name, searching the layers in order, so that the bar
// runs as long as the animation. Without a controller or such a state it gives 5 seconds, which is
// also the default of totalTime.
float CycleSeconds(const engine::Animator& a, const char* state) {
    if (const engine::AnimatorController* c = a.controller().get())
        for (const auto& layer : c->layers)
            for (const auto& s : layer.states)
                if (s.name == state) return s.length;
    return 5;
}

// The rotor's centre is at z -2 and its arms reach 1 from it, so the tray at z -1 and the mouth at
// z -3 lie on the arms' circle, all at height 3, and an arm meets each once a turn. The constants
// tie the radius and height together, but the -2 is written out in all three places and must be
// changed in all of them.
void BuildCheeseMaker(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    engine::GameObject* root = AreaRoot(world, "cheeseMachineArea1");
    engine::GameObject* go = world.CreateGameObject("CheeseMaker", &root->transform());
    layout.Place(*go, "CheeseMachineInput");
    go->SetActive(false);  // fields first
    Zone(*go, {3, 2, 3});
    auto* maker = go->AddComponent<CheeseMakerMachine>();
    maker->machineName = "CheeseMaker1";
    maker->inputItemType = ItemType::milkBottle;
    maker->amountText = Child(world, *go, "Amount", {0, 2.5f, 1.5f})->AddComponent<engine::Text>();

    engine::GameObject* body = Child(world, *go, "Machine", {0, 0, -2});
    body->AddComponent<engine::MeshRenderer>()->meshId = "cheeseMaker";
    engine::Animator* cycle = IdleAnimator(*body, "CheeseMaker.json");
    maker->cheeseMakerAnimator = cycle;
    Countdown(world, *body, CycleSeconds(*cycle, CheeseMakerMachine::kCycleState));
    auto* end = body->AddComponent<MachineAnimationEvent>();
    end->animator = cycle;
    end->machinePoint = &body->transform();
    end->dateStack = OutputTable(world, *go, "CheeseTable", ItemType::cheese, {3, 0, -2});
    // The booster pad the cheese maker reads; the boosters' builder dresses it at its point.
    end->cheeseBooster = world.CreateGameObject("CheeseBoosterPad")->AddComponent<CheeseDoubleBooster>();
    // The listener holds a Ref and tests it on each raise, so it does nothing once the maker is
    // gone. InitiateMainMachine runs after the product has been placed.
    engine::Ref<CheeseMakerMachine> self(maker);
    end->onMachineAnimationEnd.Add(maker, [self] {
        if (CheeseMakerMachine* m = self.get()) m->InitiateMainMachine();
    });

    // The tray: bottle figures at the pick spot, each with a collider only while it shows.
    engine::GameObject* tray = Child(world, *go, "Tray", {0, kRotorHeight, kRotorRadius - 2});
    for (int i = 0; i < kTrayFigures; ++i) {
        engine::GameObject* bottle = Child(world, *tray, "Bottle" + std::to_string(i),
                                           {0, static_cast<float>(i) * 0.02f, 0}, false);
        bottle->AddComponent<engine::MeshRenderer>()->meshId = "milkBottle";
        bottle->AddComponent<engine::BoxCollider>()->size = {0.2f, 0.3f, 0.2f};
        maker->fakeItems.emplace_back(bottle);
    }
    // The drop collider on the far side of the rotor, at the machine's mouth.
    engine::GameObject* mouth = Child(world, *go, "DropCollider", {0, kRotorHeight, -kRotorRadius - 2});
    auto* drop = mouth->AddComponent<engine::BoxCollider>();
    drop->size = {0.3f, 0.3f, 0.3f};

    // The rotor turns its arms past the tray and the mouth.
    engine::GameObject* rotor = Child(world, *go, "Rotor", {0, kRotorHeight, -2});
    maker->rotorAnimator = IdleAnimator(*rotor, "Rotor.json");
    for (int k = 0; k < 2; ++k) {
        const float side = k == 0 ? 1.0f : -1.0f;
        engine::GameObject* arm = Child(world, *rotor, "Arm" + std::to_string(k), {side * kRotorRadius, 0, 0});
        auto* body = arm->AddComponent<engine::Rigidbody>();
        // The tween moves the arm, so the body is kinematic and weightless: forces and gravity
        // must not pull it off its circle.
        body->isKinematic = true;
        body->useGravity = false;
        auto* reach = arm->AddComponent<engine::SphereCollider>();
        reach->isTrigger = true;
        reach->radius = 0.2f;
        engine::GameObject* carried = Child(world, *arm, "Bottle", {}, false);
        carried->AddComponent<engine::MeshRenderer>()->meshId = "milkBottle";
        engine::GameObject* moving = Child(world, *arm, "MovingBottle", {}, false);
        moving->AddComponent<engine::MeshRenderer>()->meshId = "milkBottle";
        auto* picker = arm->AddComponent<CheeseMilkBottlePicker>();
        picker->dummyBottle = carried;
        picker->dummyMoveBottle = moving;
        picker->cheeseMakerMachine = maker;
        picker->dropCollider = drop;
        maker->rotorsPoint.emplace_back(carried);
    }
    // The rotor's turn itself; the animator holds only its looping state.
    engine::Tweens::Get()
        .LocalRotate(rotor->transform(), {0, 360, 0}, kRotorTurnSeconds, engine::RotateMode::LocalAxisAdd)
        ->SetEase(engine::Ease::Linear)
        ->SetLoops(-1)
        ->SetTarget(rotor);
    go->SetActive(true);
    (void)hub;
}

// The flour mill (wheat, its horse walking round while it grinds) or the olive press (olives).
void BuildMill(engine::World& world, const FarmLayout& layout, const char* area, const char* point,
               const char* name, const char* saveID, ItemType input, ItemType product, const char* tableName,
               const char* controller, const char* cycleState) {
    // One builder serves both machines: the arguments choose the names, goods and animation, and
    // the input kind alone decides on the horse. saveID and tableName differ between the two so
    // that neither shares stored values with the other.
    engine::GameObject* root = AreaRoot(world, area);
    engine::GameObject* go = world.CreateGameObject(name, &root->transform());
    layout.Place(*go, point);
    go->SetActive(false);  // fields first
    Zone(*go, {3, 2, 3});
    auto* intake = go->AddComponent<WhatMachineDrop>();
    intake->saveID = saveID;
    intake->type = input;
    intake->targetPosition = &Child(world, *go, "Mouth", {0, 2, -2})->transform();

    engine::GameObject* body = Child(world, *go, "Machine", {0, 0, -3});
    // The machine's name is its mesh id too, so renaming one changes the mesh asked for.
    body->AddComponent<engine::MeshRenderer>()->meshId = name;
    engine::Animator* cycle = IdleAnimator(*body, controller);
    intake->dateMachineAnimator.emplace_back(cycle);
    // The state name must be one in the controller file; a misspelt one silently gives the bar 5
    // seconds.
    Countdown(world, *body, CycleSeconds(*cycle, cycleState));
    // Only the mill gets a horse; the press leaves horseAnimator unset. The horse has an animator
    // of its own, which, unlike the machine's, is not disabled here.
    if (input == ItemType::wheat) {
        engine::GameObject* horse = Child(world, *body, "Horse", {2, 0, 0});
        horse->AddComponent<engine::MeshRenderer>()->meshId = "millHorse";
        intake->horseAnimator = horse->AddComponent<engine::Animator>(Controller("MillHorse.json"));
    }
    auto* end = body->AddComponent<MachineAnimationEvent>();
    end->animator = cycle;
    end->machinePoint = &body->transform();
    end->dateStack = OutputTable(world, *go, tableName, product, {3.5f, 0, -2});
    engine::Ref<WhatMachineDrop> self(intake);
    end->onMachineAnimationEnd.Add(intake, [self] {
        if (WhatMachineDrop* m = self.get()) m->MachineEndCycle();
    });
    go->SetActive(true);
}

constexpr const char* kDateTrayPrefab = "DateTray";
// Place k stands at z = -1 - 0.6 * (2 - k): place 0 at -2.2, place 1 at -1.6 and place 2 at -1.
// With the machine at -4, place 0 is the nearest to it.
constexpr int kTrayPlaces = 3;

// An empty tray: a base, then its five slots, each shown once a date lands in it.
void RegisterDateTray(engine::World& world) {
    // Only the recipe is registered here; it captures nothing and takes its world as an argument,
    // so it can run at any later time. Base is added first, which makes the slot numbered i the
    // child at index i.
    world.RegisterPrefab(kDateTrayPrefab, [](engine::World& w) {
        engine::GameObject* tray = w.CreateGameObject("DateTray");
        engine::GameObject* base = Child(w, *tray, "Base", {});
        base->AddComponent<engine::MeshRenderer>()->meshId = "dateTray";
        for (int i = 1; i <= DateMachineInput::kSlots; ++i) {
            // Slot 3 is the middle: slot 1 lies at x -0.3 and slot 5 at 0.3. The 3 fits five
            // slots; another kSlots would put the row off centre.
            engine::GameObject* slot = Child(w, *tray, "Slot" + std::to_string(i),
                                             {static_cast<float>(i - 3) * 0.15f, 0.05f, 0}, false);
            slot->AddComponent<engine::MeshRenderer>()->meshId = "singleDate";
        }
        return tray;
    });
}

void BuildDatePacker(engine::World& world, const FarmLayout& layout) {
    // Registered before the packer exists, so the name in trayPrefab is known by the time the
    // packer can wake.
    RegisterDateTray(world);
    engine::GameObject* root = AreaRoot(world, "datesArea1");
    engine::GameObject* go = world.CreateGameObject("DatePacker", &root->transform());
    layout.Place(*go, "DatePackingMachine");
    go->SetActive(false);  // fields first
    Zone(*go, {3, 2, 3});
    auto* packer = go->AddComponent<DateMachineInput>();
    packer->saveID = "DatePacker1";
    packer->type = ItemType::singleDate;
    packer->trayPrefab = kDateTrayPrefab;
    packer->dateText = Child(world, *go, "Amount", {0, 2.5f, 1.5f})->AddComponent<engine::Text>();
    engine::GameObject* trays = Child(world, *go, "Trays", {});
    packer->trayParent = &trays->transform();
    // The places in a row towards the machine; place 0 is packed first.
    for (int k = 0; k < kTrayPlaces; ++k)
        packer->trayBasePositions.emplace_back(
            &Child(world, *go, "TrayPlace" + std::to_string(k), {0, 0.8f, -1.0f - 0.6f * static_cast<float>(kTrayPlaces - 1 - k)})
                 ->transform());

    engine::GameObject* body = Child(world, *go, "Machine", {0, 0, -4});
    body->AddComponent<engine::MeshRenderer>()->meshId = "datePacker";
    engine::Animator* cycle = IdleAnimator(*body, "DatePacker.json");
    packer->dateMachineAnimator = cycle;
    Countdown(world, *body, CycleSeconds(*cycle, DateMachineInput::kCycleState));
    auto* end = body->AddComponent<MachineAnimationEvent>();
    end->animator = cycle;
    end->machinePoint = &body->transform();
    end->dateStack = OutputTable(world, *go, "DateTable", ItemType::date, {3.5f, 0, -3});
    engine::Ref<DateMachineInput> self(packer);
    end->onMachineAnimationEnd.Add(packer, [self] {
        if (DateMachineInput* m = self.get()) m->MachineEndCycle();
    });
    go->SetActive(true);
}

}  // namespace

// Call it once per world. AreaRoot would find the roots again, but a second run would add another
// set of machines and tables under them, with the same save names. The area strings must be the
// names the buy handlers use, since AreaRoot builds the roots' names from them.
void BuildMachinesScene(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    BuildCheeseMaker(world, layout, hub);
    BuildDatePacker(world, layout);
    BuildMill(world, layout, "wheatFlourMachine", "FlourMillInput", "FlourMill", "FlourMill1", ItemType::wheat,
              ItemType::wheatFloor, "FlourTable", "FlourMill.json", WhatMachineDrop::kFlourState);
    BuildMill(world, layout, "OlivesArea1", "OliveOilPressInput", "OlivePress", "OlivePress1", ItemType::olives,
              ItemType::olivesOil, "OilTable", "OlivePress.json", WhatMachineDrop::kOilState);
}
