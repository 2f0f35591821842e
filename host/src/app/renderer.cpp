/*
 * Turns a requested renderer and the probed render nodes into a GPU decision plus one log line. An
 * explicit request wins outright; automatic picks GL at the first usable node. Otherwise the
 * reason names every node with its problem.
 */
#include "app/renderer.hpp"

namespace fenruda::app {

RendererChoice choose_renderer(Renderer requested, std::span<const RenderNode> nodes) {
  switch (requested) {
    case Renderer::gl: return {true, "drawing with GL, as asked (--renderer=gl)"};
    case Renderer::software: return {false, "drawing without GL, as asked (--renderer=software)"};
    case Renderer::automatic: break;
  }
  for (const auto& node : nodes) {
    if (node.usable) return {true, "drawing with GL: the GPU render node " + node.path + " is usable"};
  }
  // No nodes at all and only unusable nodes get different reasons.
  if (nodes.empty()) return {false, "drawing without GL: no GPU render node"};
  std::string reason = "drawing without GL: no GPU render node can be opened (";
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (i > 0) reason += "; ";
    reason += nodes[i].path + ": " + nodes[i].problem;
  }
  return {false, reason + ")"};
}

}  // namespace fenruda::app
