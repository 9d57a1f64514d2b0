#pragma once
// The renderer's components a template can author, each under its type name: MeshRenderer,
// TextMesh, LineRenderer, TrailRenderer, ParticleBurst, Animator, Camera, VirtualCamera,
// StateDrivenCamera, CameraBrain, ScreenText, and the Material data asset.

namespace engine {

// Safe to call any number of times; the first call registers.
void RegisterRenderTypes();

}  // namespace engine
