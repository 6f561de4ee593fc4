#pragma once
// Computes the layouts of a tree now: children before parents, so that a parent measures
// children already fitted to their content.
namespace engine {

class RectTransform;

class LayoutRebuilder {
  public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine
