/*
 * Answers how the device reaches the network from three sources in a fixed order: the value the
 * program set, then the environment variable, then local area network as the default.
 */
#include "engine/platform/network.h"

#include <cstdlib>

#include "engine/core/log.h"

namespace engine::platform {
namespace {
std::optional<Reachability> g_override;
}

std::optional<Reachability> ParseReachability(std::string_view word) {
  if (word == "offline") return Reachability::NotReachable;
  if (word == "carrier") return Reachability::ViaCarrierData;
  if (word == "lan") return Reachability::ViaLocalAreaNetwork;
  return std::nullopt;
}

Reachability NetworkReachability() {
  if (g_override) return *g_override;
  if (const char* env = std::getenv("DRESSUP_NETWORK"); env && *env) {
    if (auto r = ParseReachability(env)) return *r;
    // The variable is read anew at each query, but a word it cannot parse is logged once a run.
    static bool warned = false;
    if (!warned) Log(std::string("DRESSUP_NETWORK must be offline, carrier or lan, not ") + env);
    warned = true;
  }
  return Reachability::ViaLocalAreaNetwork;
}

void SetNetworkReachability(std::optional<Reachability> value) {
  g_override = value;
}

}  // namespace engine::platform
