#pragma once
// What is there to draw: mesh renderers, particle systems, blob shadows and scene settings
// register here while enabled, so that a frame walks only these lists and never the scene.
// Entries of every world are kept; the renderer takes those of the world it draws.
#include <vector>

namespace platform {

class BlobShadow;
class MeshRenderer;
class ParticleSystem;
class RenderSettings;

class RenderRegistry {
public:
    static RenderRegistry& Get();

    void Add(MeshRenderer& renderer) { meshes_.push_back(&renderer); }
    void Remove(MeshRenderer& renderer) { Erase(meshes_, &renderer); }
    void Add(ParticleSystem& system) { particles_.push_back(&system); }
    void Remove(ParticleSystem& system) { Erase(particles_, &system); }
    void Add(BlobShadow& shadow) { shadows_.push_back(&shadow); }
    void Remove(BlobShadow& shadow) { Erase(shadows_, &shadow); }
    void Add(RenderSettings& settings) { settings_.push_back(&settings); }
    void Remove(RenderSettings& settings) { Erase(settings_, &settings); }

    const std::vector<MeshRenderer*>& Meshes() const { return meshes_; }
    const std::vector<ParticleSystem*>& Particles() const { return particles_; }
    const std::vector<BlobShadow*>& Shadows() const { return shadows_; }
    const std::vector<RenderSettings*>& Settings() const { return settings_; }

private:
    // Order does not matter (the frame sorts what it draws), so removal swaps in the last.
    template <class T>
    static void Erase(std::vector<T*>& list, T* item) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i] != item) continue;
            list[i] = list.back();
            list.pop_back();
            return;
        }
    }

    std::vector<MeshRenderer*> meshes_;
    std::vector<ParticleSystem*> particles_;
    std::vector<BlobShadow*> shadows_;
    std::vector<RenderSettings*> settings_;
};

}  // namespace platform
