#pragma once
// Data the renderer mirrors on the GPU (meshes, textures). The CPU side owns the contents; a
// backend uploads them lazily, again whenever the version moves, and again when a different
// backend (a new GL context) first draws them. The backend is told when the CPU side goes away so
// it can free its copy.
#include <array>
#include <cstdint>

namespace engine {

class GpuResource {
 public:
  using ReleaseHook = void (*)(const GpuResource& resource);

  GpuResource() = default;
  GpuResource(const GpuResource& other) : _version(other._version) {}
  GpuResource& operator=(const GpuResource& other) {
    _version = other._version + 1;
    return *this;
  }
  virtual ~GpuResource();

  // Call after changing the contents so the backend uploads them again.
  void MarkChanged() { ++_version; }
  uint32_t Version() const { return _version; }

  // Backend bookkeeping: which backend holds a copy, its GPU object names, what kind of
  // resource they belong to, and the version they hold.
  mutable uint32_t gpuOwner = 0;
  mutable uint32_t gpuKind = 0;
  mutable std::array<uint32_t, 3> gpuNames{};
  mutable uint32_t uploadedVersion = 0;

  // Set by the backend that owns GPU copies; called from every destructor.
  static void SetReleaseHook(ReleaseHook hook);

 private:
  uint32_t _version = 1;
};

}  // namespace engine
