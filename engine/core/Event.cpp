/*
 * Hands out listener ids from one counter shared by every Event type, starting at 1 because 0 is
 * the id that tests false.
 */
#include "engine/core/Event.h"

namespace engine::detail {

ListenerId NextListenerId() {
  static uint64_t next = 0;
  return ListenerId{++next};
}

}  // namespace engine::detail
