/*
 * Flattens a canvas's objects into one array depth first, so a parent's index is smaller than its
 * children's and one forward loop can pass state down. Refresh compares the current revision and
 * root with those of its last walk and calls the recursive Add only on a difference. The nodes
 * hold plain pointers, so call Refresh before reading them each time.
 */
#include "platform/ui/UiTree.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiParticleSystem.h"

namespace platform {

namespace {
std::uint64_t components_revision = 0;
}

std::uint64_t UiTree::ShapeRevision() {
    return Transform::UiHierarchyRevision() + components_revision;
}

void UiTree::NoteComponentsChanged() { ++components_revision; }

Graphic* UiTree::Node::GetGraphic() const {
    if (AsImage) return AsImage;
    if (AsText) return AsText;
    return AsParticles;
}

bool UiTree::Refresh(SceneObject& root) {
    const std::uint64_t revision = ShapeRevision();
    // The revision is shared by all trees, so the root is compared too: another root at the same
    // revision still needs its own walk.
    if (revision == revision_ && &root == root_) return false;
    revision_ = revision;
    root_ = &root;
    nodes_.clear();
    groups_.clear();
    Add(root, -1);
    return true;
}

void UiTree::Add(SceneObject& object, int parent) {
    object.GetTransform().MarkInUi();
    Node node;
    node.Object = &object;
    node.Rect = object.GetComponent<RectTransform>();
    node.AsImage = object.GetComponent<Image>();
    if (!node.AsImage) node.AsText = object.GetComponent<Text>();
    // At most one of the three graphic pointers is set, Image before Text before particles.
    if (!node.AsImage && !node.AsText) node.AsParticles = object.GetComponent<UiParticleSystem>();
    node.Effect = object.GetComponent<Outline>();
    node.Parent = parent;
    node.FirstGroup = static_cast<std::uint32_t>(groups_.size());
    for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) groups_.push_back(group);
    node.GroupCount = static_cast<std::uint32_t>(groups_.size()) - node.FirstGroup;
    const int index = static_cast<int>(nodes_.size());
    nodes_.push_back(node);
    // Children get the parent's index, not a reference, since their own push_back may move the
    // array.
    for (Transform* child : object.GetTransform().Children()) Add(child->GetSceneObject(), index);
}

}  // namespace platform
