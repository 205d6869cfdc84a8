/*
 * Keeps a per-thread chain of clone contexts, linked through previous_, and once a copy is
 * complete rebinds the recorded Refs from originals to copies.
 */
#include "engine/core/object.h"

namespace engine {
namespace {
thread_local CloneContext* g_clone = nullptr;
}

CloneContext::CloneContext() : previous_(g_clone) {
  g_clone = this;
}
CloneContext::~CloneContext() {
  g_clone = previous_;
}
CloneContext* CloneContext::Current() {
  return g_clone;
}

void CloneContext::Remap() {
  for (RefBase* ref : refs_) {
    auto it = map_.find(ref->target_);
    if (it != map_.end()) ref->Bind(it->second);
  }
  refs_.clear();
}

}  // namespace engine
