#pragma once
// A mesh built in code: vertices, normals, triangle indices and the bounds around the vertices.
// Held by shared pointer, so a mesh holder and its maker share one mesh. Nothing is drawn
// headless; front ends and tests read the arrays.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/physics/Bounds.h"

namespace engine {

class Mesh {
  public:
    Mesh() = default;
    explicit Mesh(std::string name) : name(std::move(name)) {}

    std::string name;

    // A hint for front ends that the mesh is rebuilt often.
    void MarkDynamic() { dynamic_ = true; }
    bool isDynamic() const { return dynamic_; }

    // Empties vertices, normals and triangles.
    void Clear();
    const std::vector<Vector3>& vertices() const { return vertices_; }
    void set_vertices(std::vector<Vector3> v) { vertices_ = std::move(v); }
    const std::vector<Vector3>& normals() const { return normals_; }
    void set_normals(std::vector<Vector3> n) { normals_ = std::move(n); }
    // Three indices per triangle.
    const std::vector<int>& triangles() const { return triangles_; }
    void set_triangles(std::vector<int> t) { triangles_ = std::move(t); }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    const Bounds& bounds() const { return bounds_; }
    // Bounds of the vertices; empty bounds at the origin when there are none.
    void RecalculateBounds();

  private:
    std::vector<Vector3> vertices_, normals_;
    std::vector<int> triangles_;
    Bounds bounds_;
    bool dynamic_ = false;
};

}  // namespace engine
