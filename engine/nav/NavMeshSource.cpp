/*
 * Reports a source's enabling and disabling to the world's NavMesh; when FindSystem returns null,
 * the change goes unreported.
 */
#include "engine/nav/NavMeshSource.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/nav/NavMesh.h"

namespace engine {

void NavMeshSource::OnEnable() {
    if (NavMesh* mesh = gameObject().world().FindSystem<NavMesh>()) mesh->SourceChanged(*this, true);
}

void NavMeshSource::OnDisable() {
    if (NavMesh* mesh = gameObject().world().FindSystem<NavMesh>()) mesh->SourceChanged(*this, false);
}

}  // namespace engine
