#include <system_error>

#include <cerrno>
#include <fcntl.h>
#include <glob.h>

#include "app/renderer.hpp"
#include "platform/posix/file_descriptor.hpp"

namespace fenruda::app {

std::vector<RenderNode> find_render_nodes() {
  std::vector<RenderNode> nodes;
  glob_t found{};
  if (glob("/dev/dri/renderD*", 0, nullptr, &found) == 0) {
    for (std::size_t i = 0; i < found.gl_pathc; ++i) {
      RenderNode node;
      node.path = found.gl_pathv[i];
      // What the GL driver does with it: existing is not enough, a node this
      // user may not open (no "render" group) leaves GL in software.
      const posix::FileDescriptor fd(open(node.path.c_str(), O_RDWR | O_CLOEXEC));
      node.usable = fd.get() >= 0;
      if (!node.usable) node.problem = std::error_code(errno, std::generic_category()).message();
      nodes.push_back(std::move(node));
    }
  }
  globfree(&found);
  return nodes;
}

}  // namespace fenruda::app
