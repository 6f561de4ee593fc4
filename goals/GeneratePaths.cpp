#include "goals/GeneratePaths.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/nav/NavMesh.h"

void GeneratePaths::Start() {
    path = engine::NavMeshPath();
    lineRendrer = gameObject().GetComponent<engine::LineRenderer>();
    gameObject().SetActive(false);
}

void GeneratePaths::OnDestroy() {
    if (instance.get() == this) instance = {};
}

std::vector<engine::Vector3> GeneratePaths::Resample(const std::vector<engine::Vector3>& corners) {
    std::vector<engine::Vector3> points;
    for (size_t i = 1; i < corners.size(); ++i) {
        const engine::Vector3 a = corners[i - 1], b = corners[i];
        const int n = static_cast<int>(std::ceil(2.0f * engine::Vector3::Distance(a, b)));
        if (n == 0) {
            points.push_back(a);
            continue;
        }
        for (int k = 0; k <= n; ++k) points.push_back(a + (b - a) * (static_cast<float>(k) / n));
    }
    return points;
}

void GeneratePaths::CalaculatePath() {
    path.ClearCorners();
    if (initialPosition)
        engine::NavMesh::Current().CalculatePath(finalPosition, initialPosition->position(),
                                                 engine::NavMesh::AllAreas, path);
    const std::vector<engine::Vector3> points = Resample(path.corners);
    if (!lineRendrer) return;
    lineRendrer->set_positionCount(static_cast<int>(points.size()));
    lineRendrer->SetPositions(points);
}
