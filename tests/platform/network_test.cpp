/*
 * Checks how the reported network state is chosen: a value set in code comes first, then the
 * environment variable, then the local network as the default. The variable is read again on each
 * query, so it can change while the program runs.
 */
#include "engine/platform/network.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
using engine::platform::NetworkReachability;
using engine::platform::Reachability;
using engine::platform::SetNetworkReachability;

TEST(NetworkTest, TheEnvironmentSetsReachabilityAndASettingOverridesIt) {
  struct Case {
    const char* env;  // nullptr: unset
    Reachability expected;
  };
  const Case cases[] = {{nullptr, Reachability::ViaLocalAreaNetwork},
                        {"offline", Reachability::NotReachable},
                        {"carrier", Reachability::ViaCarrierData},
                        {"lan", Reachability::ViaLocalAreaNetwork},
                        {"bogus", Reachability::ViaLocalAreaNetwork}};
  for (const Case& c : cases) {
    if (c.env)
      setenv("DRESSUP_NETWORK", c.env, 1);
    else
      unsetenv("DRESSUP_NETWORK");
    EXPECT_EQ(NetworkReachability(), c.expected) << (c.env ? c.env : "unset");
  }
  setenv("DRESSUP_NETWORK", "offline", 1);
  SetNetworkReachability(Reachability::ViaCarrierData);
  EXPECT_EQ(NetworkReachability(), Reachability::ViaCarrierData);
  // An empty value drops the override, and the variable set above counts again.
  SetNetworkReachability(std::nullopt);
  EXPECT_EQ(NetworkReachability(), Reachability::NotReachable);
  // The environment belongs to the whole process, so later tests would see a value left behind.
  unsetenv("DRESSUP_NETWORK");
}

}  // namespace
