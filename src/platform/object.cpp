/*
 * Numbers objects from 1 as they are built and creates their life tokens.
 */
#include "platform/object.hpp"

namespace lt::platform {
namespace {
std::int64_t g_nextInstanceId = 1;
}

Object::Object() : _instanceId(g_nextInstanceId++), _life(std::make_shared<int>(0)) {}

Object::~Object() = default;

}  // namespace lt::platform
