/*
 * Tells one shared hook, when set, about each dying resource whose gpuOwner is nonzero; derived
 * members are already destroyed by then.
 */
#include "engine/render/GpuResource.h"

namespace engine {

namespace {
GpuResource::ReleaseHook releaseHook = nullptr;
}

void GpuResource::SetReleaseHook(ReleaseHook hook) {
  releaseHook = hook;
}

GpuResource::~GpuResource() {
  if (releaseHook && gpuOwner != 0) releaseHook(*this);
}

}  // namespace engine
