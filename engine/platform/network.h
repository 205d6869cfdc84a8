#pragma once
#include <optional>
#include <string_view>

namespace engine::platform {

enum class Reachability { NotReachable, ViaCarrierData, ViaLocalAreaNetwork };

// How the device reaches the network. Local area network unless set, or
// unless $DRESSUP_NETWORK says "offline", "carrier" or "lan".
Reachability NetworkReachability();
// Sets it for the rest of the run (tests, the app's options); nullopt goes
// back to the environment and the default.
void SetNetworkReachability(std::optional<Reachability> value);
// "offline" / "carrier" / "lan"; nullopt for anything else.
std::optional<Reachability> ParseReachability(std::string_view word);

}  // namespace engine::platform
