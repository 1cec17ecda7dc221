/*
 * Reduces the on-or-off network switch of ServiceControl to two reachability values; the carrier
 * value is never returned here.
 */
#include "platform/services/network.hpp"

#include "platform/services/service_control.hpp"

namespace lt::platform {

NetworkReachability Network::internetReachability() {
    return ServiceControl::NetworkAvailable() ? NetworkReachability::ReachableViaLocalAreaNetwork
                                              : NetworkReachability::NotReachable;
}

}  // namespace lt::platform
