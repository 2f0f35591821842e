#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/command_line.hpp"

namespace fenruda::app {

// A GPU render node (/dev/dri/renderD*) and whether this user can open it read-write.
struct RenderNode {
  std::string path;
  bool usable = false;
  std::string problem;  // why it cannot be used
};

struct RendererChoice {
  bool gpu = false;    // composite with GL; otherwise paint without it
  std::string reason;  // one line for the log
};

// GL costs far more than painting without it when it runs in software (no
// GPU node to use): it is only chosen where the machine can accelerate it,
// or when asked for.
RendererChoice choose_renderer(Renderer requested, std::span<const RenderNode> nodes);

// The machine's GPU render nodes, each tried for opening (defined per platform).
std::vector<RenderNode> find_render_nodes();

}  // namespace fenruda::app
