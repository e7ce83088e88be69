/*
 * Clones a scenery subtree by walking it depth first. Copy makes the top object under its new
 * name, and CopyInto fills it and calls itself for each child, which keeps its source name. The
 * parent must lie outside the source's subtree, or the copy would become one of the children being
 * copied.
 */
#include "ui/frontend/MapNodeCopy.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/TextMesh.h"

namespace arena {

namespace {

void CopyInto(const platform::GameObject& source, platform::GameObject& copy) {
    copy.SetTag(source.Tag());
    copy.SetLayer(source.Layer());
    const platform::Transform& from = source.GetTransform();
    platform::Transform& to = copy.GetTransform();
    // Placement is taken relative to the parent, so the copy lands wherever the new parent puts
    // it.
    to.SetLocalPositionAndRotation(from.LocalPosition(), from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    if (const auto* mesh = source.GetComponent<platform::MeshRenderer>()) {
        auto& made = copy.AddComponent<platform::MeshRenderer>();
        made.Primitive = mesh->Primitive;
        made.Size = mesh->Size;
        made.ModelFile = mesh->ModelFile;
        made.Materials = mesh->Materials;
        made.CastShadows = mesh->CastShadows;
    }
    if (const auto* text = source.GetComponent<platform::TextMesh>()) {
        auto& made = copy.AddComponent<platform::TextMesh>();
        made.Text = text->Text;
        made.CharacterSize = text->CharacterSize;
        made.FontSize = text->FontSize;
        made.Color = text->Color;
        made.Alignment = text->Alignment;
    }
    for (const platform::Transform* child : from.Children()) {
        const platform::GameObject& part = child->GetGameObject();
        platform::GameObject& made = copy.CreateChild(part.Name());
        CopyInto(part, made);
        // ActiveSelf is the object's own flag, so a visible part under a hidden parent stays
        // marked visible and appears once that parent is shown. It is set after the part has been
        // filled.
        made.SetActive(part.ActiveSelf());
    }
}

}  // namespace

platform::GameObject& MapNodeCopy::Copy(const platform::GameObject& source, platform::Transform& parent,
                                        std::string name) {
    platform::GameObject& copy = parent.GetGameObject().CreateChild(std::move(name));
    CopyInto(source, copy);
    copy.SetActive(source.ActiveSelf());
    return copy;
}

}  // namespace arena
