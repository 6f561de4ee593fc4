/*
 * Turns a navigation query into evenly spaced points for a line renderer. CalaculatePath compares
 * the current inputs with those of the last query and returns early when they match; otherwise it
 * refills path, resamples its corners and hands the points to the line.
 */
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
    // Another component may have taken over instance since; only the current holder clears it.
    if (instance.get() == this) instance = {};
}

std::vector<engine::Vector3> GeneratePaths::Resample(const std::vector<engine::Vector3>& corners) {
    std::vector<engine::Vector3> points;
    for (size_t i = 1; i < corners.size(); ++i) {
        const engine::Vector3 a = corners[i - 1], b = corners[i];
        // A segment 1.2 units long gives ceil(2.4) = 3 steps, so 4 points 0.4 apart.
        const int n = static_cast<int>(std::ceil(2.0f * engine::Vector3::Distance(a, b)));
        // Coinciding corners would divide 0 by 0 below, so they add a single point.
        if (n == 0) {
            points.push_back(a);
            continue;
        }
        for (int k = 0; k <= n; ++k) points.push_back(a + (b - a) * (static_cast<float>(k) / n));
    }
    return points;
}

void GeneratePaths::CalaculatePath() {
    if (initialPosition) {
        engine::NavMesh& mesh = engine::NavMesh::Current();
        const Made now{&mesh, mesh.generation(), mesh.settings, finalPosition, initialPosition->position(),
                       lineRendrer.get()};
        // Same ends on the same mesh give the same path: keep the line as drawn.
        if (made_ && !mesh.dirty() && now.mesh == last_.mesh && now.generation == last_.generation &&
            now.settings == last_.settings && now.from == last_.from && now.to == last_.to &&
            now.line == last_.line)
            return;
        path.ClearCorners();
        mesh.CalculatePath(now.from, now.to, engine::NavMesh::AllAreas, path);
        // A query that rebuilt the mesh made a new generation.
        last_ = now;
        last_.generation = mesh.generation();
        made_ = true;
    } else {
        path.ClearCorners();
        // Forgets the last query, so a node assigned later is not matched against it.
        made_ = false;
    }
    const std::vector<engine::Vector3> points = Resample(path.corners);
    if (!lineRendrer) return;
    lineRendrer->set_positionCount(static_cast<int>(points.size()));
    lineRendrer->SetPositions(points);
}
