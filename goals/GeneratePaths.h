#pragma once
// The one guide line on the ground from the followed node (the player) to finalPosition, along
// the navigation mesh. Showing the tutorial manager's line object shows it; the player's
// movement asks for it on every physics step while that object is shown; the mesh query runs
// only when the followed node, the target or the mesh changed since the last one.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/render/LineRenderer.h"

class GeneratePaths : public engine::Component {
  public:
    static inline engine::Ref<GeneratePaths> instance;

    engine::NavMeshPath path;
    engine::Vector3 finalPosition;  // the guide target (world units)
    engine::Ref<engine::LineRenderer> lineRendrer;
    engine::Ref<engine::Transform> initialPosition;  // the followed node

    void Awake() override { instance = this; }
    void Start() override;
    void OnDestroy() override;

    // Recomputes and draws the line.
    void CalaculatePath();

    // Every corner-to-corner segment a -> b as n + 1 evenly spaced points, both ends included,
    // n = ceil(2 |b - a|), so consecutive points lie at most 0.5 world units apart; fewer than
    // two corners give no points.
    static std::vector<engine::Vector3> Resample(const std::vector<engine::Vector3>& corners);

  private:
    // What the line on show was made from.
    struct Made {
        const engine::NavMesh* mesh = nullptr;
        uint64_t generation = 0;
        engine::NavMesh::Settings settings;
        engine::Vector3 from, to;
        const engine::LineRenderer* line = nullptr;
    };
    bool made_ = false;
    Made last_;
};
