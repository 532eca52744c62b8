#pragma once
// The shape of a root canvas's subtree, flattened parents first (children in sibling order), with
// the UI components of every object looked up once. It is rebuilt only when the hierarchy of a UI
// tree or the set of UI components changed (ShapeRevision; the objects it walks are marked as the
// UI's, so the world's other parent changes leave it), so the per-frame walks of layout, drawing and
// hit tests need no type lookups.
#include <cstdint>
#include <vector>

namespace platform {

class SceneObject;
class RectTransform;
class Graphic;
class Image;
class Text;
class UiParticleSystem;
class Outline;
class CanvasGroup;

class UiTree {
public:
    struct Node {
        SceneObject* Object = nullptr;
        RectTransform* Rect = nullptr;
        Image* AsImage = nullptr;  // the object's graphic, whichever kind it is
        Text* AsText = nullptr;
        UiParticleSystem* AsParticles = nullptr;
        Outline* Effect = nullptr;
        int Parent = -1;  // index into Nodes(); -1 at the root
        std::uint32_t FirstGroup = 0;
        std::uint32_t GroupCount = 0;  // the object's canvas groups, in Groups()

        Graphic* GetGraphic() const;
    };

    // Rebuilds the nodes below (and including) `root` when the shape changed; true if it did.
    bool Refresh(SceneObject& root);
    const std::vector<Node>& Nodes() const { return nodes_; }
    const std::vector<CanvasGroup*>& Groups() const { return groups_; }

    // Grows whenever a transform's children or a UI component came or went.
    static std::uint64_t ShapeRevision();
    // Called by the UI components as they are built, wake and are destroyed.
    static void NoteComponentsChanged();

private:
    void Add(SceneObject& object, int parent);

    std::vector<Node> nodes_;
    std::vector<CanvasGroup*> groups_;
    SceneObject* root_ = nullptr;
    std::uint64_t revision_ = ~std::uint64_t{0};
};

}  // namespace platform
